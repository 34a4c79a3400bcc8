/*
 * Plays a movie through a scripted activity and checks where its frame lands. The frame shows once
 * MO_CreateTexture has given a texture and the test has filled it. It outlasts a resume that keeps
 * the context and is gone after one that loses it.
 */
#include "host/movie/external_texture.h"
#include "platform/bridges/movie.h"
#include "tests/platform/display/pixel_fixture.h"

namespace {

TEST_F(Pixels, AMovieFrameLiesUnderTheMainScreen) {
    const auto transform = [](float flipX) {
        return std::vector<float>{1 - 2 * flipX, 0, 0, flipX, 0, -1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1};
    };
    game.Activity().Script("MO_PlayMovie", [](const std::string&) { return true; });
    game.Activity().Answer("MO_UpdateTexture", transform(0));
    ASSERT_TRUE(MO_PlayMovie("/video/m1.mp4"));
    Expect({{{100, 200}, kDark}});  // the activity has not asked for a texture yet

    std::vector<uint8_t> frame;
    for (int i = 0; i < 16 * 9; ++i) {
        const Rgba color = i / 16 > 4 ? kBlue : (i % 16 < 8 ? kRed : kGreen);
        frame.insert(frame.end(), {color.r, color.g, color.b, color.a});
    }
    FillExternalTexture(MO_CreateTexture(16, 9), 16, 9, frame);
    G2_DrawBox({300, 120, 10, 10}, kWhite, kOpaque, kMainScreen);
    // A 16:9 frame 640 wide is 360 tall, so it fills rows (568 - 360) / 2 = 104 to 463.
    Expect({{{64, 104}, kRed}, {{703, 104}, kGreen}, {{64, 463}, kBlue}, {{300, 120}, kLight}});
    Expect({{{64, 103}, kDark}, {{64, 464}, kDark}});

    game.Activity().Answer("MO_UpdateTexture", transform(1));
    game.SuspendAndResume(false);
    Expect({{{64, 104}, kGreen}});

    // The name is gone with its context, and may now be another texture's.
    game.SuspendAndResume(true);
    // This background is transparent, so a movie frame beneath it would still show.
    LoadPlainBG(kBG3, Rgba());
    Expect({{{64, 104}, kDark}});
    Expect({{{64, 104}, kDark}});
}

}  // namespace
