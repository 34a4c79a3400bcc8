// Draws the recorded state of one screen.
#include <algorithm>

#include "platform/display/char_canvas.h"
#include "platform/display/gl_renderer.h"
#include "platform/display/gl_texture.h"
#include "platform/display/screen_state.h"
#include "platform/display/view.h"

namespace {

// Paints back to front, relying on drawing order alone. The view gives the frame size and the
// clipping, the screen gives the recorded state, and the two may differ.
class ScreenPainter {
public:
    ScreenPainter(Screen view, Screen screen)
        : view_(view),
          screen_(screen),
          state_(GX_GetScreenState(screen)),
          parameters_(GX_GetViewport(view).parameters) {}

    void Paint() const {
        // Priority 0 comes last and so lies in front. Within one priority, BG3 is the rearmost
        // plane, BG0 the foremost, and the primitives cover all four in the order of their list. A
        // BG3 of priority 0 thus still covers a sprite of priority 1.
        for (int priority = kPriorityCount - 1; priority >= 0; --priority) {
            for (const Plane plane : {kBG3, kBG2, kBG1, kBG0}) {
                if (state_.bgPlanes[plane].priority == priority) DrawPlane(plane);
            }
            for (const PRIMITIVE& primitive : state_.primitiveLists[priority]) {
                // The primitive's type picks the Draw overload, so a new type in the variant needs
                // one here to compile.
                std::visit([this](const auto& item) { Draw(item); }, primitive);
            }
        }
    }

private:
    // 0-255, for the plane or the sprites that this mask bit stands for.
    uint8_t BlendAlpha(int bit) const {
        // A clear bit means that the blend alpha does not apply and the plane or sprite keeps full
        // alpha.
        return state_.blendState.mask1 & bit ? FiveBitsToByte(state_.blendState.alpha) : kFullByte;
    }

    void ClipToWindow(bool on) const { GX_SetScissor(on, view_, state_.windowState.area); }

    void DrawPlane(Plane plane) const {
        const BGPLANE& bg = state_.bgPlanes[plane];
        const int bit = 1 << plane;
        // A set bit in outsideMask lets the plane show outside the window too, so it needs no
        // clipping.
        const bool clipped = state_.windowState.on && !(state_.windowState.outsideMask & bit);
        const Rgba color = {bg.tint.r, bg.tint.g, bg.tint.b, BlendAlpha(bit)};

        if (clipped) ClipToWindow(true);
        // Text goes under the pictures of its plane, and takes the plane's alpha but not its tint.
        if (plane == kBG1) G2D_RenderText(screen_, color.a);
        for (int slot = 0; slot < std::ssize(bg.pictures); ++slot) {
            DrawPicture(bg.pictures[slot].Id(), slot, bg.scroll, color);
        }
        if (clipped) ClipToWindow(false);
    }

    // Centred in the frame, scrolled, and repeated sideways once every frame width.
    void DrawPicture(TextureId id, int slot, Point2D scroll, Rgba color) const {
        // 64 bits keep the sums below from overflowing with extreme scroll values.
        const int64_t frameWidth = parameters_.wideWidth;
        const int64_t frameHeight = parameters_.midHeight;
        // A width of 0 would divide by zero below, and the loop would never advance.
        if (id == kNoTexture || frameWidth <= 0) return;

        const auto [width, height] = GL_GetTextureSize(id);
        // Each slot lies one frame height below the one before: a 200 high picture in a 300 high
        // frame starts at 50 in slot 0 and at 350 in slot 1, less the scroll.
        const int64_t y = (frameHeight - height) / 2 + slot * frameHeight - scroll.y;
        // The remainder has the sign of the scroll, so the first copy is brought into the range
        // from -frameWidth to -1. With a width of 400, a scroll of 50 gives -450, corrected to
        // -50, and copies at -50 and 350; a scroll of -50 gives -350 and 50.
        int64_t frameX = -(scroll.x % frameWidth) - frameWidth;
        if (frameX < -frameWidth) frameX += frameWidth;
        for (; frameX < frameWidth; frameX += frameWidth) {
            const int64_t x = frameX + (frameWidth - width) / 2;
            const RectF area = {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                                static_cast<float>(height)};
            GL_DrawImage(id, area, {0, 0, width, height}, 0, color);
        }
    }

    // Boxes and triangles keep their own alpha; the blend state reaches only planes and sprites.
    void Draw(const BoxPrimitive& box) const { GL_FillRect(box.area, box.color); }

    // Once in each winding, of which culling leaves one.
    void Draw(const TrianglePrimitive& triangle) const {
        const auto corner = [&](int i) { return Vertex{triangle.corners[i].x, triangle.corners[i].y}; };
        const std::array vertices = {corner(0), corner(1), corner(2), corner(0), corner(2), corner(1)};
        GL_DrawTriangle(vertices, triangle.color);
    }

    void Draw(const SpritePrimitive& sprite) const {
        Rgba color = sprite.color;
        // The product is an int, so it does not overflow a byte before the division.
        color.a = static_cast<uint8_t>(color.a * BlendAlpha(kMaskSprites) / kOpaque);

        // Each sprite decides this for itself; neither the window's on flag nor its mask is asked.
        if (sprite.clipToWindow) ClipToWindow(true);
        GL_DrawImage(sprite.texture, sprite.area, sprite.source, sprite.rotation, color);
        if (sprite.clipToWindow) ClipToWindow(false);
    }

    Screen view_;
    Screen screen_;
    const ScreenState& state_;
    ViewParameters parameters_;
};

bool HasPicture(const BGPLANE& plane) {
    return std::ranges::any_of(plane.pictures,
                               [](const Texture& picture) { return picture.Id() != kNoTexture; });
}

}  // namespace

void G2_Render(Screen view, Screen state) { ScreenPainter(view, state).Paint(); }

// Goes by what is recorded, not by what would be visible: a picture id counts even if its file
// cannot be read, and so does a fully transparent primitive.
bool G2_IsBlank(Screen screen) {
    const ScreenState& state = GX_GetScreenState(screen);
    return std::ranges::none_of(state.bgPlanes, HasPicture) && G2D_GetCanvasGlyphs(screen).empty() &&
           std::ranges::all_of(state.primitiveLists, [](const auto& list) { return list.empty(); });
}
