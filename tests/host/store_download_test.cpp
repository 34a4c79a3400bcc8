/*
 * Lets a StoreDownload copy a store file to the place of the game's pack, a share in each Advance,
 * and watches it through the DL_ methods as Java would see them. Bind enters those methods in a
 * table, where the helpers find them by name and signature. After each outcome the tests also look
 * into the pack's folder, where nothing but a finished pack may lie.
 */
#include "host/store_download.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/java/method_table.h"
#include "tests/harness/temporary_directory.h"
#include "tests/harness/text_file.h"

namespace {

using State = StoreDownload::State;

class StoreDownloadTest : public testing::Test {
protected:
    StoreDownloadTest() {
        download.Bind(methods);
        // The numbers 0 to 1999 in a row, 6890 characters. Hardly any stretch repeats, so a lost
        // or misplaced part shows.
        for (int i = 0; i < 2000; ++i) content += std::to_string(i);
        WriteTextFile(store, content);
    }

    void Start() {
        methods.Call(*methods.Find("DL_Start", "(Ljava/lang/String;[B)V"), std::array<JavaValue, 2>());
    }
    int Ask(std::string_view name) { return std::get<int>(methods.Call(*methods.Find(name, "()I"), {})); }
    State GetState() { return static_cast<State>(Ask("DL_GetState")); }

    // A fixed number of frames, so a download that never ends fails a check and does not hang the
    // test.
    State Finish() {
        for (int i = 0; i < 100; ++i) download.Advance();
        return GetState();
    }
    std::vector<std::filesystem::path> Delivered() {
        return {std::filesystem::directory_iterator(pack.parent_path()), {}};
    }

    // The paths are built from directory, and download from the paths, so this order has to stay.
    TemporaryDirectory directory;
    std::filesystem::path store = directory / "store.pack";
    std::filesystem::path pack = directory / "data/game.pack";
    std::string content;
    MethodTable methods;
    StoreDownload download{store, pack};
};

TEST_F(StoreDownloadTest, DeliversThePackOverSeveralFrames) {
    Start();
    EXPECT_EQ(Ask("DL_GetTotalSize"), std::ssize(content));

    int frames = 0;
    for (; GetState() == State::Running; ++frames) {
        // The pack must not appear under its own name before it is complete.
        EXPECT_FALSE(exists(pack));
        const int before = Ask("DL_GetDownloadSize");
        download.Advance();
        ASSERT_GT(Ask("DL_GetDownloadSize"), before);
    }
    EXPECT_GT(frames, 10);
    EXPECT_EQ(GetState(), State::Finished);
    EXPECT_EQ(ReadTextFile(pack), content);
    EXPECT_THAT(Delivered(), testing::ElementsAre(pack));
}

TEST_F(StoreDownloadTest, AnEndedOrFailedDownloadLeavesNothingAndCanStartAgain) {
    Start();
    download.Advance();
    methods.Call(*methods.Find("DL_End", "()V"), {});
    EXPECT_EQ(Finish(), State::Idle);
    EXPECT_THAT(Delivered(), testing::IsEmpty());

    Start();
    // The store shrinks after the start, so the download runs out of data halfway.
    resize_file(store, 10);
    EXPECT_EQ(Finish(), State::Failed);
    EXPECT_THAT(Delivered(), testing::IsEmpty());

    remove(store);
    Start();
    EXPECT_EQ(Finish(), State::Failed);

    // Neither the ended nor the failed downloads may stand in the way of this one.
    WriteTextFile(store, content);
    Start();
    EXPECT_EQ(Finish(), State::Finished);
    EXPECT_EQ(ReadTextFile(pack), content);
}

}  // namespace
