/*
 * Carries a test through the screens around a puzzle and keeps the registered solutions by id.
 * StartPuzzle sets the mode and the puzzle before it starts the flow, PassQuestion then taps
 * through to the board, a solution plays it, and FinishPuzzle reads the verdict from systemData.
 * The background picture, the brightness and the overlay type tell which screen has been reached.
 */
#include "tests/solutions/puzzle_play.h"

#include "src/core.h"
#include "src/flow/runners.h"

namespace {

constexpr Point2D kMiddle = {384, 284};
constexpr Point2D kTutorialClose = {384, 64};

std::map<int, Solution>& Solutions() {
    // Built on first use, since registrations come from static objects in several files, whose
    // order of construction is not fixed.
    static std::map<int, Solution> solutions;
    return solutions;
}

bool InTutorial(Harness& game) { return game.Background().starts_with("/bg/puzzlet"); }

// Off every button and piece.
constexpr Point2D kAside = {70, 300};

void TapUntil(Harness& game, const std::function<bool()>& done) {
    game.WaitUntil([&] {
        // Checked before the tap, so no touch is sent once the goal is reached.
        if (!done()) game.Tap(kAside);
        return done();
    });
}

bool FadingOut() { return draw.Brightness(kMainScreen) < 0; }

// Taps until the main screen with this picture has been read.
void PassScreen(Harness& game, std::string_view picture) {
    game.WaitUntil([&] { return game.Background().starts_with(picture) && !FadingOut(); });
    TapUntil(game, FadingOut);
}

}  // namespace

void PassMatchTutorial(Harness& game) {
    game.WaitUntil([&] { return game.Background() == "/bg/mtut_bottom.png"; });
    game.WaitForFadeIn();
    game.Tap({384, 500});
}

void PassIntroduction(Harness& game) {
    game.WaitUntil([&] { return game.Background(kSubScreen) == "/bg/q_alt_sub_bg.png"; });
    PassScreen(game, "/bg/carot_bg");
    game.WaitUntil([] { return overlayLayer->Type() != kOverlayPuzzleIntro; });
}

void PassCorrectResult(Harness& game) {
    // This screen is expected only when carots are awarded; otherwise the wait for its picture
    // would be in vain.
    if (systemData->awardCarot) PassScreen(game, "/bg/carot_get_bg");
    PassScreen(game, "/bg/qend_acorrect");
}

void StartPuzzle(Harness& game, int id) {
    systemData->GameMode = Mode::Question;
    systemData->nextGameMode = Mode::Room;
    systemData->SetCurrentQuestion(id);
    game.Start([] { DoQuestion(); });
    PassQuestion(game);
}

void StartPuzzle(Harness& game, int id, std::string_view script) {
    game.WriteScript(Format("/script/qscript/q%i_param.gds", id), script);
    StartPuzzle(game, id);
}

void PassQuestion(Harness& game) {
    constexpr int kLongestFade = 30;
    game.WaitForFadeIn();
    game.Tap(kMiddle);
    game.Frames(kLongestFade);
    if (InTutorial(game)) {
        game.Tap(kTutorialClose);
        game.Frames(kLongestFade);
    }
}

void TapCommand(Harness& game, Command command) {
    constexpr int kFirstX = 140;
    constexpr int kPitch = 122;
    // The buttons sit 36 pixels above the lower edge, but never lower than 562.
    const int y = std::min(GetUnderScreen(kMainScreen), 598) - 36;
    // The tutorial button stands apart. The others follow their enum value, so value 2 is at x
    // 384.
    game.Tap(command == Command::Tutorial ? Point2D{666, 61}
                                          : Point2D{kFirstX + kPitch * static_cast<int>(command), y});
}

bool FinishPuzzle(Harness& game) {
    game.Finish();
    return systemData->questionCorrect;
}

bool Judge(Harness& game) {
    TapCommand(game, Command::Judge);
    return FinishPuzzle(game);
}

const std::map<int, Solution>& SampleSolutions() { return Solutions(); }

std::vector<int> SampleIds() {
    std::vector<int> ids;
    for (const auto& [id, solution] : SampleSolutions()) ids.push_back(id);
    return ids;
}

// If the id is already taken, emplace keeps the earlier solution.
SampleSolution::SampleSolution(int id, Solution solution) { Solutions().emplace(id, std::move(solution)); }
