#include "src/story/room/room_popup.h"

#include <algorithm>

#include "src/core.h"

namespace {

constexpr Point2D kWindowAt = {144, 200};
constexpr Point2D kPictureAt = {169, 252};
constexpr Point2D kCursorAt = {572, 312};
constexpr TextBlock kTextBlock = {.x = LeftAt(246), .y = 270, .size = FontSize::Question, .extra = 3};
constexpr int kTextWidth = 353;

constexpr int kHintCoinPicture = 3;
constexpr int kHintCoinText = 0;
constexpr int kSecretCoinText = 200;

constexpr int kFadeFrames = 15;
constexpr int kFadeStep = 2;
constexpr int kCursorFirstAlpha = 2;

}  // namespace

RoomPopup::RoomPopup()
    : window_("room_tobj.spr", kWindowAt),
      picture_("room_tobjp.spr", kPictureAt),
      cursor_("cursor_wait.spr", kCursorAt, "touch") {}

void RoomPopup::DoTextObj(int picture, int text, const DrawRoom& drawRoom) {
    picture_.Select(picture);
    Show(text, drawRoom);
}

void RoomPopup::DoHintCoinText(const DrawRoom& drawRoom) {
    DoTextObj(kHintCoinPicture, kHintCoinText, drawRoom);
}

void RoomPopup::DoSecretCoinText(int charm, const DrawRoom& drawRoom) {
    picture_.Select(Format("charm_%02d", charm));
    Show(kSecretCoinText, drawRoom);
}

void RoomPopup::Show(int text, const DrawRoom& drawRoom) {
    font.ClearFontScreenMain();
    Fade(kFadeStep, kFadeStep, drawRoom);
    {
        const ScopedValue width(font.wrapWidth, kTextWidth);
        TextBlock block = kTextBlock;
        block.rubi = &rubi_;
        font.StringScreenCenter(ReadText("/room/tobj/t_%i.txt", text), block);
    }

    int cursorAlpha = kCursorFirstAlpha;
    RunFramesUntil(Tapped, [&] {
        drawRoom();
        window_.Play();
        picture_.Play();
        cursor_.Play(cursorAlpha);
        cursorAlpha = std::min(cursorAlpha + 1, kOpaque);
    });

    font.ClearFontScreenMain();
    Fade(kOpaque, -kFadeStep, drawRoom);
}

void RoomPopup::Fade(int alpha, int step, const DrawRoom& drawRoom) {
    RunFrames(kFadeFrames, [&] {
        drawRoom();
        window_.Play(alpha);
        alpha += step;
    });
}
