/*
 * Loads, clears, tints and scrolls the pictures behind both screens. The remembered loads and the
 * clears report to NotePicture, which keeps a flag for each screen and plane and derives the
 * centre line from them, so overlayLayer must exist by then. OnVSync turns the scroll settings and
 * shake counters into the offsets sent to the display.
 */
#include "src/graphics/background.h"

#include "src/common.h"
#include "src/graphics/overlay.h"
#include "src/graphics/picture_path.h"
#include "src/system.h"

namespace {

// Counts as no picture: the centre line stays off over it.
constexpr std::string_view kBlankPicture = "ebg_302.bgx";

bool IsPlane(int plane) { return InRange(plane, kBG0, kBG3); }

Path PicturePath(std::string_view name) {
    // An empty name stays an empty path instead of becoming the folder with an extension.
    return name.empty() ? Path() : WithExtension(Format("/bg/%s", name), "png");
}

void LoadPicture(Screen screen, std::string_view name, int plane, int slot = 0) {
    if (IsPlane(plane)) G2_LoadBG(screen, static_cast<Plane>(plane), slot, PicturePath(name));
}

void Tint(Screen screen, int r, int g, int b, int amount) {
    // The result falls from 255 towards the channel as the amount grows. For channel 100 and
    // amount 51 it is 20 - 51 + 255 = 224; for amount 0 it is 255 whatever the channel.
    const auto mix = [&](int channel) { return channel * amount / kFullByte - amount + kFullByte; };
    for (const Plane plane : {kBG2, kBG3}) G2_SetBGColor(screen, plane, mix(r), mix(g), mix(b));
}

}  // namespace

BGManagerObject bgManager;

void BGManagerObject::Init() { Mode1(); }

void BGManagerObject::LoadBGXCache(std::string_view name, int plane) {
    // Checked before anything is stored, so a bad plane neither replaces the current picture nor
    // indexes the flags in NotePicture.
    if (!IsPlane(plane)) return;
    current_.name = name;
    current_.plane = plane;
    LoadPicture(kMainScreen, name, plane);
    NotePicture(kMainScreen, plane, name);
}

void BGManagerObject::LoadSubBGXCache(std::string_view name, int plane) {
    if (!IsPlane(plane)) return;
    LoadPicture(kSubScreen, name, plane);
    NotePicture(kSubScreen, plane, name);
}

void BGManagerObject::LoadBGXCacheAdd(std::string_view name, int plane, int slot) {
    LoadPicture(kMainScreen, name, plane, slot);
}

void BGManagerObject::LoadSubBGXCacheAdd(std::string_view name, int plane) {
    LoadPicture(kSubScreen, name, plane);
}

bool BGManagerObject::Exists(std::string_view name) const {
    return !name.empty() && systemDS.FileExists(PicturePath(name));
}

void BGManagerObject::SaveCurrentBG() { saved_ = current_; }
// A full load, so the restored picture becomes the current one again and the centre line is worked
// out anew.
void BGManagerObject::RestoreBG() { LoadBGXCache(saved_.name, saved_.plane); }

void BGManagerObject::ClearMain2() { Clear(kMainScreen, kBG2); }
void BGManagerObject::ClearMain3() { Clear(kMainScreen, kBG3); }

void BGManagerObject::ClearSub() {
    Clear(kSubScreen, kBG2);
    Clear(kSubScreen, kBG3);
}

void BGManagerObject::ClearAll() {
    ClearMain2();
    ClearMain3();
    ClearSub();
}

// Leaves current_ alone, so SaveCurrentBG still saves the last loaded picture after its plane has
// been cleared.
void BGManagerObject::Clear(Screen screen, Plane plane) {
    G2_ClearBG(screen, plane);
    NotePicture(screen, plane, {});
}

void BGManagerObject::NotePicture(Screen screen, int plane, std::string_view name) {
    picturePresent_[screen][plane] = !name.empty() && name != kBlankPicture;
    // The names bind to the rows in index order, so the main screen must stay the first of exactly
    // two. Flags for BG0 and BG1 are kept but do not affect the line.
    const auto& [main, sub] = picturePresent_;
    overlayLayer->centerLineOn = main[kBG2] || main[kBG3] || sub[kBG2] || sub[kBG3];
}

void BGManagerObject::Mode1() { mode_ = 1; }

void BGManagerObject::Mode2() {
    Mode2Main();
    ClearSub();
}

void BGManagerObject::Mode2Main() {
    mode_ = 2;
    ClearMain3();
}

void BGManagerObject::ModifyPalette(int r, int g, int b, int amount) { Tint(kMainScreen, r, g, b, amount); }
void BGManagerObject::ModifySubPalette(int r, int g, int b, int amount) { Tint(kSubScreen, r, g, b, amount); }
void BGManagerObject::ReModifyPalette() { ModifyPalette(0, 0, 0, 0); }

void BGManagerObject::SetScrollMain(bool on, int plane, Point2D step) {
    if (plane == kBG2) mainBG2Scroll_.Set(on, step, mainBG2Offset);
    if (plane == kBG3) mainBG3Scroll_.Set(on, step, mainBG3Offset);
}

void BGManagerObject::SetScrollSub(bool on, int plane, Point2D step) {
    if (plane == kBG3) subBG3Scroll_.Set(on, step, subBG3Offset);
}

void BGManagerObject::Scroll::Set(bool scrolling, Point2D newStep, Point2D& offset) {
    on = scrolling;
    step = To16Bits(newStep);
    // Only stopping resets the offset. Setting a new step while scrolling carries on from the
    // place reached.
    if (!on) offset = {};
}

void BGManagerObject::OnVSync() {
    // Flipped once, before the three calls, so that all scrolling planes step in the same frame.
    oddFrame_ = !oddFrame_;
    const Point2D sub3 = Advance(subBG3Scroll_, subBG3Offset, &subShakeFrames);
    const Point2D main3 = Advance(mainBG3Scroll_, mainBG3Offset, &mainShakeFrames);
    const Point2D main2 = Advance(mainBG2Scroll_, mainBG2Offset);
    G2S_SetBG3Offset(sub3.x, sub3.y);
    G2_SetBG3Offset(main3.x, main3.y);
    G2_SetBG2Offset(main2.x, main2.y);
}

Point2D BGManagerObject::Advance(const Scroll& scroll, Point2D& offset, int* shakeFrames) const {
    // A scroll step takes precedence over a shake, so on a scrolling plane the shake counts down
    // only in the frames between steps: 10 shake frames then spread over about 20.
    if (scroll.on && oddFrame_) {
        offset = offset + scroll.step;
    } else if (shakeFrames && *shakeFrames > 0) {
        --*shakeFrames;
        // A shake draws a number for each axis, but moves both by the second.
        const int shift = RandomShake().y;
        // Shown in place of the stored offset, which stays unchanged, so the plane returns to its
        // place when the shake ends.
        return {shift, shift};
    }
    return offset;
}
