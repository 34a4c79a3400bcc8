/*
 * Turns random numbers into touches, keys and text, aimed at what the last frame showed. While a
 * frame runs, the wrapper around Clicked collects the areas of live buttons; between frames, Next
 * hands out one queued input and plans a whole new gesture when the queue is empty. Targets come
 * from those buttons, from the sprites and glyphs on the main screen, from near the previous
 * target, or from anywhere. All choices draw on one generator, so an added or reordered draw
 * changes the rest of the game.
 */
#include "tests/monkey/monkey.h"

#include <algorithm>
#include <string>

#include "platform/display/char_canvas.h"
#include "platform/display/display.h"
#include "platform/saturate.h"
#include "src/widgets/button.h"
#include "tests/harness/screen_reading.h"

// Most buttons draw nothing until they are pressed, so the linker reports which ones a screen asks about.
#define DIPTYCH_CLICKED "_ZN13oButtonObject7ClickedEb"
// With the linker's wrap option, calls to the method arrive at the first symbol and the second one
// reaches the real method. Free functions can stand in for it because the ABI passes the object as
// a first argument.
bool WrapClicked(oButtonObject* button, bool playSound) asm("__wrap_" DIPTYCH_CLICKED);
bool RealClicked(oButtonObject* button, bool playSound) asm("__real_" DIPTYCH_CLICKED);

namespace {

constexpr int kReach = 2000;  // logical pixels; scripts can put things anywhere
constexpr int kNearby = 90;   // window pixels

constexpr std::string_view kWords[] = {"",       " ",  "A",  "Wren",
                                       "7",      "0",  "-1", "99999999999",
                                       "%s%d%n", "#R", "@p", "&",
                                       "[a/b]",  "[",  "é",  "名前",
                                       "한글",   "😀",  "\n", "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"};

std::vector<Rect> liveButtons;  // of the last frame

// Of the selected layer, which is the one that takes touches.
std::vector<Rect> Sprites() {
    std::vector<Rect> areas;
    for (int priority = 0; priority < kPriorityCount; ++priority) {
        for (const PRIMITIVE& primitive : G2_GetDrawList(kMainScreen, priority)) {
            const auto* sprite = std::get_if<SpritePrimitive>(&primitive);
            if (!sprite) continue;
            const auto [x, y, w, h] = sprite->area;
            areas.push_back({SaturatedInt(x), SaturatedInt(y), SaturatedInt(w), SaturatedInt(h)});
        }
    }
    return areas;
}

std::vector<Rect> Glyphs() {
    std::vector<Rect> areas;
    for (const CanvasGlyph& glyph : G2D_GetCanvasGlyphs(kMainScreen)) {
        areas.push_back({glyph.x, glyph.y, glyph.width, glyph.size});
    }
    return areas;
}

PointF AsFinger(Point2D pixel) { return {static_cast<float>(pixel.x), static_cast<float>(pixel.y)}; }

}  // namespace

bool WrapClicked(oButtonObject* button, bool playSound) {
    // Noted before the real method runs, so the state is the one in which the screen asked.
    if (button->visible && !button->disabled) liveButtons.push_back(button->Area());
    return RealClicked(button, playSound);
}

HostInput Monkey::Next() {
    // Typing goes straight to the editor and takes no place in the queue, so the gesture under way
    // continues in the same frame.
    if (editor_.IsOpen() && OneIn(4)) Type();
    if (planned_.empty()) PlanGesture();
    // Only after planning, which aims at these buttons. The coming frame then fills the list anew.
    liveButtons.clear();

    const HostInput input = planned_.front();
    planned_.pop_front();
    return input;
}

void Monkey::PlanGesture() {
    // Of 100 gestures, about 55 are taps of one to three frames, 30 single strokes, 6 scribbles of
    // two to seven legs, 2 touches of up to 59 frames, and 7 key presses.
    if (const int percent = Below(100); percent < 55) {
        Hold(Aim(), 1 + Below(3));
    } else if (percent < 85) {
        PlanStroke(1);
    } else if (percent < 91) {
        PlanStroke(2 + Below(6));
    } else if (percent < 93) {
        Hold(Aim(), Below(60));
    } else {
        PlanKeys();
    }

    // Screens go wrong when two things happen in one frame, above all in the one that ends a touch.
    planned_.push_back({.keys = OneIn(60) ? KEY_B : 0});
    for (HostInput& input : planned_) {
        if (OneIn(400)) input.keys |= KEY_B;
        if (input.touchCount > 0 && OneIn(100)) {
            // For this one input only, as each is drawn for separately. Inputs without a touch
            // stay without one.
            input.touchCount = 2;
            input.fingers[1] = AsFinger(Aim());
        }
    }
    // Adds empty frames as a pause: up to 19 one time in ten, otherwise two at most.
    planned_.resize(planned_.size() + Below(OneIn(10) ? 20 : 3));
}

void Monkey::PlanStroke(int legs) {
    const Point2D start = Aim();
    Hold(start, 1 + Below(2));
    Point2D from = start;
    for (int leg = 1; leg <= legs; ++leg) {
        Point2D to = Aim();
        // One leg in four keeps the column or the row of its start, which makes it exactly
        // vertical or horizontal.
        if (OneIn(4)) (OneIn(2) ? to.x = from.x : to.y = from.y);
        // A scribble of three or more legs returns to its start half of the time.
        if (leg == legs && legs > 2 && OneIn(2)) to = start;
        const int steps = 1 + Below(8);
        const Point2D way = to - from;
        for (int step = 1; step <= steps; ++step) {
            // Multiplying before dividing makes the last step land exactly on the target: a way of
            // 10 in 4 steps gives offsets of 2, 5, 7 and 10.
            Hold(from + Point2D{way.x * step / steps, way.y * step / steps}, 1);
        }
        from = to;
    }
}

// Never the fast mode, in which one input would serve three frames.
void Monkey::PlanKeys() {
    constexpr int kKeyBits = 12;
    int keys = OneIn(3) ? KEY_B : 1 << Below(kKeyBits);
    // Any mixture of the twelve bits, including none at all.
    if (OneIn(20)) keys = Below(1 << kKeyBits);
    planned_.insert(planned_.end(), 1 + Below(3), {.keys = keys});
}

void Monkey::Hold(Point2D pixel, int frames) {
    planned_.insert(planned_.end(), frames, {.touchCount = 1, .fingers = {AsFinger(pixel)}});
}

void Monkey::Type() {
    std::string text;
    for (int words = 1 + Below(3); words > 0; --words) text += kWords[Below(std::size(kWords))];
    if (OneIn(8)) return editor_.Cancel();
    OneIn(3) ? editor_.Append(text) : editor_.Answer(text);
}

Point2D Monkey::Aim() {
    const int percent = Below(100);
    if (percent < 30) {
        lastAim_ = PointIn(liveButtons);
    } else if (percent < 65) {
        lastAim_ = PointIn(Sprites());
    } else if (percent < 70) {
        lastAim_ = PointIn(Glyphs());
    } else if (percent < 82) {
        // Moves by -90 to 89 pixels each way. Nothing clamps the result, so a run of such aims can
        // wander out of the window.
        lastAim_ = lastAim_ + Point2D{Below(2 * kNearby) - kNearby, Below(2 * kNearby) - kNearby};
    } else {
        lastAim_ = PointIn({});
    }
    return lastAim_;
}

// Without areas: anywhere on the main screen, and now and then anywhere in the window or just outside it.
Point2D Monkey::PointIn(const std::vector<Rect>& areas) {
    const auto along = [&](int start, int extent) {
        // The clamp keeps the product below within an int, at 2000 * 99 at most. A start of 100,
        // an extent of 50 and a draw of 30 give 115, and a negative extent runs backwards from the
        // start.
        const int size = std::clamp(extent, -kReach, kReach);
        return std::clamp(start, -kReach, kReach) + size * Below(100) / 100;
    };
    // Braces evaluate from left to right, so x is drawn before y and a seed keeps its meaning.
    const auto within = [&](Rect area) { return Point2D{along(area.x, area.w), along(area.y, area.h)}; };

    // The areas are in logical pixels and need converting; the two fallbacks below are in window
    // pixels already.
    if (!areas.empty()) return LogicalToPixel(kMainScreen, within(areas[Below(std::ssize(areas))]));
    if (!OneIn(4)) return within(GX_GetViewport(kMainScreen).physical);
    const Point2D window = GX_GetScreenSize();
    return within({-kNearby, -kNearby, window.x + 2 * kNearby, window.y + 2 * kNearby});
}
