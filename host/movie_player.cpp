/*
 * Plays one movie at a time for the activity's MO_ methods. Its clock is the number of frames
 * counted by Advance, and both the pictures and the sound follow the position derived from that.
 * PrepareTexture obtains a texture once a movie is open, and MO_UpdateTexture then fills it. Mix
 * runs on the audio thread, so the mutex guards what it shares with the other methods.
 */
#include "host/movie_player.h"

#include <algorithm>
#include <climits>
#include <mutex>
#include <utility>

#include "host/java/method_table.h"
#include "host/movie/external_texture.h"
#include "host/movie/movie_pictures.h"
#include "host/movie/movie_sound.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFramesPerSecond = 60;

// The texture transform of a picture whose top row comes first, column by column.
std::vector<float> TopRowFirst() { return {1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, 0, 1, 0, 1}; }

// An absolute name would replace the package directory when joined to it, and a ".." part could
// climb out of it. Whole parts are compared: "a/../b" is refused, "a..b" is not.
bool StaysInside(const fs::path& name) {
    return name.is_relative() && std::ranges::find(name, "..") == name.end();
}

}  // namespace

struct MoviePlayer::State {
    bool PlayAsset(const std::string& name);
    bool Play(const FileRange& range);
    void Release();
    void UpdateTexture();

    // 90 frames make 1500 ms; the position then stops at the movie's length. With no movie both
    // are 0, so Playing is false.
    int64_t Position() const { return std::min(frames * 1000 / kFramesPerSecond, length); }
    bool Playing() const { return Position() < length; }

    fs::path package;
    std::unique_ptr<MoviePictures> pictures;
    int texture = 0;  // the library's, which also deletes it
    bool textureFilled = false;

    std::mutex mutex;  // the audio thread reads the fields below
    std::unique_ptr<MovieSound> sound;
    int64_t length = 0;  // milliseconds
    int64_t frames = 0;
    bool paused = false;
    float volume = 1;
};

bool MoviePlayer::State::PlayAsset(const std::string& name) {
    std::error_code error;
    const uintmax_t size = fs::file_size(package / name, error);
    // Playing an empty range fails, but still releases the movie before it, as any other failed
    // start does.
    if (error || !StaysInside(name)) return Play({});
    return Play({package / name, 0, static_cast<int64_t>(size)});
}

bool MoviePlayer::State::Play(const FileRange& range) {
    Release();
    pictures = MoviePictures::Open(range);
    if (!pictures) return false;
    // Opened before the lock is taken, so that the audio thread need not wait for the file. A
    // movie without sound leaves this null and still plays.
    std::unique_ptr<MovieSound> opened = MovieSound::Open(range);

    const std::scoped_lock lock(mutex);
    sound = std::move(opened);
    // Keeps the position within the int that MO_GetPosition returns.
    length = std::min<int64_t>(pictures->Milliseconds(), INT_MAX);
    return true;
}

void MoviePlayer::State::Release() {
    pictures.reset();
    // Only forgotten, since the library deletes it. The volume is kept for the next movie.
    texture = 0;

    const std::scoped_lock lock(mutex);
    sound.reset();
    length = frames = 0;
    paused = false;
}

void MoviePlayer::State::UpdateTexture() {
    // A texture is set only while pictures exist, and Release clears both, so pictures is not null
    // below.
    if (texture == 0) return;

    const bool changed = pictures->AdvanceTo(Position());
    // A new texture is filled even when the picture has not changed, for instance during a pause.
    if (pictures->Pixels().empty() || (textureFilled && !changed)) return;
    FillExternalTexture(texture, pictures->Width(), pictures->Height(), pictures->Pixels());
    textureFilled = true;
}

MoviePlayer::MoviePlayer(fs::path package) : state_(std::make_unique<State>()) {
    state_->package = std::move(package);
}

MoviePlayer::~MoviePlayer() = default;

void MoviePlayer::Bind(MethodTable& methods) {
    // The callables keep a reference to the state, so this player must outlive their use.
    State& movie = *state_;
    methods.Bind("MO_PlayMovie", [&](const std::string& name) { return movie.PlayAsset(name); });
    methods.Bind("MO_PlayMovie", [&](const std::string& pack, int offset, int length) {
        // Java has no unsigned int: an offset from 2 GiB up arrives negative, and the cast
        // restores it, so -2147483648 becomes 2147483648.
        return movie.Play({pack, static_cast<uint32_t>(offset), static_cast<uint32_t>(length)});
    });
    methods.Bind("MO_ReleaseMovie", [&] { movie.Release(); });
    methods.Bind("MO_GetState", [&] { return movie.Playing(); });
    methods.Bind("MO_GetPosition", [&] { return static_cast<int>(movie.Position()); });
    methods.Bind("MO_PauseMovie", [&](bool pause) {
        const std::scoped_lock lock(movie.mutex);
        movie.paused = pause;
    });
    methods.Bind("MO_SetVolume", [&](float volume) {
        const std::scoped_lock lock(movie.mutex);
        // Above 1 becomes 1; a negative volume or a NaN becomes 0, as neither is greater than 0.
        movie.volume = volume > 0 ? std::min(volume, 1.0f) : 0;
    });
    methods.Bind("MO_UpdateTexture", [&] {
        // The matrix returned with it turns y into 1 - y, so 0.25 reads the picture at 0.75.
        movie.UpdateTexture();
        return TopRowFirst();
    });
}

void MoviePlayer::Advance() {
    // Counting stops at the end, so the position stays there until the movie is released or
    // replaced.
    if (state_->paused || !state_->Playing()) return;
    const std::scoped_lock lock(state_->mutex);
    ++state_->frames;
}

// Does nothing while a texture is set, so it can be called again and again; a result of 0 is
// retried on the next call.
void MoviePlayer::PrepareTexture(const CreateTexture& createTexture) {
    if (!state_->pictures || state_->texture != 0) return;
    state_->texture = createTexture(state_->pictures->Width(), state_->pictures->Height());
    state_->textureFilled = false;
}

// Makes the next PrepareTexture ask for another texture, while the movie keeps its position.
void MoviePlayer::RenewTexture() { state_->texture = 0; }

void MoviePlayer::Mix(std::span<int16_t> samples) {
    // Held while the sound is decoded, so Release cannot destroy it in the middle of a mix.
    const std::scoped_lock lock(state_->mutex);
    if (state_->sound && !state_->paused) state_->sound->Mix(samples, state_->volume, state_->Position());
}
