/*
 * Splits a number into decimal digits from the right and plays one shared animation handle once
 * for each digit.
 */
#include "src/graphics/number.h"

#include <algorithm>

void DrawNumber(AnimationShellBaseObject& digits, int value, const NumberField& field) {
    value = std::max(value, 0);
    // In 3 places 1234 shows as 234. Without leading zeros 7 stops after one digit, and 0 still
    // draws one because the test follows the drawing.
    for (int place = field.places - 1; place >= 0; --place) {
        digits.Select(DigitAnimation(value));
        digits.PlayAt(field.at + Point2D{place * field.spacing, 0});
        value /= 10;
        if (value == 0 && !field.leadingZeros) break;
    }
}

int CountDigits(int value) {
    int count = 1;
    for (; value >= 10; value /= 10) ++count;
    return count;
}
