/*
 * Suspends and resumes the game, with or without losing the GL context, and checks both the
 * picture and the GL names in use. Textures dropped between frames are deleted during a later
 * drawing, so the tests draw before they count. Counting needs a current context on the calling
 * thread.
 */
#include "platform/display/gl_object.h"
#include "tests/platform/display/pixel_fixture.h"

namespace {

// Names are handed out from 1 upward, so this sees all that a test has made.
int CountNames(GLboolean (*isName)(GLuint)) {
    // The query returns 1 or 0, so adding up the results counts the names.
    int count = 0;
    for (GLuint name = 1; name < 200; ++name) count += isName(name);
    return count;
}

// Starts each test with a background, a buffer texture, a loaded texture and a glyph on show, so
// that each kind has to be restored.
class Resume : public Pixels {
protected:
    Resume() {
        LoadPlainBG(kBG3, kBlue);
        GX_SetTextureImage(buffer.Id(), std::vector<uint8_t>{0, 255, 0, 255});
        G2_DrawSprite(buffer.Id(), {100, 100, 20, 20}, {0, 0, 1, 1}, 0, kWhite, kOpaque, false);
        G2_DrawSprite(LoadQuarters(), {200, 100, 20, 20}, {0, 0, 20, 20}, 0x1234, kWhite, kOpaque, false);
        PlaceChar({300, 100}, kWhite, 'A');
        Expect({{{100, 100}, kGreen}, {{300, 100}, {248, 248, 248}}, {{400, 100}, kBlue}});
    }

    Texture buffer{GX_CreateTexture(1, 1)};
};

TEST_F(Resume, GivesTheSamePictureAndLeaksNothing) {
    const Snapshot before = game.Draw();
    // Taken after a drawing, when the scene's GL objects exist.
    const auto census = [] {
        return std::array{CountNames(glIsTexture), CountNames(glIsProgram), CountNames(glIsShader)};
    };
    const auto names = census();

    // Two losses in a row also test what the first one rebuilt.
    for (const bool loseContext : {false, true, true, false}) {
        game.SuspendAndResume(loseContext);
        EXPECT_TRUE(game.Draw() == before) << loseContext;
        EXPECT_EQ(census(), names) << loseContext;
    }

    game.Run([] { G2D_LoadFont(); });  // on the thread without a context
    EXPECT_TRUE(game.Draw() == before);
    EXPECT_EQ(census(), names);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
}

TEST_F(Resume, NeverDeletesALostNameInTheNewContext) {
    GlObject movie = GlObject::NewTexture();
    G2_ClearBG(kMainScreen, kBG3);  // dropped in the old context, and not deleted yet
    game.SuspendAndResume(true);

    std::array<GLuint, 16> others{};
    // A new context tends to hand out the lost numbers again, so a late deletion would hit these.
    glGenTextures(others.size(), others.data());
    // glIsTexture recognises a name only after it has been bound.
    for (const GLuint name : others) glBindTexture(GL_TEXTURE_2D, name);
    game.Draw();
    EXPECT_EQ(movie.Name(), 0u);
    // The name is already 0 here, so there must be nothing left to delete.
    movie.Reset();
    game.Draw();
    for (const GLuint name : others) EXPECT_TRUE(glIsTexture(name)) << name;
}

TEST_F(Resume, DeletesADroppedTextureAtTheNextDrawing) {
    const int textures = CountNames(glIsTexture);
    game.Run([] { G2_ClearBG(kMainScreen, kBG3); });
    game.Draw();
    EXPECT_EQ(CountNames(glIsTexture), textures - 1);
}

}  // namespace
