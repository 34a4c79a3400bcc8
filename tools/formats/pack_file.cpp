/*
 * Lays out a pack as a header, the data of the entries, and an index with a count, a fixed record
 * for each entry and the names. Each part is scrambled from a seed that depends on its own offset
 * in the file, except .mp4 data, which is stored as it is. The header is made last, because it
 * needs the total size and the checksum.
 */
#include "tools/formats/pack_file.h"

#include <limits>
#include <stdexcept>

#include "platform/files/crc32.h"
#include "platform/scramble.h"

namespace {

constexpr size_t kHeaderSize = 20;
constexpr size_t kIndexEntrySize = 12;

// The engine holds offsets in signed integers.
uint32_t ToField(size_t value) {
    if (value > std::numeric_limits<int32_t>::max()) throw std::runtime_error("the data pack is too large");
    return static_cast<uint32_t>(value);
}

Bytes Scrambled(Bytes bytes, uint32_t offset) {
    ScrambleStream(kPackScrambleSeed + offset).Apply(bytes);
    return bytes;
}

}  // namespace

Bytes EncodePack(std::vector<PackEntry> entries) {
    ByteWriter body, index, names;
    // Tells where the next appended part will land, so it must be asked before that part is added.
    const auto offset = [&] { return ToField(kHeaderSize + body.Size()); };

    index.U32(ToField(entries.size()));
    // Name offsets count from the start of the index: with two entries the names begin at 4 + 2 ×
    // 12 = 28.
    const size_t namesOffset = index.Size() + entries.size() * kIndexEntrySize;
    for (auto& [name, data] : entries) {
        index.U32(ToField(namesOffset + names.Size()));
        index.U32(offset());
        index.U32(ToField(data.size()));
        names.Text(name, name.size() + 1);
        // The activity plays movies straight from the pack.
        body.Append(name.ends_with(".mp4") ? std::move(data) : Scrambled(std::move(data), offset()));
    }
    index.Append(names.Take());
    const uint32_t indexOffset = offset();
    body.Append(Scrambled(index.Take(), indexOffset));

    const uint32_t totalSize = offset();
    const Bytes stored = body.Take();
    Crc32 crc;
    // The checksum covers the bytes as stored, after scrambling, without the header.
    crc.Update(stored);

    ByteWriter header;
    header.Append(ToBytes("ARC1"));
    for (const uint32_t field : {totalSize, indexOffset, totalSize - indexOffset, crc.Value()}) {
        header.U32(field);
    }

    ByteWriter file;
    file.Append(Scrambled(header.Take(), 0));
    file.Append(stored);
    return file.Take();
}
