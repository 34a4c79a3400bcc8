// The text in which a save travels to and from the account service. It has the alphabet and the padding of
// base64url, but packs each group lowest bits first.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

std::string EncodeCloudText(std::span<const uint8_t> bytes);
// Stops at the end of the text or of `bytes`, whichever comes first, and answers the number of bytes.
size_t DecodeCloudText(std::string_view text, std::span<uint8_t> bytes);

// 0 for a character outside the alphabet.
int Base64UrlValue(char character);
