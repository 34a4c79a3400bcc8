/*
 * Keeps the rules for the state of the game in play: starting a new game, moving between events
 * and puzzles, counting progress, and tracking flags, items, journal pages and play time. Init
 * first resets the part that a slot holds, through ResetSavedGame, then fields that no slot holds,
 * and loads the weekly list last. Puzzle ids reach their statuses through StatusIndex, on which
 * the found, solved and missed counts all rest. The setters for info flags and journal pages
 * compare with the old value before they store the new one, because their "new" marks depend on
 * the change.
 */
#include "src/state/system_data.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/os.h"
#include "platform/saturate.h"
#include "src/common.h"
#include "src/state/play_clock.h"
#include "src/state/puzzle_numbers.h"
#include "src/system.h"

std::unique_ptr<SystemDataObject> systemData;

namespace {

constexpr int kFirstEvent = 1;
constexpr int kStartingHintCoins = 10;

constexpr uint8_t kViewedBit = 0x01;
constexpr uint8_t kFinishedBit = 0x02;

constexpr int kMaxPuzzleId = 255;
constexpr int kLastCountedPuzzle = 199;  // the statuses behind it are those of the downloaded puzzles
// The flag of a missed puzzle is 800 plus its id, so id 223 takes bit 1023, the last one that
// bitFlags has.
constexpr int kLastMissablePuzzle = 223;

constexpr int kInfoFlags = 20;
constexpr int kCharms = 256;
constexpr int kMaxMemoPages = std::numeric_limits<uint8_t>::max();
constexpr int kMemoNewMarks = 64;  // later pages unlock without a mark of their own

// Where in questionState a puzzle's status lies.
std::optional<int> StatusIndex(int id) {
    if (InRange(id, 1, kLastPuzzle)) return id;
    // Downloaded puzzles count down from -1 while their places count up from 200: -1 lies at 200
    // and -56 at 255, the end of the table. Ids 200 to 254 reach those same places through the
    // line above.
    if (InRange(id, kLastCountedPuzzle - kMaxPuzzleId, 0)) return kLastCountedPuzzle - id;
    return std::nullopt;
}

// How many of the numbers from `first` to `last` pass the test.
template <typename Test>
int CountNumbers(int first, int last, Test test) {
    int count = 0;
    for (int number = first; number <= last; ++number) count += test(number) ? 1 : 0;
    return count;
}

}  // namespace

void SystemDataObject::Init() {
    ResetSavedGame();
    playerName = OS_GetLanguage() == kJapanese ? "名前なし" : "NoName";
    saveSlot = -1;
    loadedGameAtStart = false;
    // With playTime at 0 and the base at this moment, GetTime(true) starts from 0.
    tickBase = SecondsRun();
    autoSaveAllowed = true;
    roomAutoSavePending = false;

    introPart = 0;
    movieNumber = 0;
    choiceResult = -1;
    challengeSelection = -1;
    unsolvedCursor = -1;
    roomIntroPending = true;
    roomEnterSound = -1;

    puzzleSolver = Solver::Tamo;
    firstPuzzleIntro = false;
    forceTutorial = false;
    questionTextResult = false;
    questionFailBG = 0;
    tileStateSaved = false;

    LoadWifiData();
}

void SystemDataObject::ResetSavedGame() {
    // Assigns only the base part, so what no slot holds stays as it is. Every field not named
    // falls back to its default; playFollowUpEvent is read into the temporary before the
    // assignment and so survives.
    static_cast<SavedGame&>(*this) = {.playFollowUpEvent = playFollowUpEvent};
    nextGameMode = Mode::Event;
    currentRoom = kFirstRoom;
    currentEvent = kFirstEvent;
    currentQuestion = kPuzzleFirstMatch;
    araSujiEvent = -1;
    hintCoins = kStartingHintCoins;
    dogName = OS_GetLanguage() == kJapanese ? "サイボ" : "Dog";
    jigsawPiecePos.fill(kJigsawInTray);
    jigsawRot.fill(kJigsawRotNotGiven);
    newJigsawX.fill(kNewJigsawNotGiven);
    newJigsawY.fill(kNewJigsawNotGiven);
    // These two go through the setters to raise the "new" marks of the first journal page and info
    // entry. They must follow the assignment above, which would wipe the marks again.
    SetMemoFlag(1);
    SetBitFlag(kFlagInfoEntries);
}

// Events.

void SystemDataObject::SetCurrentEvent(int event) { currentEvent = IsIndex(event, eventState) ? event : 0; }

bool SystemDataObject::EventViewed(int event) const {
    return IsIndex(event, eventState) && (eventState[event] & kViewedBit);
}

bool SystemDataObject::EventFinished(int event) const {
    return IsIndex(event, eventState) && (eventState[event] & kFinishedBit);
}

void SystemDataObject::SetEventViewed(int event) {
    if (IsIndex(event, eventState)) eventState[event] |= kViewedBit;
}

void SystemDataObject::SetEventFinished(int event) {
    if (IsIndex(event, eventState)) eventState[event] |= kFinishedBit;
}

void SystemDataObject::StartEvent(int event) {
    SetCurrentEvent(event);
    GameMode = Mode::Event;
}

// Puzzles.

void SystemDataObject::SetCurrentQuestion(int id) {
    if (!InRange(id, std::numeric_limits<int16_t>::min(), kMaxPuzzleId)) id = 0;
    // Compared before the id is stored: choosing the same puzzle again keeps its answer.
    if (id != currentQuestion) questionCorrect = false;
    currentQuestion = static_cast<int16_t>(id);
}

PuzzleStatus& SystemDataObject::Puzzle(int id) {
    if (const auto index = StatusIndex(id)) return questionState[*index];
    // Cleared on each such call, so that a write made through an earlier reference is not read
    // back as some other puzzle's status.
    noPuzzle_ = {};
    return noPuzzle_;
}

PuzzleStatus SystemDataObject::Puzzle(int id) const {
    const auto index = StatusIndex(id);
    return index ? questionState[*index] : PuzzleStatus{};
}

// Ids on the weekly list are left out even when they lie in the counted range.
int SystemDataObject::GetFoundNumber() const {
    return CountNumbers(1, kLastCountedPuzzle,
                        [&](int id) { return Puzzle(id).Found() && !IsWifiQuestion(id); });
}

int SystemDataObject::GetSolvedNumber() const {
    return CountNumbers(1, kLastCountedPuzzle,
                        [&](int id) { return Puzzle(id).Solved() && !IsWifiQuestion(id); });
}

bool SystemDataObject::AllPuzzleClear() const {
    // Runs over puzzle numbers, not ids; PuzzleOrder gives the id that belongs to each number.
    const auto solved = [&](int number) { return Puzzle(PuzzleOrder(number)).Solved(); };
    return CountNumbers(1, kMainPuzzles, solved) == kMainPuzzles;
}

bool SystemDataObject::IsMissedPuzzle(int id) const {
    // Solving a puzzle takes it from the keeper without its flag being cleared.
    return InRange(id, 1, kLastMissablePuzzle) && BitFlag(kFlagMissedPuzzles + id) && !Puzzle(id).Solved();
}

int SystemDataObject::GetUnsolvedNumber() const {
    return CountNumbers(1, kLastMissablePuzzle, [&](int id) { return IsMissedPuzzle(id); });
}

int SystemDataObject::GetUnsolvedQuestion() {
    // Without a missed puzzle the loop below would never end.
    if (GetUnsolvedNumber() == 0) return -1;
    do {
        // The cursor goes on from the last answer and wraps after 223. With puzzles 5 and 40
        // missed and the cursor at -1, the calls give 5, 40 and 5 again.
        unsolvedCursor = InRange(unsolvedCursor, 1, kLastMissablePuzzle) ? unsolvedCursor + 1 : 1;
    } while (!IsMissedPuzzle(unsolvedCursor));
    return unsolvedCursor;
}

// Weekly puzzles.

void SystemDataObject::LoadWifiData() {
    const auto file = systemDS.LoadFileToMem("/weekly/wifi_order.dat", FileBuffer);
    // A file that cannot be loaded is parsed as an empty span, so the list is replaced either way.
    weeklyList = WeeklyList::Parse(file.value_or(std::span<uint8_t>()));
}

bool SystemDataObject::IsWifiQuestion(int id) const {
    return std::ranges::count(weeklyList.entries, id, &WeeklyList::Entry::puzzle) > 0;
}

bool SystemDataObject::WifiHintEnable() const { return weeklyList.hintLimit >= weeklyPuzzleNumber; }

// Flags, items and coins.

void SystemDataObject::SetBitFlag(int flag, bool on) {
    // Must be tested before the flag is stored below; setting a flag that is already on raises no
    // mark again.
    if (InRange(flag, kFlagInfoEntries, kFlagInfoEntries + kInfoFlags - 1) && !BitFlag(flag)) {
        newInfoMark = true;
        SetInfoModeNew(flag - kFlagInfoEntries, true);
    }
    // The second text takes the entry's mark away: flag 323 clears the mark of entry 3. There is
    // no upper limit here, so flag 500 asks for entry 180, and this relies on BitSet ignoring
    // numbers beyond its 16 marks.
    if (flag >= kFlagInfoSolved) SetInfoModeNew(flag - kFlagInfoSolved, false);
    bitFlags.Set(flag, on);
}

void SystemDataObject::AddItem(int item) {
    // A 0 marks an empty slot. When all eight are taken, the item is dropped without notice.
    const auto empty = std::ranges::find(itemSlots, 0);
    if (empty != itemSlots.end()) *empty = static_cast<uint8_t>(item);
}

void SystemDataObject::RemoveItem(int item) {
    const auto freed = [&](int held) { return held == item || held == 0; };
    // Removes every copy of the item and closes the gaps, keeping the order: taking 5 from 5, 0,
    // 7, 5 leaves 7, 0, 0, 0.
    std::fill(std::remove_if(itemSlots.begin(), itemSlots.end(), freed), itemSlots.end(), 0);
}

bool SystemDataObject::CheckItem(int item) const {
    return std::ranges::count(itemSlots, static_cast<uint8_t>(item)) > 0;
}

int SystemDataObject::GetCharmCount() const {
    // A charm that is in both sets counts once.
    return CountNumbers(0, kCharms - 1,
                        [&](int charm) { return secretCoinCharms.Test(charm) || tagCharms.Test(charm); });
}

void SystemDataObject::AddCharmPoints(int points) {
    // Adds in 64 bits, so the sum cannot overflow before it is narrowed.
    charmPoints = SaturatedInt(int64_t{charmPoints} + points);
}

bool SystemDataObject::FoundK7IDPrivilege(int privilege, int group) const {
    return IsIndex(group, foundK7IDPrivileges) && foundK7IDPrivileges[group].Test(privilege);
}

void SystemDataObject::SetFoundK7IDPrivilege(int privilege, int group) {
    if (IsIndex(group, foundK7IDPrivileges)) foundK7IDPrivileges[group].Set(privilege);
}

void SystemDataObject::ResetFoundK7IDPrivilege(int group) {
    if (IsIndex(group, foundK7IDPrivileges)) foundK7IDPrivileges[group] = {};
}

// The journal.

void SystemDataObject::SetMemoFlag(int page) {
    // Pages are only ever added; an earlier page neither locks later ones nor raises a mark.
    if (page <= memoPages) return;
    // Marks each page that is skipped over too: going from 3 to 6 marks 4, 5 and 6. The loop needs
    // the old memoPages, which is therefore stored last.
    for (int unlocked = memoPages + 1; unlocked <= page && unlocked < kMemoNewMarks; ++unlocked) {
        memoNew.Set(unlocked);
    }
    newMemoMark = 1;
    memoPages = static_cast<uint8_t>(std::min(page, kMaxMemoPages));
}

void SystemDataObject::SetMemoNew(int page, bool on) {
    if (!InRange(page, 0, kMemoNewMarks - 1)) return;
    memoNew.Set(page, on);
    newMemoMark = 1;
}

// Play time.

int SystemDataObject::GetTime(bool running) const {
    const int64_t seconds = playTime + (running ? SecondsRun() - tickBase : 0);
    return static_cast<int>(std::clamp<int64_t>(seconds, 0, kMaxPlayTime));
}

void SystemDataObject::UpdateTime() {
    // The time since tickBase is added before the base moves; the other way round it would be
    // lost. Afterwards both forms of GetTime agree until the next second passes.
    playTime = GetTime(true);
    tickBase = SecondsRun();
}
