/*
 * Pins the binary formats byte by byte, by encoding small values and comparing the result with
 * bytes laid out by hand. Expected files are mostly built from zeros with short runs placed at
 * fixed offsets, so moving a field breaks a comparison. The pack test also has to undo the
 * scrambling before it can compare.
 */
#include <gmock/gmock.h>

#include "platform/byte_reader.h"
#include "platform/files/crc32.h"
#include "platform/scramble.h"
#include "src/checksum.h"
#include "tools/formats/font_file.h"
#include "tools/formats/pack_file.h"
#include "tools/formats/sheet_file.h"
#include "tools/formats/weekly_list.h"

namespace {

// A file of zeros with the given runs of bytes at their offsets.
Bytes Sparse(size_t size, std::initializer_list<std::pair<size_t, Bytes>> runs) {
    Bytes bytes(size);
    for (const auto& [offset, run] : runs) std::ranges::copy(run, bytes.begin() + offset);
    return bytes;
}

TEST(Formats, Sheet) {
    // The hold length is stored as four bytes of 255, which is -1 as a signed 32-bit value.
    SheetFile sheet = {.cells = {{1, 2, 9, 8}},
                       .animations = {{"go", {{0, 5, 1}, {0, SheetFile::kHold, 0}}}}};
    const Bytes tables = Sparse(138, {{0, {1, 0, 0, 0, 1, 0, 2, 0, 9, 0, 8, 0}},
                                      {42, {2}},
                                      {76, {'g', 'o'}},
                                      {110, {2, 0, 0, 0, 1}},
                                      {122, {5, 0, 0, 0, 255, 255, 255, 255}}});
    // Without variables and masks, four zero bytes follow the tables.
    EXPECT_EQ(EncodeSheet(sheet), Sparse(142, {{0, tables}}));

    // Variables take 16 slots, stored column by column: names of 16 bytes from 140, the first
    // numbers from 396 and the second from 428, two bytes each. So b lies at 140 + 16 = 156 and
    // its -1 at 396 + 2.
    sheet.variables = {{"a", 3, 4}, {"b", -1, 6}};
    sheet.masks = {{0, 1}};
    EXPECT_EQ(EncodeSheet(sheet), Sparse(794, {{0, tables},
                                               {138, {0x34, 0x12, 'a'}},
                                               {156, {'b'}},
                                               {396, {3, 0, 255, 255}},
                                               {428, {4, 0, 6, 0}},
                                               {790, {0x35, 0x12, 0, 1}}}));
}

TEST(Formats, FontIsSortedByCode) {
    // Glyph b has no pixels but still takes the second cell, so c starts the second row of the 4
    // by 4 atlas.
    const FontFile font = {2, 0, {{'c', 7, {5, 6, 7, 8}}, {'a', 9, {1, 2, 3, 4}}, {'b', 0}}};
    const Bytes header = {3, 0, 0, 0, 2, 0, 0, 0, 4, 0, 4, 0};
    const Bytes table = {'a', 0, 9, 0, 'b', 0, 0, 0, 'c', 0, 7, 0};
    const Bytes atlas = {1, 2, 0, 0, 3, 4, 0, 0, 5, 6, 0, 0, 7, 8, 0, 0};
    EXPECT_EQ(EncodeFont(font), Sparse(40, {{0, header}, {12, table}, {24, atlas}}));
}

TEST(Formats, WeeklyList) {
    const Bytes file = EncodeWeeklyList({1, {{162, {24, 1, 15}}, {163, {24, 1, 22}}}});
    // The body has a fixed size: 8 bytes of header and 52 rows of 4 bytes make 216. Unused rows
    // are zero but still count towards the checksum in front.
    const Bytes body = Sparse(216, {{0, {2, 0, 0, 0, 1, 0, 0, 0, 162, 24, 1, 15, 163, 24, 1, 22}}});
    EXPECT_EQ(Bytes(file.begin() + 4, file.end()), body);
    EXPECT_EQ(ByteReader(file).U32(), CalculateChecksum(body));
}

TEST(Formats, PackScramblesAllButMovies) {
    Bytes file = EncodePack({{"a.mp4", {1, 2}}, {"b", {3, 4, 5}}});
    ASSERT_EQ(file.size(), 61u);
    Crc32 crc;
    // The checksum covers the bytes as they are stored, so it must be taken before the loop below
    // unscrambles them.
    crc.Update(std::span(file).subspan(20));
    // The header, the second file and the index are scrambled separately, each seeded by its own
    // offset. Bytes 20 and 21, the movie, are skipped.
    for (const auto& [offset, size] : {std::pair(0, 20), {22, 3}, {25, 36}}) {
        ScrambleStream(kPackScrambleSeed + offset).Apply(std::span(file).subspan(offset, size));
    }

    ByteWriter expected;
    expected.Append(ToBytes("ARC1"));
    for (const uint32_t field : {61u, 25u, 36u, crc.Value()}) expected.U32(field);
    expected.Append(Bytes{1, 2, 3, 4, 5});
    // The index holds the count, then a name position, data position and size for each file. Names
    // start at 4 + 2 * 12 = 28, and the second follows the six bytes of "a.mp4" and its zero, at
    // 34.
    for (const uint32_t field : {2, 28, 20, 2, 34, 22, 3}) expected.U32(field);
    expected.Append(Bytes{'a', '.', 'm', 'p', '4', 0, 'b', 0});
    EXPECT_EQ(file, expected.Take());
}

}  // namespace
