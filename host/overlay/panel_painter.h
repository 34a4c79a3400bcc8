// Paints a text on a dark, rounded panel, with FreeType.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <string>
#include <string_view>
#include <vector>

#include "host/png.h"

class PanelPainter {
public:
    PanelPainter();
    ~PanelPainter();
    PanelPainter(const PanelPainter&) = delete;
    PanelPainter& operator=(const PanelPainter&) = delete;

    // The lines are centred, and wrapped to fit `widest`. Without the font the picture is empty.
    png::Picture Paint(std::string_view text, int fontSize, int widest);

private:
    std::vector<std::u32string> Wrap(std::u32string_view text, int width);
    int Measure(std::u32string_view line);
    void PaintLine(png::Picture& panel, std::u32string_view line, int baseline);

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};
