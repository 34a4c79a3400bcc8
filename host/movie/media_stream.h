// One track of an MP4 file, decoded frame by frame with FFmpeg.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

// Where a movie lies: a whole file of the package, or a stretch of the data pack.
struct FileRange {
    std::filesystem::path path;
    int64_t offset = 0;
    int64_t length = 0;
};

// Owns an FFmpeg object that is released through a pointer to its pointer.
template <auto kRelease>
struct AvRelease {
    void operator()(auto* object) const { kRelease(&object); }
};
template <typename Object, auto kRelease>
using AvPointer = std::unique_ptr<Object, AvRelease<kRelease>>;

class MediaStream {
public:
    // Null when the range holds no movie, or the movie no such track.
    static std::unique_ptr<MediaStream> Open(const FileRange& range, AVMediaType type);

    const AVCodecParameters& Parameters() const { return *track_->codecpar; }
    int64_t MovieMilliseconds() const;

    // Valid until the next call; null at the end. Damaged frames are left out.
    const AVFrame* NextFrame();
    int64_t MillisecondsOf(const AVFrame& frame) const;

private:
    static int Read(void* self, uint8_t* buffer, int size);
    static int64_t Seek(void* self, int64_t offset, int whence);
    static void ReleaseInput(AVIOContext** input);

    bool OpenContainer();
    bool OpenDecoder(AVMediaType type);
    void FeedDecoder();

    FileRange range_;
    std::ifstream file_;
    int64_t position_ = 0;  // within the range

    AvPointer<AVIOContext, ReleaseInput> input_;
    AvPointer<AVFormatContext, avformat_close_input> container_;
    AVStream* track_ = nullptr;
    AvPointer<AVCodecContext, avcodec_free_context> decoder_;
    AvPointer<AVPacket, av_packet_free> packet_{av_packet_alloc()};
    AvPointer<AVFrame, av_frame_free> frame_{av_frame_alloc()};
    bool draining_ = false;
};
