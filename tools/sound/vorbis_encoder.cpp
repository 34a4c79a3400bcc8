/*
 * Feeds samples through libvorbis and libogg and collects the resulting pages in memory. Data goes
 * from the analysis buffer to blocks, from blocks to packets, and from packets to pages. The
 * constructor writes the headers, Write may follow repeatedly, and Finish comes once at the end.
 */
#include "tools/sound/vorbis_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "device/sound_bank.h"

namespace {

constexpr float kQuality = 0.2f;
constexpr size_t kBlockSize = 4096;

class Encoder {
public:
    Encoder() {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, 1, sound_bank::kSampleRate, kQuality) != 0) {
            throw std::runtime_error("the Vorbis encoder does not start");
        }
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        // The stream's serial number is fixed, so that it does not make the bytes differ between
        // runs.
        ogg_stream_init(&stream_, 1);
        WriteHeaders();
    }

    ~Encoder() {
        // Cleared in the reverse order of their setup: the block refers to the state, and the
        // state to the info.
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    void Write(std::span<const float> samples) {
        const int count = static_cast<int>(samples.size());
        // Index 0 is the only channel. The span must not be empty, since a count of 0 tells the
        // library that the stream ends.
        std::ranges::copy(samples, vorbis_analysis_buffer(&state_, count)[0]);
        Encode(count);
    }

    Bytes Finish() {
        // Marks the end of the stream, which lets the last packet record the true number of
        // samples; a decoder then drops the padding of the last block.
        Encode(0);
        WritePages(ogg_stream_flush);
        return file_.Take();
    }

private:
    void WriteHeaders() {
        vorbis_comment comment = {};
        std::array<ogg_packet, 3> headers = {};
        vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        // Flushed so that the audio starts on a new page, as the Ogg Vorbis format demands.
        WritePages(ogg_stream_flush);
    }

    void Encode(int newSamples) {
        vorbis_analysis_wrote(&state_, newSamples);
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            ogg_packet packet = {};
            vorbis_analysis(&block_, &packet);
            ogg_stream_packetin(&stream_, &packet);
            WritePages(ogg_stream_pageout);
        }
    }

    void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        // A page points into the stream's own memory, so it is copied before the next call.
        // ogg_stream_pageout yields a page once enough data has gathered; ogg_stream_flush forces
        // out the rest.
        for (ogg_page page = {}; nextPage(&stream_, &page) != 0;) {
            file_.Append({page.header, static_cast<size_t>(page.header_len)});
            file_.Append({page.body, static_cast<size_t>(page.body_len)});
        }
    }

    vorbis_info info_ = {};
    vorbis_dsp_state state_ = {};
    vorbis_block block_ = {};
    ogg_stream_state stream_ = {};
    ByteWriter file_;
};

}  // namespace

Bytes EncodeVorbis(std::span<const float> samples) {
    Encoder encoder;
    // 10,000 samples go in as 4096, 4096 and 1808.
    for (size_t at = 0; at < samples.size(); at += kBlockSize) {
        encoder.Write(samples.subspan(at, std::min(kBlockSize, samples.size() - at)));
    }
    return encoder.Finish();
}
