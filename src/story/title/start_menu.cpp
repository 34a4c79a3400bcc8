/*
 * Each frame of the menu takes two steps: DrawAll processes the buttons and draws the pictures,
 * and ClickedChoice then turns the button states into a single choice. Whether there are saves and
 * whether the account is logged in is asked anew in each frame, so the buttons on offer can change
 * while the menu is up. The icons on the upper screen are plain pictures, each paired with an
 * invisible touch area. ShowBG also places the two logos at the lower edge, so it has to run
 * before they are drawn.
 */
#include "src/story/title/start_menu.h"

#include <algorithm>

#include "src/core.h"

namespace {

constexpr int kStartY = 120;
constexpr int kLoneStartY = 200;
constexpr int kContinueY = 200;
constexpr int kBonusY = 280;
constexpr Point2D kCarAt = {264, 329};

// Heights count from the lower edge.
constexpr Point2D kRepairAt = {528, -80};
constexpr Point2D kMiddlewareLogoAt = {84, -92};
constexpr Point2D kNoticeLogoAt = {0, -68};

// On the upper screen.
constexpr Point2D kOptionIconAt = {594, 48};
constexpr Point2D kAccountIconAt = {84, 48};
constexpr Point2D kPressedAccountIconAt = {84, 50};

// The nearer layer moves 5 pixels to the farther one's 2, which gives the drive its depth.
constexpr Point2D kFarScroll = {-2, 0};
constexpr Point2D kNearScroll = {-5, 0};

constexpr int kLastRankPicture = 19;

oButtonObject MenuButton(std::string_view sheet, int y) {
    oButtonObject button(ButtonSetup{.at = {0, y},
                                     .sheet = sheet,
                                     .animation = "gfx",
                                     .pressed = "gfx2",
                                     .alwaysDraw = true,
                                     .clickSound = kSoundStart});
    // Replaces the x of 0 given above, which only fills the place.
    button.CenterX(kCenterX);
    return button;
}

// Touches come in the main screen's coordinates, in which the upper screen lies above the top edge.
oButtonObject AreaOver(const AnimationShellOBJObject& icon) {
    const Point2D at = icon.Position();
    // A point at the sub screen's GetUnderScreen height lands on the main screen's GetTopScreen
    // height, and one 10 pixels higher lands 10 pixels above that.
    const int y = at.y - GetUnderScreen(kSubScreen) + GetTopScreen(kMainScreen);
    return oButtonObject(Rect{at.x, y, icon.CurrentWidth(), icon.CurrentHeight()}, kSoundClick);
}

int AccountRank() { return systemData->saveIndex.loginStatus; }
bool HasSaves() { return !systemData->saveIndex.NoSaves(); }

}  // namespace

// optionArea_ is measured from optionIcon_, so the icon must stay declared before the area in the
// class. accountArea_ gets its place only in SetUpAccountIcon, at the end.
StartMenu::StartMenu()
    : startButton_(MenuButton("startbutton.spr", kStartY)),
      continueButton_(MenuButton("continuebutton.spr", kContinueY)),
      bonusButton_(MenuButton("secretbutton.spr", kBonusY)),
      repairButton_(ButtonSetup{.at = FromLowerEdge(kRepairAt),
                                .sheet = "cache_clear.spr",
                                .animation = "cache_clear_0",
                                .pressed = "cache_clear_1",
                                .alwaysDraw = true,
                                .clickSound = kSoundClick}),
      car_("start_car.spr", kCarAt),
      subLogo_("sub_title_logo.sbj", {}, "logo"),
      optionIcon_("option_menu.sbj", kOptionIconAt, "icon_00"),
      optionArea_(AreaOver(optionIcon_)),
      accountIcon_("korvexid_icon.sbj") {
    subLogo_.CenterX();
    subLogo_.CenterY();
    SetUpAccountIcon();
}

void StartMenu::ShowBG() {
    bgManager.LoadBGXCache("start_select.bgx");
    bgManager.LoadBGXCacheAdd("start_select2.bgx", kBG2);
    bgManager.LoadSubBGXCache("select_title.bgx");
    bgManager.SetScrollMain(true, kBG2, kFarScroll);
    bgManager.SetScrollMain(true, kBG3, kNearScroll);

    middlewareLogo_.Position(FromLowerEdge(kMiddlewareLogoAt));
    noticeLogo_.Position(FromLowerEdge(kNoticeLogoAt));
    noticeLogo_.CenterX();
}

void StartMenu::SuspendBG() {
    // Stops the two scrolling layers, which would otherwise go on moving under the screen that
    // takes over.
    bgManager.SetScrollMain(false, kBG2);
    bgManager.SetScrollMain(false, kBG3);
}

void StartMenu::ResumeBG() {
    // The pictures and backgrounds are put back within one frame before the fade starts, so that
    // it reveals a complete menu.
    RunFrame([this] {
        DrawAll();
        bgManager.ClearMain2();
        bgManager.ClearMain3();
        ShowBG();
    });
    draw.FadeInOnly();
    sound.LoadOtherGroup(kSoundsOfTitle);
}

void StartMenu::SetUpAccountIcon() {
    // AreaOver measures the picture that is selected, so selecting and placing come first. The
    // size of "rank_01" serves for all ranks above 0.
    accountIcon_.Select(AccountRank() != 0 ? "rank_01" : "check");
    accountIcon_.Position(kAccountIconAt);
    accountArea_ = AreaOver(accountIcon_);
}

void StartMenu::DrawAll() {
    // With saves, Start moves up to 120 and leaves 200 to Continue; without them it takes 200
    // itself. The x from the constructor's centring is kept.
    startButton_.SetPosition({startButton_.Area().x, HasSaves() ? kStartY : kLoneStartY});
    startButton_.Process();
    if (HasSaves()) {
        continueButton_.Process();
        bonusButton_.Process();
    }
    repairButton_.Process();

    optionArea_.Process();
    // Asked after Process, so that the picture shows this frame's touch.
    optionIcon_.Select(optionArea_.Pressed() ? "icon_01" : "icon_00");
    optionIcon_.Play();
    if (systemData->accountLoggedIn) DrawAccountIcon();

    car_.Play();
    DrawSubLogo();
    middlewareLogo_.Play();
    noticeLogo_.Play();
}

void StartMenu::DrawAccountIcon() {
    accountArea_.Process();
    const bool pressed = accountArea_.Pressed();
    // Higher ranks share the last picture: rank 23 shows "rank_19".
    const int rank = std::min(AccountRank(), kLastRankPicture);

    // The shadow is drawn first and stays in place, while a pressed icon drops 2 pixels towards
    // it.
    accountIcon_.Select(Format("%s_shadow_%02d", rank != 0 ? "rank" : "check", pressed ? 1 : 0));
    accountIcon_.PlayAt(kAccountIconAt);
    accountIcon_.Select(rank != 0 ? Format("rank_%02d", rank) : Path("check"));
    accountIcon_.PlayAt(pressed ? kPressedAccountIconAt : kAccountIconAt);
}

// A button that has not been processed is never clicked.
StartMenu::Choice StartMenu::ClickedChoice() {
    // The order decides when several are clicked in the same frame: the first match wins.
    if (startButton_.Clicked()) return Choice::Start;
    if (optionArea_.Clicked()) return Choice::Options;
    if (accountArea_.Clicked()) return Choice::Account;
    if (repairButton_.Clicked()) return Choice::Repair;
    if (bonusButton_.Clicked()) return Choice::Bonus;
    return continueButton_.Clicked() ? Choice::Continue : Choice::None;
}
