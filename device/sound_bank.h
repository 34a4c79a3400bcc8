// The audio kit's files. All integers are 32-bit little-endian.
//
// A bank (".acb") is a table of named cues:
//
//     magic "DSB1", cue count, and for each cue:
//         name     32 bytes, padded with at least one zero
//         flags    kLoops, kStreamed
//         frames   the sound's length in sample frames, above 0
//         offset   of its sound, from the start of the file that holds it
//         size     of its sound, in bytes
//
// Each sound is a whole Ogg Vorbis file of one or two channels at 48,000 Hz. That of a streamed cue lies in
// the bank's stream file (".awb"), which has no header; any other lies in the bank, behind the table.
// "bgm.acb" streams from "bgm.awb"; "se.acb" and "sp.acb" hold their sounds.
//
// The project file ("QZ7.acf") is the magic "DSP1" and the sample rate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace sound_bank {

inline constexpr std::string_view kBankMagic = "DSB1";
inline constexpr std::string_view kProjectMagic = "DSP1";
inline constexpr uint32_t kSampleRate = 48000;

inline constexpr size_t kHeaderSize = 8;
inline constexpr size_t kNameSize = 32;
inline constexpr size_t kCueSize = kNameSize + 16;
inline constexpr size_t kProjectSize = 8;

// A cue's flags.
inline constexpr uint32_t kLoops = 0x1;  // the whole sound repeats until it is stopped
inline constexpr uint32_t kStreamed = 0x2;

}  // namespace sound_bank
