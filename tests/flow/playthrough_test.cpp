// The sample from its first start to its epilogue. The harness plays it, in two sittings, and records its
// touches; the real player then repeats them, twice, with the real library.
#include <set>

#include "src/core.h"
#include "tests/flow/child_process.h"
#include "tests/flow/story_player.h"
#include "tests/harness/build_directory.h"
#include "tests/harness/temporary_directory.h"
#include "tests/harness/text_file.h"
#include "tests/story/start_menu_play.h"

namespace fs = std::filesystem;

namespace {

using namespace start_menu;
using enum Place;

// Goes from the very first screen to the tap on a slot, and returns without waiting for the save;
// the caller reads on from there.
void StartNewGame(Harness& game, StoryPlayer& player) {
    game.WaitForText("Choose your language");
    game.Tap(kEnglishButton);
    AnswerBox(game, "467 MB", BoxButton::Yes);
    AnswerBox(game, "download is complete", BoxButton::Ok);
    TouchTitle(game);
    for (const Point2D button : kTermsButtons) {
        WaitForTerms(game);
        player.Screenshot("terms");
        game.Tap(button);
    }
    WaitForMenu(game);
    game.Tap(kLoneStart);
    WaitForScreen(game, "name_bg0");
    TypeName(game, "Robin");
    game.Tap(kNameOk);
    WaitForScreen(game, "filesave_bg");
    game.Tap(Slot(0));
}

void ContinueGame(Harness& game, StoryPlayer& player) {
    TouchTitle(game);
    WaitForMenu(game);
    game.Tap(kContinue);
    WaitForScreen(game, "fileload_bg");
    player.Screenshot("continue");
    game.Tap(Slot(0));
}

// Counts the calls that start a movie and reads on until there is one more, so it works for any
// movie in the game and for two in a row. It returns while the movie may still be playing.
void WatchMovie(Harness& game, StoryPlayer& player) {
    const int before = game.Activity().CallCount("MO_PlayMovie");
    player.ReadUntil([&] { return game.Activity().CallCount("MO_PlayMovie") > before; });
    game.Frames(150);
    player.Screenshot(Format("movie_%i", systemData->movieNumber));
}

// Solves 1 + 4 + 2 + 4 = 11 puzzles, the number that the second sitting asks for. It ends right
// after the last one, without saving by hand.
void FirstSitting(Harness& game) {
    StoryPlayer player(game, "first");
    StartNewGame(game, player);
    WatchMovie(game, player);
    WatchMovie(game, player);
    player.PlayPuzzle();
    player.ReadOn();
    player.Screenshot("arrived");

    player.Solve({23, 4, 40, 107});
    player.Walk({Green});
    player.Solve({39, 73});
    player.Walk({Inn});
    player.Solve({25, 2, 1, 45});
}

void SecondSitting(Harness& game) {
    StoryPlayer player(game, "second");
    ContinueGame(game, player);
    // Chooses the automatic save, which is ahead of the slot by the last puzzle.
    AnswerBox(game, "automatic", BoxButton::Yes);
    player.ReadOn();
    ASSERT_EQ(systemData->GetSolvedNumber(), 11) << "the last of them only the automatic save knows";

    player.Walk({Green, Harbour});
    player.Solve({42, 8, 15, 14, 96, 3, 60});
    player.Walk({Green});
    player.Solve({70, 79});
    player.Walk({Harbour, Yard, Hut});
    player.SolveFromCabinet();
    player.Walk({Yard});
    player.Solve({10});
    player.Walk({TideRoom});
    player.Solve({44, 9});
    player.Walk({Yard, Hut});

    // The touch leads to the final puzzle, after which the movie, the staff roll and the title
    // follow by themselves.
    player.Touch(65);
    player.PlayPuzzle();
    WatchMovie(game, player);
    player.ReadUntil([] { return overlayLayer->Type() == kOverlayStaffRoll; });
    game.Frames(2000);
    player.Screenshot("staff_roll");
    player.ReadUntil([] { return overlayLayer->Type() == kOverlayTitle; });
    WaitForScreen(game, "title_full");
    game.Frames(200);
    player.Screenshot("title");

    EXPECT_TRUE(systemData->saveIndex.clearedMarks[0]);
    // 11 puzzles from the first sitting, 13 played or named in this one, and the one from the
    // cabinet make 25.
    EXPECT_EQ(systemData->saveIndex.solvedPuzzles[0], 25);

    // The finished game goes on.
    ContinueGame(game, player);
    player.ReadOn();
    player.Screenshot("afterwards");
    EXPECT_EQ(systemData->currentRoom, static_cast<int>(Yard));
    for (int flag = kFlagChallengesOpen; flag <= kFlagChallengesOpen + 3; ++flag) {
        EXPECT_TRUE(systemData->BitFlag(flag)) << flag;
    }
}

// The player's two runs, one for each sitting, in a folder of their own.
std::string Replay(const fs::path& folder) {
    // Runs in the test's own process, before the shell is started, because the command begins by
    // entering this folder. The records lie one level up, where both replays read them. A bare
    // exit passes on the status of the player that failed, and the errors of both sittings are
    // appended to one file.
    fs::create_directory(folder);
    const std::string player = (BuildDirectory() / "diptych").string();
    return "cd '" + folder.string() + "' && for sitting in first second; do '" + player +
           "' --headless --seed 1 --files files --replay ../$sitting 2>>errors || exit; done";
}

// The save file less its index, which holds a key that the account service draws at random.
std::string SavedGames(const fs::path& folder) {
    // Throws if the file ends before the first slot, so two cut-off files do not pass as equal.
    return ReadTextFile(folder / "files/save.bin").substr(SaveSlotOffset(0));
}

// Records first, then replays. Each sitting has a process of its own, so the second starts with
// fresh globals and knows the first only through the shared folder of files. The replays must then
// agree with the harness in their saves, and with each other in every picture.
TEST(Playthrough, ThePlayerRepeatsAWholeGamePixelForPixel) {
    const TemporaryDirectory directory;
    for (const auto& [name, play] : {std::pair{"first", &FirstSitting}, {"second", &SecondSitting}}) {
        ChildProcess sitting(std::function([&, name = name, play = play] {
            Harness game({.data = HarnessOptions::Data::Shipped,
                          .boot = false,
                          .files = directory / "files",
                          .record = directory / name});
            game.StartGame();
            play(game);
        }));
        // Stops the test, since the second sitting continues the save of the first and the replays
        // need both records.
        ASSERT_TRUE(sitting.Finish()) << name;
    }

    // Both replays are started before either is awaited, so they run side by side. Their separate
    // folders keep their files, errors and pictures apart.
    ChildProcess a(Replay(directory / "a"));
    ChildProcess b(Replay(directory / "b"));
    EXPECT_TRUE(a.Finish());
    EXPECT_TRUE(b.Finish());
    for (const fs::path& run : {directory / "a", directory / "b"}) {
        EXPECT_EQ(ReadTextFile(run / "errors"), "");
        // Compared inside EXPECT_TRUE, which on a failure does not print the whole binary
        // contents. The pictures below are compared in the same way.
        EXPECT_TRUE(SavedGames(run) == SavedGames(directory.Path())) << run;
    }

    // Holds the contents, not the names, so equal pictures count once. Two replays that showed one
    // unchanging screen would agree with each other, but would fail the count at the end.
    std::set<std::string> pictures;
    for (const fs::path& shot : fs::directory_iterator(directory / "a")) {
        if (shot.extension() != ".png") continue;
        const std::string picture = ReadTextFile(shot);
        EXPECT_TRUE(picture == ReadTextFile(directory / "b" / shot.filename())) << shot.filename();
        pictures.insert(picture);
    }
    EXPECT_GT(pictures.size(), 80u) << "different pictures";
}

}  // namespace
