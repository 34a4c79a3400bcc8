/*
 * Writes loose files into the package and entries into a pack, then reads them back through the FS
 * calls. A path is tried under the prefixes of the current language in turn, and at each prefix
 * the package comes before the pack. The later tests damage the files: opening checks that the
 * pack's index fits, while changed content shows up only in FS_CheckPackFile. The last ones cover
 * how a movie in the pack is handed over and the checksum itself.
 */
#include "platform/files/file_system.h"

#include <algorithm>

#include "platform/bridges/movie.h"
#include "platform/bridges/storage.h"
#include "platform/byte_reader.h"
#include "platform/files/crc32.h"
#include "platform/files/data_pack.h"
#include "platform/os.h"
#include "tests/platform/platform_test.h"
#include "tools/formats/pack_file.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";

PackEntry Entry(std::string name, std::string_view content) {
    return {name, Bytes(content.begin(), content.end())};
}

// What a read leaves in a buffer of dots.
std::string Read(FSFile& file, size_t size, int expectedCount) {
    // Dots that remain show which bytes the read left alone.
    std::vector<uint8_t> buffer(size, '.');
    EXPECT_EQ(FS_ReadFile(&file, buffer), expectedCount);
    return {buffer.begin(), buffer.end()};
}

std::string Content(std::string_view path) {
    FSFile file;
    // The reported length is both the size asked for and the count expected, so the two must
    // agree.
    return FS_OpenFile(&file, path) ? Read(file, FS_GetLength(&file), FS_GetLength(&file)) : "(not found)";
}

// Changes an integer of the scrambled part that begins at `part`.
Bytes Patched(Bytes pack, uint32_t part, size_t at, uint32_t value) {
    // The pack is a copy, so the caller's stays intact. Applying the same stream twice restores
    // the bytes, so the first pass unscrambles the part and the second scrambles it again. The
    // value is written with its lowest byte first.
    const std::span bytes = std::span(pack).subspan(part);
    ScrambleStream(kPackScrambleSeed + part).Apply(bytes);
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    ScrambleStream(kPackScrambleSeed + part).Apply(bytes);
    return pack;
}

class FileSystemTest : public PlatformTest {
protected:
    // Replaces the pack file on disk and opens it, so a test can call this repeatedly with
    // different packs.
    bool OpenPack(const Bytes& pack) {
        PutFile(packPath_, std::string(pack.begin(), pack.end()));
        return FS_OpenPackFile();
    }

    const fs::path packPath_ = DL_GetFileName().view();
};

TEST_F(FileSystemTest, TriesEachLanguagesPrefixesInOrder) {
    const std::pair<Language, std::vector<std::string>> cases[] = {
        {kJapanese, {"data-ja-JP", "data-ja", "data-JP", "data"}},
        {kEnglishUS, {"data-en-US", "data-en", "data-US", "data"}},
        {kFrenchAlternate, {"data-fr-EU", "data-fr", "data-EU", "data"}},
        {kChineseTaiwan, {"data-zh-TW", "data-zh", "data-EU", "data"}},
    };
    for (const auto& [language, prefixes] : cases) {
        OS_SetLanguage(language);
        // Each file contains its own prefix, which tells the reads below where the content came
        // from.
        for (const std::string& prefix : prefixes) PutAsset(prefix + "/a.txt", prefix);
        for (const std::string& prefix : prefixes) {
            EXPECT_EQ(Content("/a.txt"), prefix);
            // Removing the winner uncovers the next prefix. By the end none is left, so the next
            // language starts without leftovers.
            fs::remove(game_.Package() / prefix / "a.txt");
        }
        EXPECT_EQ(Content("/a.txt"), "(not found)");
    }
}

TEST_F(FileSystemTest, ThePackageWinsOnlyAtTheSamePrefixAndWithContent) {
    ASSERT_TRUE(OpenPack(EncodePack(
        {Entry("data/both", "pack"), Entry("data/empty", "pack"), Entry("data-ja/local", "pack")})));
    PutAsset("data/both", "package");
    PutAsset("data/empty", "");
    PutAsset("data/local", "package");
    // The same prefix in both places: the package wins.
    EXPECT_EQ(Content("/both"), "package");
    // An empty package file counts as absent, so the search goes on to the pack.
    EXPECT_EQ(Content("/empty"), "pack");
    // The order of prefixes outranks the place: data-ja is tried before data, although it is in
    // the pack.
    EXPECT_EQ(Content("/local"), "pack");
}

TEST_F(FileSystemTest, DropsOnePlaceholderAndNeverCutsAPath) {
    PutAsset("data/ani/a.spr", "sheet");
    EXPECT_EQ(Content("/ani/?/a.spr"), "sheet");
    // One placeholder is dropped and the second stays in the path, where it matches nothing.
    EXPECT_EQ(Content("/?/ani/?/a.spr"), "(not found)");

    // With the prefix this makes 4 + 251 = 255 characters. One more must fail, since a path cut to
    // fit would open this file instead.
    const std::string longest = "/" + std::string(250, 'x');
    PutAsset("data" + longest, "long");
    EXPECT_EQ(Content(longest), "long");
    EXPECT_EQ(Content(longest + "y"), "(not found)");
    EXPECT_EQ(FS_GetLength("data" + longest + "y"), 0);
}

TEST_F(FileSystemTest, ReadsOnFromTheLastRead) {
    PutAsset("data/loose", kLetters);
    ASSERT_TRUE(OpenPack(EncodePack({Entry("data/packed", kLetters), Entry("data/m1.mp4", kLetters)})));
    for (const char* path : {"/loose", "/packed", "/m1.mp4"}) {
        SCOPED_TRACE(path);
        FSFile file;
        ASSERT_TRUE(FS_OpenFile(&file, path));
        EXPECT_EQ(Read(file, 10, 10), "abcdefghij");
        // 16 of the 26 letters are left, so the last two bytes of the buffer stay untouched.
        EXPECT_EQ(Read(file, 18, 16), "klmnopqrstuvwxyz..");
        EXPECT_EQ(Read(file, 2, 0), "..");
    }
}

TEST_F(FileSystemTest, AFileThatShrinksOrVanishesDeliversNothingStale) {
    PutAsset("data/loose", kLetters);
    ASSERT_TRUE(OpenPack(EncodePack({Entry("data/packed", kLetters)})));
    const std::pair<const char*, fs::path> cases[] = {{"/loose", game_.Package() / "data/loose"},
                                                      {"/packed", packPath_}};
    for (const auto& [path, holder] : cases) {
        FSFile file;
        ASSERT_TRUE(FS_OpenFile(&file, path));
        // Leaves three bytes of the content, counted from where it begins in its holder.
        fs::resize_file(holder, file.packOffset + 3);
        // Bytes that the length promised but the file no longer has are cleared, whereas a read
        // past the regular end leaves the buffer alone. The explicit size keeps the zeros in the
        // expected string.
        EXPECT_EQ(Read(file, 5, 3), std::string("abc\0\0", 5));
        fs::remove(holder);
        EXPECT_EQ(Read(file, 2, 0), std::string(2, '\0'));
    }
}

TEST_F(FileSystemTest, APackWhoseIndexDoesNotFitIsNotUsed) {
    const Bytes good = EncodePack({Entry("data/a", "one"), Entry("data/b", "two")});
    const auto size = static_cast<uint32_t>(good.size());
    // The header is 20 bytes. It is unscrambled in a copy to find the index, whose offset is at
    // byte 8 and whose length is at byte 12.
    Bytes header(good.begin(), good.begin() + 20);
    ScrambleStream(kPackScrambleSeed).Apply(header);
    const uint32_t index = ByteReader(std::span(header).subspan(8)).U32();

    // The index holds a count and then 12 bytes an entry: name offset, data offset, data length.
    // The second entry therefore starts at byte 16.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"cut short", Bytes(good.begin(), good.end() - 1)},
        {"magic", Patched(good, 0, 0, 0)},
        {"index offset", Patched(good, 0, 8, size)},
        {"index length", Patched(good, 0, 12, UINT32_MAX)},
        {"no room for the count", Patched(good, 0, 12, 3)},
        {"last name without an end", Patched(good, 0, 12, size - index - 1)},
        {"count", Patched(good, index, 0, 0x80000002)},
        {"name offset", Patched(good, index, 16, size - index)},
        {"data in the header", Patched(good, index, 20, 0)},
        {"data offset", Patched(good, index, 20, size - 2)},
        {"data length", Patched(good, index, 24, UINT32_MAX)},
    };
    for (const auto& [damage, pack] : cases) {
        // Opening the good pack first shows that a failed attempt also drops the pack used before.
        ASSERT_TRUE(OpenPack(good));
        EXPECT_FALSE(OpenPack(pack)) << damage;
        EXPECT_EQ(Content("/a"), "(not found)") << damage;
    }
}

TEST_F(FileSystemTest, OnlyTheCheckNoticesAChangedByte) {
    // Without a pack there is nothing to check, and the result is false.
    EXPECT_FALSE(FS_CheckPackFile());
    const Bytes good = EncodePack({Entry("data/big", std::string(40000, 'x'))});
    ASSERT_TRUE(OpenPack(good));
    EXPECT_TRUE(FS_CheckPackFile());
    // The content starts at byte 20 and ends at 20 + 40000 - 1 = 40019. The middle two lie on both
    // sides of 20 + 16384, so a check that reads in blocks of that size is tested at the seam.
    for (const size_t at : {20, 16403, 16404, 40019}) {
        Bytes damaged = good;
        damaged[at] ^= 1;
        EXPECT_TRUE(OpenPack(damaged));
        EXPECT_FALSE(FS_CheckPackFile()) << at;
    }
}

TEST_F(FileSystemTest, AMovieInThePackIsHandedOverByItsPlace) {
    game_.Activity().Script("MO_PlayMovie", [](const std::string&, int, int) { return true; });
    ASSERT_TRUE(OpenPack(EncodePack({Entry("data/a", "other"), Entry("data/m1.mp4", kLetters)})));
    EXPECT_TRUE(MO_PlayMovie("/m1.mp4"));
    const ActivityCall call = game_.Activity().LastCall("MO_PlayMovie");
    // The activity gets a file, an offset and a length. The letters stand there in plain form, so
    // a player can read them without unscrambling.
    EXPECT_EQ(FileContent(call.Argument<std::string>(0)).substr(call.Argument<int>(1), call.Argument<int>(2)),
              kLetters);

    EXPECT_FALSE(MO_PlayMovie("/m2.mp4"));
    EXPECT_EQ(game_.Activity().LastCall("MO_PlayMovie").Argument<std::string>(0), "");
}

TEST(Crc32Test, GivesTheStandardValueHoweverTheBytesAreSplit) {
    const std::string_view text = "The quick brown fox jumps over the lazy dog";
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    // Starts and ends with an empty part, which must leave the value unchanged.
    for (size_t split = 0; split <= bytes.size(); ++split) {
        Crc32 crc;
        crc.Update(std::span(bytes).first(split));
        crc.Update(std::span(bytes).subspan(split));
        EXPECT_EQ(crc.Value(), 0x414FA339u) << split;
    }
}

}  // namespace
