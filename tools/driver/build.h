#pragma once

#include <filesystem>

struct BuildOptions {
    std::filesystem::path sources;
    std::filesystem::path output;
    std::filesystem::path reuse;  // Another output folder, if any, whose current files are copied, not made.
};

struct BuildReport {
    int made = 0;     // Jobs.
    int reused = 0;   // Jobs.
    int removed = 0;  // Files.
    bool packWritten = false;
};

// Brings the output folder up to date: tree/, package/ and game.pack. A mistake in a source throws
// SourceError, and leaves the folder as it was.
BuildReport BuildData(const BuildOptions& options);
