// Plays the title, the start menu and the name entry.
#pragma once

#include <gtest/gtest.h>

#include "src/core.h"
#include "tests/harness/message_box.h"

namespace start_menu {

inline constexpr Point2D kEnglishButton = {384, 380};
inline constexpr Point2D kTermsButtons[] = {{520, 990}, {384, 980}, {384, 980}};  // agree, OK, later

inline constexpr Point2D kAnywhere = {384, 500};
inline constexpr Point2D kStart = {384, 150};
inline constexpr Point2D kLoneStart = {384, 230};
inline constexpr Point2D kContinue = {384, 230};
inline constexpr Point2D kBonus = {384, 310};
inline constexpr Point2D kRepair = {600, 510};
inline constexpr Point2D kOptions = {640, -480};
inline constexpr Point2D kAccount = {130, -480};

inline constexpr Point2D kNameBox = {384, 240};
inline constexpr Point2D kNameOk = {384, 350};

constexpr Point2D Slot(int slot) { return {300, 180 + 120 * slot}; }

// Until this picture has faded in behind the main screen.
inline void WaitForScreen(Harness& game, std::string_view picture,
                          Harness::Caller caller = Harness::Caller::current()) {
    const Path path = Format("/bg/%s.png", picture);
    game.WaitUntil([&] { return game.Background() == path.view(); }, Harness::kPatience, caller);
    game.WaitForFadeIn(Harness::kPatience, caller);
}

inline void TouchTitle(Harness& game) {
    WaitForScreen(game, "title_full");
    game.Tap(kAnywhere);
    game.Tap(kAnywhere);
}

// Until the next of the windows that follow the first title takes touches.
inline void WaitForTerms(Harness& game) {
    game.Frames(30);
    game.WaitUntil([&] { return !game.Sprites("/ani/korvexid_frame_00.png").empty(); });
    game.Frames(10);
}

// Until the login that follows the title is over.
inline void WaitForMenu(Harness& game) {
    WaitForScreen(game, "start_select");
    game.WaitUntil([] { return GX_GetLayer() == LAYER_GAME; });
    game.Frames(1);
}

// Saves a game of Wren's, left in a room past the puzzle after which the game saves by itself.
inline void SaveWrensGame(int slot, int carots) {
    systemData->GameMode = Mode::Room;
    systemData->SetName("Wren");
    systemData->carotTotal = carots;
    systemData->slotInfo = kSlotInfoBeforeOpening;
    systemData->Puzzle(kPuzzleBeforeAutoSaves).SetCompleted();
    ASSERT_TRUE(systemData->DoSave(slot, true));
}

inline void TypeName(Harness& game, std::string_view name) {
    game.Tap(kNameBox);
    game.Type(name);
    game.Frames(1);
}

}  // namespace start_menu
