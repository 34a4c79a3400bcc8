#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "tools/source/words.h"

// Turns a script's text form (docs/data-sources.md) into a whole .gds file. Throws SourceError.
std::vector<uint8_t> AssembleScript(std::string_view source, std::string_view fileName);

// The same for lines that are split already.
std::vector<uint8_t> AssembleScript(std::vector<Words> lines);
