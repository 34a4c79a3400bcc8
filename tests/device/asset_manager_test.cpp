/*
 * Exercises the asset calls against a real directory mounted as the package. The fixture puts a
 * ten-byte file inside the mount and another beside it, so the tests can seek and read through the
 * one and try to reach the other by relative and absolute names.
 */
#include "device/asset_manager.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "tests/fixtures/disk.h"
#include "tests/harness/temporary_directory.h"

namespace {

class AssetManagerTest : public testing::Test {
protected:
    AssetManagerTest() {
        // The double dot inside the name must not be taken for a step to the parent directory.
        PutFile(root_ / "package/data/a..b.txt", "0123456789");
        PutFile(root_ / "secret.txt", "secret");
        DeviceMountPackage((root_ / "package").c_str());
    }

    AAsset* Open(const std::string& name) {
        _jobject javaManager;
        return AAssetManager_open(AAssetManager_fromJava(nullptr, &javaManager), name.c_str(),
                                  AASSET_MODE_UNKNOWN);
    }

    TemporaryDirectory root_;
};

TEST_F(AssetManagerTest, ReadsFromAnyPositionUpToTheEnd) {
    AAsset* asset = Open("data/a..b.txt");
    ASSERT_NE(asset, nullptr);
    EXPECT_EQ(AAsset_getLength(asset), 10);
    EXPECT_EQ(AAsset_seek(asset, -1, SEEK_SET), -1);
    EXPECT_EQ(AAsset_seek(asset, 7, SEEK_SET), 7);
    // From position 7 three of the ten bytes remain, so a read of five returns 3 and leaves the
    // last two dots alone.
    std::string text = ".....";
    EXPECT_EQ(AAsset_read(asset, text.data(), text.size()), 3);
    EXPECT_EQ(text, "789..");
    EXPECT_EQ(AAsset_read(asset, text.data(), text.size()), 0);
    AAsset_close(asset);
}

TEST_F(AssetManagerTest, OpensOnlyFilesInsideThePackage) {
    // Opening a FIFO for reading can block until a writer comes, so it has to be refused without
    // waiting.
    ASSERT_EQ(mkfifo((root_ / "package/pipe").c_str(), 0600), 0);
    const std::string outside = root_ / "secret.txt";
    for (const char* name :
         {"", "data", "pipe", "missing", "../secret.txt", "data/../../secret.txt", outside.c_str()}) {
        EXPECT_EQ(Open(name), nullptr) << name;
    }
}

}  // namespace
