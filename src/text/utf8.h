// UTF-8, a character at a time. Broken text is never read beyond its end.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/display/char_canvas.h"
#include "platform/fixed_text.h"

// Of the first character of `text`: its 1-4 bytes, its packed code, and its UTF-16 unit ("?" for a
// character beyond the basic plane). An empty text has size 1 and code 0.
int ltGetCodeSize(std::string_view text);
CharCode ltGetCode(std::string_view text);
uint16_t ltGetCodeUTF16(std::string_view text);

// The bytes of a packed code.
FixedText<5> ltSetCode(CharCode code);

// The place, counted in characters from 1, of a single-byte character; 0 when the text has none.
int ltCharaSearch(std::string_view text, char character);

inline int GetStrLength(std::string_view text) { return static_cast<int>(text.size()); }

// Texts are stored as they are drawn.
inline std::string_view ConvertFont(std::string_view text) { return text; }

// Removes the first character from a text that is not empty, and answers it.
CharCode TakeCharacter(std::string_view& text);

constexpr bool IsMultiByte(CharCode code) { return code > 0xFF; }
