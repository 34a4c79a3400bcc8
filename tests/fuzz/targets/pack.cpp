// The data pack, checked, opened and read from.
// Input: the index's offset and length, then all that follows the header, unscrambled. The header is made to
// fit.

#include "platform/byte_reader.h"
#include "platform/files/data_pack.h"
#include "platform/files/file_system.h"
#include "tests/fuzz/stage.h"

namespace {

// Four bytes of signature and the four words that MakePack writes after them.
constexpr uint32_t kHeaderSize = 20;
constexpr std::string_view kFiles[] = {"/a.txt", "/b.mp4"};

Bytes Words(std::initializer_list<uint32_t> words) {
    Bytes bytes;
    for (const uint32_t word : words) {
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(word >> shift & 0xFF);
    }
    return bytes;
}

// The seed depends on where the part begins, so header and index each get a stream of their own.
// An offset beyond the end changes nothing, and a length that is too great is cut to what is
// there.
void Scramble(Bytes& pack, size_t offset, size_t length) {
    if (offset > pack.size()) return;
    const auto part = std::span(pack).subspan(offset, std::min(length, pack.size() - offset));
    ScrambleStream(kPackScrambleSeed + offset).Apply(part);
}

Bytes MakePack(Input bytes) {
    ByteReader reader(bytes);
    const uint32_t indexOffset = reader.U32();
    const uint32_t indexLength = reader.U32();
    const Input body = reader.Bytes(reader.Remaining());
    const auto size = static_cast<uint32_t>(kHeaderSize + body.size());

    Bytes pack = Joined(Joined({'A', 'R', 'C', '1'}, Words({size, indexOffset, indexLength, 0})), body);
    Scramble(pack, 0, kHeaderSize);
    Scramble(pack, indexOffset, indexLength);
    return pack;
}

void ReadPack(Input pack) {
    WriteBytes(FilesDirectory() / Activity::kPackName, pack);
    FS_CheckPackFile();
    if (!FS_OpenPackFile()) return;
    for (const std::string_view path : kFiles) {
        FSFile file;
        if (!FS_OpenFile(&file, path)) continue;
        Require(FS_GetLength(&file) >= 0 && FS_GetLength(&file) <= std::ssize(pack),
                "a file lies in its pack");
        // One byte more than the file has, so that a read past its end would show in the count.
        Bytes content(FS_GetLength(&file) + 1);
        Require(FS_ReadFile(&file, content) == FS_GetLength(&file), "a listed file can be read");
    }
}

}  // namespace

std::vector<Bytes> Seeds() {
    constexpr char kNames[] = "data/a.txt\0data-en/b.mp4";
    constexpr uint32_t kTableSize = 28;
    // After the count come two entries of name offset, content offset and length, in all 7 words
    // or 28 bytes. The first name takes 11 bytes with its zero, so the second is at 39. The
    // contents lie at 20 and 23, with 3 bytes and 1, and the index begins behind them at 24.
    const Bytes index = Joined(Words({2, kTableSize, kHeaderSize, 3, kTableSize + 11, kHeaderSize + 3, 1}),
                               Bytes(std::begin(kNames), std::end(kNames)));
    const Bytes seed = Joined(Words({kHeaderSize + 4, static_cast<uint32_t>(index.size()), 0}), index);

    ReadPack(MakePack(seed));
    Require(FindPackEntry("data-en/b.mp4").has_value(), "the seed is a pack");
    // Fuzz tries an input both as a finished pack and as the plain form, so there is a seed for
    // each.
    return {seed, MakePack(seed)};
}

void Fuzz(Input bytes) {
    ReadPack(bytes);
    ReadPack(MakePack(bytes));
}
