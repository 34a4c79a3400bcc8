/*
 * Builds the current puzzle's number and heading from systemData; only the Japanese heading puts
 * the number before the title.
 */
#include "src/puzzle/puzzle_label.h"

#include "src/core.h"
#include "src/state/puzzle_numbers.h"

int ShownPuzzleNumber() {
    return systemData->InWeeklyPuzzle() ? systemData->weeklyPuzzleNumber
                                        : PuzzleNumber(systemData->currentQuestion);
}

FixedText<128> PuzzleHeading() {
    FixedText<128> title;
    // For an id of zero or less no text is read, and the title stays empty.
    if (systemData->currentQuestion > 0) title = ReadText("/qtext/t_%i.txt", systemData->currentQuestion);
    if (!IsJapanese()) return title;

    const bool weekly = systemData->InWeeklyPuzzle();
    FixedText<16> digits;
    FormatNumberJP(digits, ShownPuzzleNumber(), weekly ? 2 : 3);
    return Format<128>("ナゾ%s　%s", Format("%s%s", weekly ? "Ｗ" : "", digits), title);
}
