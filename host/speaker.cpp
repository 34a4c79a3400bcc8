#include "host/speaker.h"

#include <SDL.h>

#include <iostream>
#include <span>

#include "device/audio_output.h"
#include "host/movie_player.h"

namespace {

constexpr Uint16 kBufferFrames = 1024;  // 21 ms

void Fill(void* movies, Uint8* buffer, int size) {
    const std::span samples(reinterpret_cast<int16_t*>(buffer), size / sizeof(int16_t));
    audio_output::Mix(samples);
    static_cast<MoviePlayer*>(movies)->Mix(samples);
}

}  // namespace

Speaker::Speaker(MoviePlayer& movies) {
    const SDL_AudioSpec format = {.freq = audio_output::kSampleRate,
                                  .format = AUDIO_S16SYS,
                                  .channels = audio_output::kChannels,
                                  .samples = kBufferFrames,
                                  .callback = Fill,
                                  .userdata = &movies};
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        device_ = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    }
    if (!device_) {
        std::cerr << "diptych: playing without sound: " << SDL_GetError() << '\n';
        return;
    }
    audio_output::SetAttached(true);
    Pause(false);
}

Speaker::~Speaker() {
    if (device_) SDL_CloseAudioDevice(device_);
    audio_output::SetAttached(false);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Speaker::Pause(bool pause) {
    if (device_) SDL_PauseAudioDevice(device_, pause);
}
