/*
 * Writes the entry count, the hint limit and a table of fixed length, led by a checksum over all
 * three.
 */
#include "tools/formats/weekly_list.h"

#include "src/checksum.h"

Bytes EncodeWeeklyList(WeeklyListFile list) {
    ByteWriter body;
    // Taken before the resize, after which the size is always 52.
    body.U32(static_cast<uint32_t>(list.entries.size()));
    body.U32(list.hintLimit);
    list.entries.resize(WeeklyListFile::kMaxEntries);
    for (const auto& entry : list.entries) {
        body.U8(entry.puzzle);
        body.Append(entry.date);
    }
    const Bytes checked = body.Take();

    ByteWriter file;
    file.U32(CalculateChecksum(checked));
    file.Append(checked);
    return file.Take();
}
