/*
 * Shows a window with a picture and a text over the room, and returns once the player has tapped
 * it away. The public methods select the picture and then hand the text's number to Show, which
 * fades the window in, writes, waits and fades it out. The caller's drawRoom runs in each of those
 * frames, to keep the room visible behind.
 */
#include "src/story/room/room_popup.h"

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

}  // namespace

RoomPopup::RoomPopup() : window_("room_tobj.spr", kWindowAt), picture_("room_tobjp.spr", kPictureAt) {}

void RoomPopup::DoTextObj(int picture, int text, const DrawRoom& drawRoom) {
    picture_.Select(picture);
    Show(text, drawRoom);
}

void RoomPopup::DoHintCoinText(const DrawRoom& drawRoom) {
    DoTextObj(kHintCoinPicture, kHintCoinText, drawRoom);
}

void RoomPopup::DoSecretCoinText(int charm, const DrawRoom& drawRoom) {
    // Charm 7 selects "charm_07". The text is the same for every charm.
    picture_.Select(Format("charm_%02d", charm));
    Show(kSecretCoinText, drawRoom);
}

void RoomPopup::Show(int text, const DrawRoom& drawRoom) {
    // Used for both fades, so the picture appears only while the window is fully open.
    const auto drawAt = [&](int alpha) {
        drawRoom();
        window_.Play(alpha);
    };
    const auto drawOpen = [&] {
        drawAt(kOpaque);
        picture_.Play();
    };

    font.ClearFontScreenMain();
    FadeWindowIn([&](int alpha) { drawAt(alpha + 1); });  // a shade ahead of an event's windows
    Write(text);
    cursor_.Wait(kCursorAt, drawOpen, Tapped);
    // The text goes before the window fades, as the fade's alpha reaches the window alone.
    font.ClearFontScreenMain();
    FadeWindowOut(drawAt);
}

void RoomPopup::Write(int text) {
    const ScopedValue width(font.wrapWidth, kTextWidth);
    TextBlock block = kTextBlock;
    block.rubi = &rubi_;
    font.StringScreenCenter(ReadText("/room/tobj/t_%i.txt", text), block);
}
