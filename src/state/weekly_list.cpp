/*
 * Decodes the weekly puzzle file, yielding entries only when its checksum matches.
 */
#include "src/state/weekly_list.h"

#include <algorithm>

#include "platform/byte_reader.h"
#include "src/checksum.h"

namespace {

// A 4-byte checksum, the count, the hint limit and 52 entries of 4 bytes: 12 + 208 = 220.
constexpr size_t kFileSize = 220;

}  // namespace

WeeklyList WeeklyList::Parse(std::span<const uint8_t> file) {
    std::array<uint8_t, kFileSize> bytes{};
    std::copy_n(file.begin(), std::min(file.size(), bytes.size()), bytes.begin());

    WeeklyList list;
    ByteReader reader(bytes);
    const uint32_t checksum = reader.U32();
    // The sum covers the zero padding of a short file too.
    if (checksum != CalculateChecksum(std::span(bytes).subspan(reader.Position()))) return list;

    const int count = reader.I32();
    list.hintLimit = reader.I32();
    while (list.entries.size() < count && !list.entries.full()) {
        list.entries.Add(Entry{reader.U8(), {reader.U8(), reader.U8(), reader.U8()}});
    }
    return list;
}
