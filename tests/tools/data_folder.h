/*
 * Gives each data test its own source and output folders, with helpers to write sources, build
 * them and expect a SourceError. Builds within one test share both folders, so sources and results
 * pile up until the destructor removes them.
 */
#pragma once

#include <gmock/gmock.h>
#include <unistd.h>

#include "tools/driver/build.h"
#include "tools/files.h"
#include "tools/source/line.h"

// A source folder and an output folder that last for one test.
class DataFolderTest : public testing::Test {
protected:
    ~DataFolderTest() override { std::filesystem::remove_all(root); }

    void Write(const std::string& name, std::string_view text) const {
        WriteFile(sources / name, ToBytes(text));
    }
    BuildReport Build() const { return BuildData({sources, output}); }

    // Builds with `source` as the file a.data.
    BuildReport Build(std::string_view source) const {
        Write("a.data", source);
        return Build();
    }

    void ExpectMistake(std::string_view source, const char* message) const {
        EXPECT_THAT([&] { Build(source); }, testing::ThrowsMessage<SourceError>(testing::HasSubstr(message)))
            << source;
    }

    // The process id keeps test processes running side by side apart. The paths below are built
    // from this one, so it must stay declared first.
    const std::filesystem::path root = testing::TempDir() + "diptych-data-" + std::to_string(getpid());
    const std::filesystem::path sources = root / "sources";
    const std::filesystem::path output = root / "output";
    const std::filesystem::path data = output / "tree/data";
};
