// The activity's movie player: the "MO_" methods.
//
// A movie's clock is the count of game frames, so a run repeats exactly. Pictures are decoded only when
// the library asks for one to draw; until then no GL context is needed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>

class MethodTable;

class MoviePlayer {
public:
    // The library's MO_CreateTexture.
    using CreateTexture = std::function<int(int width, int height)>;

    explicit MoviePlayer(std::filesystem::path package);
    ~MoviePlayer();

    void Bind(MethodTable& methods);

    // Once for each game frame.
    void Advance();

    // Before each drawn frame, on the render thread with the context current.
    void PrepareTexture(const CreateTexture& createTexture);

    // After each resume, whether or not the context was lost.
    void RenewTexture();

    // Adds the movie's sound to interleaved stereo samples at 48 kHz. May be called from any thread.
    void Mix(std::span<int16_t> samples);

private:
    struct State;
    std::unique_ptr<State> state_;
};
