#include "platform/display/view_layout.h"

#include <algorithm>
#include <cmath>

#include "platform/saturate.h"

namespace {

// Far beyond any window, and small enough that sums and products of a view's ints cannot overflow.
constexpr int kFarthest = 1 << 24;

float Real(int value) { return static_cast<float>(value); }
int Truncate(float value) { return std::clamp(SaturatedInt(value), -kFarthest, kFarthest); }
int Round(float value) { return Truncate(value + 0.5f); }

float Mix(int from, int to, float t) { return t * Real(to) + (1 - t) * Real(from); }

// How far `value` has come from `low` to `high`, from 0 to 1.
float Progress(float value, float low, float high) {
    return high > low ? std::clamp((value - low) / (high - low), 0.0f, 1.0f) : 0;
}

// An aspect is a height divided by a width, so those of stacked screens add up.
float Aspect(int width, int height) { return width == 0 ? 0 : Real(height) / Real(width); }
float WideAspect(const ViewParameters& view) { return Aspect(view.wideWidth, view.wideHeight); }
float MidAspect(const ViewParameters& view) { return Aspect(view.midWidth, view.midHeight); }
float TallAspect(const ViewParameters& view) { return Aspect(view.tallWidth, view.tallHeight); }

// The part of the window that a layer's screens fill; around it are black bars.
struct Column {
    bool tall = false;  // between the middle and the tallest aspect, not the widest and the middle one
    float t = 0;        // how far from the former to the latter
    float left = 0;
    float top = 0;
    float width = 0;
};

Column FitColumn(Point2D window, const ViewParameters& main, const ViewParameters& sub) {
    const float aspect = Aspect(window.x, window.y);
    const float middle = MidAspect(main) + MidAspect(sub);
    const bool tall = aspect > middle;
    const float low = tall ? middle : WideAspect(main) + WideAspect(sub);
    const float high = tall ? TallAspect(main) + TallAspect(sub) : middle;
    const float used = std::min(std::max(aspect, low), high);
    if (used <= 0) return {};

    const float width = low < used ? Real(window.x) : Real(window.y) / used;
    return {.tall = tall,
            .t = Progress(used, low, high),
            .left = Real(window.x) / 2 - width / 2,
            .top = Real(window.y) / 2 - used * width / 2,
            .width = width};
}

// Window pixels for each unit of tallOffsetY.
float TallOffsetScale(Point2D window, const ViewParameters& pace) {
    const float t = Progress(Aspect(window.x, window.y), MidAspect(pace), TallAspect(pace));
    const float shownWidth = Mix(pace.midWidth, pace.tallWidth, t);
    return shownWidth == 0 ? 0 : t * Real(window.x) / shownWidth;
}

// The logical area that a screen shows in the column, before it is turned.
RectF ShownArea(const ViewParameters& view, const Column& column) {
    const float t = column.t;
    const float w =
        column.tall ? Mix(view.midWidth, view.tallWidth, t) : Mix(view.wideWidth, view.midWidth, t);
    const float h =
        column.tall ? Mix(view.midHeight, view.tallHeight, t) : Mix(view.wideHeight, view.midHeight, t);
    const float shift = column.tall ? t * Real(view.tallShiftY) : 0;
    return {(Real(view.wideWidth) - w) / 2, shift + (Real(view.midHeight) - h) / 2, w, h};
}

// A stretch of one axis.
struct Span {
    float start = 0;
    float length = 0;
};

// Rounds one axis of a view to whole pixels, and moves the ends of the logical span along with it.
struct RoundedAxis {
    RoundedAxis(Span pixels, Span shown)
        : pixelStart(Round(pixels.start)), pixelLength(Round(pixels.length + pixels.start) - pixelStart) {
        if (pixels.length == 0) return;
        exact.start = shown.start + (Real(pixelStart) - pixels.start) * shown.length / pixels.length;
        exact.length = shown.length + (Real(pixelLength) - pixels.length) * shown.length / pixels.length;
        logicalStart = Truncate(std::floor(exact.start));
        logicalLength = Truncate(std::ceil(exact.start + exact.length)) - logicalStart;
    }

    int pixelStart = 0;
    int pixelLength = 0;
    Span exact;
    int logicalStart = 0;
    int logicalLength = 0;
};

// Puts the view at `top` in the column and answers the height that it takes.
float Place(ViewportInfo& view, const Column& column, float top) {
    RectF shown = ShownArea(view.parameters, column);
    if (shown.w == 0) return 0;
    const float height = column.width * shown.h / shown.w;
    if (view.rotated) shown = {shown.y, shown.x, shown.h, shown.w};

    const RoundedAxis x({column.left, column.width}, {shown.x, shown.w});
    const RoundedAxis y({top, height}, {shown.y, shown.h});
    view.physical = {x.pixelStart, y.pixelStart, x.pixelLength, y.pixelLength};
    view.exact = {x.exact.start, y.exact.start, x.exact.length, y.exact.length};
    view.logical = {x.logicalStart, y.logicalStart, x.logicalLength, y.logicalLength};
    return height;
}

void Empty(ViewportInfo& view) { view = {.parameters = view.parameters, .rotated = view.rotated}; }

}  // namespace

void LayOutViews(Point2D window, const ViewParameters& pace, ViewportInfo& main, ViewportInfo& sub) {
    const bool hasWindow = window.x > 0 && window.y > 0;
    const Column column = hasWindow ? FitColumn(window, main.parameters, sub.parameters) : Column();
    if (column.width == 0) {
        Empty(main);
        Empty(sub);
        return;
    }

    const float offsetScale = column.tall ? TallOffsetScale(window, pace) : 0;
    float y = 0;
    for (ViewportInfo* view : {&sub, &main}) {
        y += Place(*view, column, y + column.top + offsetScale * Real(view->parameters.tallOffsetY));
    }
}
