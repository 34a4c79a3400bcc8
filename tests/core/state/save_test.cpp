/*
 * Checks that games and the index describing them survive the way to save.bin and back, and what
 * happens when the file is damaged, unreadable or cannot be written. DoSave() stores the game held
 * in systemData in a slot and brings the index up to date; Restart() wipes both in memory and
 * reads the index again; DoLoad() then fetches a game. The field lists name each stored record
 * with its place in memory, so that stored bytes, loaded values and earlier copies can be
 * compared. All tests work on the global systemData, so a Load() also replaces the game that a
 * later Save() would store.
 */
#include <cstring>

#include "src/state/save_container.h"
#include "src/state/system_data.h"
#include "src/system.h"
#include "tests/fixtures/disk.h"
#include "tests/fixtures/full_disk.h"
#include "tests/harness/harness.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Points into a live object and owns nothing. The object must outlive the list, and a list made
// before a change shows the new values; a test that needs the old ones has to copy the object
// first.
struct Field {
    SaveTag tag;
    void* address = nullptr;
    size_t size = 0;

    std::span<uint8_t> Bytes() const { return {static_cast<uint8_t*>(address), size}; }
    std::vector<uint8_t> Value() const { return {Bytes().begin(), Bytes().end()}; }
};

// The stored format, which existing saves rely on.
std::vector<Field> SlotFields(SavedGame& game) {
    return {
        {"QSTN", &game.currentQuestion, 1},   {"ROOM", &game.currentRoom, 1},
        {"CRCT", &game.questionCorrect, 1},   {"RTQS", &game.questionRetry, 1},
        {"PSQS", &game.questionPassed, 1},    {"DSIC", &game.dsicByte, 1},
        {"DOEV", &game.playFollowUpEvent, 1}, {"RTCT", &game.retryCount, 1},
        {"QSED", &game.questionEndBG, 1},     {"GMST", &game.GameMode, 1},
        {"EGST", &game.nextGameMode, 1},      {"MVMD", &game.moveMode, 1},
        {"QSST", &game.questionState, 256},   {"EVMD", &game.eventMode, 4},
        {"CREV", &game.currentEvent, 4},      {"EVST", &game.eventState, 480},
        {"STFL", &game.storyFlag, 2},         {"TTFL", &game.tutorialSeen, 64},
        {"HTCN", &game.foundHintCoins, 64},   {"NHCN", &game.hintCoins, 2},
        {"NZPT", &game.charmPoints, 4},       {"PRIV", &game.foundK7IDPrivileges, 24},
        {"CRTM", &game.playTime, 8},          {"INVN", &game.itemSlots, 8},
        {"BTFL", &game.bitFlags, 128},        {"MMFL", &game.memoPages, 1},
        {"DGPT", &game.dogParts, 32},         {"SDPT", &game.dogPartsFitted, 4},
        {"NMCR", &game.carotTotal, 4},        {"JGSW", &game.jigsawPieces, 20},
        {"JGSP", &game.jigsawPiecePos, 20},   {"JGSR", &game.jigsawRot, 20},
        {"HIDV", &game.hotelItemsDovric, 32}, {"HITM", &game.hotelItemsTamo, 32},
        {"HTDV", &game.hotelHintsDovric, 32}, {"HTTM", &game.hotelHintsTamo, 32},
        {"NWMM", &game.newMemoMark, 1},       {"NWDG", &game.newDogMark, 1},
        {"NWHT", &game.newHotelMark, 1},      {"NWJG", &game.newJigsawMark, 1},
        {"NWIN", &game.newInfoMark, 1},       {"QFAV", &game.qFav, 32},
        {"MMNW", &game.memoNew, 8},           {"IMNW", &game.infoModeNew, 2},
        {"AREV", &game.araSujiEvent, 4},      {"DGNM", &game.dogName, 30},
        {"DGCT", &game.dogCount, 4},          {"MMCV", &game.memoCanvas, 32448},
        {"MVRT", &game.movieRotate, 1},       {"CHRM", &game.tagCharms, 32},
        {"SCCN", &game.secretCoinCharms, 32}, {"NJGX", &game.newJigsawX, 40},
        {"NJGY", &game.newJigsawY, 40},       {"NJGR", &game.newJigsawRot, 20},
    };
}

// The arrays hold one entry for each of the six slots: 6 ints make 24 bytes, 6 names of 30 bytes
// make 180.
std::vector<Field> IndexFields(SaveHeader& index) {
    return {
        {"SGNT", &index.signature, 16},
        {"SLOT", &index.cSlot, 1},
        {"USED", &index.used, 6},
        {"INF2", &index.info, 24},
        {"MIN ", &index.playMinutes, 24},
        {"HOUR", &index.playHours, 24},
        {"FNPZ", &index.foundPuzzles, 24},
        {"SLPZ", &index.solvedPuzzles, 24},
        {"NAME", &index.playerNames, 180},
        {"CLAR", &index.clearedMarks, 6},
        {"VOLM", &index.volumeLevels, 2},
        {"DNLD", &index.downloadState, 8},
        {"TERM", &index.termsAccepted, 1},
        {"LANG", &index.language, 1},
        {"UDKY", &index.udkey, 68},
        {"RQVR", &index.requestVersion, 68},
        {"K7ST", &index.savedLoginStatus, 1},
        {"DATE", &index.uploadDate, 10},
    };
}

// Wants exactly these records in this order, and nothing behind them. The size counts 8 bytes of
// head, 8 for tag and size of each record, the data, and 8 for the empty record at the end. For
// the index that is 8 + 18 * 8 + 488 + 8 = 648.
void ExpectRecords(std::span<const uint8_t> block, const std::vector<Field>& fields, size_t size) {
    SaveReader reader(block);
    for (const Field& field : fields) {
        ASSERT_EQ(reader.ReadType(), field.tag.value) << &field - fields.data();
        std::vector<uint8_t> stored(field.size);
        reader.Read(std::span(stored));
        EXPECT_TRUE(stored == field.Value()) << &field - fields.data();
    }
    EXPECT_EQ(reader.ReadType(), 0u);
    EXPECT_EQ(reader.GetSize(), size);
}

// Both lists must come from the same function, as only the length of the first is looked at. A
// failure names the position in the list.
void ExpectEqual(const std::vector<Field>& a, const std::vector<Field>& b) {
    for (size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(a[i].Value() == b[i].Value()) << i;
}

// Saving asks the activity for its files directory, so each test's body runs on the game thread.
class SaveTest : public testing::Test {
protected:
    bool Save(int slot, int carots) {
        data_.carotTotal = carots;
        // Slot 4 is refused in a fresh game, so the helper solves this puzzle first. It therefore
        // counts as found and solved in each game saved this way.
        data_.Puzzle(kPuzzleBeforeAutoSaves).SetCompleted();
        return data_.DoSave(slot, true);
    }

    // The carots of the game in the slot; -1 without one.
    int Load(int slot) { return data_.DoLoad(slot) ? data_.carotTotal : -1; }

    // As at the next start. Answers whether all is sound.
    bool Restart() {
        // Without wiping both, a later check could pass on values left in memory and not read from
        // the file.
        data_.Init();
        index_.Init();
        return index_.CheckCRC();
    }

    // Flips a single bit. A second call with the same offset would undo the first.
    void Damage(int offset) {
        std::string medium = FileContent(file_);
        medium[offset] ^= 1;
        PutFile(file_, medium);
    }

    // A link to itself exists, and cannot be opened.
    void MakeUnreadable() {
        // The rename comes first because the link needs the free name.
        fs::rename(file_, aside_);
        fs::create_symlink(file_, file_);
    }
    // Renaming replaces the link itself, so it need not be removed before.
    void MakeReadable() { fs::rename(aside_, file_); }

    // Must stay the first member: members are initialised in order of declaration, and the ones
    // below use the harness.
    Harness game_{{.data = HarnessOptions::Data::None}};
    SystemDataObject& data_ = *systemData;
    SRAMIndexObject& index_ = data_.saveIndex;
    const fs::path file_ = game_.Files() / "save.bin";
    const fs::path aside_ = game_.Files() / "aside.bin";
};

TEST_F(SaveTest, EveryFieldOfAGameComesBack) {
    game_.Run([&] {
        // Every byte its own value, so that no field can stand in for another, and no flag is only 0 or 1.
        uint8_t next = 2;
        // The first field starts at 2, the second at 3, and within a field each byte is 7 more
        // than the one before: questionState, the 13th, holds 14, 21, 28 and so on, wrapping at
        // 256.
        for (const Field& field : SlotFields(data_)) {
            uint8_t value = next++;
            for (uint8_t& byte : field.Bytes()) byte = std::exchange(value, value + 7);
        }
        // Loading corrects an event, mode or time that is out of range, so the pattern in these
        // fields would not come back unchanged. They get valid values instead.
        data_.currentEvent = 478;
        data_.eventMode = EventMode::FollowUp;
        data_.playTime = 123456;
        data_.dogName = "Biscuit";
        // A copy, since Restart() wipes data_ and the comparison at the end needs the old values.
        SavedGame saved = data_;

        ASSERT_TRUE(data_.DoSave(2, false));
        const std::string medium = FileContent(file_);
        // Slot 2 begins behind 0x4000 bytes and two slots of 40960, at 98304. Three more slots
        // follow it, so its end is counted from the back of the file.
        const std::vector<uint8_t> block(medium.begin() + 0x4000 + 2 * 40960, medium.end() - 3 * 40960);
        ExpectRecords(block, SlotFields(saved), 34435);

        Restart();
        ASSERT_TRUE(data_.DoLoad(2));
        ExpectEqual(SlotFields(data_), SlotFields(saved));
    });
}

TEST_F(SaveTest, EveryFieldOfTheIndexComesBack) {
    SaveHeader saved = {
        .signature = FixedText<16>("sign"),
        .cSlot = 4,
        .used = {true, false, true},
        .info = {11, 12},
        .playMinutes = {21, 22},
        .playHours = {31, 32},
        .foundPuzzles = {41, 42},
        .solvedPuzzles = {51, 52},
        .playerNames = {Name("Ann"), Name("Bo")},
        .clearedMarks = {false, true},
        .volumeLevels = {2, 8},
        .downloadState = {61, 62},
        .termsAccepted = true,
        .language = 3,
        .udkey = AccountText("key"),
        .requestVersion = AccountText("version"),
        .savedLoginStatus = 7,
        .uploadDate = {2031, 12, 24, 18, 45},
    };
    std::vector<uint8_t> block(kSaveIndexSize);
    saved.Save(block);
    ExpectRecords(block, IndexFields(saved), 648);

    SaveHeader loaded;
    loaded.Load(block);
    ExpectEqual(IndexFields(loaded), IndexFields(saved));
    // The record K7ST is written from savedLoginStatus, and loading also sets loginStatus from it.
    EXPECT_EQ(loaded.loginStatus, 7);
}

TEST_F(SaveTest, TheIndexDescribesTheGame) {
    game_.Run([&] {
        data_.SetName("Ann");
        data_.slotInfo = kSlotInfoBeforeOpening;
        // 7500 seconds, which the index splits into 2 hours and 5 minutes.
        data_.playTime = 2 * 3600 + 5 * 60;
        data_.Puzzle(3).SetFound();
        data_.SetBitFlag(kFlagGameCleared);
        data_.SetCurrentQuestion(-2);
        ASSERT_TRUE(Save(1, 10));
        EXPECT_EQ(data_.saveSlot, 1);

        EXPECT_TRUE(Restart());
        EXPECT_FALSE(index_.NoSaves());
        // Two puzzles are found, number 3 and the one that Save() solves, but only the latter is
        // solved.
        EXPECT_EQ(std::tie(index_.playHours[1], index_.playMinutes[1], index_.foundPuzzles[1],
                           index_.solvedPuzzles[1], index_.clearedMarks[1], index_.cSlot),
                  std::tuple(2, 5, 2, 1, true, 1));
        // The index still names slot 1 in cSlot, but the game belongs to no slot until one is
        // loaded.
        EXPECT_EQ(data_.saveSlot, -1);

        EXPECT_EQ(Load(1), 10);
        EXPECT_EQ(data_.playerName.view(), "Ann");
        EXPECT_TRUE(data_.loadedGameAtStart);
        EXPECT_EQ(data_.saveSlot, 1);
        // The question is stored in one byte, so -2 comes back as 256 - 2.
        EXPECT_EQ(data_.currentQuestion, 254);
    });
}

TEST_F(SaveTest, WildValuesOfAGameAreTamed) {
    SaveWriter writer(FileBuffer.first(kSaveSlotSize));
    writer.Write("CREV", 480);
    writer.Write("CRTM", std::numeric_limits<int64_t>::max());
    writer.Write("EVMD", 77);
    writer.Write("CRCT", uint8_t{0x80});
    writer.Close();
    // Takes the block straight from FileBuffer, so no file is involved. An event of 480 becomes 0,
    // the time is held to its maximum and the unknown mode 77 turns into Story, while the 0x80 in
    // questionCorrect is kept as it is.
    data_.LoadFromFileBuffer();
    EXPECT_EQ(data_.currentEvent, 0);
    EXPECT_EQ(data_.playTime, kMaxPlayTime);
    EXPECT_EQ(data_.eventMode, EventMode::Story);
    EXPECT_EQ(data_.questionCorrect, 0x80);
}

TEST_F(SaveTest, AutomaticCopiesFollowTheStoryAndYieldToASaveByHand) {
    game_.Run([&] {
        EXPECT_FALSE(data_.DoSave(4, true));
        // The slots are 0 to 5, so these three lie outside.
        for (const int noSlot : {-1, 6, kNoSlot}) EXPECT_FALSE(Save(noSlot, 1));
        EXPECT_FALSE(data_.DoAutoSave());

        ASSERT_TRUE(Save(1, 10));
        // The epilogue and the switch below are tested one at a time, and either is enough to
        // prevent the copy.
        data_.currentEvent = kEventEpilogue;
        EXPECT_FALSE(data_.DoAutoSave());
        data_.currentEvent = 1;
        data_.autoSaveAllowed = false;
        EXPECT_FALSE(data_.DoAutoSave());
        data_.autoSaveAllowed = true;
        data_.carotTotal = 20;
        EXPECT_TRUE(data_.DoAutoSave());
        // The copy went to slot 4, three above the slot saved by hand, which still has its 10
        // carots.
        EXPECT_EQ(Load(1), 10);
        EXPECT_EQ(Load(4), 20);

        // Saving by hand to slot 1 clears its automatic copy. The slot is filled with zeros, and
        // Restart() counts that as empty and not as damaged.
        ASSERT_TRUE(Save(1, 30));
        EXPECT_TRUE(Restart());
        EXPECT_EQ(Load(4), -1);
        EXPECT_TRUE(FileContent(file_).substr(SaveSlotOffset(4), kSaveSlotSize) ==
                    std::string(kSaveSlotSize, 0));
    });
    // A refused save is silent; a toast comes only when the file fails.
    EXPECT_THAT(game_.Activity().Toasts(), IsEmpty());
}

TEST_F(SaveTest, TheCheckDropsWhatIsDamaged) {
    game_.Run([&] {
        ASSERT_TRUE(Save(0, 10) && Save(1, 20));
        // The last byte of the slot lies far behind its records, yet a change there spoils the
        // whole game.
        Damage(SaveSlotOffset(1) + kSaveSlotSize - 1);
        EXPECT_EQ(Load(1), -1);
        EXPECT_TRUE(data_.loadFailed);
        EXPECT_FALSE(Restart());
        EXPECT_THAT(index_.used, ElementsAre(true, false, false, false, false, false));
        EXPECT_EQ(index_.playerNames[1].view(), "♪ワンボ♪");
        // The check corrected the index in memory only. Once it is saved, the next start finds
        // nothing wrong.
        EXPECT_TRUE(index_.Save() && Restart());

        // Byte 100 belongs to the index, in front of the slots. Without a valid index all slots
        // count as empty, slot 0 included, though its own bytes were not touched.
        Damage(100);
        EXPECT_FALSE(Restart());
        EXPECT_TRUE(index_.NoSaves());
        EXPECT_TRUE(index_.Save() && Restart());
    });
}

TEST_F(SaveTest, AFailedWriteChangesNothingAndTellsThePlayer) {
    game_.Run([&] {
        ASSERT_TRUE(Save(0, 10) && Save(3, 20));
        const std::string medium = FileContent(file_);
        // A copy, because the list of fields would otherwise compare the index with itself.
        SaveHeader before = index_;
        {
            const FullDisk full(100000, SIG_IGN);
            // Would show up in the info of the index if a failed save left its changes there.
            data_.slotInfo = 5;
            EXPECT_FALSE(Save(0, 30));
            EXPECT_FALSE(Save(1, 30));
            // Written only now, so the two failures before it show the built-in text and the third
            // shows the text from the file.
            game_.WriteFile("/stext/save_failed.txt", "Not saved");
            EXPECT_FALSE(index_.Save());
        }
        EXPECT_TRUE(FileContent(file_) == medium);
        ExpectEqual(IndexFields(index_), IndexFields(before));
        // The failed save to slot 1 has not made it the current slot.
        EXPECT_EQ(data_.saveSlot, 0);
    });
    EXPECT_THAT(game_.Activity().Toasts(),
                ElementsAre("The game could not be saved.", "The game could not be saved.", "Not saved"));
}

TEST_F(SaveTest, AFileThatCouldNotBeReadIsNotOverwritten) {
    game_.Run([&] {
        ASSERT_TRUE(Save(0, 10));
        const std::string medium = FileContent(file_);
        MakeUnreadable();
        // An unreadable file is no damage, so the check passes, but the index has nothing to list.
        EXPECT_TRUE(Restart());
        EXPECT_TRUE(index_.NoSaves());
        EXPECT_FALSE(Save(1, 20));

        // It can be written again, but the player still believes it to be empty.
        MakeReadable();
        // The file has a game in slot 0 that the index in memory does not know. Writing now would
        // lose it, so both calls are refused, and afterwards the index lists the slot.
        EXPECT_FALSE(index_.Save());
        EXPECT_FALSE(Save(0, 20));
        EXPECT_TRUE(FileContent(file_) == medium);
        EXPECT_TRUE(index_.used[0]);

        // A slot that really is empty is granted at once.
        MakeUnreadable();
        // Brings back the state in which the index wrongly shows all slots as empty. Slot 1 is
        // empty in the file too, so this time the save goes through and the game in slot 0
        // survives it.
        Restart();
        MakeReadable();
        EXPECT_TRUE(Save(1, 20));
        EXPECT_TRUE(Restart());
        EXPECT_EQ(Load(0), 10);
        EXPECT_EQ(Load(1), 20);
    });
    // One for each refusal: Save(1, 20) while the file was unreadable, then index_.Save() and
    // Save(0, 20).
    EXPECT_THAT(game_.Activity().Toasts(), SizeIs(3));
}

TEST_F(SaveTest, ASlotThatCannotBeReadStaysListed) {
    game_.Run([&] {
        ASSERT_TRUE(Save(0, 10));
        MakeUnreadable();
        // The index was already in memory, and the failed read does not strike the slot from it.
        // That is why the last Load() succeeds without a restart.
        EXPECT_TRUE(index_.CheckCRC());
        EXPECT_EQ(Load(0), -1);
        // The failed load also gives up slot 0, which the save had made current.
        EXPECT_EQ(data_.saveSlot, -1);
        MakeReadable();
        EXPECT_EQ(Load(0), 10);
    });
}

}  // namespace
