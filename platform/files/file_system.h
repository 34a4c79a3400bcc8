// The game's data tree. A path such as "/script/logo.gds" is looked for under the current language's
// prefixes, from the most specific to plain "data", each time in the application package first and then in
// the data pack.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/fixed_text.h"
#include "platform/scramble.h"

// The codes that stand for the current language in file names.
struct Locale {
    std::string_view language;
    std::string_view regionWithLanguage;
    std::string_view regionAlone;
};
const Locale& FS_GetLocale();

// An open file. It holds no handle, so nothing leaks when it is dropped.
struct FSFile {
    int length = 0;
    int position = 0;
    int packOffset = 0;  // 0 for a file of the package
    ScrambleStream stream{0};
    bool scrambled = false;
    Path path;  // the asset's name, or the data pack's path
};

inline void FS_Init(int /*dmaChannel*/) {}
void FS_InitFile(FSFile* file);

bool FS_OpenFile(FSFile* file, std::string_view path);
int FS_GetLength(const FSFile* file);

// Reads on from the last read and answers the number of bytes that really arrived.
int FS_ReadFile(FSFile* file, std::span<uint8_t> buffer);

bool FS_CloseFile(FSFile* file);

// Where a file lies, for those who read it themselves.
struct FileLocation {
    Path path;       // the asset's name or the data pack's path; empty when there is no such file
    int offset = 0;  // 0 for an asset
    int length = 0;
};
FileLocation FS_GetLocalizedFileName(std::string_view path);

// A file of the application package by its exact name: its length (0 when missing), and a read that
// answers the number of bytes that arrived.
int FS_GetLength(std::string_view assetName);
int FS_LoadFile(std::span<uint8_t> buffer, std::string_view assetName, int position);
