/*
 * Checks the checksum and the file, text, memory and backup services of systemDS, mostly at the
 * edges: a buffer one byte too small, a missing file, a lost backup. Text loading builds on file
 * loading and shares FileBuffer, so leftovers from one load could show up in the next. Buffers are
 * filled with 0xEE beforehand so that bytes nobody wrote stand out.
 */
#include "src/checksum.h"
#include "tests/core/core_test.h"

namespace {

using SystemTest = CoreTest;

TEST(ChecksumTest, KnownValues) {
    const auto sum = [](const Bytes& bytes) { return CalculateChecksum(bytes); };
    EXPECT_EQ(sum({7}), 0xFFFFFFFF);
    EXPECT_EQ(sum({1, 0}), 0x00010001u);
    // Bytes are summed as 16-bit pairs, low byte first, and an odd last byte is left out: 'a' and
    // 'b' make 0x6261 in both halves, and 'c' adds nothing. A lone 7 therefore gives the same sum
    // as zeros.
    EXPECT_EQ(sum({'a', 'b', 'c'}), 0x62616261u);
    EXPECT_EQ(sum(Bytes(720)), 0xFFFFFFFF);
}

// A file that does not fit is too large, and not reported as missing.
TEST_F(SystemTest, AFileMustFitWithItsTerminator) {
    game.WriteFile("/four.bin", "abcd");
    Bytes buffer(5, 0xEE);
    EXPECT_FALSE(systemDS.LoadFileToMem("/four.bin", std::span(buffer).first(4)));
    EXPECT_EQ(systemDS.LoadFileToMem("/four.bin", buffer).value().size(), 4u);
    EXPECT_THAT(buffer, ElementsAre('a', 'b', 'c', 'd', 0));
}

TEST_F(SystemTest, ALongTextIsCutBetweenCharacters) {
    game.WriteFile("/t.txt", "aあい");
    EXPECT_EQ(ReadText<8>("/t.txt").view(), "aあい");
    // The text has 1 + 3 + 3 bytes. Seven bytes of room leave six beside the terminator, so the
    // last character is dropped whole.
    EXPECT_EQ(ReadText<7>("/t.txt").view(), "aあ");
    EXPECT_EQ(ReadText<4>("/t.txt").view(), "a");

    TmpStr = "/t.txt";
    // Path and destination are the same buffer, so the path must be used before the text
    // overwrites it.
    EXPECT_TRUE(systemDS.LoadText(TmpStr, TmpStr));
    EXPECT_EQ(TmpStr.view(), "aあい");
}

TEST_F(SystemTest, AMissingTextSaysSo) {
    game.MayLack("/none.txt");
    EXPECT_FALSE(systemDS.FileExists("/none.txt"));
    EXPECT_FALSE(systemDS.LoadText("/none.txt", eStr));
    EXPECT_EQ(eStr.view(), "missing");
}

TEST_F(SystemTest, ATextLeavesNothingElseInTheFileBuffer) {
    game.MayLack("/none.txt");
    game.WriteFile("/t.txt", "abc");
    for (const std::string_view path : {"/t.txt", "/none.txt"}) {
        std::ranges::fill(FileBuffer, 0xEE);
        systemDS.LoadText(path, eStr);
        // Counting starts behind the three bytes of "abc"; a missing file must clear the same
        // range.
        EXPECT_EQ(std::ranges::count(FileBuffer.subspan(3), 0), std::ssize(FileBuffer) - 3) << path;
    }
}

TEST_F(SystemTest, AllocatedBytesStartAsZeros) {
    constexpr size_t kSize = 64;
    auto used = SystemObject::Malloc(kSize);
    std::fill_n(used.get(), kSize, 0xEE);
    SystemObject::Free(std::move(used));
    const auto fresh = SystemObject::Malloc(kSize);  // most likely the same bytes
    EXPECT_EQ(std::count(fresh.get(), fresh.get() + kSize, 0), 64);
    SystemObject::Free(nullptr);
}

TEST_F(SystemTest, TheBackupMemoryReportsItsFailures) {
    Bytes bytes(2);
    EXPECT_TRUE(systemDS.WriteSRAM(0x3000, Bytes{4, 2}));
    EXPECT_TRUE(systemDS.ReadSRAM(0x3000, bytes));
    EXPECT_THAT(bytes, ElementsAre(4, 2));

    // With its folder gone, the backup memory can be neither written nor read.
    std::filesystem::remove_all(game.Files());
    EXPECT_FALSE(systemDS.WriteSRAM(0x3000, bytes));
    EXPECT_FALSE(systemDS.ReadSRAM(0x3000, bytes));
    EXPECT_TRUE(systemDS.backupError);
}

}  // namespace
