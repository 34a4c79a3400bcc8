/*
 * Drives the login and the account screens against scripted answers, and checks which service
 * calls were made. LogIn runs the login to its end and notes its frames, while dialogs are
 * started, steered by taps and keys, and then finished. The results sit in systemData and its
 * saveIndex: the game key, the device key, and loginStatus, which holds the rank that decides how
 * many privileges are listed. Privileges builds on the same fixture and enters the list through
 * the main loop.
 */
#include "src/extras/account/account.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "src/core.h"
#include "src/extras/account/terms.h"
#include "src/flow/main_loop.h"
#include "src/state/param.h"
#include "tests/harness/harness.h"
#include "tests/harness/screen_reading.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;

constexpr Point2D kUpperCommand = {384, 700};
constexpr Point2D kLowerCommand = {384, 980};
constexpr int kMainFontSize = 30;

struct Account : testing::Test {
    bool LogIn() {
        bool succeeded = false;
        frames = game.Run([&] { succeeded = oK7IDObject::DoLogin(true); });
        return succeeded;
    }
    void Link() {
        bool linked = false;
        game.Start([&] { linked = oK7IDObject().DoInit(); });
        game.WaitForText("Link this device?");
        game.Screenshot("account_offer");
        EXPECT_THAT(CanvasFontSizes(kMainScreen, LAYER_SYSTEM), ElementsAre(kMainFontSize));
        game.Tap(kUpperCommand);
        game.Finish();
        ASSERT_TRUE(linked);
    }
    void ShowSomething() {
        draw.SetBrightness(0);
        draw.SetSubBrightness(0);
    }

    Harness game;
    SRAMIndexObject& index = systemData->saveIndex;
    int frames = 0;
};

TEST_F(Account, TheFirstLoginKeepsItsDeviceKeyAndALinkedOneGetsAGameKeyAndARank) {
    EXPECT_EQ(game.Activity().LastCall("K7iD_Init").Argument<std::string>(4), "1.0.0");
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(frames, 30);
    EXPECT_TRUE(systemData->accountLoggedIn);
    EXPECT_TRUE(systemData->gdkey.empty());
    // A copy of its own, to compare with once Init has reset the index: the device key has to
    // outlive that reset.
    const std::string deviceKey(index.udkey.view());
    index.Init();
    EXPECT_TRUE(!deviceKey.empty() && index.udkey == deviceKey);

    Link();
    ASSERT_TRUE(LogIn());
    EXPECT_EQ(frames, 30);
    EXPECT_EQ(game.Activity().LastCall("K7iD_SetUdkey").Argument<std::string>(0), deviceKey);
    EXPECT_FALSE(systemData->gdkey.empty());
    EXPECT_EQ(index.loginStatus, 3);
    // The offer was drawn on the system layer, so the game's layer has to be back in place with no
    // text left behind.
    EXPECT_EQ(GX_GetLayer(), LAYER_GAME);
    EXPECT_EQ(game.Text(kMainScreen, LAYER_SYSTEM), "");
}

TEST_F(Account, NothingIsOfferedToTheVersionThatTheServiceNamesNorInChinese) {
    game.Activity().Answer("K7iD_GetRequestVersion", std::string("2.0"));
    // The login still succeeds when the service names this very version, but it leaves the account
    // logged out.
    game.Activity().Answer("OS_GetAppVersion", std::string("2.0"));
    EXPECT_TRUE(LogIn());
    EXPECT_FALSE(systemData->accountLoggedIn);

    // Set first, so that the login has something to clear. The call count below stays at 1, from
    // the run above: in Chinese the service is not asked.
    systemData->accountLoggedIn = true;
    OS_SetLanguage(kChineseTaiwan);
    EXPECT_FALSE(LogIn());
    EXPECT_FALSE(systemData->accountLoggedIn);
    EXPECT_EQ(game.Activity().CallCount("K7iD_Login"), 1);
}

TEST_F(Account, AnyFailedRequestFailsTheLoginAndKeepsWhatWasKnown) {
    Link();
    const AccountText deviceKey = index.udkey;
    // The second is the game key's creation the first time round, and the rank's request from then on.
    for (const int failing : {2, 2, 1}) {
        // The status asked for at position `failing` is 1, a failure, and the others are 0. For 2
        // the answers run 0, 1, 0. Each round installs a script with a fresh count.
        game.Activity().Script("K7iD_GetLastStatusCode",
                               [left = failing]() mutable { return int{--left == 0}; });
        index.loginStatus = 1;
        EXPECT_FALSE(LogIn());
        EXPECT_EQ(index.udkey.view(), deviceKey.view());
        // When the first request fails, a later one still stores rank 3, although the login as a
        // whole fails. When the second fails, the 1 set above stays.
        EXPECT_EQ(index.loginStatus, failing == 2 ? 1 : 3);
    }
}

TEST_F(Account, TheMenuStaysOpenUntilItLinksOrIsClosed) {
    ShowSomething();
    // Starts as true, so that the false at the end must come from DoMenu.
    bool linked = true;
    game.Start([&] {
        oK7IDObject account;
        account.DoHelp();
        linked = account.DoMenu();
    });
    game.WaitForText("Your account");
    game.Screenshot("account_help");
    game.Tap(kLowerCommand);
    game.WaitForText("New here?");
    game.Screenshot("account_menu");
    // This opens the registration page and leaves the menu up, so the next tap still finds it.
    game.Tap(kLowerCommand);
    EXPECT_THAT(game.Activity().Links(), ElementsAre(EndsWith("/user_registration?game_id=68")));

    game.Activity().Answer("K7iD_GetLastStatusCode", 1);
    game.Tap(kUpperCommand);
    game.WaitForText("did not work");
    game.Tap({kCenterX, GetDialogY() + 110});
    game.Frames(25);
    game.Key(KEY_B);
    game.Finish();
    EXPECT_FALSE(linked);
    EXPECT_EQ(game.Activity().CallCount("K7iD_StartAutoLinkDevice"), 0);
}

TEST_F(Account, TheTermsCanBeReadRefusedAndAgreedTo) {
    for (const bool agree : {false, true}) {
        OS_SetLanguage(agree ? kFrench : kEnglish);
        bool agreed = !agree;
        game.Start([&] { agreed = oTermsObject().Process(); });
        game.WaitForText("Samphire Marsh");
        game.Screenshot(agree ? "terms_fr" : "terms");
        game.Tap({384, 860});
        game.Frames(12);
        EXPECT_THAT(game.Activity().Pages().back(), EndsWith(agree ? "/fr/terms.html" : "/en/terms.html"));
        // This key closes the page and not the terms, or the tap that agrees would find nothing.
        // The second B, in the other round, refuses the terms.
        game.Key(KEY_B);
        game.Frames(25);
        agree ? game.Tap({520, 990}) : game.Key(KEY_B);
        game.Finish();
        EXPECT_EQ(agreed, agree);
    }
}

struct Privileges : Account {
    void Enter(int rank) {
        index.loginStatus = static_cast<int8_t>(rank);
        systemData->GameMode = Mode::K7IDPrivilegeMode;
        game.Start(MainLoop);
        game.WaitForFadeIn();
    }
    // A list is at rest again only a few frames after the pen has touched down.
    void SlowTap(Point2D at) {
        game.Press(at);
        game.Frames(6);
        game.Release();
    }
    void TapClaim() { SlowTap({kCenterX, BackButtonPlace().y + 25}); }
    void Claim(std::string_view answer) {
        TapClaim();
        game.WaitForText(answer);
        game.Tap({kCenterX, GetDialogY() + 60});
        game.Frames(25);
    }
    void Leave() {
        game.Key(KEY_B);
        game.Finish();
        EXPECT_EQ(systemData->GameMode, Mode::SecretMenu);
    }
};

TEST_F(Privileges, EachIsClaimedOnceAndTheClaimIsSaved) {
    // A claim needs a saved game to go into; the next test shows that none is made without one.
    ASSERT_TRUE(systemData->DoSave(1, true));
    Enter(2);
    EXPECT_TRUE(game.Shows("20 charm points") && !game.Shows("30 charm points"));
    Claim("You receive 10");
    Claim("already");
    SlowTap({400, 360});
    game.Frames(12);
    game.Screenshot("privileges");
    Claim("You receive 20");
    Leave();

    // Wiped and loaded again, so the 30 points and the record of what was claimed must both come
    // from the saves that the claims made.
    systemData->Init();
    ASSERT_TRUE(systemData->DoLoad(1));
    EXPECT_EQ(systemData->charmPoints, 30);
    index.SetCSlot(AutoSaveSlot(1));
    Enter(9);
    Claim("already");
    Leave();
}

TEST_F(Privileges, NoneIsClaimedWithoutAGameAndAnEmptyListIsWorthNothing) {
    Enter(3);
    // TapClaim instead of Claim, because no answer is expected that could be waited for.
    TapClaim();
    Leave();
    ASSERT_TRUE(systemData->DoSave(0, true));
    Enter(0);
    Claim("You receive 0");
    Leave();
    EXPECT_EQ(systemData->charmPoints, 0);
}

TEST_F(Privileges, TheListEndsAtTwentyThree) {
    // The script lists no privileges, and the loop below then adds 30 of them, each worth 100 +
    // id, so 123 stands for entry 23. It has to be written before the ParamObject that is to use
    // it is made.
    game.WriteScript("/script/korvexid/k7idscript.gds", "SetTopSecretPoint 0 0");
    paramManager = std::make_unique<ParamObject>();
    for (int id = 1; id <= 30; ++id) paramManager->SetK7iDPoint(id, 100 + id);
    Enter(30);
    game.HoldKeys(KEY_DOWN);
    game.Frames(400);
    EXPECT_TRUE(game.Shows("123 charm points") && !game.Shows("124 charm points"));
}

}  // namespace
