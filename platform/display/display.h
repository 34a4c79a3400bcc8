// The handheld's 2D interface: G2_ and GX_ for the main screen, G2S_ and GXS_ for the sub screen. The game
// thread only records here; the render thread draws the record, again and again until it changes.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <variant>

#include "platform/color.h"
#include "platform/display/layer.h"
#include "platform/display/texture.h"
#include "platform/fixed_point.h"
#include "platform/geometry.h"

// Whole screens.

enum class GXDispSelect { MainBelow, MainAbove };
void GX_SetDispSelect(GXDispSelect select);
GXDispSelect GX_SetDispSelect();

// From black through 0, normal, to white. The forms without an argument read the value.
inline constexpr int kBrightnessBlack = -16;
inline constexpr int kBrightnessWhite = 16;
void GX_SetMasterBrightness(int brightness);
int GX_SetMasterBrightness();
void GXS_SetMasterBrightness(int brightness);
int GXS_SetMasterBrightness();

// Planes. On the main screen, sprites and shapes take the priority of BG0; text is part of BG1.

enum Plane : int { kBG0, kBG1, kBG2, kBG3, kPlaneCount };

enum PlaneMask : int {
    kMaskNone = 0,
    kMaskBG0 = 0x1,
    kMaskBG1 = 0x2,
    kMaskBG2 = 0x4,
    kMaskBG3 = 0x8,
    kMaskSprites = 0x10,
    kMaskBackdrop = 0x20,
};

// Priorities run from 0, in front, to 3.
inline constexpr int kPriorityCount = 4;
void G2_SetBGPriority(Screen screen, Plane plane, int priority);
inline void G2_SetBG0Priority(int priority) { G2_SetBGPriority(kMainScreen, kBG0, priority); }
inline void G2_SetBG1Priority(int priority) { G2_SetBGPriority(kMainScreen, kBG1, priority); }
inline void G2_SetBG2Priority(int priority) { G2_SetBGPriority(kMainScreen, kBG2, priority); }
inline void G2_SetBG3Priority(int priority) { G2_SetBGPriority(kMainScreen, kBG3, priority); }
inline void G2S_SetBG0Priority(int priority) { G2_SetBGPriority(kSubScreen, kBG0, priority); }
inline void G2S_SetBG1Priority(int priority) { G2_SetBGPriority(kSubScreen, kBG1, priority); }
inline void G2S_SetBG2Priority(int priority) { G2_SetBGPriority(kSubScreen, kBG2, priority); }
inline void G2S_SetBG3Priority(int priority) { G2_SetBGPriority(kSubScreen, kBG3, priority); }

void G2_SetBG2Offset(int x, int y);
void G2_SetBG3Offset(int x, int y);
void G2S_SetBG3Offset(int x, int y);

// Shows a PNG centred in the frame (slot 0) or one frame lower (slot 1), untinted. An empty path only
// frees the slot.
void G2_LoadBG(Screen screen, Plane plane, int slot, std::string_view path);
void G2_ClearBG(Screen screen, Plane plane);
void G2_SetBGColor(Screen screen, Plane plane, int r, int g, int b);

// The planes of `mask1` become translucent, in the ratio of the two weights.
void G2_SetBlendAlpha(int mask1, int mask2, int weight1, int weight2);
void G2S_SetBlendAlpha(int mask1, int mask2, int weight1, int weight2);

// While a screen's window is on, the planes that are not in its outside mask are clipped to it.
void GX_SetVisibleWnd(bool on);
void GXS_SetVisibleWnd(bool on);
void G2_SetWnd0Position(int x1, int y1, int x2, int y2);
void G2S_SetWnd0Position(int x1, int y1, int x2, int y2);
void G2_SetWnd0InsidePlane(int mask);
void G2S_SetWnd0InsidePlane(int mask);
void G2_SetWndOutsidePlane(int mask);
void G2S_SetWndOutsidePlane(int mask);

// Draw lists. Alpha runs from 0 to kOpaque; a negative width mirrors a sprite; rotation is about its centre.

void G2_DrawSprite(TextureId texture, RectF area, Rect source, Angle rotation, Rgb555 tint, int alpha,
                   bool clipToWindow);
void G2S_DrawSprite(TextureId texture, RectF area, Rect source, Angle rotation, int alpha, int priority);
void G2S_DrawSpriteColor(TextureId texture, RectF area, Rect source, Angle rotation, int alpha, int priority,
                         Rgb555 tint);
void G2_DrawBox(RectF area, Rgb555 color, int alpha, Screen screen);
void G2_Triangle(PointF a, PointF b, PointF c, Rgb555 color, int alpha);

// Empties the lists of both screens, keeping their storage.
void G3X_Reset();

struct BoxPrimitive {
    RectF area;
    Rgba color;
};
struct TrianglePrimitive {
    std::array<PointF, 3> corners;
    Rgba color;
};
struct SpritePrimitive {
    TextureId texture = kNoTexture;
    RectF area;
    Rect source;
    Angle rotation = 0;
    Rgba color;  // its alpha runs to kOpaque
    bool clipToWindow = false;
};
using PRIMITIVE = std::variant<BoxPrimitive, TrianglePrimitive, SpritePrimitive>;

// What has been queued at one priority, in drawing order.
std::span<const PRIMITIVE> G2_GetDrawList(Screen screen, int priority);

// Where the current layer's lists stand, so that what a drawing queues can be queued again.
struct G2QueueMark {
    Layer layer = LAYER_GAME;
    int priority = 0;  // of the main screen's BG0, where its sprites, boxes and triangles go
    size_t end = 0;    // of that list
    size_t total = 0;  // items on all lists of every layer
};
G2QueueMark G2_MarkQueue();
// What has been queued since the mark, when it all went to the main screen at BG0's priority, which is
// still that of the mark.
std::optional<std::span<const PRIMITIVE>> G2_QueuedSince(const G2QueueMark& mark);
// Queues items once more, moved down by `dy`, on the main screen at BG0's priority.
void G2_QueueAgain(std::span<const PRIMITIVE> items, float dy);

// Render thread: draws the recorded state of one screen into a view whose projection is already set.
void G2_Render(Screen view, Screen state);

// The display is always on, and all planes are always visible.
inline void GX_Init() {}
inline void G3X_Init() {}
inline void GX_DispOn() {}
inline void GXS_DispOn() {}
inline void GX_VBlankIntr() {}
inline void GX_SetVisiblePlane(int /*mask*/) {}
inline void GXS_SetVisiblePlane(int /*mask*/) {}
