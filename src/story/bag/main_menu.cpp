/*
 * Runs the bag menu, from which the player reaches the journal, the save list, the memo pad, the
 * options and the other game modes. The constructor prepares pictures, planes and sounds, and Do
 * then draws frames until HandleInput answers true. A button that leads elsewhere writes GameMode
 * before the bag closes, while the journal and the save list run inside the bag and put its
 * screens back when they are done. The destructor sets the planes and the follow-up state for
 * whatever comes next.
 */
#include "src/story/bag/main_menu.h"

#include <memory>
#include <utility>

#include "src/core.h"
#include "src/extras/options/options.h"
#include "src/puzzle/memo/memo.h"
#include "src/story/bag/journal.h"
#include "src/story/title_question.h"
#include "src/widgets/save_slot_choice.h"

namespace {

constexpr Point2D kJournalAt = {89, 86};
constexpr Point2D kSaveAt = {529, 76};
constexpr Point2D kIndexAt = {389, 114};
constexpr Point2D kChartAt = {246, 76};
constexpr Point2D kHotelAt = {314, 259};
constexpr Point2D kPictureAt = {479, 269};
constexpr Point2D kPartsAt = {161, 254};
constexpr Point2D kCloseAt = {489, 446};
constexpr Point2D kShortCloseAt = {526, 446};  // Japanese and Korean
constexpr Point2D kCharmAt = {297, 446};
constexpr Point2D kMemoAt = {64, 446};
// From the main screen's top edge.
constexpr Point2D kOptionAt = {648, 5};
constexpr Point2D kReturnAt = {64, 5};

constexpr Point2D kNewInfoMarkAt = {274, 146};
// Each pair names a flag of the saved game by member pointer, so DrawAll can read the current
// value in every frame. A further mark needs just another row here.
constexpr std::pair<uint8_t SavedGame::*, Point2D> kNewMarks[] = {
    {&SavedGame::newDogMark, {194, 324}},
    {&SavedGame::newMemoMark, {124, 181}},
    {&SavedGame::newHotelMark, {354, 341}},
    {&SavedGame::newJigsawMark, {516, 321}},
};

constexpr PlanePriorities kBagPriorities = {.bg0 = 1, .bg1 = 2, .bg2 = 0, .bg3 = 3};
constexpr int kSoundCloseBag = 22;

oButtonObject BagButton(Point2D at, std::string_view sheet, std::string_view animation = "gfx",
                        std::string_view pressed = "pressed") {
    return oButtonObject({.at = at,
                          .sheet = sheet,
                          .animation = animation,
                          .pressed = pressed,
                          .alwaysDraw = true,
                          .clickSound = kSoundClick});
}

oButtonObject Icon(Point2D at, std::string_view name) {
    return BagButton(at, "menu_icon.spr", Format("menu_icon_%s_0", name), Format("menu_icon_%s_1", name));
}

// It is in the bag once its flag is set, and looks different when its story is finished.
oButtonObject SideStoryButton(Point2D at, std::string_view name, int flag, bool finished) {
    // The name goes into the sheet's file name: "room" gives mm_btn_room.spr, or
    // mm_btn_room_fix.spr once finished. Look and visibility are settled when the bag is built and
    // stay so until it is built again.
    oButtonObject button = BagButton(at, Format(finished ? "mm_btn_%s_fix.spr" : "mm_btn_%s.spr", name));
    button.visible = systemData->BitFlag(flag);
    return button;
}

oButtonObject CloseBagButton() {
    const bool shortLabel = IsJapanese() || OS_GetLanguage() == kKorean;
    oButtonObject button = BagButton(shortLabel ? kShortCloseAt : kCloseAt, "mm_btn_tojiru.spr");
    button.clickSound = kSoundCloseBag;
    button.backKey = true;
    return button;
}

// Answers whether the button was clicked.
bool LeadsTo(oButtonObject& button, Mode mode) {
    // The mode is written on a click alone, so a button that was not clicked leaves GameMode as it
    // was.
    if (!button.Clicked()) return false;
    systemData->GameMode = mode;
    return true;
}

}  // namespace

MainMenuObject::MainMenuObject()
    : journalButton_(BagButton(kJournalAt, "mm_btn_memo.spr")),
      saveButton_(BagButton(kSaveAt, "mm_btn_save.spr")),
      indexButton_(BagButton(kIndexAt, "mm_btn_jiten.spr")),
      chartButton_(BagButton(kChartAt, "mm_btn_chart.spr")),
      hotelButton_(
          SideStoryButton(kHotelAt, "room", kFlagHotelAvailable,
                          systemData->FinishedHotelRoom() && systemData->EventViewed(kEventHotelFinished))),
      pictureButton_(
          SideStoryButton(kPictureAt, "picture", kFlagJigsawAvailable, systemData->FinishedJigsaw())),
      partsButton_(SideStoryButton(kPartsAt, "parts", kFlagDogAvailable, systemData->DogComplete())),
      closeButton_(CloseBagButton()),
      charmIcon_(Icon(kCharmAt, "charm")),
      memoIcon_(Icon(kMemoAt, "memo")),
      optionIcon_(Icon(FromTopEdge(kOptionAt), "option")),
      returnIcon_(Icon(FromTopEdge(kReturnAt), "return")),
      centerLine_("bag_center_line.spr", FromTopEdge({}), "top") {
    // Do draws the first frame and fades in, so everything loaded here is in place before the
    // screen is seen.
    ShowBackground();
    bgManager.LoadSubBGXCache("menutop2.bgx");
    SetPriorities(kMainScreen, kBagPriorities);
    sound.LoadOtherGroup(kSoundsOfMenus);
}

MainMenuObject::~MainMenuObject() {
    systemData->nextGameMode = Mode::JitenQuestion;
    systemData->roomEnterSound = kNoSound;
    SetPriorities(kMainScreen, {.bg0 = 2, .bg1 = 0, .bg2 = 1, .bg3 = 3});
    video.ClearAll();
}

void MainMenuObject::Do() {
    // DrawAll shows a mark for newMemoMark, so the flag is brought up to date before the first
    // frame.
    RefreshNewMemoMark();
    RunFrame([this] { DrawAll(); });
    draw.FadeInOnly();
    RunFramesUntil([this] { return HandleInput(); }, [this] { DrawAll(); });

    // Going back to the room saves automatically, unless a save by hand has succeeded during this
    // visit. Leaving for another mode does not save here.
    if (!savedByHand_ && systemData->GameMode == Mode::Room) systemData->DoAutoSave();
    draw.FadeOutOnly();
    systemData->playFollowUpEvent = false;
}

void MainMenuObject::ShowBackground() {
    overlayLayer->SetType(kOverlayBag);
    bgManager.LoadBGXCache("new_bag.bgx");
}

void MainMenuObject::DrawAll() {
    // The order of the calls is the order of drawing. The marks in kNewMarks follow the buttons
    // they belong to, while the information mark comes before the second group of buttons.
    centerLine_.Play();
    saveButton_.Process();
    chartButton_.Process();
    if (systemData->newInfoMark) newMark_.PlayAt(kNewInfoMarkAt);
    for (oButtonObject* button : {&closeButton_, &journalButton_, &indexButton_, &returnIcon_, &optionIcon_,
                                  &memoIcon_, &charmIcon_, &hotelButton_, &pictureButton_, &partsButton_}) {
        button->Process();
    }
    for (const auto& [isNew, at] : kNewMarks) {
        // The member pointer is applied to the game state itself, so a mark goes away in the frame
        // after its flag is cleared.
        if ((*systemData).*isNew) newMark_.PlayAt(at);
    }
    status_.Draw();
    bgManager.ClearMain2();
}

bool MainMenuObject::HandleInput() {
    // Buttons are asked in a fixed order, and the first that closes the bag ends the check. The
    // memo pad and the options run to their end within their statement, after which the remaining
    // buttons are still asked.
    if (LeadsTo(closeButton_, Mode::Room)) return true;
    if (returnIcon_.Clicked()) {
        // The journal and the save list leave the planes in other orders than the constructor did,
        // so the bag's own order is set again before the question appears.
        SetPriorities(kMainScreen, kBagPriorities);
        font.ClearFontScreenMain();
        // If the player declines, the bag stays open and the checks below go on in the same frame.
        if (AskToReturnToTitle()) return true;
    }
    if (memoIcon_.Clicked()) std::make_unique<oMemoObject>(oMemoObject::Kind::Persistent)->Process();
    if (LeadsTo(charmIcon_, Mode::CharmBoxMode)) return true;
    if (optionIcon_.Clicked()) std::make_unique<oOptionObject>(oOptionObject::Form::Half)->Process();
    if (ChoseAnotherScreen()) return true;

    if (journalButton_.Clicked()) {
        DoJournal();
    } else if (saveButton_.Clicked()) {
        DoSave();
    }
    return false;
}

bool MainMenuObject::ChoseAnotherScreen() {
    // The chain stops at the first clicked button, so at most one mode is written.
    return LeadsTo(hotelButton_, Mode::HotelRoom) || LeadsTo(chartButton_, Mode::InfoMode) ||
           LeadsTo(pictureButton_, Mode::JigsawNew) || LeadsTo(partsButton_, Mode::RobotDog) ||
           LeadsTo(indexButton_, Mode::Jiten);
}

void MainMenuObject::DoJournal() {
    draw.FadeOutOnly();
    // The journal is a temporary and is gone before the fade and the reloading below begin. It
    // replaced the backgrounds of both screens, the text and the sound group, so all of these are
    // set up again.
    StoryJournal().Do();
    draw.FadeOutOnly();

    font.ClearFontScreen();
    ShowBackground();
    bgManager.LoadSubBGXCache("menutop2.bgx");
    // One frame is drawn with the bag's pictures while the screens are still dark.
    RunFrame([this] { DrawAll(); });
    draw.FadeInOnly();
    sound.LoadOtherGroup(kSoundsOfMenus);
    SetPriorities(kMainScreen, {.bg0 = 1, .bg1 = 3, .bg2 = 0, .bg3 = 2});
    RunFrame([this] { DrawAll(); });
    draw.FadeInOnlyMain();
}

void MainMenuObject::DoSave() {
    // Just the main screen fades for the save list. The upper one stays visible, so the list has
    // to keep drawing the bag's status there.
    SaveSlotChoice choice({.drawMore = [this] { status_.Draw(); }, .redrawWhileSaving = false});
    draw.FadeOutOnlyMain();
    sound.LoadOtherGroup(kSoundsOfSaveList);
    font.colorIndex = kTextBlack;
    // Blending stays on for the whole save list and is turned off at the end of this method.
    // Saving and cancelling both have to reach that call.
    video.SetSaveAlphaBlend();
    video.SetSavePriority();
    choice.Prepare();
    overlayLayer->SetType(kOverlaySaveList);
    bgManager.LoadBGXCache("filesave_bg.bgx");
    RunFrame([&] { choice.Draw(); });
    draw.FadeInOnlyMain();

    // Without a chosen slot nothing is written, and the bag is restored in the same way.
    if (const auto slot = choice.Choose()) {
        choice.ShowSaving([&] {
            // The saved game is one that stands in its room.
            const ScopedValue mode(systemData->GameMode, Mode::Room);
            // The save has to happen while mode is in scope, or the file would hold the bag's
            // mode. After a failed save the flag is not set, so returning to the room can still
            // save automatically.
            if (systemData->DoSave(*slot, true)) savedByHand_ = true;
        });
    }

    draw.FadeOutOnlyMain();
    // The planes are reordered while the main screen is dark, before the bag's background returns.
    SetPriorities(kMainScreen, {.bg0 = 2, .bg1 = 3, .bg2 = 1, .bg3 = 3});
    font.ClearFontScreenMain();
    ShowBackground();
    RunFrame([this] { DrawAll(); });
    sound.AutoPlayBGM();
    sound.FadeInStream();
    draw.FadeInOnlyMain();
    sound.LoadOtherGroup(kSoundsOfMenus);
    video.DisableAlphaBlend();
}
