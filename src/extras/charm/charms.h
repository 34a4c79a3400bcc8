// What the charm screens share. A charm is found in a room, read from a tag, or both.
#pragma once

#include "platform/fixed_text.h"
#include "src/sound/sound_ids.h"
#include "src/state/bit_set.h"
#include "src/system.h"
#include "src/widgets/button.h"

// How many of the listed charms are in a set.
int CountListedCharms(const BitSet<256>& charms);
FixedText<kTextSize> CharmName(int charm);
// Its animation in the sheet of small pictures, and in that of large ones.
Path SmallCharmPicture(int charm);
Path LargeCharmPicture(int charm);

inline constexpr int kCharmDigitWidth = 22;
// A count of up to three places.
void DrawCharmCount(AnimationShellBaseObject& digits, Point2D at, int count);

// A file's text around a number, for which it has either a "%d" or a "%s" that takes it written as `digits`.
FixedText<kTextSize> TextWithNumber(std::string_view file, int number, std::string_view digits = "%d");
// Tells the player of new points.
FixedText<kTextSize> PointsReceivedText(int points);
