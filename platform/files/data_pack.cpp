// The pack's layout, in 32-bit little-endian integers:
//
//     header   "ARC1", the file's size, the index's offset and length, the CRC-32 of all behind the header
//     index    a count, that many entries {name offset within the index, data offset, data length}, names
#include "platform/files/data_pack.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/bridges/storage.h"
#include "platform/byte_reader.h"
#include "platform/files/crc32.h"
#include "platform/files/disk_file.h"
#include "platform/scramble.h"

namespace {

constexpr std::string_view kMagic = "ARC1";
constexpr size_t kHeaderSize = 20;
constexpr size_t kEntrySize = 12;
constexpr size_t kCheckBlockSize = 16384;

struct Header {
    uint32_t totalSize = 0;
    uint32_t indexOffset = 0;
    uint32_t indexLength = 0;
    uint32_t crc = 0;

    bool Holds(uint32_t offset, uint32_t length) const {
        return offset >= kHeaderSize && uint64_t{offset} + length <= totalSize;
    }
};

struct Info {
    int offset = 0;
    int length = 0;
};

// Lets a std::string_view be looked up without a copy.
struct NameHash : std::hash<std::string_view> {
    using is_transparent = void;
};
using Index = std::unordered_map<std::string, Info, NameHash, std::equal_to<>>;

Index packIndex;
Path packFilePath;

bool ReadScrambled(const DiskFile& file, uint32_t offset, std::span<uint8_t> bytes) {
    if (!file.ReadAll(offset, bytes)) return false;
    ScrambleStream(kPackScrambleSeed + offset).Apply(bytes);
    return true;
}

std::optional<Header> ReadHeader(const DiskFile& file) {
    std::array<uint8_t, kHeaderSize> bytes{};
    if (file.Length() > INT_MAX || !ReadScrambled(file, 0, bytes)) return std::nullopt;
    ByteReader reader(bytes);
    const std::string_view magic = reader.Text(kMagic.size());
    const Header header = {reader.U32(), reader.U32(), reader.U32(), reader.U32()};
    if (magic != kMagic || header.totalSize != file.Length()) return std::nullopt;
    return header;
}

// Nothing of an index is used unless all of it fits the file.
std::optional<Index> ParseIndex(std::span<const uint8_t> bytes, const Header& header) {
    ByteReader entries(bytes);
    const uint32_t count = entries.U32();
    if (!entries.Ok() || count > entries.Remaining() / kEntrySize) return std::nullopt;

    // A name that starts before this has its terminator inside the index.
    const size_t namesEnd = bytes.rend() - std::find(bytes.rbegin(), bytes.rend(), 0);

    Index index(count);
    for (uint32_t i = 0; i < count; ++i) {
        const uint32_t nameOffset = entries.U32();
        const uint32_t offset = entries.U32();
        const uint32_t length = entries.U32();
        if (nameOffset >= namesEnd || !header.Holds(offset, length)) return std::nullopt;

        // A name that fills a whole path field is never asked for, so its rest does not matter.
        ByteReader name(bytes.subspan(nameOffset));
        index.insert_or_assign(std::string(name.Text(std::min(name.Remaining(), sizeof(Path)))),
                               Info{static_cast<int>(offset), static_cast<int>(length)});
    }
    return index;
}

}  // namespace

bool FS_OpenPackFile() {
    packIndex.clear();
    packFilePath = DL_GetFileName();
    const DiskFile file(packFilePath.c_str(), DiskFile::Access::Read);
    const std::optional<Header> header = ReadHeader(file);
    if (!header || !header->Holds(header->indexOffset, header->indexLength)) return false;

    std::vector<uint8_t> bytes(header->indexLength);
    if (!ReadScrambled(file, header->indexOffset, bytes)) return false;
    std::optional<Index> index = ParseIndex(bytes, *header);
    if (!index) return false;
    packIndex = std::move(*index);
    return true;
}

bool FS_CheckPackFile() {
    const DiskFile file(DL_GetFileName().c_str(), DiskFile::Access::Read);
    const std::optional<Header> header = ReadHeader(file);
    if (!header) return false;

    Crc32 crc;
    std::array<uint8_t, kCheckBlockSize> buffer{};
    for (size_t offset = kHeaderSize; offset < header->totalSize; offset += buffer.size()) {
        const std::span block = std::span(buffer).first(std::min(buffer.size(), header->totalSize - offset));
        if (!file.ReadAll(offset, block)) return false;
        crc.Update(block);
    }
    return crc.Value() == header->crc;
}

std::optional<PackedFile> FindPackEntry(std::string_view name) {
    const auto entry = packIndex.find(name);
    if (entry == packIndex.end()) return std::nullopt;
    return PackedFile{packFilePath, entry->second.offset, entry->second.length};
}
