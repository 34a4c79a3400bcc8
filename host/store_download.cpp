#include "host/store_download.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/java/method_table.h"

namespace fs = std::filesystem;

namespace {

// Even a small pack takes this many frames, so that its progress can be seen.
constexpr int kPieceCount = 30;
constexpr int kLargestPiece = 4 << 20;

}  // namespace

StoreDownload::StoreDownload(fs::path source, fs::path pack)
    : sourcePath_(std::move(source)), packPath_(std::move(pack)), partPath_(packPath_.string() + ".part") {}

void StoreDownload::Bind(MethodTable& methods) {
    methods.Bind("DL_Start",
                 [this](const std::string& /*storeKey*/, const std::vector<uint8_t>& /*salt*/) { Start(); });
    methods.Bind("DL_End", [this] { End(); });
    methods.Bind("DL_GetState", [this] { return static_cast<int>(state_); });
    methods.Bind("DL_GetTotalSize", [this] { return total_; });
    methods.Bind("DL_GetDownloadSize", [this] { return copied_; });
    methods.Bind("DL_GetFileName", [this] { return packPath_.string(); });
}

void StoreDownload::Start() {
    End();
    total_ = copied_ = 0;

    std::error_code error;
    const uintmax_t size = fs::file_size(sourcePath_, error);
    if (error || !std::in_range<int>(size)) return Stop(State::Failed);

    total_ = static_cast<int>(size);
    fs::create_directories(packPath_.parent_path(), error);
    source_.open(sourcePath_, std::ios::binary);
    part_.open(partPath_, std::ios::binary);
    if (!source_ || !part_) return Stop(State::Failed);
    state_ = State::Running;
}

void StoreDownload::End() {
    if (state_ == State::Running) Stop(State::Idle);
}

void StoreDownload::Advance() {
    if (state_ != State::Running) return;
    if (!CopyPiece()) return Stop(State::Failed);
    if (copied_ == total_) Stop(Install() ? State::Finished : State::Failed);
}

bool StoreDownload::CopyPiece() {
    const int size = std::min({total_ / kPieceCount + 1, kLargestPiece, total_ - copied_});
    std::vector<char> piece(size);
    if (!source_.read(piece.data(), size) || !part_.write(piece.data(), size)) return false;
    copied_ += size;
    return true;
}

bool StoreDownload::Install() {
    part_.close();
    if (!part_) return false;
    std::error_code error;
    fs::rename(partPath_, packPath_, error);
    return !error;
}

void StoreDownload::Stop(State state) {
    state_ = state;
    source_ = {};
    part_ = {};
    std::error_code ignored;
    fs::remove(partPath_, ignored);
}
