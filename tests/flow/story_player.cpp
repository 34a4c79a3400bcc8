/*
 * Plays the game by watching its global state and drawn sprites, and answers with taps. The steps
 * that move the story on rest on ReadUntil, which calls Answer until a condition holds; Answer
 * picks one reaction to what is on the screen and lets a frame pass. Where to tap for an event or
 * an exit comes from a RoomPlan, made afresh from the current room's script at each lookup. A step
 * must therefore end in a settled state, mostly through ReadOn, before the next one looks up a
 * place.
 */
#include "tests/flow/story_player.h"

#include <map>

#include "src/core.h"
#include "tests/harness/message_box.h"
#include "tests/harness/screen_reading.h"
#include "tests/solutions/puzzle_play.h"
#include "tests/story/start_menu_play.h"

namespace {

// Listed among a room's exits like a neighbouring room, but it opens the keeper's overlay.
constexpr int kCabinet = 88;
constexpr int kLongestReading = 20'000;  // frames; the staff roll is most of that

constexpr Point2D kOffEveryButton = {384, 75};
constexpr Point2D kMoveButton = {650, 565};
constexpr Point2D kFirstChoice = {384, 225};  // whether of two or of three
constexpr Point2D kLastChoice = {384, 410};
constexpr Point2D kLeaveButton = {500, 400};
constexpr Point2D kFirstDrawer = {384, 140};

constexpr std::string_view kPicturesThatWait[] = {"/bg/title_full.png", "/bg/the_end2.png"};

// What the current room's script puts where.
struct RoomPlan : MasterObject {
    // Both maps are initialised before this body runs, although they are declared further down, so
    // the script's calls can already fill them.
    RoomPlan() { RunScript(Format("/script/rooms/room%i_param.gds", systemData->currentRoom), *this); }

    // If the script names an event twice, emplace keeps the first area.
    void AddEvent(Rect area, int /*object*/, int event) override { events.emplace(event, area.Center()); }
    void AddExit(int /*picture*/, Rect area, int destination, Point2D /*onMap*/) override {
        exits.emplace(destination, area.Center());
    }

    std::map<int, Point2D> events;
    std::map<int, Point2D> exits;
};

// Stops the test with a message that tells the room and the key, such as "Room 4 has no way to 7."
Point2D Find(const std::map<int, Point2D>& places, int key, const char* what) {
    if (!places.contains(key)) {
        StopTest(Format("Room %i has no %s %i.", systemData->currentRoom, what, key).c_str());
    }
    return places.at(key);
}

}  // namespace

bool StoryPlayer::Drawn(std::string_view sheet) const {
    return !game_.Sprites(Format("/ani/%s.png", sheet)).empty();
}

bool StoryPlayer::InRoom() const {
    return overlayLayer->Type() == kOverlayRoom && GameLayerIsFadedIn() && Drawn("option_icon") &&
           !Drawn("firsttouch") && !Drawn("room_tobj");
}

std::vector<int> StoryPlayer::EventsInRoom() const {
    std::vector<int> events;
    // The loop binds to a member of the temporary plan, which keeps the whole plan alive until the
    // loop ends. The map yields the events in ascending order.
    for (const auto& [event, place] : RoomPlan().events) events.push_back(event);
    return events;
}

void StoryPlayer::Screenshot(std::string_view name) {
    // Counts before it formats, so a first choice gives "story_001_choice" under the prefix
    // "story".
    game_.Screenshot(Format("%s_%03i_%s", prefix_.c_str(), ++shots_, name));
}

void StoryPlayer::Agree() {
    // The buttons share one sheet; the enumerator's value is the x that tells Yes from the rest.
    const auto isYes = [](Rect button) { return button.x == static_cast<int>(BoxButton::Yes); };
    game_.WaitUntil([&] { return std::ranges::any_of(game_.Sprites("/ani/common_buttons.png"), isYes); });
    game_.Tap(FindBoxButton(game_, BoxButton::Yes));
}

// One touch, if the screen wants one, and a frame.
void StoryPlayer::Answer() {
    const auto tapLast = [&](std::string_view texture) { game_.Tap(game_.Sprites(texture).back().Center()); };
    // During a fade nothing is tapped, and just the frame below passes.
    if (!GameLayerIsFadedIn()) {
    } else if (overlayLayer->Type() == kOverlayChoice) {
        Screenshot("choice");
        game_.Tap(picksLast ? kLastChoice : kFirstChoice);
        // Waits for the choice to go, or the next call would tap it again.
        game_.WaitUntil([] { return overlayLayer->Type() != kOverlayChoice; });
    } else if (Drawn("tamo_button")) {
        tapLast("/ani/tamo_button.png");
    } else if (game_.Shows("to save?") || game_.Shows("Save your finished")) {
        Screenshot("save_question");
        // Saving takes two agreements, one to the question and one after the slot is tapped.
        Agree();
        start_menu::WaitForScreen(game_, "filesave_bg");
        game_.Tap(start_menu::Slot(0));
        Agree();
        game_.WaitUntil([] { return overlayLayer->Type() != kOverlaySaveList; });
    } else if (Drawn("cursor_wait")) {
        if (std::exchange(pictured_, systemData->currentEvent) != pictured_) {
            Screenshot(Format("event_%i", pictured_));
        }
        game_.Tap(kOffEveryButton);
    } else if (Drawn("keeper_mes")) {
        Screenshot("keepers_note");
        game_.Tap(kOffEveryButton);
    } else if (Drawn("firsttouch") || std::ranges::count(kPicturesThatWait, game_.Background())) {
        game_.Tap(kOffEveryButton);
    } else if (Drawn("event_window_1") && !game_.Text().empty()) {
        game_.Tap(kOffEveryButton);  // hurries the typing
    }
    game_.Frames(1);
}

void StoryPlayer::ReadUntil(const std::function<bool()>& done) {
    game_.WaitUntil(
        [&] {
            // Looks before it answers, so that no tap falls into a state already reached, and
            // looks again because the answer may have brought it about. The condition can run
            // twice a round and should change nothing.
            if (!done()) Answer();
            return done();
        },
        kLongestReading);
}

void StoryPlayer::ReadOn() {
    constexpr int kDogsVisit = 300;  // frames, during which the room may take no touch
    ReadUntil([&] { return InRoom(); });
    game_.Frames(systemData->DogComplete() ? kDogsVisit : 3);
}

void StoryPlayer::Walk(std::initializer_list<Place> way) {
    for (const Place place : way) {
        const int room = static_cast<int>(place);
        // Looked up before the move, while currentRoom is still the room being left.
        const Point2D exit = Find(RoomPlan().exits, room, "way to");
        game_.Tap(kMoveButton);
        game_.Frames(3);
        game_.Tap(exit);
        // The new number alone is not enough: until the old picture fades, InRoom could take it
        // for the room just entered.
        game_.WaitUntil([&] { return systemData->currentRoom == room && !GameLayerIsFadedIn(); });
        ReadOn();
        Screenshot(Format("room_%i", room));
    }
}

void StoryPlayer::Touch(int event) {
    game_.Tap(Find(RoomPlan().events, event, "event"));
    game_.WaitUntil([] { return overlayLayer->Type() == kOverlayEvent; });
    // The overlay tells that an event began, but not which one.
    ASSERT_EQ(systemData->currentEvent, event);
}

void StoryPlayer::ReadToPuzzle() {
    const auto practising = [] { return systemData->currentQuestion == kPuzzleMatchTutorial; };
    ReadUntil([&] { return overlayLayer->Type() == kOverlayPuzzleIntro || practising(); });
    if (practising()) PassMatchTutorial(game_);
    PassIntroduction(game_);
    PassQuestion(game_);
}

void StoryPlayer::PlayPuzzle() {
    ReadToPuzzle();
    // Read after ReadToPuzzle, since until then the current question may be the tutorial's.
    const int id = systemData->currentQuestion;
    Screenshot(Format("puzzle_%i", id));
    SampleSolutions().at(id)(game_);
    game_.WaitUntil([&] { return game_.Background().starts_with("/bg/carot_get_bg"); });
    PassCorrectResult(game_);
    game_.WaitUntil([] { return overlayLayer->Type() == kOverlayEvent; });
}

void StoryPlayer::Solve(std::initializer_list<int> puzzles) {
    for (const int id : puzzles) {
        // A puzzle and the event that offers it share a number here.
        Touch(id);
        PlayPuzzle();
        ReadOn();
        EXPECT_TRUE(systemData->Puzzle(id).FollowUpDone()) << id;
    }
}

void StoryPlayer::LeaveForLater(int puzzle) {
    Touch(puzzle);
    ReadToPuzzle();
    TapCommand(game_, Command::Later);
    game_.Frames(3);
    game_.Tap(kLeaveButton);
    ReadOn();
}

void StoryPlayer::SolveFromCabinet() {
    // Unlike in Walk, the exit is tapped without the move button.
    game_.Tap(Find(RoomPlan().exits, kCabinet, "way to"));
    start_menu::WaitForScreen(game_, "keeper_bg");
    Screenshot("cabinet");
    game_.Tap(kFirstDrawer);
    Agree();
    PlayPuzzle();
    // The event after the puzzle leads back to the cabinet, which has to be left before ReadOn can
    // find the room.
    ReadUntil([] { return overlayLayer->Type() == kOverlayKeeper; });
    start_menu::WaitForScreen(game_, "keeper_bg");
    game_.Tap({620, GetUnderScreen(kMainScreen) - 40});
    ReadOn();
}
