/*
 * Opens a stretch of a file as an MP4 container and decodes one track of it. FFmpeg gets its bytes
 * through Read and Seek, which show it the range as if it were a whole file. NextFrame pulls
 * frames from the decoder and has FeedDecoder push packets whenever none is ready. Container and
 * decoder must both be open before the other methods are used, which Open sees to.
 */
#include "host/movie/media_stream.h"

#include <algorithm>

namespace {

constexpr int kInputBufferSize = 32 * 1024;
constexpr AVRational kMillisecond = {1, 1000};

}  // namespace

std::unique_ptr<MediaStream> MediaStream::Open(const FileRange& range, AVMediaType type) {
    auto stream = std::make_unique<MediaStream>();
    stream->range_ = range;
    stream->file_.open(range.path, std::ios::binary);
    if (!stream->file_ || !stream->OpenContainer() || !stream->OpenDecoder(type)) return nullptr;
    return stream;
}

int64_t MediaStream::MovieMilliseconds() const {
    int64_t longest = 0;
    for (unsigned i = 0; i < container_->nb_streams; ++i) {
        const AVStream& track = *container_->streams[i];
        // An unknown duration is negative; if no track has a known one, the result is 0.
        if (track.duration <= 0) continue;
        longest = std::max(longest, av_rescale_q(track.duration, track.time_base, kMillisecond));
    }
    return longest;
}

const AVFrame* MediaStream::NextFrame() {
    // A failure means that more input is needed, that data was damaged or that the end is reached.
    // Only while draining does it end the stream.
    while (avcodec_receive_frame(decoder_.get(), frame_.get()) < 0) {
        if (draining_) return nullptr;
        FeedDecoder();
    }
    return frame_.get();
}

int64_t MediaStream::MillisecondsOf(const AVFrame& frame) const {
    // A frame without a timestamp has a large negative one and counts as time 0. With a time base
    // of 1/15360, timestamp 512 becomes 33 ms.
    return av_rescale_q(std::max<int64_t>(frame.best_effort_timestamp, 0), track_->time_base, kMillisecond);
}

int MediaStream::Read(void* self, uint8_t* buffer, int size) {
    auto& stream = *static_cast<MediaStream*>(self);
    // Stops at the end of the range, not of the file: with length 100000 and position 98304, a
    // request for 32768 bytes gets 1696. At the end it is 0, which is reported as AVERROR_EOF.
    const int64_t wanted = std::min<int64_t>(size, stream.range_.length - stream.position_);

    // A short read leaves the stream in a failed state, in which later reads would fail too.
    stream.file_.clear();
    stream.file_.seekg(stream.range_.offset + stream.position_);
    const int64_t count = stream.file_.read(reinterpret_cast<char*>(buffer), wanted).gcount();
    stream.position_ += count;
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

// FFmpeg asks only for the size and for absolute positions.
int64_t MediaStream::Seek(void* self, int64_t offset, int whence) {
    auto& stream = *static_cast<MediaStream*>(self);
    if (whence == AVSEEK_SIZE) return stream.range_.length;
    if (whence != SEEK_SET || offset < 0 || offset > stream.range_.length) return AVERROR(EINVAL);
    // Only noted here; Read moves the file itself. The end of the range is a valid position.
    return stream.position_ = offset;
}

void MediaStream::ReleaseInput(AVIOContext** input) {
    // FFmpeg may have replaced the buffer it was given, so the one freed is the context's current
    // one.
    av_freep(&(*input)->buffer);
    avio_context_free(input);
}

bool MediaStream::OpenContainer() {
    av_log_set_level(AV_LOG_FATAL);
    auto* buffer = static_cast<uint8_t*>(av_malloc(kInputBufferSize));
    // The callbacks get this object's address, so it must not move while the container is open.
    input_.reset(avio_alloc_context(buffer, kInputBufferSize, 0, this, Read, nullptr, Seek));

    AVFormatContext* container = avformat_alloc_context();
    if (!container) return false;
    container->pb = input_.get();

    // The format is not guessed: some others would open whatever files or addresses the data names.
    if (avformat_open_input(&container, "", av_find_input_format("mp4"), nullptr) < 0) return false;
    // Taken over only now, because avformat_open_input frees the context itself when it fails.
    container_.reset(container);
    return true;
}

bool MediaStream::OpenDecoder(AVMediaType type) {
    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(container_.get(), type, -1, -1, &codec, 0);
    if (index < 0) return false;

    track_ = container_->streams[index];
    decoder_.reset(avcodec_alloc_context3(codec));
    if (!decoder_ || avcodec_parameters_to_context(decoder_.get(), track_->codecpar) < 0) return false;
    decoder_->pkt_timebase = track_->time_base;
    return avcodec_open2(decoder_.get(), codec, nullptr) == 0;
}

void MediaStream::FeedDecoder() {
    if (av_read_frame(container_.get(), packet_.get()) < 0) {
        // A null packet makes the decoder give out the frames it still holds back, so NextFrame
        // goes on until those are used up.
        avcodec_send_packet(decoder_.get(), nullptr);
        draining_ = true;
        return;
    }
    if (packet_->stream_index == track_->index) avcodec_send_packet(decoder_.get(), packet_.get());
    // Packets of other tracks hold memory too, so this is done for them as well.
    av_packet_unref(packet_.get());
}
