/*
 * Plays short scripts against a recorder and compares the operations it received, the frames that
 * passed and the state left behind with what is expected. Scripts given as text go through Run,
 * which writes them to a script file and plays that file live or dry; tests that need an exact
 * token type or length build a token stream by hand. The global isQuestionCheck makes a run dry.
 * The state behind systemData lasts from one Run to the next within a test, so later scripts see
 * what earlier ones did, while the record is cleared for each Run.
 */
#include "src/flow/puzzle_kinds.h"
#include "src/script/script.h"
#include "src/script/script_run.h"
#include "src/state/system_data.h"
#include "src/story/movie/movie_player.h"
#include "tests/core/script/token_stream.h"
#include "tests/harness/harness.h"

namespace {

// Writes down the operations whose commands do more than pass their arguments on.
struct Recorder : MasterObject {
    // Appends one call as its name and its values with spaces between, and parts calls with a
    // comma, so a whole script compares as one string: "coin 1 2 0, coin 3 4 5". Bools come out as
    // 1 or 0, and a whole float without a point, as in 45.
    template <typename... Values>
    void Note(std::string_view name, const Values&... values) {
        std::ostringstream line;
        line << name;
        ((line << ' ' << values), ...);
        calls += (calls.empty() ? "" : ", ") + line.str();
    }

    void AddHints(int count) override { Note("hints", count); }
    void AddCoin(Point2D at, int kind) override { Note("coin", at.x, at.y, kind); }
    void AddMatchSolution(Point2D at, float angle, float distance, float tolerance) override {
        Note("match", at.x, at.y, angle, distance, tolerance);
    }
    // The position is left out of the record, so a case for this operation proves nothing about
    // its first two arguments. The sprite operations below leave it out as well.
    void AddOnOffButton(Point2D, Text sheet, bool right, int last) override {
        Note("button", sheet, right, last);
    }
    void SetLineColor(Rgb555 color) override { Note("color", color); }
    void SetGridTypeRange(Point2D, Point2D to, uint8_t type) override {
        // A stream writes a uint8_t as a character, so the type is widened to show as a number.
        Note("range", to.x, to.y, int{type});
    }
    void SetQuestionInfo(int puzzle, Text first, Text second) override {
        Note("info", puzzle, first, second);
    }
    void AddExit(int picture, Rect area, int room, Point2D map) override {
        Note("exit", picture, area.x, area.y, area.w, area.h, room, map.x, map.y);
    }
    void SetExitSound(int exit, int type) override { Note("exitSound", exit, type); }
    void AddDogEvent(int event, Point2D at, bool mirror, int chance, int pose) override {
        Note("dog", event, at.x, at.y, mirror, chance, pose);
    }
    void AddTamoFurniture(Furniture f) override {
        Note("furniture", f.item, f.at.x, f.at.y, f.drawOrder, f.parentItem, f.onParent.x, f.onParent.y,
             f.drawOrderOnParent, f.parentAnimation);
    }
    void TextWindow(int text, int speaker) override { Note("text", text, speaker); }
    void SetTextWindowLeft() override { Note("left"); }
    void SetTextWindowRight() override { Note("right"); }
    void SetTextWindowCenter() override { Note("center"); }
    void SetSpriteAlpha(int sprite, float level) override { Note("alpha", sprite, level); }
    void SetSpriteFade(int sprite, float step) override { Note("fade", sprite, step); }
    void AddSprite(Point2D, Text sheet, Text animation) override { Note("sprite", sheet, animation); }
    void AddSpriteChild(Point2D, Text sheet, Text animation, int parent) override {
        Note("child", sheet, animation, parent);
    }
    void AddSubSprite(Point2D, Text sheet, Text animation) override { Note("sub", sheet, animation); }

    std::string calls;
};

// Appends the simplest token that suits the type. The value is of no interest, only that the
// command finds a token of the right kind; types not named here are written as integers.
void AddArgument(TokenStream& stream, ArgumentType type) {
    switch (type) {
        case ArgumentType::Float: stream.Float(1); break;
        case ArgumentType::Text:
        case ArgumentType::Any: stream.String("text"); break;
        default: stream.Int(1);
    }
}

class CommandsTest : public testing::Test {
protected:
    enum RunKind { kLive, kDry };

    // Answers the frames that passed.
    int Run(std::string_view source, RunKind kind = kLive) {
        game_.WriteScript("/script/test.gds", source);
        target_.calls.clear();
        return game_.Run([&] {
            ScriptObject script;
            isQuestionCheck = kind == kDry;
            script.Load("/script/test.gds");
            script.Do(target_);
            isQuestionCheck = false;
        });
    }

    // Tells the answer of a condition by whether the body of an "if" ran. AddHints is recorded
    // even for a count of 0, so an empty record can only mean that the body was passed over. This
    // is a live run and wipes the calls of the one before.
    bool Holds(const std::string& condition) {
        Run("if " + condition + "\nAddHints 0\nend");
        return !target_.calls.empty();
    }

    // Must stand before data_, which binds to what systemData points to once the harness exists;
    // members are initialized in the order of their declaration.
    Harness game_{{.data = HarnessOptions::Data::None}};
    SystemDataObject& data_ = *systemData;
    Recorder target_;
};

// Goes through the command table itself, so a new entry is covered without a change here. Commands
// that open a block are passed over, since their block would have to follow.
TEST_F(CommandsTest, EveryCommandReadsExactlyItsArgumentsAndEndsNoFrameInADryRun) {
    isQuestionCheck = true;
    const int frames = game_.Run([&] {
        for (const ScriptCommand& command : kScriptCommands) {
            if (command.OpensBlock()) continue;
            TokenStream stream;
            stream.Opcode(command.opcode);
            for (const ScriptArgument& argument : command.Arguments()) AddArgument(stream, argument.type);
            // The end is taken before two more tokens are added. They give a command that reads
            // too far something to read, so that it shows as a position beyond the end, while one
            // that reads too little stops short of it.
            const auto end = std::ssize(stream.bytes);
            stream.Float(0).Int(0);

            ScriptRun run(stream.bytes, target_);
            // GetNextData has to come first: it takes the opcode that Dispatch then acts on.
            EXPECT_TRUE(run.GetNextData() && run.Dispatch()) << command.name;
            EXPECT_EQ(run.Position(), end) << command.name;
        }
    });
    // The frames are those of the whole table together, so one command that waits in a dry run is
    // enough to fail.
    EXPECT_EQ(frames, 0);
}

// Each source is played live and then dry. The dry run must give the same calls, or none where
// inDryRun is false; its frames are not compared. Several cases show values that change on the
// way: counts of 5 and 0 both become 3 hints, a match without distance and tolerance gets 40 and
// 30, and a chance of 99 becomes 30. The color 255 0 8 packs to 31 + (1 << 10) = 1055, and the
// grid type 257 keeps its low byte, 1. In the last case the frames add up as 0 + 2 + 4 + 1 = 7.
TEST_F(CommandsTest, OperationsGetTheirValues) {
    const struct {
        std::string_view source;
        std::string_view calls;
        bool inDryRun = true;
        int frames = 0;
    } cases[] = {
        {"AddHints 5", "hints 3"},
        {"AddCoin 1 2\nAddCoinType 3 4 5", "coin 1 2 0, coin 3 4 5"},
        {"AddMatchSolution 10 20 45.0\nAddHints 0", "match 10 20 45 40 30, hints 3"},
        {"AddMatchSolution 10 20 45.0 50.0", "match 10 20 45 50 30"},
        {"AddMatchSolution 10 20 45.0 50.0 12.0", "match 10 20 45 50 12"},
        {"AddOnOffButton 1 2 a.spr 1 4", "button a.spr 1 4"},
        {"SetLineColor 255 0 8", "color 1055"},
        {"SetGridTypeRange 1 2 3 4 257", "range 3 4 1"},
        {"SetQuestionInfo 1 one two", "info 1 one two"},
        {"AddExit 1 2 3 4 5 6 7 8", "exit 1 2 3 4 5 6 7 8"},
        {"SetExitSound 1 2", "exitSound 1 2", false},
        {"AddDogEvent 1 2 3 true 99 7", "dog 1 2 3 1 30 7"},
        {"AddTamoFurniture 1 2 3 4 5 6 7 8 9", "furniture 1 2 3 4 5 6 7 8 9"},
        {"TextWindow 5\nTextWindowK 6 2", "text 5 -1, text 6 2", false},
        {"TextWindowR 1\nTextWindowL 2\nTextWindowM 3",
         "left, text 1 -1, right, text 2 -1, center, text 3 -1"},
        {"TextWindowKR 1 4\nTextWindowKL 2 5\nTextWindowKM 3 6",
         "left, text 1 4, right, text 2 5, center, text 3 6", false},
        {"SetSpriteAlpha 2 7.0", "alpha 2 7", false, 3},
        {"DoSpriteFadeIn 2", "alpha 2 0, fade 2 6", false, 15},
        {"DoSpriteFadeInFast 2", "alpha 2 0, fade 2 6", false, 9},
        {"DoSpriteFadeOut 2", "fade 2 -5", false, 6},
        {"DrawFrames -1\nDrawFrames 2\nWaitFrame 4\nVSyncProcess", "", false, 7},
    };
    for (const auto& [source, calls, inDryRun, frames] : cases) {
        EXPECT_EQ(Run(source), frames) << source;
        EXPECT_EQ(target_.calls, calls);
        Run(source, kDry);
        EXPECT_EQ(target_.calls, inDryRun ? calls : "") << source;
    }
}

// The limits are 29 bytes for a sheet and 63 for a question's text, and they count bytes, not
// characters. 28 letters and "é", which takes two bytes in UTF-8, make 30 bytes; a plain cut at 29
// would leave half a character, so the whole "é" goes and 28 letters remain.
TEST_F(CommandsTest, NamesAreCutToTheirBuffersBetweenCharacters) {
    const std::string sheet(29, 's');
    const std::string text(63, 't');
    // Builds the tokens directly, in the order in which the command reads them. A parent below 0
    // means that the command takes none, and no token is written for it.
    const auto run = [&](std::string_view command, std::string_view first, int parent = -1) {
        TokenStream stream;
        stream.Command(command);
        if (command == "SetQuestionInfo") {
            stream.Int(1).String(first).String("second");
        } else {
            stream.Int(1).Int(2).String(first).String("anim");
            if (parent >= 0) stream.Int(parent);
        }
        // This path does not go through Run of the fixture, so the record has to be cleared here.
        target_.calls.clear();
        game_.Run([&] { ScriptRun(stream.bytes, target_).Run(); });
        return target_.calls;
    };
    // For each command: a name that just fits, one that is a byte too long, and one whose last
    // character straddles the limit.
    for (const std::string_view command : {"AddSprite", "AddSubSprite"}) {
        const std::string name = command == "AddSprite" ? "sprite " : "sub ";
        EXPECT_EQ(run(command, sheet), name + sheet + " anim");
        EXPECT_EQ(run(command, sheet + "x"), name + sheet + " anim");
        EXPECT_EQ(run(command, sheet.substr(1) + "é"), name + sheet.substr(1) + " anim");
    }
    EXPECT_EQ(run("AddSpriteChild", sheet + "x", 4), "child " + sheet + " anim 4");
    EXPECT_EQ(run("SetQuestionInfo", text + "x"), "info 1 " + text + " second");
    EXPECT_EQ(run("SetQuestionInfo", text.substr(1) + "é"), "info 1 " + text.substr(1) + " second");
}

// Each condition must be false before its command and true after it, which rules out one that
// always holds. The order of the cases matters, as the state carries over: NumQuestionsSolved 1
// needs that no earlier case solved a puzzle, and SolvedQuestion rests on puzzle 5 having been
// solved just before. Room 263 answers to 7 because 263 - 256 = 7, and story flag 65537 to 1
// because 65537 - 65536 = 1.
TEST_F(CommandsTest, ConditionsSeeWhatCommandsDid) {
    const std::pair<std::string, std::string> cases[] = {
        {"SetCurrentRoom 263", "CheckRoomNumber 7"},
        {"SetStoryFlag 1", "StoryFlag 65537"},
        {"SetBitFlag 9 true", "BitFlag 9"},
        {"AddItem 4", "CheckItem 4"},
        {"SetEventViewed 478", "ViewedEvent 478"},
        {"SetQuestionSolved 5", "NumQuestionsSolved 1"},
        {"SetCurrentQuestion 5", "FoundQuestion and SolvedQuestion"},
        {"SetQuestionSolved -3", "CorrectQuestionN -3"},
    };
    for (const auto& [command, condition] : cases) {
        EXPECT_FALSE(Holds(condition)) << condition;
        Run(command);
        EXPECT_TRUE(Holds(condition)) << condition;
    }
    // Both ids lie just outside what is kept: 478 above was still accepted, and puzzle 0 is never
    // marked. Neither command may leave a trace.
    Run("SetEventViewed 479\nSetQuestionSolved 0");
    EXPECT_FALSE(Holds("ViewedEvent 479 or CorrectQuestionN 0"));

    data_.questionCorrect = true;
    Run("SetCurrentQuestion 5");
    EXPECT_TRUE(Holds("CorrectQuestion"));
    // 256 does not fit the byte of the current puzzle and becomes 0, for which FailQuestion holds.
    Run("SetCurrentQuestion 256");
    EXPECT_TRUE(Holds("FailQuestion"));
    EXPECT_EQ(data_.currentQuestion, 0);
}

// Flag 0 gets the word in capitals and flag 2 a nonzero integer, and both are set. Another word,
// for flag 1, and a float, for flag 3, count as false. Bits 0 and 2 make 0b0101.
TEST_F(CommandsTest, ABoolIsTheWordTrueOrANumber) {
    TokenStream stream;
    stream.Command("SetBitFlag").Int(0).String("TRUE").Command("SetBitFlag").Int(1).String("yes");
    stream.Command("SetBitFlag").Int(2).Int(-1).Command("SetBitFlag").Int(3).Float(1);
    ScriptRun(stream.bytes, target_).Run();
    EXPECT_EQ(data_.bitFlags.bytes[0], 0b0101);
}

// An unknown word leaves the mode as it was, so the event movie outlasts Nonsense. DoAraSujiEvent
// goes to the room as long as no event number is set, and to event 12 once there is one.
// LoadEventSoundGroup 500 must leave that event alone, though other groups change it.
TEST_F(CommandsTest, ModesAreChosenByWord) {
    Run("SetGameMode \"event movie\"\nSetGameMode Nonsense\nSetQuestionEndGameMode Room");
    EXPECT_EQ(data_.GameMode, Mode::EventMovie);
    EXPECT_EQ(data_.nextGameMode, Mode::Room);
    Run("SetQuestionEndGameMode Movie\nDoAraSujiEvent");
    EXPECT_EQ(data_.nextGameMode, Mode::EventMovie);
    EXPECT_EQ(data_.GameMode, Mode::Room);
    Run("SetAraSujiEventNumber 12\nDoAraSujiEvent\nLoadEventSoundGroup 500");
    EXPECT_EQ(data_.GameMode, Mode::Event);
    EXPECT_EQ(data_.currentEvent, 12);
}

// A dry run reports through NextEvent and isQuestionExist and leaves the mode and the flags
// untouched. The later SetGameMode counts: Question followed by Event reports only the event. Each
// run starts its report afresh, so NextEvent is back at 0 after the second. The current puzzle is
// an exception, as it really is set to 7.
TEST_F(CommandsTest, ADryRunTellsWhereAnEventLeads) {
    Run("SetBitFlag 1 true\nSetCurrentEvent 12\nSetGameMode Question\nSetGameMode Event", kDry);
    EXPECT_EQ(NextEvent, 12);
    EXPECT_FALSE(isQuestionExist);
    Run("SetCurrentQuestion 7\nSetGameMode Question", kDry);
    EXPECT_EQ(NextEvent, 0);
    EXPECT_TRUE(isQuestionExist);
    EXPECT_EQ(data_.currentQuestion, 7);
    EXPECT_EQ(data_.GameMode, Mode::Reset);
    EXPECT_FALSE(data_.BitFlag(1));
}

// No touch arrives and no frame passes in a dry run, so the while loop would never end by itself.
// Giving up must keep what was found before it, and must not come so early that a plain loop of
// 100 rounds hides the SetGameMode after it.
TEST_F(CommandsTest, ADryRunGivesUpOnALoopThatWaitsForThePlayer) {
    Run("loop 100\nAddHints 0\nend\nSetGameMode Question\nwhile not PenTouched\nDrawFrames 1\nend", kDry);
    EXPECT_TRUE(isQuestionExist);
}

// Live, the commands after CreateQuestion no longer reach the outer target, so the hints are
// missing from the record. An unknown kind leaves no puzzle and the kind 255, and ExitScript does
// not keep AddItem 3 from running. A dry run creates nothing, and the hints reach the outer
// target.
TEST_F(CommandsTest, CreateQuestionTakesTheRestOfTheScript) {
    const std::string_view script =
        "AddCoin 1 2\nCreateQuestion Shape\nAddHints 0\nCreateQuestion Nonsense\nExitScript\nAddItem 3";
    Run(script);
    EXPECT_EQ(target_.calls, "coin 1 2 0");
    EXPECT_EQ(qCurrentQuestion, nullptr);
    EXPECT_EQ(data_.questionKind, 255);
    EXPECT_TRUE(data_.CheckItem(3));

    Run(script, kDry);
    EXPECT_EQ(target_.calls, "coin 1 2 0, hints 3");
}

// The second creation is met while the first puzzle is still reading its commands. When the second
// yields no puzzle, the first must not be left behind in qCurrentQuestion.
TEST_F(CommandsTest, ASecondCreateQuestionReplacesThePuzzle) {
    const std::string puzzle = "CreateQuestion \"free button\"\nAddHints 3\n";
    Run(puzzle + puzzle);
    EXPECT_NE(qCurrentQuestion, nullptr);
    Run(puzzle + "CreateQuestion Shape\nAddHints 3");
    EXPECT_EQ(qCurrentQuestion, nullptr);
    EXPECT_EQ(target_.calls, "");
}

// The loop offers 20 entries to each list. Music stops at 6, the fade and five of the loop's, and
// subtitles stop at 14; what comes after that is dropped. A subtitle is given as start and length
// but kept as start and end: 1.5 + 2.0 = 3.5.
TEST_F(CommandsTest, MovieCuesFillTheirListsAndNoMore) {
    Run("FadeBGMWait 1 2 3\nloop 20\nPlayBGMWait 4 5 6 7\nSetSubTitle 8 1.5 2.0\nend\nPlayMovieSound 9 10");
    const MovieCues& cues = moviePlayer.Cues();
    // The sizes are asserted, not just expected, because the last entries are read by index below.
    ASSERT_EQ(cues.music.size(), 6);
    ASSERT_EQ(cues.subtitles.size(), 14);
    EXPECT_THAT(cues.music[0], testing::FieldsAre(1, 2, 3, -1));
    EXPECT_THAT(cues.music[5], testing::FieldsAre(4, 5, 6, 7));
    EXPECT_THAT(cues.subtitles[13], testing::FieldsAre(8, 1.5f, 3.5f));
    EXPECT_THAT(cues.soundCue, testing::FieldsAre(9, 10));
}

}  // namespace
