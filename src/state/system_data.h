#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/geometry.h"
#include "src/state/bit_set.h"
#include "src/state/game_mode.h"
#include "src/state/puzzle_status.h"
#include "src/state/save_index.h"
#include "src/state/story_ids.h"
#include "src/state/weekly_list.h"

enum class EventMode : int32_t { Story, FollowUp };  // a follow-up comes after a puzzle
enum class Solver { Dovric, Tamo };

inline constexpr int kJigsawPieces = 20;
inline constexpr int kJigsawInTray = -1;
inline constexpr int kNewJigsawNotGiven = -1000;
inline constexpr uint8_t kJigsawRotNotGiven = 255;  // a new game's rotations, which read as no turn
inline constexpr int kMaxPlayTime = 359999;         // seconds: 99:59:59

using HotelItems = std::array<uint8_t, 32>;

// What a save slot holds. A loaded value may be anything that its type allows. The flags are bytes, as a save
// holds them, so that whatever value a slot gave them goes back into it.
struct SavedGame {
    // Where the player is.
    Mode GameMode = Mode::Reset;
    Mode nextGameMode = Mode::Reset;  // after a movie, a logo or a puzzle
    uint8_t currentRoom = 0;
    uint8_t moveMode = 0;
    int32_t currentEvent = 0;  // written through SetCurrentEvent
    EventMode eventMode = EventMode::Story;
    int32_t araSujiEvent = 0;  // the synopsis; -1 for none
    uint8_t playFollowUpEvent = 0;
    uint8_t dsicByte = 0;

    // The puzzle in play.
    int16_t currentQuestion = 0;  // written through SetCurrentQuestion; only its low byte is saved
    uint8_t questionCorrect = 0;
    uint8_t questionRetry = 0;
    uint8_t questionPassed = 0;  // left for later
    uint8_t retryCount = 0;
    uint8_t questionEndBG = 0;

    // Progress.
    int16_t storyFlag = 0;
    BitSet<1024> bitFlags;
    std::array<uint8_t, kEventCount> eventState{};
    std::array<PuzzleStatus, 256> questionState{};  // reached through Puzzle
    std::array<uint8_t, 64> tutorialSeen{};         // by puzzle kind
    BitSet<256> qFav;
    int64_t playTime = 0;  // seconds, up to tickBase

    // Possessions.
    int32_t carotTotal = 0;
    int16_t hintCoins = 0;
    BitSet<512> foundHintCoins;
    std::array<uint8_t, 8> itemSlots{};
    int32_t charmPoints = 0;
    BitSet<256> secretCoinCharms;
    BitSet<256> tagCharms;
    std::array<BitSet<64>, kPlayerSlots> foundK7IDPrivileges{};

    // The bag.
    uint8_t memoPages = 0;  // journal entries
    BitSet<64> memoNew;
    BitSet<16> infoModeNew;
    uint8_t newMemoMark = 0;
    uint8_t newDogMark = 0;
    uint8_t newHotelMark = 0;
    uint8_t newJigsawMark = 0;
    uint8_t newInfoMark = 0;
    std::array<uint8_t, 32448> memoCanvas{};  // two pixels to a byte
    uint8_t movieRotate = 0;

    // The side stories.
    std::array<uint8_t, 32> dogParts{};
    BitSet<32> dogPartsFitted;
    Name dogName;
    int32_t dogCount = 0;
    std::array<uint8_t, kJigsawPieces> jigsawPieces{};
    std::array<int8_t, kJigsawPieces> jigsawPiecePos{};
    std::array<uint8_t, kJigsawPieces> jigsawRot{};  // quarter turns
    std::array<int16_t, kJigsawPieces> newJigsawX{};
    std::array<int16_t, kJigsawPieces> newJigsawY{};
    std::array<int8_t, kJigsawPieces> newJigsawRot{};
    HotelItems hotelItemsDovric{};
    HotelItems hotelItemsTamo{};
    HotelItems hotelHintsDovric{};
    HotelItems hotelHintsTamo{};
};

// The whole state of the game in play. Every part of the game reads and writes it directly. A number outside
// its table changes nothing and reads as false.
class SystemDataObject : public SavedGame {
public:
    // A new game.
    void Init();
    void InitLanguage() {}

    // Events.

    // 0 for a number that is no event.
    void SetCurrentEvent(int event);
    bool EventViewed(int event) const;
    bool EventFinished(int event) const;
    void SetEventViewed(int event);
    void SetEventFinished(int event);
    // Makes it the event that runs next.
    void StartEvent(int event);

    // Puzzles. Ids run from 1 to kLastPuzzle; downloaded puzzles have negative ones.

    // 0 for an id above 255. Another id than before is not answered correctly yet.
    void SetCurrentQuestion(int id);
    PuzzleStatus& Puzzle(int id);
    PuzzleStatus Puzzle(int id) const;
    PuzzleStatus& CurrentPuzzle() { return Puzzle(currentQuestion); }
    int GetFoundNumber() const;
    int GetSolvedNumber() const;
    bool AllPuzzleClear() const;
    // The missed puzzles, which the keeper holds: how many, and each in turn (-1 when there are none).
    bool IsMissedPuzzle(int id) const;
    int GetUnsolvedNumber() const;
    int GetUnsolvedQuestion();
    bool QFav(int id) const { return qFav.Test(id); }
    void SetQFav(int id, bool on) { qFav.Set(id, on); }

    // Weekly puzzles.

    void LoadWifiData();
    bool IsWifiQuestion(int id) const;
    bool WifiHintEnable() const;
    bool InWeeklyPuzzle() const { return GameMode == Mode::WifiPuzzle; }

    // Flags, items and coins.

    bool BitFlag(int flag) const { return bitFlags.Test(flag); }
    // The flags of the info entries also raise and clear their "new" marks.
    void SetBitFlag(int flag, bool on = true);
    void AddItem(int item);
    void RemoveItem(int item);
    bool CheckItem(int item) const;
    bool FoundHintCoin(int coin) const { return foundHintCoins.Test(coin); }
    void SetFoundHintCoin(int coin) { foundHintCoins.Set(coin); }
    int GetCharmCount() const;
    void AddCharmPoints(int points);
    bool FoundK7IDPrivilege(int privilege, int group) const;
    void SetFoundK7IDPrivilege(int privilege, int group);
    void ResetFoundK7IDPrivilege(int group);

    // The journal and the info entries.

    // Unlocks the journal up to this entry.
    void SetMemoFlag(int page);
    bool MemoNew(int page) const { return memoNew.Test(page); }
    // Raises newMemoMark either way.
    void SetMemoNew(int page, bool on);
    bool InfoModeNew(int entry) const { return infoModeNew.Test(entry); }
    void SetInfoModeNew(int entry, bool on) { infoModeNew.Set(entry, on); }

    void SetName(std::string_view name) { playerName = name; }
    void SetDogName(std::string_view name) { dogName = name; }

    // The robot dog: the parts held, by place, and the parts fitted.

    void AddDogPart(int id);
    int GetDogPart(int place) const;
    bool FindDogPart(int id) const;
    void RemoveDogPart(int place);
    // Closes the gaps, with a sound; true when a part moved.
    bool SortDogParts();
    void SetDogPart(int part) { dogPartsFitted.Set(part); }
    bool GetSetDogPart(int part) const { return dogPartsFitted.Test(part); }
    bool DogComplete() const;

    // The two-screen jigsaw.

    void AddJigsawPiece(int piece);
    bool FindJigsawPiece(int piece) const;
    int GetJigsawPiecePos(int piece) const;
    void SetJigsawPiece(int piece, int position);
    float GetJigsawRot(int piece) const;
    void SetJigawRot(int piece, float degrees);
    bool FinishedJigsaw() const;

    // The full-screen jigsaw.

    struct JigsawPlace {
        Point2D at = {kNewJigsawNotGiven, kNewJigsawNotGiven};
        float degrees = 0;
    };
    void AddNewJigsawPiece(int piece);
    JigsawPlace GetNewJigsowPiece(int piece) const;
    void SetNewJigsowPiece(int piece, JigsawPlace place);

    // The hotel.

    int NumHotelItemsDovric() const;
    int NumHotelItemsTamo() const;
    bool FinishedHotelRoom() const;

    // Play time, in seconds: up to now when `running`, else as last brought up to date.

    int GetTime(bool running) const;
    void UpdateTime();

    // Saving. `update` first brings the play time up to date.

    // Answers whether the game was written. An automatic copy is skipped while the story forbids it. When
    // a write fails, the medium and the index are as they were and the player has been told.
    bool DoSave(int slot, bool update);
    // The automatic copy of the game in play, if it has a slot.
    bool DoAutoSave();
    // Answers whether a game was read: false for an empty slot, and with loadFailed for a damaged one and
    // for one that cannot be read just now (see systemDS.backupError).
    bool DoLoad(int slot);
    void SaveToFileBuffer(bool update);
    void LoadFromFileBuffer();

    // What no slot holds.

    SRAMIndexObject saveIndex;
    int saveSlot = -1;  // the player slot of the game in play
    Name playerName;
    int slotInfo = 0;  // the place that the next save lists
    bool loadedGameAtStart = false;
    bool loadFailed = false;
    uint32_t recordSize = 0;
    int64_t tickBase = 0;
    bool autoSaveAllowed = false;
    bool roomAutoSavePending = false;
    bool secretAutoSavePending = false;

    bool skipLogo = false;
    int introPart = 0;
    int movieNumber = 0;
    int choiceResult = -1;
    int challengeSelection = -1;
    int unsolvedCursor = -1;

    uint32_t roomFrameCount = 0;
    bool roomIntroPending = false;
    int roomEnterSound = -1;
    float moveModeAngle = 0;

    uint8_t questionKind = 0;
    Solver puzzleSolver = Solver::Tamo;
    bool firstPuzzleIntro = false;  // the opening's puzzle is in play
    bool forceTutorial = false;
    bool tutorialOff = false;
    bool questionTextResult = false;  // the answer's text is shown in place of the question
    uint8_t questionFailBG = 0;
    bool awardCarot = false;
    int questionCarot = 0;
    std::array<uint8_t, 1024> tileStateBuffer{};  // a tile puzzle's layout, kept over a retry
    bool tileStateSaved = false;

    WeeklyList weeklyList;
    int weeklyPuzzleNumber = 0;  // from 1

    bool accountLoggedIn = false;
    AccountText gdkey;

private:
    void ResetSavedGame();
    bool AutoSavesOpen() const;
    void DescribeGame(SaveHeader& index, int slot) const;

    PuzzleStatus noPuzzle_;  // takes the writes to ids that have no status
};

extern std::unique_ptr<SystemDataObject> systemData;
