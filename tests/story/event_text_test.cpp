/*
 * Plays texts in the event window and checks, often to the frame, when each part appears, where it
 * stands and what sounds and faces go with it. Say puts a text into slot 0 and opens a window on
 * it, FramesUntil measures how long a piece takes to show, and Close runs the script out so that
 * the next Say can start afresh. Faces and window frames are told apart by the part of their sheet
 * that is drawn at a known point.
 */
#include <algorithm>

#include "platform/display/char_canvas.h"
#include "tests/story/event_play.h"

namespace {

// The cell that a sheet shows now.
Rect CellAt(Point2D topLeft) {
    // The corner has to match exactly, and the first match from priority 0 upwards wins. An empty
    // Rect means that no sprite is drawn there.
    for (int priority = 0; priority < kPriorityCount; ++priority) {
        for (const PRIMITIVE& item : G2_GetDrawList(kMainScreen, priority)) {
            const auto* sprite = std::get_if<SpritePrimitive>(&item);
            if (sprite && sprite->area.x == topLeft.x && sprite->area.y == topLeft.y) return sprite->source;
        }
    }
    return {};
}

struct EventText : EventTest {
    void Say(std::string_view text) {
        WriteText(0, text);
        PlayInScene("TextWindowKL 0 0");
    }

    void Close() {
        Dismiss("");
        game.Finish();
    }

    int FramesUntil(std::string_view text) {
        int frames = 0;
        // Text that shows already gives 0. Text that doesn't come gives 1000, so a test fails on
        // the number instead of hanging.
        for (; !game.Shows(text) && frames < 1000; ++frames) game.Frames(1);
        return frames;
    }

    CanvasGlyph Glyph(std::string_view letter) {
        for (const CanvasGlyph& glyph : G2D_GetCanvasGlyphs(kMainScreen)) {
            if (glyph.text == letter) return glyph;
        }
        ADD_FAILURE() << "no " << letter;
        return {};
    }

    static Rect DovricCell() { return CellAt({54, 158}); }
    static Rect FrameCell() { return CellAt({69, GetUnderScreen(kMainScreen) - 180}); }
};

TEST_F(EventText, EveryUnitTakesAFrameButAColour) {
    // Frames are counted from the one that shows the A. "AbcZ" needs three, for b, c and Z; "A#RZ"
    // needs one, since the colour is free. A command takes one frame even if it is unknown, and @c
    // takes the line end behind it along. @W3 takes 31, and Z one more.
    const std::pair<std::string_view, int> cases[] = {
        {"AbcZ", 3}, {"A#RZ", 1},   {"A\nZ", 2},     {"A@1Z", 2},
        {"A@?Z", 2}, {"A@W3Z", 32}, {"A@c\r\nZ", 2}, {"A&Other 1&Z", 2},
    };
    for (const auto& [text, frames] : cases) {
        Say(text);
        game.WaitForText("A");
        EXPECT_EQ(FramesUntil("Z"), frames) << text;
        Close();
    }
}

TEST_F(EventText, TheWindowOpensAndClosesInItsTime) {
    WriteText(0, "A");
    Play("TextWindow 0");
    game.WaitUntil([&] { return !game.Sprites("/ani/event_window_1.png").empty(); });
    EXPECT_EQ(FramesUntil("A"), 15);

    Await("A");
    game.Tap({384, 100});
    // The text goes at once or soon, but the window's sprite is still there after 15 frames and
    // gone after the 16th.
    game.Frames(15);
    EXPECT_EQ(game.Text(), "");
    EXPECT_THAT(game.Sprites("/ani/event_window_1.png"), testing::SizeIs(1));
    game.Frames(1);
    EXPECT_THAT(game.Sprites("/ani/event_window_1.png"), testing::IsEmpty());
    game.Finish();
}

TEST_F(EventText, ATapShowsTheRestUpToAPause) {
    Say("A long wait@w9 is passed over.@p@cXyz");
    game.WaitForText("A");
    game.Tap({384, 100});
    game.Frames(1);
    EXPECT_TRUE(game.Shows("passed over."));
    // The tap has run past @w9 but not past @p, which holds the text until the player acts,
    // however long that takes.
    game.Frames(60);
    EXPECT_TRUE(game.Shows("passed over."));

    game.Key(KEY_A);
    game.WaitForText("X");
    EXPECT_EQ(game.Text(), "X");
    EXPECT_EQ(FramesUntil("z"), 2);
    Close();
}

TEST_F(EventText, WordsWrapAndColoursChange) {
    Say("Measure twice, and then once more, for luck: #RQuays#X move.\nZ is where the tide turns, or so they "
        "say.");
    Await("say.");
    const int top = GetUnderScreen(kMainScreen) - 132;
    // "Quays" no longer fits and moves to the left margin as a whole, 45 below the first line. Z
    // follows the line break, so it stands on the third line, 2 * 45 below the top.
    EXPECT_EQ(Glyph("Q").x, 99);
    EXPECT_EQ(Glyph("Q").y - Glyph("M").y, 45);
    EXPECT_EQ(Glyph("Z").y, top + 90);
    EXPECT_NE(Glyph("Q").color, Glyph("M").color);
    EXPECT_EQ(Glyph("Z").color, Glyph("M").color);
    Dismiss("say.", "event_text");
    game.Finish();
}

TEST_F(EventText, BlipsFollowTheLanguage) {
    const auto blips = [&](std::string_view text) {
        game.TakeSounds();
        Say(text);
        Close();
        std::vector<std::string> sounds = game.TakeSounds();
        std::erase_if(sounds, [](const std::string& cue) { return !cue.starts_with("SE_04"); });
        return sounds;
    };
    OS_SetLanguage(kEnglishUS);
    EXPECT_THAT(blips("abcde@3fghijklm"), testing::ElementsAre("SE_041", "SE_042"));

    // Three bytes each, so the fourth, seventh and tenth pass a multiple of ten.
    OS_SetLanguage(kJapanese);
    EXPECT_THAT(blips("…………………………"), testing::SizeIs(3));
}

TEST_F(EventText, JapaneseLeavesOutSingleBytesAndNeverWraps) {
    OS_SetLanguage(kJapanese);
    // The quotation marks and dots take several bytes each, the "a" and the spaces one. Forty dots
    // would wrap in a language that wraps, so the two marks share a height only if this one
    // doesn't.
    std::string line = "“a";
    for (int i = 0; i < 40; ++i) line += "… ";
    Say(line + "”");
    Await("”");
    EXPECT_FALSE(game.Shows("a"));
    EXPECT_EQ(Glyph("”").y, Glyph("“").y);
    Close();
}

TEST_F(EventText, RubyComesWithItsCharacterAndStandsAboveIt) {
    OS_SetLanguage(kJapanese);
    Say("“[…/é]”");
    game.WaitForText("“");
    EXPECT_EQ(game.Text(), "“");
    // The character before the slash and the ruby after it count as one unit, so both are there
    // after a single frame.
    EXPECT_EQ(FramesUntil("é"), 1);
    EXPECT_EQ(FramesUntil("”"), 1);
    EXPECT_LT(Glyph("é").y, Glyph("…").y);
    EXPECT_THAT(Glyph("é").x, testing::AllOf(testing::Gt(Glyph("“").x), testing::Lt(Glyph("”").x)));
    EXPECT_EQ(Glyph("”").y, Glyph("“").y);
    Close();
}

TEST_F(EventText, TheMouthMovesOnlyWhileTheTextRuns) {
    Say("Some words to say.@p And more.");
    game.WaitForFadeIn();
    // The resting face has to be read before the first letter comes, as the mouth moves from then
    // on.
    const Rect closed = DovricCell();
    game.WaitForText("Some");
    EXPECT_NE(DovricCell(), closed);
    Await("say.");
    EXPECT_EQ(DovricCell(), closed);
    game.Key(KEY_A);
    game.WaitForText("And");
    EXPECT_NE(DovricCell(), closed);
    Await("more.");
    EXPECT_EQ(DovricCell(), closed);
    Close();
}

TEST_F(EventText, OnlyAWholeCommandChangesTheMood) {
    struct Case {
        std::string text;
        bool changes;
        std::string_view shown;
    };
    // The name may be in small letters, with tabs or several spaces between the parts. A missing
    // part, a number too large or an overlong command changes nothing and stays unseen. Without
    // its closing ampersand the command is spoken as text, and a lone @w or # at the end shows
    // nothing.
    const Case cases[] = {
        {"A&setani\t0  *happy&Z", true, "AZ"},
        {"A&SetAni 0&Z", false, "AZ"},
        {"A&SetAni&Z", false, "AZ"},
        {"A&SetAni 99999999999999999999 *happy&Z", false, "AZ"},
        {"A&SetAni 0 *happy" + std::string(256, ' ') + "&Z", false, "AZ"},
        {"A&SetAni 0 *happy Z", false, "ASetAni 0 *happy Z"},
        {"AZ@w", false, "AZ"},
        {"AZ#", false, "AZ"},
    };
    for (const Case& each : cases) {
        Say(each.text);
        game.WaitForFadeIn();
        const Rect calm = DovricCell();
        Await(each.shown);
        EXPECT_EQ(DovricCell() != calm, each.changes) << each.text;
        Close();
    }
}

TEST_F(EventText, TheFrameTurnsToTheSpeaker) {
    WriteText(0, "Good morning!");
    PlayInScene(R"(
        AddSprite 128 900 wren.spr *calm
        AddSprite 100 900 hob.spr *calm
        TextWindowR 0
        TextWindowL 0
        TextWindowM 0
        TextWindowK 0 3
        TextWindowK 0 2
        TextWindowK 0 1
        TextWindowK 0 0
        TextWindowKM 0 1
        TextWindowK 0 1
        TextWindowK 0 15
        TextWindowK 0 -7)");
    // Has to be called once for each window, in the script's order. The frame is read before the
    // window is dismissed. Pia is expected on the screen exactly when a screenshot is named, which
    // is when sprite 1 speaks.
    const auto next = [&](std::string_view screenshot = {}) {
        Await("morning!");
        const Rect frame = FrameCell();
        EXPECT_EQ(game.Sprites("/ani/pia_n.png").empty(), screenshot.empty());
        Dismiss("morning!", screenshot);
        return frame;
    };
    const Rect left = next(), right = next(), center = next();
    ASSERT_TRUE(left != right && right != center && center != left);

    // Sprites 3 and 2, at x 100 and 128, turn the frame to the right, and sprite 1, further along,
    // to the left. Sprite 0 gets the left one although it stands at x 54, and so do the numbers 15
    // and -7, which no sprite has.
    EXPECT_EQ(next(), right);
    EXPECT_EQ(next(), right) << "at x 128";
    EXPECT_EQ(next("event_pia"), left);
    EXPECT_EQ(next(), left) << "sprite 0";
    EXPECT_EQ(next("event_center"), center);
    EXPECT_EQ(next("event_pia"), left);
    EXPECT_EQ(next(), left);
    EXPECT_EQ(next(), left);
    game.Finish();
}

}  // namespace
