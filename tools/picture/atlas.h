#pragma once

#include "tools/picture/sheet.h"

// Renders a sheet's cells into one texture, in which equal cells share their texels. Gives the .spr file and
// the PNG file.
std::vector<Bytes> RenderSheet(const Sheet& sheet, const Location& where);
