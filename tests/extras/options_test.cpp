/*
 * Opens the options menu and the language window inside a Harness, taps their buttons, and checks
 * the command returned, the layer left behind and what was written to the save. Each test sets the
 * language and account state first, since these decide which buttons appear. Open and
 * OpenLanguages start the window as the game's function, and its answer reaches result or
 * languageSet only when that function returns. Tests therefore call Leave or Finish before they
 * read either.
 */
#include "src/extras/options/options.h"

#include "src/core.h"
#include "src/extras/options/language.h"
#include "tests/harness/message_box.h"

namespace {

using Command = oOptionObject::Command;
using Form = oOptionObject::Form;
using testing::ElementsAre;

// Reads the index afresh into an object of its own, so that a test sees what has been stored and
// not the copy in systemData, which may already differ.
SaveHeader SavedIndex() {
    SRAMIndexObject index;
    index.Init();
    return index;
}

struct Options : testing::Test {
    void Open(Form form) {
        game.Start([this, form] { result = oOptionObject(form).Process(); });
        game.Frames(10);
    }
    void OpenLanguages(bool firstRun, Layer from = LAYER_GAME) {
        game.Start([this, firstRun, from] {
            // The layer is set inside the game's function, just before the window opens, so that a
            // test can choose where the window is opened from.
            GX_SetLayer(from);
            languageSet = oLanguageObject().DoSelect(firstRun);
        });
        game.Frames(10);
    }
    void Leave() {
        game.Key(KEY_B);
        game.Finish();
        // The windows work on a layer of their own, and have to hand back the game's layer when
        // they close.
        EXPECT_EQ(GX_GetLayer(), LAYER_GAME);
    }

    // The heights of the wide buttons.
    std::vector<int> Rows(std::string_view texture = "/ani/option_menu.png") {
        std::vector<int> rows;
        for (const Rect& sprite : game.Sprites(texture)) {
            // The width tells the buttons from the other sprites cut from the same texture.
            if (sprite.w == 460) rows.push_back(sprite.y);
        }
        return rows;
    }
    // Heights are looked up at each tap, because the column moves with the number of buttons. A
    // row that is not there makes at() throw.
    void TapRow(int row) { game.Tap({kCenterX, Rows().at(row) + 50}); }

    Harness game;
    std::optional<Command> result;
    bool languageSet = false;
};

TEST_F(Options, TheCommandsDependOnFormLanguageAndAccount) {
    struct Case {
        Form form;
        Language language;
        bool loggedIn;
        std::vector<int> rows;
    };
    // Buttons stand 120 apart, centred on 517 in the full form and 801 in the half form. Four
    // buttons thus start at 517 - 180 = 337, and three in the half form at 801 - 120 = 681.
    const Case cases[] = {
        {Form::Full, kEnglishUS, false, {337, 457, 577, 697}},
        {Form::Full, kFrench, true, {157, 277, 397, 517, 637, 757, 877}},
        {Form::Full, kKorean, false, {397, 517, 637}},
        {Form::Full, kChineseTaiwan, false, {397, 517, 637}},
        {Form::Half, kChineseMainland, false, {741, 861}},
        {Form::Half, kEnglish, true, {681, 801, 921}},
    };
    for (const Case& test : cases) {
        OS_SetLanguage(test.language);
        aniMaster.Reset();
        systemData->accountLoggedIn = test.loggedIn;
        Open(test.form);
        game.Screenshot(Format("options_%d", test.language));
        EXPECT_EQ(Rows(), test.rows) << test.language;
        Leave();
        EXPECT_EQ(result, std::nullopt);
    }
}

TEST_F(Options, TheCloudCommandsNeedARank) {
    systemData->accountLoggedIn = true;
    Open(Form::Full);
    // The account is logged in but has no loginStatus yet, so the tap brings up a message and the
    // menu stays open without a command.
    TapRow(4);
    AnswerBox(game, "first link this device", BoxButton::Ok);
    Leave();
    EXPECT_EQ(result, std::nullopt);

    systemData->saveIndex.loginStatus = 1;
    for (const auto& [row, command] :
         {std::pair{4, Command::Upload}, {5, Command::Download}, {6, Command::Language}}) {
        Open(Form::Full);
        TapRow(row);
        // Finish is enough here without the B key, since a command closes the menu by itself.
        game.Finish();
        EXPECT_EQ(result, command);
    }
}

TEST_F(Options, PagesFollowTheLocaleAndFallBackToTheLanguage) {
    // Only the guide gets an en-US page. The help page for the same language then has to come from
    // the plain en folder.
    game.WriteFile("/html/guide/en-US/index.html", "<p>Howdy");
    systemData->accountLoggedIn = true;
    for (const Language language : {kEnglishUS, kFrenchAlternate}) {
        OS_SetLanguage(language);
        Open(Form::Full);
        TapRow(0);
        game.Frames(10);
        for (const int row : {1, 2}) {
            TapRow(row);
            game.Frames(10);
            game.Screenshot("help");
            game.Key(KEY_B);
            game.Frames(20);
            // The key takes down the page alone; the menu is still there for the next row.
            EXPECT_EQ(GX_GetLayer(), LAYER_SYSTEM);
        }
        Leave();
    }
    EXPECT_THAT(game.Activity().Pages(),
                ElementsAre("data/html/guide/en-US/index.html", "data/html/help/en/index.html",
                            "data/html/guide/fr/index.html", "data/html/help/fr/index.html"));
    // Two languages with two pages each make four pages, and each takes one call to show it and
    // one to remove it.
    EXPECT_EQ(game.Activity().CallCount("UI_WebView"), 8) << "each page is taken down again";
    EXPECT_THAT(game.Activity().Links(), ElementsAre(testing::EndsWith("/us/"), testing::EndsWith("/us/")));
}

TEST_F(Options, VolumesStopAtTheirEndsAndAreSavedOnLeaving) {
    Open(Form::Half);
    TapRow(1);
    // Both levels start at 5, so six steps overrun each end: the first stops at 9 and the second
    // at 0.
    for (int i = 0; i < 6; ++i) {
        game.Tap({610, 770});
        game.Tap({155, 890});
    }
    EXPECT_EQ(game.Activity().LastCall("MO_SetVolume").Argument<float>(0), 0);
    EXPECT_THAT(game.TakeSounds(), testing::Contains("SE_205"));
    game.Frames(10);
    game.Tap({610, 890});
    game.Frames(1);
    game.Screenshot("volume");
    // The store still has the old levels while the panel is open, although the sound has already
    // changed.
    EXPECT_THAT(SavedIndex().volumeLevels, ElementsAre(5, 5));

    game.Key(KEY_B);
    ASSERT_TRUE(game.Running()) << "the key leaves only the panel";
    // The second level had stopped at 0, and the one tap at {610, 890} brought it to 1.
    EXPECT_THAT(SavedIndex().volumeLevels, ElementsAre(9, 1));

    TapRow(1);
    // After these two taps both levels are back at 5 and stored. The panel is closed too, as the
    // single key press in Leave then ends the menu.
    game.Tap({240, 1000});
    game.Tap({520, 1000});
    EXPECT_THAT(SavedIndex().volumeLevels, ElementsAre(5, 5));
    Leave();
}

TEST_F(Options, AnotherLanguageIsTakenOnlyAfterAYes) {
    OS_SetLanguage(kEnglishUS);
    systemData->saveIndex.language = kEnglishUS;
    OpenLanguages(false);
    game.Screenshot("language_us");
    EXPECT_THAT(Rows("/ani/menu_language.png"), ElementsAre(517, 637));

    // The buttons start at 517 and 637, so 560 falls on the first, the current language, and 680
    // on the second.
    game.Tap({kCenterX, 560});
    game.Frames(10);
    EXPECT_EQ(GX_GetLayer(), LAYER_SYSTEM) << "the current language cannot be pressed";
    game.Tap({kCenterX, 680});
    AnswerBox(game, "Change to this language?", BoxButton::No);
    Leave();
    EXPECT_FALSE(languageSet);
    EXPECT_EQ(OS_GetLanguage(), kEnglishUS);

    OpenLanguages(false, LAYER_DIALOG);
    game.Tap({kCenterX, 680});
    AnswerBox(game, "Change to this language?", BoxButton::Yes);
    game.Finish();
    EXPECT_EQ(GX_GetLayer(), LAYER_GAME) << "whatever layer it was opened on";
    EXPECT_TRUE(languageSet);
    EXPECT_EQ(OS_GetLanguage(), kFrenchAlternate);
    EXPECT_EQ(SavedIndex().language, kFrenchAlternate);
}

TEST_F(Options, TheFirstRunsLanguageWindowEndsOnlyWithALanguage) {
    OpenLanguages(true);
    game.Screenshot("language_first");
    // Neither the key nor this tap may close the window on a first run, as the game would go on
    // without a language. The later tap still finds it open.
    game.Key(KEY_B);
    game.Tap({620, 115});
    game.Frames(30);
    // No question follows on a first run: the tap itself takes the language and ends the window.
    game.Tap({kCenterX, 860});
    game.Finish();
    EXPECT_EQ(SavedIndex().language, kGerman);

    OS_SetLanguage(kKorean);
    OpenLanguages(true);
    // In Korean the window is over within the ten frames of OpenLanguages, with no tap, and the
    // language is stored all the same.
    EXPECT_FALSE(game.Running());
    EXPECT_EQ(SavedIndex().language, kKorean);
}

}  // namespace
