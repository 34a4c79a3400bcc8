// The desktop player: the activity in a window, driven by its user or by a replay.
#pragma once

#include <optional>

#include "host/activity.h"
#include "host/controls.h"
#include "host/frame_pacer.h"
#include "host/options.h"
#include "host/replay.h"
#include "host/speaker.h"
#include "host/window.h"

struct SDL_WindowEvent;

class Player {
public:
    // These throw a PlayerError.
    Player(const Library& library, const Options& options);

    // Each returns when the window is closed or the game asks to leave, the second also at the replay's end.
    void Play();
    void Play(const Replay& replay);

private:
    bool Leaving() const { return closed_ || activity_.ExitRequested(); }

    void Perform(const ReplayStep& step, bool beforeShot);
    void RunSteadily(int frames, const HostInput& input, bool beforeShot);
    void SaveShot(const ReplayStep& step);

    // Shows what was drawn, handles events, and waits until 1 to `limit` game frames are due.
    int AwaitFrames(int limit);
    // The user's input, with the pen where the user sees it in the picture.
    HostInput TakeControls();
    void Render(int frames, const HostInput& input, bool seen);

    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void SetSuspended(bool suspended);

    bool headless_ = false;
    std::optional<long> seed_;  // until it has been used

    Window window_;
    Activity activity_;
    std::optional<Speaker> speaker_;
    std::optional<Controls> controls_;  // none during a replay
    FramePacer pacer_{FramePacer::Clock::now()};

    bool pictureReady_ = false;  // drawn, and not presented yet
    bool suspended_ = false;
    bool closed_ = false;
};
