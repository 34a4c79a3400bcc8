/*
 * Checks the save medium, which is kept as one file of fixed size, through its reads, writes and
 * blank test. Write and Read make a call and then fetch its result code, while SaveIs looks at the
 * file itself, with the expected text padded by zeros to full size. The later cases break a write
 * or the path to the file, and check that what was there before remains.
 */
#include "platform/files/card.h"

#include <csignal>

#include "tests/fixtures/full_disk.h"
#include "tests/platform/platform_test.h"

namespace {

namespace fs = std::filesystem;

class CardTest : public PlatformTest {
protected:
    static bool Write(int offset, std::string_view text) {
        CARD_WriteAndVerifyEepromAsync(offset, std::vector<uint8_t>(text.begin(), text.end()));
        return CARD_GetResultCode() == CardResult::Success;
    }

    // What a read leaves in four dots.
    static std::string Read(int offset) {
        std::vector<uint8_t> buffer(4, '.');
        CARD_ReadEepromAsync(offset, buffer);
        return std::string(buffer.begin(), buffer.end()) +
               (CARD_GetResultCode() == CardResult::Success ? "" : " failed");
    }

    // Not EXPECT_EQ: it would print a quarter of a megabyte.
    bool SaveIs(std::string start) const {
        start.resize(kBackupSize);
        return FileContent(save_) == start;
    }

    // The base class owns game_, so it exists by the time this initialiser runs.
    const fs::path save_ = game_.Files() / "save.bin";
};

TEST_F(CardTest, TheFirstWriteCreatesTheWholeMedium) {
    EXPECT_TRUE(CARD_IsBlank());
    EXPECT_EQ(Read(0), ".... failed");
    EXPECT_TRUE(Write(0x4000, "slot"));
    // Overlaps the first write: "ee" covers the middle of "slot", and the s and t around it must
    // stay.
    EXPECT_TRUE(Write(0x4001, "ee"));
    EXPECT_TRUE(SaveIs(std::string(0x4000, '\0') + "seet"));
    EXPECT_EQ(Read(0x4000), "seet");
    EXPECT_FALSE(CARD_IsBlank());
}

TEST_F(CardTest, AShortFileIsReadAsFarAsItGoesAndPaddedByAWrite) {
    PutFile(save_, "abcdef");
    EXPECT_EQ(Read(4), "ef..");
    // Beyond the end of the file but within the medium, a read succeeds and leaves the buffer
    // alone.
    EXPECT_EQ(Read(100), "....");
    EXPECT_TRUE(Write(1, "B"));
    EXPECT_TRUE(SaveIs("aBcdef"));
}

TEST_F(CardTest, ARangeOutsideTheMediumFails) {
    EXPECT_TRUE(Write(kBackupSize - 4, "last"));
    // One byte before the start, one byte past the end with four to transfer, and an offset that
    // overflows an int once the length is added.
    for (const int offset : {-1, kBackupSize - 3, INT_MAX}) {
        EXPECT_FALSE(Write(offset, "over")) << offset;
        EXPECT_EQ(Read(offset), ".... failed") << offset;
    }
    EXPECT_TRUE(SaveIs(std::string(kBackupSize - 4, '\0') + "last"));
}

TEST_F(CardTest, AFullDiskLeavesEverythingAsItWas) {
    const auto writeOnFullDisk = [] {
        // Confined to this lambda, so that the write of "old" below finds the disk as usual.
        const FullDisk disk(kBackupSize / 2, SIG_IGN);
        return Write(0, "new");
    };
    EXPECT_FALSE(writeOnFullDisk());
    // Not even a partial or temporary file may be left.
    EXPECT_TRUE(fs::is_empty(game_.Files()));
    ASSERT_TRUE(Write(0, "old"));
    EXPECT_FALSE(writeOnFullDisk());
    EXPECT_TRUE(SaveIs("old"));
}

TEST_F(CardTest, DyingInTheMiddleOfAWriteKeepsTheOldSave) {
    ASSERT_TRUE(Write(0, "old save"));
    const auto die = [] {
        const FullDisk disk(4, [](int) { std::raise(SIGKILL); });
        Write(0, "NEW SAVE");
    };
    // The death test runs the write in a child process. The parent survives the kill and examines
    // the files that the child left.
    EXPECT_EXIT(die(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_TRUE(SaveIs("old save"));
    // Whatever the killed write left behind must not hinder the next one, which replaces just the
    // first three letters.
    EXPECT_TRUE(Write(0, "new"));
    EXPECT_TRUE(SaveIs("new save"));
}

TEST_F(CardTest, ASaveThatCannotBeOpenedIsNotBlankAndIsNotReplaced) {
    // The link's target does not exist, so opening it fails much as for a missing save, yet it
    // must not be taken for one.
    fs::create_symlink(game_.Files() / "unmounted/save.bin", save_);
    EXPECT_FALSE(CARD_IsBlank());
    EXPECT_EQ(Read(0), ".... failed");
    EXPECT_FALSE(Write(0, "new"));
    EXPECT_TRUE(fs::is_symlink(save_));
}

TEST_F(CardTest, WithoutAUsableFilesDirectoryNothingIsWritten) {
    // The added slashes still name the same directory, so only the length of the path is at fault.
    for (const std::string& directory : {std::string(), game_.Files().string() + std::string(256, '/')}) {
        game_.Activity().Answer("CARD_GetFilesDirName", directory);
        EXPECT_FALSE(CARD_IsBlank());
        EXPECT_FALSE(Write(0, "new"));
    }
}

}  // namespace
