/*
 * Changes the game's global saved state through its setters, then checks both the getters and the
 * raw arrays behind them. The fixture is built anew for each test and starts its harness without
 * data, so a file or script that a test needs is written first and then loaded inside game_.Run.
 * Reading the raw arrays ties these tests to the save layout: which bit belongs to which page,
 * where numbering starts, and which value marks an empty entry. A recurring rule is that a number
 * outside its table changes nothing and reads as unset.
 */
#include "src/state/system_data.h"

#include <climits>

#include "src/checksum.h"
#include "src/frame.h"
#include "src/state/hotel_satisfaction.h"
#include "src/state/param.h"
#include "src/state/puzzle_numbers.h"
#include "tests/harness/harness.h"

namespace {

using testing::ElementsAre;

class SystemDataTest : public testing::Test {
protected:
    Harness game_{{.data = HarnessOptions::Data::None}};
    // Members are initialised in the order they are declared, so game_ must stay above this line:
    // the pointer is read once, after the harness has been built.
    SystemDataObject& data_ = *systemData;
};

TEST_F(SystemDataTest, ANewGameForgetsTheOldOne) {
    data_.SetMemoFlag(9);
    data_.SetBitFlag(305);
    data_.SetNewJigsowPiece(3, {{5, 6}, 90});
    data_.Init();
    EXPECT_EQ(data_.memoPages, 1);
    // Journal page n owns bit n % 8 of byte n / 8, so the 2 is the mark of page 1, the one page
    // that a new game has.
    EXPECT_THAT(data_.memoNew.bytes, ElementsAre(2, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_THAT(data_.infoModeNew.bytes, ElementsAre(1, 0));
    EXPECT_TRUE(data_.newMemoMark && data_.newInfoMark && data_.BitFlag(300) && !data_.BitFlag(305));
    EXPECT_EQ(data_.GetNewJigsowPiece(3).at.x, kNewJigsawNotGiven);
    // A new game stores 255 as each rotation, but the getter reports it as 0 degrees.
    EXPECT_THAT(data_.jigsawRot, testing::Each(255));
    EXPECT_EQ(data_.GetJigsawRot(0), 0);
    EXPECT_EQ(data_.hintCoins, 10);
}

TEST_F(SystemDataTest, JournalPagesPastTheMarksUnlockWithoutOne) {
    data_.newMemoMark = 0;
    const auto marks = data_.memoNew;
    // The eight bytes hold marks for pages 0 to 63. Other numbers must leave both the marks and
    // the general mark alone.
    for (const int page : {-1, 64, 300}) data_.SetMemoNew(page, true);
    EXPECT_EQ(data_.newMemoMark, 0);
    EXPECT_EQ(data_.memoNew, marks);

    data_.memoPages = 62;
    // Going from 62 to 70 opens several pages in one call. Page 63 gets the top bit of the last
    // byte, while pages 64 to 70 have no bit to set.
    data_.SetMemoFlag(70);
    EXPECT_EQ(data_.memoPages, 70);
    EXPECT_EQ(data_.newMemoMark, 1);
    EXPECT_THAT(data_.memoNew.bytes, ElementsAre(2, 0, 0, 0, 0, 0, 0, 0x80));
}

TEST_F(SystemDataTest, NumbersOutsideTheirTablesChangeNothing) {
    const SavedGame before = data_;
    for (const int number : {INT_MIN, -57, 1024, INT_MAX}) {
        data_.Puzzle(number).SetCompleted();
        data_.SetEventViewed(number);
        data_.SetEventFinished(number);
        data_.SetBitFlag(number);
        data_.SetFoundK7IDPrivilege(0, number);
        data_.ResetFoundK7IDPrivilege(number);
        data_.AddJigsawPiece(number);
        data_.SetJigsawPiece(number, 1);
        data_.AddNewJigsawPiece(number);
        data_.RemoveDogPart(number);
        EXPECT_FALSE(data_.Puzzle(number).Found() || data_.EventViewed(number) || data_.BitFlag(number) ||
                     data_.FoundK7IDPrivilege(0, number) || data_.FindJigsawPiece(number));
    }
    EXPECT_EQ(data_.eventState, before.eventState);
    EXPECT_EQ(data_.newJigsawX, before.newJigsawX);
    EXPECT_EQ(data_.infoModeNew, before.infoModeNew);
    // Numbers from 0 downwards use the entries from 199 upwards: 199 - (-56) is 255, while -57
    // would need 256 and so is one of the numbers tried above. Addresses are compared because
    // Puzzle returns a reference, which it also does for a number without an entry.
    EXPECT_EQ(&data_.Puzzle(0), &data_.questionState[199]);
    EXPECT_EQ(&data_.Puzzle(-56), &data_.questionState[255]);
    EXPECT_NE(&data_.Puzzle(255), &data_.questionState[255]);
}

TEST_F(SystemDataTest, InfoFlagsMoveTheirMarks) {
    data_.newInfoMark = false;
    // Flag 305 goes with information entry 5, counted from 300. Writing false also marks the entry
    // as new.
    data_.SetBitFlag(305, false);
    EXPECT_TRUE(data_.newInfoMark && data_.InfoModeNew(5));
    data_.SetBitFlag(305);
    data_.SetBitFlag(325);
    data_.SetBitFlag(305);
    EXPECT_FALSE(data_.InfoModeNew(5));
}

TEST_F(SystemDataTest, ItemsAndDogPartsCloseTheirGaps) {
    // Eight slots take 1, 2, 1, 3, 4, 5, 6, 7: a duplicate uses a slot of its own and the ninth
    // item is dropped. Removing item 1 then takes out both copies, which leaves two free slots at
    // the end.
    for (const int item : {1, 2, 1, 3, 4, 5, 6, 7, 8}) data_.AddItem(item);
    data_.RemoveItem(1);
    EXPECT_THAT(data_.itemSlots, ElementsAre(2, 3, 4, 5, 6, 7, 0, 0));

    for (const int part : {7, 8, 9}) data_.AddDogPart(part);
    EXPECT_FALSE(data_.SortDogParts());
    // The argument is a position, not a part: position 0 holds part 7. SortDogParts closes the gap
    // and returns true because it had something to move.
    data_.RemoveDogPart(0);
    EXPECT_TRUE(data_.SortDogParts());
    EXPECT_THAT(std::span(data_.dogParts).first(3), ElementsAre(8, 9, 0));
}

TEST_F(SystemDataTest, MissedPuzzlesComeInTurn) {
    EXPECT_EQ(data_.GetUnsolvedQuestion(), -1);
    for (const int id : {1, 40, 223}) data_.SetBitFlag(kFlagMissedPuzzles + id);
    data_.Puzzle(40).SetSolved();
    EXPECT_EQ(data_.GetUnsolvedNumber(), 2);
    // Puzzle 40 is solved and therefore skipped. Each call moves on to the next missed puzzle, and
    // after the last it starts again at the first.
    for (const int id : {1, 223, 1}) EXPECT_EQ(data_.GetUnsolvedQuestion(), id);
}

TEST_F(SystemDataTest, OnlyTheMainPuzzlesClearTheGame) {
    for (int number = 1; number <= kNumberedPuzzles; ++number) {
        EXPECT_EQ(PuzzleNumber(PuzzleOrder(number)), number);
        data_.Puzzle(PuzzleOrder(number)).SetSolved();
        // The result turns true at the last main puzzle and stays true while the remaining numbers
        // are solved.
        EXPECT_EQ(data_.AllPuzzleClear(), number >= kMainPuzzles);
    }
    EXPECT_EQ(PuzzleNumber(kPuzzleOpening), 1);
}

TEST_F(SystemDataTest, JigsawPiecesTurnByQuarters) {
    data_.SetJigawRot(0, 90);
    // A piece that has not been added yet ignores its rotation.
    EXPECT_EQ(data_.GetJigsawRot(0), 0);
    data_.AddJigsawPiece(0);
    // The rows build on each other. 450 loses one full turn and gives 90, whereas 720 and 1e30
    // expect the 270 that the -90 row has already set.
    const std::pair<float, float> turns[] = {{45, 180},  {450, 90},    {-90, 270},
                                             {720, 270}, {1e30f, 270}, {360, 0}};
    for (const auto& [degrees, result] : turns) {
        data_.SetJigawRot(0, degrees);
        EXPECT_EQ(data_.GetJigsawRot(0), result) << degrees;
    }
    for (int piece = 0; piece < kJigsawPieces; ++piece) {
        // A piece counts once it is added, lies in the place of its own number and is upright, so
        // the check must fail until the last piece is done.
        EXPECT_FALSE(data_.FinishedJigsaw());
        data_.AddJigsawPiece(piece);
        data_.SetJigsawPiece(piece, piece);
        data_.SetJigawRot(piece, 0);
    }
    EXPECT_TRUE(data_.FinishedJigsaw());
}

TEST_F(SystemDataTest, TheHotelIsFinishedWithEveryItemInItsOwnRoom) {
    std::string levels;
    // Items count from 1 and their array from 0. The satisfaction level is noted after each of the
    // 18 items: three give level 1, four level 2, one level 3, nine level 4, and the last one
    // level 5.
    for (const int item : {1, 3, 6, 11, 12, 13, 25, 29, 30, 9, 10, 16, 17, 18, 22, 23, 24, 26}) {
        data_.hotelItemsDovric[item - 1] = 1;
        levels += std::to_string(manzokuDovric.Manzoku());
    }
    EXPECT_EQ(levels, "111222234444444445");
    EXPECT_FALSE(data_.FinishedHotelRoom());
    // The other room gets exactly the 12 items of 30 that the first room lacks.
    for (int place = 0; place < 30; ++place) data_.hotelItemsTamo[place] = !data_.hotelItemsDovric[place];
    EXPECT_TRUE(data_.FinishedHotelRoom());
}

TEST_F(SystemDataTest, PlayTimeRunsWithTheFramesAndStops) {
    data_.playTime = kMaxPlayTime - 3;
    game_.Run([] { video.WaitVSync(120); });
    EXPECT_EQ(data_.GetTime(false), kMaxPlayTime - 3);
    // 120 frames add 2, so 60 frames make one unit of play time. The 180 frames that follow would
    // pass the limit, where the stored time stops.
    EXPECT_EQ(data_.GetTime(true), kMaxPlayTime - 1);
    game_.Run([] { video.WaitVSync(180); });
    data_.UpdateTime();
    EXPECT_EQ(data_.playTime, kMaxPlayTime);
}

TEST_F(SystemDataTest, WeeklyPuzzlesAreListedButNotCounted) {
    // The layout is a four-byte checksum, two four-byte values of which the second is the hint
    // limit, then entries of four bytes: a puzzle number and its date. 12 + 52 * 4 gives the 220
    // bytes.
    std::vector<uint8_t> file = {0, 0, 0, 0, 200, 0, 0, 0, 2, 0, 0, 0, 170, 31, 12, 24};
    file.resize(220);
    const uint32_t checksum = CalculateChecksum(std::span(file).subspan(4));
    // The checksum covers the bytes after itself and is stored with its lowest byte first.
    for (int i = 0; i < 4; ++i) file[i] = static_cast<uint8_t>(checksum >> 8 * i);
    game_.WriteFile("/weekly/wifi_order.dat", file);
    game_.Run([&] { data_.LoadWifiData(); });

    ASSERT_EQ(data_.weeklyList.entries.size(), 52);
    EXPECT_THAT(data_.weeklyList.entries[0].date, ElementsAre(31, 12, 24));
    EXPECT_EQ(data_.weeklyList.hintLimit, 2);
    for (const int id : {1, 170, 200}) data_.Puzzle(id).SetCompleted();
    EXPECT_EQ(data_.GetSolvedNumber(), 1);

    // One changed byte no longer matches the stored checksum, and the parser then returns an empty
    // list.
    ++file.back();
    EXPECT_TRUE(WeeklyList::Parse(file).entries.empty());
}

TEST_F(SystemDataTest, PointTablesAnswerWithTheirFirstMatch) {
    game_.WriteScript("/script/charm/charmscript.gds", "SetCharmPoint 4 70000 -1\nSetCharmPoint 4 1 8");
    game_.WriteScript("/script/korvexid/k7idscript.gds", "SetK7iDPoint 1 -5");
    game_.WriteScript("/script/topsec/topsecscript.gds", "SetTopSecretPoint 1 30");
    game_.Run([] {
        const ParamObject tables;
        // Points are kept in 16 bits: 70000 - 65536 is 4464. The number looked up is not cut that
        // way, or 65540 would find entry 4.
        EXPECT_EQ(tables.GetCharmPoint(4), 4464);
        EXPECT_EQ(tables.GetCharmPoint(65540), 0);
        EXPECT_EQ(tables.GetCharmItemIDtoCharmID(0xFFFFFFFF), 4);
        EXPECT_EQ(tables.GetK7iDPoint(1), -5);
        EXPECT_EQ(tables.GetTopSecretPoint(1), 30);
    });
}

}  // namespace
