// Writes the files that device/sound_bank.h describes.
#pragma once

#include <span>
#include <vector>

#include "tools/bytes.h"
#include "tools/sound/score.h"

// The bank and, when it is streamed, its stream file.
std::vector<Bytes> EncodeBank(std::span<const Score> scores, bool streamed);

Bytes EncodeSoundProject();
