// Plays the audio kit's sound and the movie's on the sound card. Without a card the game goes on in silence.
#pragma once

#include <cstdint>

class MoviePlayer;

class Speaker {
public:
    explicit Speaker(MoviePlayer& movies);
    ~Speaker();
    Speaker(const Speaker&) = delete;
    Speaker& operator=(const Speaker&) = delete;

    void Pause(bool pause);

private:
    uint32_t device_ = 0;  // 0 without a card
};
