/*
 * Works out what the charm screens show from a charm's number or a plain count: how many charms
 * are held, their names and pictures, and texts with a number in them.
 */
#include "src/extras/charm/charms.h"

#include "src/core.h"
#include "src/state/param.h"

int CountListedCharms(const BitSet<256>& charms) {
    int count = 0;
    // Charm numbers start at 1, so bit 0 is not tested, and a bit beyond the end of the charm list
    // does not count.
    for (int charm = 1; charm <= paramManager->GetCharmNum(); ++charm) count += charms.Test(charm);
    return count;
}

FixedText<kTextSize> CharmName(int charm) { return ReadText("/storytext/charm_%d.txt", charm); }

Path SmallCharmPicture(int charm) { return Format("charm_%02d", charm); }

Path LargeCharmPicture(int charm) { return Format("%02d", charm); }

void DrawCharmCount(AnimationShellBaseObject& digits, Point2D at, int count) {
    DrawNumber(digits, count, {.at = at, .places = 3, .spacing = kCharmDigitWidth});
}

FixedText<kTextSize> TextWithNumber(std::string_view file, int number, std::string_view digits) {
    const auto text = ReadText(file);
    // A "%s" takes the number already written out, so 7 with digits "%03d" goes in as "007".
    // Without one, the text itself is the format for the bare number.
    if (text.view().find("%s") == std::string_view::npos) return Format<kTextSize>(text, number);
    return Format<kTextSize>(text, Format(digits, number).view());
}

FixedText<kTextSize> PointsReceivedText(int points) { return TextWithNumber("/stext/sys_306.txt", points); }
