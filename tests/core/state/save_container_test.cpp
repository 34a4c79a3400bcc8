/*
 * Checks the block that SaveWriter fills and SaveReader takes apart, and how SRAMIndexObject copes
 * with odd records in it. A block holds a scrambling seed, a checksum and a scrambled body of
 * records, each with a tag, a size and its data. Close() has to follow the last Write() before a
 * reader accepts the block.
 */
#include "src/state/save_container.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/scramble.h"
#include "src/checksum.h"
#include "src/state/save_index.h"

namespace {

using testing::Each;
using testing::ElementsAre;

TEST(SaveContainer, HasItsLayout) {
    std::vector<uint8_t> block(32, 0xEE);
    SaveWriter writer(block);
    writer.Write("ABCD", int16_t{0x0102});
    writer.Close();
    // 8 bytes of head, 10 for the record (tag 4, size 4, data 2) and 8 for the empty record that
    // ends the list.
    EXPECT_EQ(writer.GetSize(), 26u);

    ByteReader head(block);
    const auto body = std::span(block).subspan(8);
    ScrambleStream(head.U32() - 0x5A17C0DE).Apply(body);
    // The checksum is that of the plain body, so the scrambling must be undone first.
    EXPECT_EQ(head.U32(), CalculateChecksum(body));
    EXPECT_THAT(head.Bytes(10), ElementsAre('A', 'B', 'C', 'D', 2, 0, 0, 0, 2, 1));
    EXPECT_THAT(head.Bytes(14), Each(0));
}

TEST(SaveContainer, AnyChangedByteLeavesNoRecords) {
    std::vector<uint8_t> block(64);
    EXPECT_TRUE(SaveReader(block).Bad());
    EXPECT_TRUE(SaveReader(std::span(block).first(3)).Bad());

    SaveWriter writer(block);
    writer.Write("ABCD", 1);
    writer.Close();
    EXPECT_FALSE(SaveReader(block).Bad());
    // The record ends long before byte 64, so this also shows that the unused rest is covered by
    // the checksum.
    for (uint8_t& byte : block) {
        byte ^= 0x10;
        EXPECT_EQ(SaveReader(block).ReadType(), 0u) << &byte - block.data();
        byte ^= 0x10;
    }
}

TEST(SaveContainer, ARecordIsCutAtTheEndOfTheBlock) {
    // Head, tag and size take 16 of the 18 bytes, which leaves room for 0x44 and 0x33 only. The
    // reader fills the missing upper bytes with zeros, hence 0x3344 and not a remnant of -1.
    std::vector<uint8_t> block(18);
    SaveWriter writer(block);
    writer.Write("ABCD", 0x11223344);
    writer.Close();

    SaveReader reader(block);
    int value = -1;
    EXPECT_EQ(reader.ReadType(), SaveTag("ABCD").value);
    reader.Read(value);
    EXPECT_EQ(value, 0x3344);
    EXPECT_EQ(reader.ReadType(), 0u);
}

TEST(SaveHeader, TakesAnyRecordsAndMakesThemHarmless) {
    const std::string name = "abc" + std::string("ワンボワンボワンボ");  // 30 bytes, no terminator
    std::array<char, 30> unterminated{};
    std::ranges::copy(name, unterminated.begin());

    std::vector<uint8_t> block(kSaveIndexSize);
    SaveWriter writer(block);
    writer.Write("WHAT", 7);
    writer.Write("INF2", 1);
    writer.Write("INF2", int16_t{2});
    writer.Write("NAME", unterminated);
    writer.Write("USED", uint8_t{200});
    writer.Write("SLOT", uint8_t{6});
    writer.Write("HOUR", std::array{-5, 1000});
    writer.Write("VOLM", std::array<uint8_t, 2>{10, 9});
    writer.Write("LANG", uint8_t{11});
    writer.Write("K7ST", int8_t{-3});
    writer.Close();

    SRAMIndexObject index;
    index.info.fill(9);
    index.Load(block);
    EXPECT_FALSE(index.badChecksum);
    // The later INF2 replaces the earlier one, and its 2 bytes fill one entry; the others become 0
    // and do not keep their 9.
    EXPECT_THAT(index.info, ElementsAre(2, 0, 0, 0, 0, 0));
    // A terminator needs the 30th byte, and the cut takes the whole last character of 3 bytes,
    // leaving 27.
    EXPECT_EQ(index.playerNames[0].view(), "abcワンボワンボワン");
    EXPECT_THAT(index.used, ElementsAre(true, false, false, false, false, false));
    EXPECT_EQ(index.cSlot, kNoSlot);
    EXPECT_THAT(index.playHours, ElementsAre(0, 99, 0, 0, 0, 0));
    // Levels run to 9, so 10 falls back to 5 while 9 stays.
    EXPECT_THAT(index.volumeLevels, ElementsAre(5, 9));
    EXPECT_EQ(index.language, 0);
    EXPECT_EQ(index.loginStatus, 0);
}

}  // namespace
