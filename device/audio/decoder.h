#pragma once

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <span>

#include "device/audio/bank.h"

// Decodes one cue's sound piece by piece, from its bank or its stream file. A damaged sound ends early.
class Decoder {
public:
    Decoder(const AudioBank& bank, const Cue& cue);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    void Seek(uint32_t frame);

    // Adds the next frames to interleaved stereo samples and answers how many: 0 at the end, and often
    // fewer than would fit.
    uint32_t AddTo(std::span<float> samples, float volume);

private:
    // The codec's view of the cue's bytes.
    static size_t ReadSource(void* buffer, size_t itemSize, size_t count, void* decoder);
    static int SeekSource(void* decoder, ogg_int64_t offset, int whence);
    static long TellSource(void* decoder);

    const AudioBank& bank_;
    const Cue& cue_;
    Asset streamFile_;
    int64_t cursor_ = 0;  // within the cue's bytes
    OggVorbis_File vorbis_{};
    bool readable_ = false;
};
