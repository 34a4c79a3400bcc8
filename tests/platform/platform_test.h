#pragma once

#include "tests/fixtures/disk.h"
#include "tests/harness/harness.h"

// The platform layer alone, with an empty package.
class PlatformTest : public testing::Test {
protected:
    // By its exact name in the package, such as "data-fr/a.txt".
    void PutAsset(std::string_view name, std::string_view content) {
        PutFile(game_.Package() / name, content);
    }

    Harness game_{{.data = HarnessOptions::Data::None, .boot = false}};
};
