/*
 * Rebuilds the benchmark's scene as textured quads and draws it through SDL. The constructor
 * decodes the pictures and the font with the engine's file functions, uploads them, and fills one
 * list of quads per screen. Draw replays both lists in order, each into its half of the window,
 * and Capture reads the result back. Since later quads cover earlier ones, the backgrounds are
 * added first.
 */
#include "bench/sdl_scene.h"

#include <GLES2/gl2.h>

#include <map>
#include <stdexcept>

#include "bench/scene.h"
#include "platform/byte_reader.h"
#include "platform/color.h"
#include "platform/files/file_system.h"

namespace {

constexpr int kBytesPerPixel = 4;
// (768 - 640) / 2 = 64 pixels of the frame are hidden on each side.
constexpr int kHiddenMargin = (scene::kFrame.x - scene::kWindow.x) / 2;

std::vector<uint8_t> ReadFile(std::string_view path) {
    FSFile file;
    FS_OpenFile(&file, path);
    std::vector<uint8_t> bytes(FS_GetLength(&file));
    FS_ReadFile(&file, bytes);
    return bytes;
}

// Turns a frame position into one within the viewport: x = 80 becomes 16. The y stays, as the
// viewport places the screen vertically.
SDL_FRect Place(Point2D at, float width, float height) {
    return {static_cast<float>(at.x - kHiddenMargin), static_cast<float>(at.y), width, height};
}

struct FontFile {
    explicit FontFile(std::span<const uint8_t> file) {
        ByteReader reader(file);
        const int count = reader.I32();
        cellSize = reader.U16();
        margin = reader.U16();
        // Braces evaluate from left to right, so the width is read before the height.
        atlas = {reader.U16(), reader.U16()};
        for (int i = 0; i < count; ++i) {
            // A character's cell is its position in this list, which AddGlyphs turns into a column
            // and row of the atlas.
            cells[reader.U16()] = i;
            reader.U16();  // the advance
        }
        for (const uint8_t coverage : reader.Bytes(atlas.width * atlas.height)) {
            // White with the coverage as alpha, so that the texture's colour modulation alone
            // decides the colour of the text.
            atlas.rgba.insert(atlas.rgba.end(), {kFullByte, kFullByte, kFullByte, coverage});
        }
    }

    int cellSize = 0;
    int margin = 0;
    png::Picture atlas;
    std::map<int, int> cells;  // by character
};

}  // namespace

SdlScene::SdlScene() {
    // The hints must precede SDL_CreateRenderer, which reads them when it chooses and sets up the
    // driver.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    window_.reset(SDL_CreateWindow("", 0, 0, scene::kWindow.x, scene::kWindow.y, SDL_WINDOW_OPENGL));
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer_) throw std::runtime_error(SDL_GetError());

    AddBackground(main_, scene::kBackgrounds[kMainScreen]);
    AddBackground(sub_, scene::kBackgrounds[kSubScreen]);
    AddSprites();
    AddGlyphs();
}

// The renderer owns the texture: SDL_DestroyRenderer frees it, so the quads hold plain pointers.
SDL_Texture* SdlScene::Upload(const png::Picture& picture) {
    SDL_Texture* texture = SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, picture.width, picture.height);
    SDL_UpdateTexture(texture, nullptr, picture.rgba.data(), picture.width * kBytesPerPixel);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void SdlScene::AddBackground(std::vector<Quad>& screen, std::string_view path) {
    const png::Picture picture = png::Decode(ReadFile(path)).value();
    // Centres the picture in the frame. One wider than the frame gets a negative x and is cut off
    // by the viewport.
    const Point2D at = {(scene::kFrame.x - picture.width) / 2, (scene::kFrame.y - picture.height) / 2};
    screen.push_back(
        {Upload(picture), {0, 0, picture.width, picture.height}, Place(at, picture.width, picture.height)});
}

void SdlScene::AddSprites() {
    SDL_Texture* sheet = Upload(png::Decode(ReadFile(scene::kSheet)).value());
    for (const auto& [at, source] : scene::Sprites()) {
        main_.push_back({sheet, {source.x, source.y, source.w, source.h}, Place(at, source.w, source.h)});
    }
}

void SdlScene::AddGlyphs() {
    const FontFile font(ReadFile("/font/font.dat"));
    SDL_Texture* atlas = Upload(font.atlas);
    // Turns the white atlas black and leaves its alpha alone.
    SDL_SetTextureColorMod(atlas, 0, 0, 0);

    // Cells carry a margin on all sides. With a cell of 24 and a margin of 2, the pitch is 28 and
    // the scale 30 / 24 = 1.25, so the quad is 35 wide and starts 2.5 before the glyph's position.
    const int pitch = font.cellSize + 2 * font.margin;
    const int columns = font.atlas.width / pitch;
    const float scale = static_cast<float>(scene::kFontSize) / font.cellSize;
    for (const auto& [at, letter] : scene::Glyphs()) {
        const int cell = font.cells.at(letter);
        SDL_FRect area = Place(at, scale * pitch, scale * pitch);
        area.x -= scale * font.margin;
        area.y -= scale * font.margin;
        // With 16 columns, cell 37 is in column 5 of row 2.
        sub_.push_back({atlas, {cell % columns * pitch, cell / columns * pitch, pitch, pitch}, area});
    }
}

// The main screen takes the lower half of the window, the sub screen the upper. Batching holds
// commands back, so they are flushed first; only then can glFinish wait for them.
void SdlScene::Draw() {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, kFullByte);
    SDL_RenderClear(renderer_.get());
    DrawScreen(main_, scene::kFrame.y);
    DrawScreen(sub_, 0);
    SDL_RenderFlush(renderer_.get());
    glFinish();
}

void SdlScene::DrawScreen(const std::vector<Quad>& screen, int top) {
    const SDL_Rect viewport = {0, top, scene::kWindow.x, scene::kFrame.y};
    SDL_RenderSetViewport(renderer_.get(), &viewport);
    for (const Quad& quad : screen) SDL_RenderCopyF(renderer_.get(), quad.texture, &quad.source, &quad.area);
}

png::Picture SdlScene::Capture() {
    png::Picture picture = {scene::kWindow.x, scene::kWindow.y};
    picture.rgba.resize(kBytesPerPixel * picture.width * picture.height);
    // Reading without a rectangle covers just the current viewport, which Draw leaves on the upper
    // half.
    SDL_RenderSetViewport(renderer_.get(), nullptr);
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, picture.rgba.data(),
                         picture.width * kBytesPerPixel);
    return picture;
}
