// JNI's "modified UTF-8" writes a character beyond U+FFFF as two surrogates, and U+0000 as two bytes. A
// checking virtual machine aborts on anything else, so whatever is not a character becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

std::string ToModifiedUtf8(std::string_view text);

// U+0000 is replaced too, because it would end the game's text.
std::string FromModifiedUtf8(std::string_view text);
