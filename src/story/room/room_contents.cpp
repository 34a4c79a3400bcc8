/*
 * Holds and draws what one room consists of, with separate frames for exploring and for the move
 * mode, both built on the same scenery. Drawing and input go together: Process both shows a button
 * and updates it, so a button that is not processed in a frame is also out of the player's reach.
 * RoomObject reads the clicks afterwards. The object is tied to the room that was current when it
 * was built, and is replaced rather than refilled.
 */
#include "src/story/room/room_contents.h"

#include "src/core.h"
#include "src/widgets/band.h"

namespace {

constexpr int kBareRoom = 119;

constexpr Point2D kOptionButtonAt = {606, 5};      // from the top edge
constexpr Point2D kMoveModeButtonAt = {606, -97};  // from the lower edge
constexpr Point2D kPressedOffset = {4, 4};

oButtonObject CornerButton(Point2D at, std::string_view sheet, std::string_view animation) {
    return oButtonObject({.at = at,
                          .sheet = sheet,
                          .animation = animation,
                          .alwaysDraw = true,
                          .pressedOffset = kPressedOffset,
                          .clickSound = kSoundClick});
}

}  // namespace

bool InBareRoom() { return systemData->currentRoom == kBareRoom; }

RoomContents::RoomContents()
    : optionButton(CornerButton(FromTopEdge(kOptionButtonAt), "option_icon.spr", "options")),
      moveModeButton(CornerButton(FromLowerEdge(kMoveModeButtonAt), "movemode.spr", "boot")) {
    const Path background = Format("room_%i_bg.bgx", systemData->currentRoom);
    // A room without a background file is allowed, and nothing is loaded for it.
    if (bgManager.Exists(background)) bgManager.LoadBGXCache(background);
}

void RoomContents::Draw(bool process) {
    DrawScenery();
    for (AnimationSwapObject& character : characters) character.Play();
    // Only the event icons and the spots heed the flag. Exits, coins and the corner buttons are
    // processed either way.
    for (EventArea& event : events) process ? event.icon.Process() : event.icon.Draw();
    for (RoomExit& exit : exits) {
        if (!exit.IsArrow()) exit.button.Process();
    }
    extraBand->Process();

    // The button needs somewhere to go, so it is left out of a room without exits.
    if (!InBareRoom() && !exits.empty()) {
        // The position is worked out anew in each frame, so the button follows the lower edge if
        // that moves.
        moveModeButton.SetPosition(FromLowerEdge(kMoveModeButtonAt));
        moveModeButton.Process();
    }
    for (Spot& spot : spots) spot.button.Process(process);
    DrawCoins();
    if (!InBareRoom()) {
        optionButton.SetPosition(FromTopEdge(kOptionButtonAt));
        optionButton.Process();
    }
    autoSaveIcon_.Process();
}

void RoomContents::DrawExits() {
    DrawScenery();
    // BlinkAlpha has no value during the dark part of the blink, and the markers are then left
    // out. The exit buttons below are processed regardless.
    if (const auto alpha = BlinkAlpha()) {
        for (const RoomExit& exit : exits) {
            if (!exit.IsArrow()) doorMarker_.PlayAt(MarkerArea(exit).Origin(), *alpha);
        }
    }
    for (RoomExit& exit : exits) exit.button.Process();
}

Rect RoomContents::MarkerArea(const RoomExit& exit) const {
    const Point2D center = exit.button.Area().Center();
    const int width = doorMarker_.CurrentWidth();
    const int height = doorMarker_.CurrentHeight();
    // Centred on the exit's button whatever the marker's size. With the centre at (100, 80) and a
    // marker of 33 by 40, the corner is (84, 60), as halves are rounded down.
    return {center.x - width / 2, center.y - height / 2, width, height};
}

void RoomContents::DrawScenery() {
    for (AnimationShellObject& object : backgroundObjects) object.Play();
    for (EventArea& event : events) {
        event.button.Process();
        event.picture.Play();
    }
}

void RoomContents::DrawCoins() {
    for (Coin& coin : hintCoins) {
        // Tested in each frame, because a coin found during this visit stays in the list.
        if (!systemData->FoundHintCoin(coin.number)) coin.icon.Process();
    }
    for (Coin& coin : secretCoins) {
        if (!systemData->secretCoinCharms.Test(coin.number)) coin.icon.Process();
    }
}
