/*
 * Drives the harness into the screens that are measured, and out again. Entering sets the mode or
 * event in systemData first, then starts the loop and runs frames until the screen is there;
 * leaving gives an input that ends it, followed by Finish.
 */
#include "tests/memory/scenes.h"

#include "src/core.h"
#include "src/flow/main_loop.h"
#include "src/flow/runners.h"
#include "tests/solutions/puzzle_play.h"

namespace {

constexpr Point2D kBagButton = {650, 50};
constexpr Point2D kAboveTheWindow = {384, 100};

constexpr int kRowsToScroll = 5;
constexpr int kFramesPerRow = 15;

constexpr int kSpeechEvent = 400;  // none of the sample's
constexpr std::string_view kSpeechScript = R"(
LoadBG ebg_2.bgx 3
LoadSubBG ebg_2_sub.bgx 3
AddSprite 54 158 dovric.spr *calm
AddSprite 384 158 pia.spr *calm
SetSpriteFlip 1 true
FadeIn
TextWindowK 0 1
FadeOut
)";
constexpr std::string_view kSpeech =
    "No tide table has come since Monday, and the ferry will not sail without one. If you are going "
    "out to the station, take this parcel.";

}  // namespace

void EnterRoom(Harness& game, int room) {
    // Written before DoRoom starts, so that the room finds an empty entry script with nothing to
    // play.
    game.WriteScript(Format("/script/rooms/room%i_in.gds", room), "");
    systemData->roomIntroPending = false;
    systemData->currentRoom = room;
    systemData->GameMode = Mode::Room;
    game.Start(DoRoom);
    game.WaitForFadeIn();
    game.Frames(1);
}

void LeaveRoom(Harness& game) {
    game.Tap(kBagButton);
    game.Finish();
}

void StartSpeech(Harness& game) {
    game.WriteScript(Format("/script/event/e%i.gds", kSpeechEvent), kSpeechScript);
    game.WriteFile(Format("/etext/e%i_t0.txt", kSpeechEvent), kSpeech);
    systemData->StartEvent(kSpeechEvent);
    game.Start(MainLoop);
    game.WaitUntil([&] { return SpeechIsTyping(game); });
}

bool SpeechIsTyping(const Harness& game) {
    // False before the first letter is drawn and false again once the whole text is shown; in
    // between, the text starts with "N" but is incomplete.
    return game.Text().starts_with(kSpeech[0]) && !game.Shows(kSpeech);
}

void FinishSpeech(Harness& game) {
    game.WaitUntil([&] { return !game.Sprites("/ani/cursor_wait.png").empty(); });
    game.Tap(kAboveTheWindow);
    game.Finish();
}

namespace {

void EnterList(Harness& game, Mode mode, int rowsToScroll) {
    // Has to precede Start, so that the list opens with these puzzles already solved.
    for (const int id : SampleIds()) systemData->Puzzle(id).SetCompleted();
    video.SetViewSize();
    systemData->GameMode = mode;
    game.Start(MainLoop);
    game.WaitForFadeIn();
    for (int row = 0; row < rowsToScroll; ++row) {
        game.Key(KEY_DOWN);
        // Gives each key press its own frames before the next one comes: five rows take 75 frames.
        game.Frames(kFramesPerRow);
    }
}

}  // namespace

void EnterIndex(Harness& game) { EnterList(game, Mode::Jiten, kRowsToScroll); }

void EnterWeeklyList(Harness& game) { EnterList(game, Mode::WifiJiten, 1); }

void LeaveIndex(Harness& game) {
    game.Key(KEY_B);
    game.Finish();
}
