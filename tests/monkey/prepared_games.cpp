/*
 * Builds a game at a chosen stage, saves it, and runs the game's loop from there. PrepareGame
 * fills systemData in layers: the basic state of a new game, then what Collect hands out, then
 * what Clear adds. PlayOn takes no argument, but continues from the mode it finds in systemData,
 * so a game has to be prepared first.
 */
#include "tests/monkey/prepared_games.h"

#include "src/core.h"
#include "src/flow/main_loop.h"
#include "src/flow/reset.h"
#include "src/flow/runners.h"

namespace {

constexpr int kSideStoryPieces = 20;
constexpr int kInfoEntries = 10;
constexpr int kJournalPages = 3;
constexpr int kCharms = 30;

// Gives every `step`th of whatever can be collected.
void Collect(SystemDataObject& game, int step) {
    for (const int flag : {kFlagDogAvailable, kFlagJigsawAvailable, kFlagHotelAvailable})
        game.SetBitFlag(flag);
    for (const int flag : {kFlagDogIntroSeen, kFlagJigsawIntroSeen, kFlagHotelIntroSeen})
        game.SetBitFlag(flag);
    // Dog parts count from one and jigsaw pieces from zero. A step of 2 gives the parts 1, 3, 5
    // and so on up to 19.
    for (int piece = 0; piece < kSideStoryPieces; piece += step) {
        game.AddDogPart(piece + 1);
        game.AddJigsawPiece(piece);
        game.AddNewJigsawPiece(piece);
    }
    // Dividing by the step numbers the items that are handed out, so they alternate at either
    // step: with a step of 2, items 0 and 4 go to hotelItemsTamo, 2 and 6 to hotelItemsDovric.
    for (size_t item = 0; item < game.hotelItemsDovric.size(); item += step) {
        (item / step % 2 ? game.hotelItemsDovric : game.hotelItemsTamo)[item] = 1;
    }
    for (int entry = 0; entry < kInfoEntries; entry += step) game.SetBitFlag(kFlagInfoEntries + entry);
    for (int charm = 1; charm <= kCharms; charm += step) {
        (charm % 3 ? game.secretCoinCharms : game.tagCharms).Set(charm);
    }
    game.SetMemoFlag(kJournalPages);

    // The first puzzle and every `step`th after it are completed, the others found but marked as
    // missed. A step of 1 leaves none missed.
    for (int count = 0; const int id : PuzzlesInData()) {
        game.Puzzle(id).SetFound();
        if (count++ % step == 0) {
            game.Puzzle(id).SetCompleted();
        } else {
            game.SetBitFlag(kFlagMissedPuzzles + id);
        }
    }
    // Set apart from the loop, which may have left this one unsolved.
    game.Puzzle(kPuzzleBeforeAutoSaves).SetCompleted();
}

void Clear(SystemDataObject& game) {
    game.SetBitFlag(kFlagGameCleared);
    game.SetBitFlag(kFlagChallengesOpen);
    // Covers every number, even those without a parameter script, which Collect passes over.
    for (int id = 1; id <= kLastPuzzle; ++id) game.Puzzle(id).SetCompleted();
    game.carotTotal = 9000;
    game.AddCharmPoints(9000);
}

}  // namespace

void PrepareGame(Progress progress) {
    SystemDataObject& game = *systemData;
    game.saveIndex.language = kEnglish;
    game.saveIndex.termsAccepted = true;

    game.Init();
    game.SetName("Wren");
    game.Puzzle(kPuzzleOpening).SetCompleted();
    game.currentRoom = kFirstRoom;
    game.slotInfo = kFirstRoom;
    game.GameMode = game.nextGameMode = Mode::Room;
    if (progress != Progress::New) Collect(game, progress == Progress::Midway ? 2 : 1);
    if (progress == Progress::Cleared) Clear(game);
    // Comes last, so that the save holds everything set above.
    game.DoSave(0, true);
}

std::vector<int> PuzzlesInData() {
    std::vector<int> ids;
    for (int id = kPuzzleMatchTutorial; id <= kLastPuzzle; ++id) {
        if (systemDS.FileExists(Format("/script/qscript/q%i_param.gds", id))) ids.push_back(id);
    }
    return ids;
}

void PlayOn() {
    // MainLoop can return in a mode that is handled here: a room is played, and a mode left to
    // GameMain ends in a reset. For other modes the loop just enters MainLoop again.
    for (;;) {
        MainLoop();
        if (systemData->GameMode == Mode::Room) {
            DoRoom();
        } else if (ModeIsLeftToGameMain()) {
            DoReset();
        }
    }
}
