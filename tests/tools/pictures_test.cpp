/*
 * Draws backgrounds and sheets from templates, SVG files and each other, then compares the
 * pictures as rows of letters. Most drawings are a few pixels of pure colour, so every pixel of a
 * result can be read off the expected strings. Sketch reads the finished PNG back, and the sheet
 * test also compares the encoded tables with a SheetFile written by hand.
 */
#include <png.h>

#include "tests/tools/data_folder.h"
#include "tools/formats/sheet_file.h"

namespace {

using Pictures = DataFolderTest;
using testing::ElementsAre;

// A PNG as rows of letters: r, g and b for the pure colours, R for half-transparent red, a dot for nothing.
std::vector<std::string> Sketch(const std::filesystem::path& path) {
    png_image png = {.version = PNG_IMAGE_VERSION};
    // A picture that is missing or unreadable gives no rows, so the comparison fails with an empty
    // list.
    if (!png_image_begin_read_from_file(&png, path.c_str())) return {};
    png.format = PNG_FORMAT_RGBA;
    std::vector<std::array<uint8_t, 4>> pixels(png.width * png.height);
    // A row stride of zero makes libpng pack the rows without gaps, which the division by the
    // width below relies on.
    png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr);

    std::vector<std::string> rows(png.height);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const auto [r, g, b, a] = pixels[i];
        const char opaque = r == 255 ? 'r' : g == 255 ? 'g' : b == 255 ? 'b' : '?';
        rows[i / png.width] += a == 0 ? '.' : a == 255 ? opaque : r == 255 ? 'R' : '?';
    }
    return rows;
}

// A box has no size of its own, so whoever uses it must give one. The painted template carries an
// element id, and drawing it twice in different colours shows that the copies don't take each
// other's gradient.
constexpr std::string_view kTemplates = R"data(== template box fill=red
<rect width="$w" height="$h"
      fill="${w > 100 ? 'black' : fill}"/>
== template flag 2x1
box 1x1
box 1x1 1,0 fill=blue
== template painted 1x1 colour=red
<linearGradient id="paint"><stop stop-color="$colour"/></linearGradient>
<rect width="1" height="1" fill="url(#paint)"/>
)data";

TEST_F(Pictures, DrawingsArePlacedAndTransformed) {
    Write("templates.data", kTemplates);
    // An underscore centres the piece: (7 - 2) / 2 is rounded down to 2. The flag scaled by two
    // covers columns 3 to 6 of rows 1 and 2, and h-1 puts the two lime pixels in row 3.
    Build(R"(== background a.bgx 7x4
flag _,0
flag 0,1 mirror=1
flag 3,1 scale=2
flag 0,2 rotate=180
box 1x1 6,0 opacity=0.5
painted 0,3 colour=lime
painted 1,3 colour=blue
for x in 3 5: <rect x="$x" y="${h-1}" width="1" height="1" fill="lime"/>)");
    EXPECT_THAT(Sketch(data / "bg/a.png"), ElementsAre("..rb..R", "br.rrbb", "br.rrbb", "gb.g.g."));
}

TEST_F(Pictures, FilesSheetsAndBackgroundsCanBeDrawn) {
    Write("templates.data", kTemplates);
    Write("art/art.svg", R"(<?xml version="1.0"?>
<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 1">
  <symbol id="gem" viewBox="0 0 10 10"><rect width="10" height="10" fill="blue"/></symbol>
  <rect width="1" height="1" fill="red"/><rect id="right" x="1" width="1" height="1" fill="$tint"/>
</svg>)");
    // Pieces may use sections that come later. The 2x1 drawing is stretched to 4x1, #right keeps
    // its place at x = 1 within the drawing, and s.sbj and s.spr name the same sheet. Background
    // b.bgx takes its size from the flag, so the box below it falls outside, which is why the last
    // row of a.bgx is empty.
    Build(R"(== background a.bgx 4x5
art/art.svg 4x1 tint=lime
/art/art.svg#right 0,1 tint=blue
art/art.svg#gem 1x1 3,1 tint=red
s.sbj:on 0,2
s.spr:2 2,2
b.bgx 4x1 0,3
== background b.bgx
flag
box 9x9 0,1
== sheet s.spr 1x1
on  box 9x9 fill=lime scale=${1/9}
off box
== sheet s.spr lang=fr
on  flag
== background b.bgx lang=fr
s.spr:on mirror=1)");
    EXPECT_THAT(Sketch(data / "bg/a.png"), ElementsAre("rrgg", ".b.b", "g.r.", "rrbb", "...."));
    // The French background finds the French sheet, whose "on" is a flag, and not the lime box of
    // the default one.
    EXPECT_THAT(Sketch(output / "tree/data-fr/bg/b.png"), ElementsAre("br"));
}

TEST_F(Pictures, SheetsHaveFramesVariablesAndMasks) {
    Write("templates.data", kTemplates);
    Build(R"(== sheet s.spr masks
wide blank 9x1
     + box 1x1 8,0
wave
     frame 4 flag
     frame 5 s.spr:wide
jump
     frame 2 flag
     frame hold flag next=1
"var"
var hand 3,-4)");
    // Frames with the same flag share the cell at 11,0, two pixels right of the 9-pixel cell,
    // while the frame taken from wide gets its own at 0,3. Each frame lists its cell, its length
    // and the next frame, counted from 0 within the animation: wave returns to 0, and the held
    // frame of jump points to itself. Nine pixels need two mask bytes, and only the second is set
    // because the red pixel is at x = 8.
    const SheetFile expected = {
        .cells = {{0, 0, 9, 1}, {11, 0, 2, 1}, {0, 3, 9, 1}, {11, 0, 2, 1}, {11, 0, 2, 1}},
        .animations = {{"wide", {{0, 0, 0}}},
                       {"wave", {{1, 4, 1}, {2, 5, 0}}},
                       {"jump", {{3, 2, 1}, {4, -1, 1}}},
                       {"var"}},
        .variables = {{"hand", 3, -4}},
        .masks = {{0, 1}, {1}, {0, 1}, {1}, {1}},
    };
    EXPECT_EQ(ReadFile(data / "ani/s.spr"), EncodeSheet(expected));
    EXPECT_THAT(Sketch(data / "ani/s.png"),
                ElementsAre("........r..rb", ".............", ".............", "........r...."));
}

TEST_F(Pictures, LabelsMayHoldAnyCharacter) {
    // The label has to be escaped on its way into the SVG, or its brackets would be read as an
    // element. Half-transparent red comes from the smoothed edges of the letters.
    Build(R"(== template caption 60x20 text=""
<text y="16" font-size="18" fill="red">$text</text>
== background a.bgx
caption text="<Q&A>")");
    EXPECT_THAT(Sketch(data / "bg/a.png"), testing::Contains(testing::HasSubstr("R")));
}

TEST_F(Pictures, MistakesAreReported) {
    Write("templates.data", kTemplates);
    Write("art.svg", "<svg width='1' height='1'/>");
    const std::pair<const char*, const char*> kCases[] = {
        {"== background a.bgx\nboat", "a.data:2: there is no template \"boat\""},
        {"== background a.bgx\nflag colour=red", "has no parameter \"colour\""},
        {"== background a.bgx\nbox", "needs a size"},
        {"== background a.bgx\na.bgx", "draws itself"},
        {"== background a.bgx\nart.svg#gull", "has no element \"gull\""},
        {"== background a.bgx 5000x1", "at most 4096"},
        {"== background a.png 1x1", "must end in .bgx"},
        {"== template t\nboat\n== background a.bgx 1x1\nt",
         "a.data:2: there is no template \"boat\"\n  used at"},
        {"== template flag", "already made"},
        {"== sheet s.spr\n== sheet s.sbj", "already made"},
        {"== sheet s.spr\nframe 1 flag", "needs an animation"},
        {"== sheet s.spr\na\nframe 1 flag next=1", "a.data:3: there is no frame 1"},
        {"== sheet s.spr\na s.spr:b", "has no animation \"b\""},
        {"== sheet s.spr\nfor n in 1..17: var v$n 0,0", "too many variables"},
        {"== sheet s.spr 1x1\na flag\nb <g>", "a.data:3: in the SVG"},
    };
    for (const auto& [source, message] : kCases) ExpectMistake(source, message);
}

}  // namespace
