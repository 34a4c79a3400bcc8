// The game's one font: a glyph atlas, read from the current language's "/font/font.dat" at its first use and
// scaled to any size. Without a sound font file, every text is 0 wide and draws nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"

// Texts are UTF-8; a character that the font lacks counts as "?".
int GL_GetStringWidth(std::string_view text, int size);

// The same for one character below kAsciiCount, whose width is remembered.
inline constexpr int kAsciiCount = 0x80;
int GL_GetAsciiWidth(char character, int size);

// Render thread: `pen` is the top left of the first character's em box. Answers the pen's x behind the text.
float GL_DrawString(std::string_view text, PointF pen, int size, Rgba color);

// Either thread: the file is read again at the next use.
void GL_DropFont();

// Changes whenever the font is read again or dropped, so that widths measured before may differ; 0 while
// there is no font.
uint32_t GL_GetFontGeneration();
