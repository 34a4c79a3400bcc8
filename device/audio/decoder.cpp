#include "device/audio/decoder.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include "device/audio_output.h"

using audio_output::kChannels;

Decoder::Decoder(const AudioBank& bank, const Cue& cue)
    : bank_(bank), cue_(cue), streamFile_(cue.streamed ? bank.OpenStreamFile() : nullptr) {
    if (cue.streamed && !streamFile_) return;
    readable_ =
        ov_open_callbacks(this, &vorbis_, nullptr, 0, {ReadSource, SeekSource, nullptr, TellSource}) == 0;
}

Decoder::~Decoder() { ov_clear(&vorbis_); }

void Decoder::Seek(uint32_t frame) { readable_ = readable_ && ov_pcm_seek(&vorbis_, frame) == 0; }

uint32_t Decoder::AddTo(std::span<float> samples, float volume) {
    if (!readable_) return 0;
    float** channels = nullptr;
    const long frames =
        ov_read_float(&vorbis_, &channels, static_cast<int>(samples.size() / kChannels), nullptr);
    if (frames <= 0) return 0;

    // Asked each time, because a chained file can change its format midway.
    const vorbis_info* format = ov_info(&vorbis_, -1);
    if (format->rate != audio_output::kSampleRate || format->channels > kChannels) return 0;

    const float* left = channels[0];
    const float* right = channels[format->channels - 1];
    for (long i = 0; i < frames; ++i) {
        samples[i * kChannels] += left[i] * volume;
        samples[i * kChannels + 1] += right[i] * volume;
    }
    return static_cast<uint32_t>(frames);
}

size_t Decoder::ReadSource(void* buffer, size_t itemSize, size_t count, void* decoder) {
    Decoder& self = *static_cast<Decoder*>(decoder);
    errno = 0;  // the codec takes any other value after an empty read for a failure
    size_t size = std::min<size_t>(itemSize * count, self.cue_.size - self.cursor_);
    const int64_t start = self.cue_.offset + self.cursor_;
    if (AAsset* file = self.streamFile_.get()) {
        if (AAsset_seek(file, start, SEEK_SET) != start) return 0;
        size = std::max(AAsset_read(file, buffer, size), 0);
    } else {
        std::ranges::copy(self.bank_.Bytes().subspan(start, size), static_cast<uint8_t*>(buffer));
    }
    self.cursor_ += static_cast<int64_t>(size);
    return size / itemSize;
}

int Decoder::SeekSource(void* decoder, ogg_int64_t offset, int whence) {
    Decoder& self = *static_cast<Decoder*>(decoder);
    const int64_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? self.cursor_ : self.cue_.size;
    if (offset < -origin || offset > self.cue_.size - origin) return -1;
    self.cursor_ = origin + offset;
    return 0;
}

long Decoder::TellSource(void* decoder) { return static_cast<Decoder*>(decoder)->cursor_; }
