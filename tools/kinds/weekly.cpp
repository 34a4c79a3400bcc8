/*
 * Collects a section's rows into one weekly list file. The header gives the path and the hint
 * limit, each row a puzzle and its date.
 */
#include "tools/formats/weekly_list.h"
#include "tools/kinds/kinds.h"

void PlanWeeklyList(const Section& section, Plan& plan) {
    constexpr int kLastPuzzle = 254;
    Words header = section.header;
    const Output output = section.OutputAt(header.Take("path"));
    WeeklyListFile list;
    list.hintLimit = header.TakeIntegerOption("hints", 0, 0);
    header.End();

    for (Words& row : section.Rows()) {
        // Checked before adding, so a list of exactly kMaxEntries still passes.
        if (list.entries.size() == WeeklyListFile::kMaxEntries) Fail(row.Where(), "too many weekly puzzles");
        auto& entry = list.entries.emplace_back();
        entry.puzzle = static_cast<uint8_t>(row.TakeInteger("the puzzle", 1, kLastPuzzle));
        // The length of `date` decides how many numbers a row needs.
        for (uint8_t& part : entry.date) {
            part = static_cast<uint8_t>(row.TakeInteger("a part of the date", 0, 255));
        }
        row.End();
    }
    plan.AddFile(section.Where(), output, EncodeWeeklyList(list));
}
