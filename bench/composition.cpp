// One composed frame, against SDL's renderer drawing the same picture.
#include <GLES2/gl2.h>

#include <cstdlib>

#include "bench/bench.h"
#include "bench/scene.h"
#include "bench/sdl_scene.h"
#include "platform/display/char_canvas.h"
#include "platform/display/display.h"
#include "src/graphics/video.h"

namespace {

constexpr int kFramesPerSample = 3;

// Runs before the scene is recorded and again once it has been measured, so that the benchmark
// neither inherits a picture nor leaves one behind.
void EmptyDisplay() {
    video.ClearAll();
    for (const Layer layer : kAllLayers) {
        const ScopedLayer selected(layer);
        G3X_Reset();
        GX_SetMasterBrightness(0);
        GXS_SetMasterBrightness(0);
    }
    video.Init();
    video.DisableAlphaBlend();
}

void RecordScene(TextureId sheet) {
    for (const Screen screen : {kMainScreen, kSubScreen}) {
        G2_LoadBG(screen, kBG3, 0, scene::kBackgrounds[screen]);
    }
    for (const auto& [at, source] : scene::Sprites()) {
        const RectF area(at.x, at.y, source.w, source.h);
        G2_DrawSprite(sheet, area, source, 0, kWhite, kOpaque, false);
    }
    const G2dCharCanvas canvas = {kSubScreen};
    const G2dFont font = {scene::kFontSize};
    for (const auto& [at, letter] : scene::Glyphs()) {
        G2D_CharCanvasDrawChar(&canvas, &font, at.x, at.y, kBlack, letter);
    }
}

// The two filter a little differently, but a missing or misplaced quad would show.
void ExpectSamePicture(const Snapshot& ours, const png::Picture& theirs) {
    // A pixel counts once, by its worst channel: a difference of 8 passes, 9 does not. Alpha is
    // not compared.
    constexpr int kTolerance = 8;
    int differing = 0;
    // Walks in step with our pixels, so both pictures need the same size and row order.
    auto bytes = theirs.rgba.begin();
    for (const Rgba& pixel : ours.pixels) {
        differing += std::max({std::abs(pixel.r - bytes[0]), std::abs(pixel.g - bytes[1]),
                               std::abs(pixel.b - bytes[2])}) > kTolerance;
        bytes += sizeof(Rgba);
    }
    EXPECT_EQ(differing, 0);
}

// The first frame pays for the change of context, and is not timed.
double TimeFrames(const auto& draw) {
    draw();
    return TimeEach(kFramesPerSample, draw);
}

// The scene is recorded once and then composed again for each frame. Our window and context are
// noted before SdlScene exists, since creating its renderer makes another context current.
void Composition(benchmark::State& state) {
    EmptyDisplay();
    const Texture sheet(GX_LoadTexture(scene::kSheet));
    RecordScene(sheet.Id());
    const Snapshot picture = Game().Draw();
    SDL_Window* const window = SDL_GL_GetCurrentWindow();
    const SDL_GLContext context = SDL_GL_GetCurrentContext();
    const auto compose = [&] {
        SDL_GL_MakeCurrent(window, context);
        Game().Render(0, {});
        // Waits for the GPU, so that its work falls within the measured time, as it does in
        // SdlScene::Draw.
        glFinish();
    };
    {
        // Lives in a block of its own, so that its renderer and window are gone before our context
        // is made current for the cleanup.
        SdlScene reference;
        reference.Draw();
        // Compared before the timing starts, as the ratio means something only if both draw the
        // same picture.
        ExpectSamePicture(picture, reference.Capture());
        Compare(state, {.work = [&] { return TimeFrames(compose); },
                        .referenceName = "SDL's GLES 2 renderer",
                        .reference = [&] { return TimeFrames([&] { reference.Draw(); }); },
                        .target = 1.15});
    }
    SDL_GL_MakeCurrent(window, context);
    EmptyDisplay();
}

BENCHMARK(Composition)->Iterations(101);

}  // namespace
