#pragma once

#include <span>

#include "tools/bytes.h"

// An Ogg Vorbis file of one channel at the banks' sample rate, which decodes to exactly as many samples.
Bytes EncodeVorbis(std::span<const float> samples);
