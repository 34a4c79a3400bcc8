/*
 * Keeps what the game wants shown as plain state and lists, and draws nothing itself. Setters
 * write into the ScreenState of the current layer, and drawing calls append primitives to one of
 * that state's lists, chosen by priority, where they stay until G3X_Reset. A drawing that repeats
 * can be taken with G2_MarkQueue before it and G2_QueuedSince after it, then queued again lower
 * down with G2_QueueAgain.
 */
#include "platform/display/display.h"

#include <algorithm>

#include "platform/display/per_screen.h"
#include "platform/display/screen_state.h"
#include "platform/never_destroyed.h"
#include "platform/saturate.h"

namespace {

// Weights that add up to less than this let the rest of the background through.
constexpr int64_t kFullBlendWeight = 16;

constexpr Rgba kUntinted = {kFullByte, kFullByte, kFullByte};

// One value for each layer, covering both of its screens, so it lies outside ScreenState.
std::array<GXDispSelect, kLayerCount> dispSelect{};

ScreenState& Main() { return GX_GetScreenState(kMainScreen); }
ScreenState& Sub() { return GX_GetScreenState(kSubScreen); }

BGPLANE* FindPlane(Screen screen, Plane plane) {
    // Null for a plane out of range, which callers take as nothing to do.
    return plane >= kBG0 && plane < kPlaneCount ? &GX_GetScreenState(screen).bgPlanes[plane] : nullptr;
}

std::vector<PRIMITIVE>& DrawList(ScreenState& state, int priority) {
    // A priority out of range goes to the nearest list: 7 to the last, -1 to the first.
    return state.primitiveLists[std::clamp(priority, 0, kPriorityCount - 1)];
}

std::vector<PRIMITIVE>& DrawList(Screen screen, int priority) {
    return DrawList(GX_GetScreenState(screen), priority);
}

// The priority is read when an item is queued. Changing BG0's priority later leaves items already
// queued on their old list, so it has to be set before drawing.
std::vector<PRIMITIVE>& BG0List(Screen screen) {
    ScreenState& state = GX_GetScreenState(screen);
    return DrawList(state, state.bgPlanes[kBG0].priority);
}

// FiveBitsToByte of each channel value, looked up, since every sprite needs three.
constexpr auto kChannelBytes = [] {
    // Red, Green and Blue must not answer more than kOpaque, the last index here, as SpriteColor
    // looks them up unchecked.
    std::array<uint8_t, kOpaque + 1> bytes{};
    for (int value = 0; value <= kOpaque; ++value) bytes[value] = FiveBitsToByte(value);
    return bytes;
}();

Rgba SpriteColor(Rgb555 color, int alpha) {
    return {kChannelBytes[Red(color)], kChannelBytes[Green(color)], kChannelBytes[Blue(color)],
            static_cast<uint8_t>(std::clamp(alpha, 0, kOpaque))};
}

// Field by field and in place: copying a record that has just been put together stalls the processor.
void QueueSprite(std::vector<PRIMITIVE>& list, TextureId texture, RectF area, Rect source, Angle rotation,
                 Rgba color, bool clipToWindow) {
    auto& sprite = std::get<SpritePrimitive>(list.emplace_back(std::in_place_type<SpritePrimitive>));
    sprite.texture = texture;
    sprite.area = area;
    sprite.source = source;
    sprite.rotation = rotation;
    sprite.color = color;
    sprite.clipToWindow = clipToWindow;
}

// Unlike a sprite, a shape carries its alpha as a byte. SpriteColor has already held it to
// 0-kOpaque, the range FiveBitsToByte gets here.
Rgba ShapeColor(Rgb555 color, int alpha) {
    Rgba bytes = SpriteColor(color, alpha);
    bytes.a = FiveBitsToByte(bytes.a);
    return bytes;
}

BlendState Blend(int mask1, int mask2, int64_t weight1, int64_t weight2) {
    // Weights 8 and 8 give half of kOpaque, and so do 16 and 16, divided by their sum of 32.
    // Weights 4 and 4 are divided by 16, not 8, and give a quarter. The lower bound also keeps the
    // divisor from being zero, and 64 bits keep the product from overflowing.
    const int64_t alpha = weight1 * kOpaque / std::max(weight1 + weight2, kFullBlendWeight);
    return {mask1, mask2, std::clamp(SaturatedInt(alpha), 0, kOpaque)};
}

// The second corner is exclusive: (10, 20) to (50, 80) gives a width of 40 and a height of 60.
Rect Between(int x1, int y1, int x2, int y2) {
    return {x1, y1, SaturatedInt(int64_t{x2} - x1), SaturatedInt(int64_t{y2} - y1)};
}

}  // namespace

// Depends on the layer selected at the time of the call, which is how CountQueued reaches the
// other layers. Select the layer before asking for the state.
ScreenState& GX_GetScreenState(Screen screen) {
    static NeverDestroyed<PerScreen<ScreenState>> states;
    return (*states)[screen];
}

void GX_SetDispSelect(GXDispSelect select) { dispSelect[GX_GetLayer()] = select; }
GXDispSelect GX_SetDispSelect() { return dispSelect[GX_GetLayer()]; }

void GX_SetMasterBrightness(int brightness) { Main().masterBrightness = brightness; }
int GX_SetMasterBrightness() { return Main().masterBrightness; }
void GXS_SetMasterBrightness(int brightness) { Sub().masterBrightness = brightness; }
int GXS_SetMasterBrightness() { return Sub().masterBrightness; }

void G2_SetBGPriority(Screen screen, Plane plane, int priority) {
    if (BGPLANE* bg = FindPlane(screen, plane)) bg->priority = priority;
}

void G2_SetBG2Offset(int x, int y) { Main().bgPlanes[kBG2].scroll = {x, y}; }
void G2_SetBG3Offset(int x, int y) { Main().bgPlanes[kBG3].scroll = {x, y}; }
void G2S_SetBG3Offset(int x, int y) { Sub().bgPlanes[kBG3].scroll = {x, y}; }

void G2_LoadBG(Screen screen, Plane plane, int slot, std::string_view path) {
    BGPLANE* bg = FindPlane(screen, plane);
    if (!bg || slot < 0 || slot >= std::ssize(bg->pictures)) return;
    bg->pictures[slot] = Texture();  // first, so that the new picture can take over the id
    if (path.empty()) return;
    bg->pictures[slot] = Texture(GX_LoadTexture(path));
    // The tint belongs to the plane and not to the slot, so loading either picture resets it for
    // both. G2_SetBGColor therefore has to follow the loading.
    bg->tint = kUntinted;
}

void G2_ClearBG(Screen screen, Plane plane) {
    // Empties every slot, while priority, scroll and tint stay as they were.
    if (BGPLANE* bg = FindPlane(screen, plane)) bg->pictures = {};
}

void G2_SetBGColor(Screen screen, Plane plane, int r, int g, int b) {
    if (BGPLANE* bg = FindPlane(screen, plane)) {
        // Channels are expected in 0-255; the cast keeps just the low byte, so 256 would become 0.
        bg->tint = {static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
    }
}

void G2_SetBlendAlpha(int mask1, int mask2, int weight1, int weight2) {
    Main().blendState = Blend(mask1, mask2, weight1, weight2);
}

void G2S_SetBlendAlpha(int mask1, int mask2, int weight1, int weight2) {
    Sub().blendState = Blend(mask1, mask2, weight1, weight2);
}

void GX_SetVisibleWnd(bool on) { Main().windowState.on = on; }
void GXS_SetVisibleWnd(bool on) { Sub().windowState.on = on; }
void G2_SetWnd0Position(int x1, int y1, int x2, int y2) { Main().windowState.area = Between(x1, y1, x2, y2); }
void G2S_SetWnd0Position(int x1, int y1, int x2, int y2) { Sub().windowState.area = Between(x1, y1, x2, y2); }
void G2_SetWnd0InsidePlane(int mask) { Main().windowState.insideMask = mask; }
void G2S_SetWnd0InsidePlane(int mask) { Sub().windowState.insideMask = mask; }
void G2_SetWndOutsidePlane(int mask) { Main().windowState.outsideMask = mask; }
void G2S_SetWndOutsidePlane(int mask) { Sub().windowState.outsideMask = mask; }

void G2_DrawSprite(TextureId texture, RectF area, Rect source, Angle rotation, Rgb555 tint, int alpha,
                   bool clipToWindow) {
    QueueSprite(BG0List(kMainScreen), texture, area, source, rotation, SpriteColor(tint, alpha),
                clipToWindow);
}

void G2S_DrawSprite(TextureId texture, RectF area, Rect source, Angle rotation, int alpha, int priority) {
    G2S_DrawSpriteColor(texture, area, source, rotation, alpha, priority, kWhite);
}

void G2S_DrawSpriteColor(TextureId texture, RectF area, Rect source, Angle rotation, int alpha, int priority,
                         Rgb555 tint) {
    QueueSprite(DrawList(kSubScreen, priority), texture, area, source, rotation, SpriteColor(tint, alpha),
                false);
}

void G2_DrawBox(RectF area, Rgb555 color, int alpha, Screen screen) {
    BG0List(screen).push_back(BoxPrimitive{area, ShapeColor(color, alpha)});
}

void G2_Triangle(PointF a, PointF b, PointF c, Rgb555 color, int alpha) {
    BG0List(kMainScreen).push_back(TrianglePrimitive{{a, b, c}, ShapeColor(color, alpha)});
}

// Empties the current layer's lists alone. Without it a new drawing would be added behind the
// previous one.
void G3X_Reset() {
    for (auto& list : Main().primitiveLists) list.clear();
    for (auto& list : Sub().primitiveLists) list.clear();
}

// The span points into the list itself, so it holds only until something more is queued there or
// the list is emptied.
std::span<const PRIMITIVE> G2_GetDrawList(Screen screen, int priority) { return DrawList(screen, priority); }

namespace {

// On every layer, since a drawing may select another one for a while.
size_t CountQueued() {
    const Layer current = GX_GetLayer();
    size_t total = 0;
    for (const Layer layer : kAllLayers) {
        GX_SetLayer(layer);
        for (const auto& list : Main().primitiveLists) total += list.size();
        for (const auto& list : Sub().primitiveLists) total += list.size();
    }
    // The caller goes on drawing, so its own layer has to be selected again.
    GX_SetLayer(current);
    return total;
}

}  // namespace

G2QueueMark G2_MarkQueue() {
    const int priority = Main().bgPlanes[kBG0].priority;
    return {GX_GetLayer(), priority, DrawList(kMainScreen, priority).size(), CountQueued()};
}

std::optional<std::span<const PRIMITIVE>> G2_QueuedSince(const G2QueueMark& mark) {
    if (GX_GetLayer() != mark.layer || Main().bgPlanes[kBG0].priority != mark.priority) return std::nullopt;
    const std::span<const PRIMITIVE> list = DrawList(kMainScreen, mark.priority);
    // Whatever was added anywhere must equal what was added to this list. With a mark of end 5 and
    // total 12, a list of 8 needs a total of 15; one box on the sub screen makes it 16 and the
    // answer nullopt. The size is compared first, since the unsigned subtraction would wrap for a
    // list that has become shorter.
    if (list.size() < mark.end || CountQueued() != mark.total + (list.size() - mark.end)) return std::nullopt;
    return list.subspan(mark.end);
}

// The items must not lie in the list they are added to, because inserting may move its storage. A
// span from G2_QueuedSince does lie there when the priority is unchanged, so copy it first.
void G2_QueueAgain(std::span<const PRIMITIVE> items, float dy) {
    std::vector<PRIMITIVE>& list = BG0List(kMainScreen);
    // An index and not an iterator, since it outlasts the growth of the list.
    const size_t start = list.size();
    list.insert(list.end(), items.begin(), items.end());
    // Moved where they lie now: moving a copy first and queuing it then stalls the processor.
    for (PRIMITIVE& item : std::span(list).subspan(start)) {
        if (auto* sprite = std::get_if<SpritePrimitive>(&item)) {
            sprite->area.y += dy;
        } else if (auto* box = std::get_if<BoxPrimitive>(&item)) {
            box->area.y += dy;
        } else {
            for (PointF& corner : std::get<TrianglePrimitive>(item).corners) corner.y += dy;
        }
    }
}
