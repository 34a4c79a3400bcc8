// The font file, measured, wrapped and drawn with. There is no GL context, so GL calls do nothing.

#include "platform/display/font.h"

#include "src/core.h"
#include "tests/fuzz/stage.h"

namespace {

constexpr std::string_view kText =
    "A [quiet/ruby] word, «déjà» 名前 ?\nand enough of them to need a second line";

}  // namespace

// The sample's first glyphs over a tiny atlas, since the whole file would be too large to mutate well.
std::vector<Bytes> Seeds() {
    constexpr uint8_t kGlyphs = 96;
    constexpr uint8_t kSide = 16;
    constexpr size_t kHeaderSize = 12;
    constexpr size_t kGlyphSize = 4;

    const Bytes sample = ReadBytes(SampleFiles("font", ".dat").at(0));
    const Bytes header = {kGlyphs, 0, 0, 0, 4, 0, 1, 0, kSide, 0, kSide, 0};
    Bytes seed = Joined(header, Input(sample).subspan(kHeaderSize, kGlyphs * kGlyphSize));
    seed.resize(seed.size() + kSide * kSide);
    return {seed};
}

void Fuzz(Input bytes) {
    if (bytes.empty()) return;  // counts as missing, and the sample's font would be found
    const ScopedData file("/font/font.dat", bytes);
    GL_DropFont();
    GL_DrawString(kText, {}, 30, {});

    CRubi rubi;
    font.StringScreenCenter(kText, {.rubi = &rubi});
    font.StringQuestion(kText, {.at = {80, 80}});
    font.ClearFontScreen();
}
