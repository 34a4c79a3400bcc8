/*
 * Runs the hotel screen from its music and layers to the way back to the room. The scene is the
 * first member, so the screens are set up before the furniture runs its scripts and the icons are
 * made from the saved items. Each frame draws through DrawAll, and HandleInput decides whether to
 * go on; the screen ends by the back button or by the event for a finished room.
 */
#include "src/extras/hotel/hotel_room.h"

#include "src/core.h"
#include "src/extras/named_button.h"
#include "src/sound/sound_ids.h"

namespace {

constexpr int kDovricButtonX = 69;
constexpr int kBackButtonX = 329;
constexpr int kTamoButtonX = 444;
constexpr int kButtonRise = 40;
constexpr Rect kGaugeLabels[] = {{209, 476, 95, 30}, {524, 476, 95, 30}};

constexpr int kFramesBeforeEvent = 30;

oButtonObject HotelButton(int x, std::string_view name, int clickSound) {
    // Counts from the lower edge of the main screen's area, 40 pixels up.
    const Point2D at = {x, GetUnderScreen(kMainScreen) - kButtonRise};
    return NamedButton(
        ButtonNames::OffOn(name),
        {.at = at, .sheet = "hotel_button.spr", .clickSound = clickSound, .screen = kSubScreen});
}

}  // namespace

HotelRoomObject::Scene::Scene() {
    PlaySideStoryMusic(kSoundsOfHotel);
    SetPriorities(kMainScreen, {.bg0 = 0, .bg1 = 3, .bg2 = 1, .bg3 = 2});
    SetPriorities(kSubScreen, {.bg1 = 0, .bg3 = 3});
    Show({kOverlayHotel, "house_a0_0.bgx", "house_ico_bg.bgx"});
    GX_SetDispSelect(GXDispSelect::MainAbove);
}

// Closes first, so the picture fades out while the screens and layers are still arranged for the
// hotel; the settings of the constructor are changed after that.
void HotelRoomObject::Scene::Leave() {
    Close();
    ReturnToRoomMusic();
    SetPriorities(kMainScreen, {.bg0 = 1, .bg1 = 3, .bg2 = 0, .bg3 = 2});
    GX_SetDispSelect(GXDispSelect::MainBelow);
}

HotelRoomObject::HotelRoomObject()
    : guestButtons_{HotelButton(kDovricButtonX, "dovric", kSoundClick),
                    HotelButton(kTamoButtonX, "tamo", kSoundClick)},
      backButton_(HotelButton(kBackButtonX, "back", kSoundCancel)) {
    backButton_.backKey = true;
    systemData->newHotelMark = false;
}

void HotelRoomObject::Do() {
    furniture_.SetFirstComment();
    scene_.Run([this] { DrawAll(); }, [this] { return HandleInput(); });
    scene_.Leave();
}

void HotelRoomObject::DrawAll() {
    for (const Rect& box : kGaugeLabels) {
        // Centres the sprite in its box: one 75 wide in the box of 95 at 209 starts at 209 + 10 =
        // 219.
        gaugeSprite_.PlayAt({box.x + (box.w - gaugeSprite_.CurrentWidth()) / 2,
                             box.y + (box.h - gaugeSprite_.CurrentHeight()) / 2});
    }
    // Goes before the icons, so an exchange made by a drop in this frame shows in the rooms, and
    // reaches the game state, in the next.
    furniture_.Process();
    itemManager_.Process();
    for (oButtonObject& button : guestButtons_) button.Process();
    backButton_.Process();
}

bool HotelRoomObject::HandleInput() {
    if (backButton_.Clicked()) return true;
    for (const HotelSide side : kHotelSides) {
        if (guestButtons_[side].Clicked()) furniture_.SayHint(side);
    }

    // The event starts the first time the room is finished. Once it has been viewed, a finished
    // room stays open for play until the back button is used.
    if (!systemData->FinishedHotelRoom() || systemData->EventViewed(kEventHotelFinished)) return false;
    video.WaitVSync(kFramesBeforeEvent);
    systemData->StartEvent(kEventHotelFinished);
    return true;
}
