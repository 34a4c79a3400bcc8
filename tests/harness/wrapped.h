// The engine's functions that the linker sends through the harness, so that the engine needs no hooks for
// tests. CMakeLists.txt in this folder reads the symbols from this file.
#pragma once

#include <string_view>

#include "platform/display/display.h"

#define DIPTYCH_WRAP(Result, Name, parameters, symbol)  \
    Result Wrap##Name parameters asm("__wrap_" symbol); \
    Result Real##Name parameters asm("__real_" symbol)

DIPTYCH_WRAP(void, GameMain, (), "_Z8GameMainv");
DIPTYCH_WRAP(void, WaitVBlankIntr, (), "_Z17OS_WaitVBlankIntrv");
DIPTYCH_WRAP(void, Printf, (const char* format, ...), "_Z9OS_PrintfPKcz");
DIPTYCH_WRAP(TextureId, LoadTexture, (std::string_view path),
             "_Z14GX_LoadTextureSt17basic_string_viewIcSt11char_traitsIcEE");
DIPTYCH_WRAP(void, LoadBG, (Screen screen, Plane plane, int slot, std::string_view path),
             "_Z9G2_LoadBG6Screen5PlaneiSt17basic_string_viewIcSt11char_traitsIcEE");

#undef DIPTYCH_WRAP
