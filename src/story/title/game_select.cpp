/*
 * Runs the title, then the start menu, and leaves the mode that comes next in systemData. Do fixes
 * the order: the title waits for a tap and for the terms, the account is greeted, and the menu
 * loops until a command answers a mode. A command that answers none returns the player to the
 * menu. Commands that put up full screens of their own suspend the menu's background and resume it
 * when they come back.
 */
#include "src/story/title/game_select.h"

#include "platform/bridges/ui.h"
#include "platform/settings.h"
#include "src/core.h"
#include "src/extras/account/account.h"
#include "src/extras/account/cloud_save.h"
#include "src/extras/account/connecting_notice.h"
#include "src/extras/account/terms.h"
#include "src/extras/download/data_repair.h"
#include "src/extras/options/language.h"
#include "src/extras/options/options.h"
#include "src/story/title/rank_news.h"

namespace {

constexpr int kSoundsAfterTitle = 2;

// The terms are shown only if they have not been accepted before and the language is not Chinese.
// The sound is heard in each case.
bool TermsAgreed() {
    sound.PlaySound(kSoundDecide);
    return systemData->saveIndex.termsAccepted || IsChinese() || oTermsObject().Process();
}

Mode FadeOutTo(Mode mode) {
    draw.FadeOutOnly();
    return mode;
}

std::optional<Mode> ChangeLanguage() {
    // Without a change the menu goes on. After one, the font, the sound file and the wifi data are
    // loaded again in the dark, and Mode::Title starts this screen anew.
    if (!oLanguageObject().DoSelect(false)) return std::nullopt;
    draw.FadeOutOnly();
    G2D_LoadFont();
    SND_LoadFile();
    systemData->LoadWifiData();
    return Mode::Title;
}

// A game resumes whatever mode it was saved in, even one that stands for another of the menu's commands.
Mode ModeOfLoadedGame() {
    // A game saved at Title, for instance, resumes as Event, unless loadedGameAtStart is set; one
    // saved in Room resumes as Room.
    const Mode saved = systemData->GameMode;
    const bool misleading = saved == Mode::Reset || saved == Mode::Title || saved == Mode::SecretMenu;
    return misleading && !systemData->loadedGameAtStart ? Mode::Event : saved;
}

}  // namespace

// Members are built in the order of their declaration, so this runs before the menu, the logo and
// the dialogs load their pictures, which ClearScene would otherwise take away.
GameSelectObject::FreshScene::FreshScene() {
    video.SetViewSize();
    video.ClearScene();
    systemDS.PreFrameProcess();
    video.SetGameSelectMode();
}

GameSelectObject::GameSelectObject() {
    sound.LoadOtherGroup(kSoundsOfTitle);
    font.colorIndex = kTextBlack;
    video.SetiPhoneXViewSize();
    overlayLayer->SetType(kOverlayNone);
    bgManager.LoadBGXCache("title_full.bgx");
}

void GameSelectObject::Do() {
    RunTitle();
    OpenMenu();
    GreetAccount();
    systemData->GameMode = RunMenu();
    Close();
}

void GameSelectObject::RunTitle() {
    G2S_SetBlendAlpha(kMaskSprites, kMaskBG3, 15, 0);
    RunFrame();
    sound.PlaySeq(kMusicTitle);
    draw.FadeInOnly();

    do {
        RunFrame([this] { logoDrop_.Play(); });
        // The order of the tests matters: the logo is asked only after a tap, and the terms come
        // up only once the logo accepts it. A player who declines them stays on the title.
        QuitOnBackKey();
    } while (!(Tapped() && logoDrop_.Accept() && TermsAgreed()));
    draw.FadeOutOnly();
}

void GameSelectObject::OpenMenu() {
    video.SetViewSize();
    overlayLayer->SetType(kOverlayTitle);
    menu_.ShowBG();
    RunFrame([this] { menu_.DrawAll(); });
    draw.FadeInOnly();
}

void GameSelectObject::GreetAccount() {
    oK7IDObject::DoLogin(true);

    // The flag is saved at the end of this block whether or not there is an account, so later
    // starts skip it. Saved games are synced only if the player is logged in and DoInit succeeds.
    if (!systemData->saveIndex.termsAccepted) {
        if (systemData->accountLoggedIn) {
            oK7IDObject account;
            account.DoHelp();
            if (account.DoInit()) DoSyncSaveData();
        }
        systemData->saveIndex.termsAccepted = true;
        systemData->saveIndex.Save();
    }
    AnnounceNewRank();
}

Mode GameSelectObject::RunMenu() {
    for (;;) {
        RunFrame([this] { menu_.DrawAll(); });
        QuitOnBackKey();
        if (const std::optional<Mode> next = CarryOut(menu_.ClickedChoice())) return *next;
    }
}

void GameSelectObject::Close() {
    sound.LoadOtherGroup(kSoundsAfterTitle);
    menu_.SuspendBG();
    video.ClearScene();
}

// Asked in each frame of both the title and the menu. After a no, their loop just goes on.
void GameSelectObject::QuitOnBackKey() {
    if (!input.PressB()) return;
    sound.PlaySound(kSoundClick);
    if (smallBox_.DoYesNoDialog("/stext/sys_209.txt")) UI_ExitApp();
}

std::optional<Mode> GameSelectObject::CarryOut(StartMenu::Choice choice) {
    switch (choice) {
        case StartMenu::Choice::Start: return FadeOutTo(Mode::Reset);
        case StartMenu::Choice::Options: return DoOptions();
        case StartMenu::Choice::Account: return DoAccount();
        case StartMenu::Choice::Repair:
            // Starts the screen over if the repair answers true; otherwise the menu stays.
            if (oDataRepair().DoMenu()) return FadeOutTo(Mode::Title);
            break;
        case StartMenu::Choice::Bonus: return DoSecretLoad();
        case StartMenu::Choice::Continue: return DoLoad();
        case StartMenu::Choice::None: break;
    }
    return std::nullopt;
}

std::optional<Mode> GameSelectObject::DoOptions() {
    using Command = oOptionObject::Command;
    const std::optional<Command> command = oOptionObject(oOptionObject::Form::Full).Process();
    // A new language can end the menu. Download and any other command go to the cloud save, which
    // sends the game up unless it is Download, and then the menu goes on.
    if (command == Command::Language) return ChangeLanguage();
    if (command) DoCloudSave(command == Command::Download);
    return std::nullopt;
}

std::optional<Mode> GameSelectObject::DoAccount() {
    // With a login status other than 0, the account page opens in the browser and the menu stays.
    // Otherwise the player may log in here, and success syncs the saved games and starts the title
    // over.
    if (systemData->saveIndex.loginStatus != 0) {
        UI_OpenBrowser(settings::kAccountPageUrl);
        return std::nullopt;
    }
    oK7IDObject account;
    account.DoHelp();
    if (!account.DoMenu()) return std::nullopt;
    DoSyncSaveData();
    return FadeOutTo(Mode::Title);
}

std::optional<Mode> GameSelectObject::DoSecretLoad() {
    if (!LoadGame(LoadList::Purpose::Bonus)) return std::nullopt;
    sound.StopSeq();
    return FadeOutTo(Mode::SecretMenu);
}

std::optional<Mode> GameSelectObject::DoLoad() {
    if (!LoadGame(LoadList::Purpose::Continue)) return std::nullopt;
    sound.LoadRoomGroup();
    // Needs no fade, as the list has left both screens dark after a load.
    return ModeOfLoadedGame();
}

bool GameSelectObject::LoadGame(LoadList::Purpose purpose) {
    menu_.SuspendBG();
    const bool loaded = LoadList(purpose, [this] { menu_.DrawSubLogo(); }).Do();
    // Only a return to the menu needs its background again; after a load the menu ends.
    if (!loaded) menu_.ResumeBG();
    return loaded;
}

void GameSelectObject::DoCloudSave(bool download) {
    // The login is tried only when there is no key yet. If it fails too, the player is told, and
    // nothing is transferred.
    if (systemData->gdkey.empty() && !oK7IDObject::DoLogin(true)) {
        mediumBox_.DoDialog(kServiceFailedText);
        return;
    }
    menu_.SuspendBG();
    oSaveDataUploadObject(download, /*fromStart=*/false).Process();
    menu_.ResumeBG();
}

void GameSelectObject::DoSyncSaveData() {
    menu_.SuspendBG();
    oSaveDataUploadObject(/*downloadMode=*/true, /*fromStart=*/true).Process();
    // The login that led here may have changed what the icon has to show.
    menu_.SetUpAccountIcon();
    menu_.ResumeBG();
}
