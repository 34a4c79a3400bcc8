/*
 * Draws the overlay over plain red and counts the pixels of its lettering, so that no reference
 * pictures are needed. The count shows whether text is there, whether all of it is there and
 * whether it is the same as before.
 */
#include "host/text_overlay.h"

#include <GLES2/gl2.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/window.h"

namespace {

class TextOverlayTest : public testing::Test {
protected:
    // The number of pixels of lettering, over a red picture.
    int DrawnLettering() {
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        overlay_.Draw(window_.Size().x, window_.Size().y);
        const png::Picture picture = window_.Capture();
        int count = 0;
        // Red has no green in it, so a strong green channel, the second of each four bytes, can
        // only come from the lettering.
        for (size_t green = 1; green < picture.rgba.size(); green += 4) count += picture.rgba[green] > 128;
        return count;
    }

    // Declared first, so that the GL context exists before the overlay and outlasts it.
    Window window_{Point2D{240, 400}, true};
    TextOverlay overlay_;
};

TEST_F(TextOverlayTest, AToastShowsForAWhileAndSurvivesALostContext) {
    EXPECT_EQ(DrawnLettering(), 0);
    overlay_.ShowToast("Très bien");
    const int lettering = DrawnLettering();
    EXPECT_GT(lettering, 50);

    window_.LoseContext();
    overlay_.ForgetContext();
    // One Advance short of the toast's length, so the next one ends it.
    for (int frame = 1; frame < TextOverlay::kToastFrames; ++frame) overlay_.Advance();
    EXPECT_EQ(DrawnLettering(), lettering);
    overlay_.Advance();
    EXPECT_EQ(DrawnLettering(), 0);
}

TEST_F(TextOverlayTest, ALongLineIsWrappedAndNotCutOff) {
    const auto letteringOf = [&](const std::string& text) {
        overlay_.SetEditorLine(text);
        return DrawnLettering();
    };
    // Even an empty line draws the prompt, which is taken off to get the pixels of one letter.
    const int prompt = letteringOf("");
    const int letter = letteringOf("H") - prompt;
    EXPECT_GT(letter, 0);
    // Exact equality means that no letter is cut, dropped or laid over another.
    EXPECT_EQ(letteringOf(std::string(80, 'H')), prompt + 80 * letter);

    // No line at all closes the editor, prompt included, unlike an empty one.
    overlay_.SetEditorLine(std::nullopt);
    EXPECT_EQ(DrawnLettering(), 0);
}

TEST_F(TextOverlayTest, DrawsThroughTheLibrarysStateAndLeavesIt) {
    // Left in force, this would discard every triangle and squeeze the rest into a corner.
    // Clearing ignores both settings, so the red still fills the window.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT_AND_BACK);
    glViewport(1, 2, 3, 4);
    overlay_.ShowToast("Saved");
    EXPECT_GT(DrawnLettering(), 0);

    std::array<GLint, 4> viewport = {};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    EXPECT_THAT(viewport, testing::ElementsAre(1, 2, 3, 4));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

}  // namespace
