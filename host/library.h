// The library as an activity knows it: six entry points.
#pragma once

#include <filesystem>

#include "platform/entry_points.h"

struct Library {
    decltype(&JNI_OnLoad) onLoad = nullptr;
    decltype(&Java_com_Korvex_VN4S_MainActivity_render) render = nullptr;
    decltype(&Java_com_Korvex_VN4S_MainActivity_setViewSize) setViewSize = nullptr;
    decltype(&Java_com_Korvex_VN4S_MainActivity_suspend) suspend = nullptr;
    decltype(&Java_com_Korvex_VN4S_MainActivity_resume) resume = nullptr;
    decltype(&Java_com_Korvex_VN4S_MainActivity_MO_1CreateTexture) createMovieTexture = nullptr;
};

// Loads it for good, since its game thread never ends. Throws a PlayerError.
Library LoadLibrary(const std::filesystem::path& file);
