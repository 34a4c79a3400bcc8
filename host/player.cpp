/*
 * Runs the game in steps, each a call of AwaitFrames and then one of Render. AwaitFrames presents
 * the picture that the last Render left, handles events and says how many game frames are due;
 * Render runs them and notes in pictureReady_ whether there is something to show. Live play takes
 * its input from Controls, a replay from its steps.
 */
#include "host/player.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "host/player_error.h"

namespace {

void Warn(const ReplayStep& step, std::string_view what) {
    std::cerr << "diptych: " << step.place << ": " << what << '\n';
}

}  // namespace

Player::Player(const Library& library, const Options& options)
    : headless_(options.activity.headless),
      seed_(options.seed),
      window_(options.size, headless_),
      activity_(library, options.activity) {
    if (!headless_) speaker_.emplace(activity_.Movies());
    activity_.SetViewSize(window_.Size());
}

void Player::Play() {
    // Made only for live play; during a replay Handle finds no controls, so the user's keys and
    // mouse do not disturb it.
    controls_.emplace(activity_.Editor());
    while (!Leaving()) {
        // Must come before TakeControls, as it handles the events that the controls then report.
        const int frames = AwaitFrames(Activity::kMaxFramesPerRender);
        Render(frames, TakeControls(), !headless_);
    }
}

void Player::Play(const Replay& replay) {
    for (size_t i = 0; i < replay.size() && !Leaving(); ++i) {
        Perform(replay[i], i + 1 < replay.size() && replay[i + 1].kind == ReplayStep::Kind::Shot);
    }
}

void Player::Perform(const ReplayStep& step, bool beforeShot) {
    switch (step.kind) {
        case ReplayStep::Kind::Frames: RunSteadily(step.frames, step.input, beforeShot); break;
        case ReplayStep::Kind::Shot: SaveShot(step); break;
        case ReplayStep::Kind::Text:
            if (!activity_.Editor().IsOpen()) return Warn(step, "no editor is open");
            activity_.Editor().Answer(step.argument);
            // The picture was drawn before the answer, so a shot that follows has to render again.
            pictureReady_ = false;
            break;
        case ReplayStep::Kind::Tag:
            if (!activity_.Tags().Present(step.argument)) Warn(step, "nothing waits for a tag");
            break;
        case ReplayStep::Kind::Resume:
            SetSuspended(true);
            SetSuspended(false);
            break;
    }
}

void Player::RunSteadily(int frames, const HostInput& input, bool beforeShot) {
    // The library converts the pen's place once a call, through whichever layer is selected by then.
    const int most = input.touchCount > 0 ? 1 : Activity::kMaxFramesPerRender;
    while (frames > 0 && !Leaving()) {
        // The last frame is rendered on its own, so that what lasts one render, like the loupe, is its own.
        const int due = AwaitFrames(std::clamp(frames - 1, 1, most));
        frames -= due;
        Render(due, input, !headless_ || (beforeShot && frames == 0));
    }
}

void Player::SaveShot(const ReplayStep& step) {
    // Renders zero frames, to get a picture without advancing the game, with the pen as it was at
    // this point of the replay.
    if (!pictureReady_) Render(0, step.input, true);
    if (!png::Write(step.argument, window_.Capture())) {
        throw PlayerError(step.place + ": cannot write " + step.argument);
    }
}

int Player::AwaitFrames(int limit) {
    // One frame at a time until the seed is used, so that it takes effect after exactly one frame,
    // however many are due.
    if (seed_) limit = 1;
    if (headless_) return limit;

    if (pictureReady_) window_.Present();
    window_.KeepScreenOn(activity_.KeepsScreenOn());
    std::this_thread::sleep_until(pacer_.Due());

    // Events are read after the sleep, so the frame gets the newest input. While suspended, the
    // wait blocks until an event arrives, and the loop ends only when the window is restored or
    // closed.
    SDL_Event event{};
    while (!closed_ && (suspended_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) Handle(event);
    return closed_ ? 0 : pacer_.Take(FramePacer::Clock::now(), limit);
}

HostInput Player::TakeControls() {
    HostInput input = controls_->Take();
    for (PointF& finger : input.fingers) finger = window_.ToPicture(finger);
    return input;
}

void Player::Render(int frames, const HostInput& input, bool seen) {
    if (closed_) return;
    window_.BeginPicture();
    window_.SkipDrawing(!seen);
    activity_.Render(frames, input);
    pictureReady_ = seen;

    // The game seeds its random numbers from the time during its first frame.
    if (seed_ && frames > 0) {
        // Comes after the render, to replace the seed that the game has just set, and happens
        // once.
        srand48(*seed_);
        seed_.reset();
    }
}

void Player::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: Handle(event.window); break;
        case SDL_DROPFILE:
            activity_.Tags().Present(event.drop.file);
            // SDL leaves the string of a drop event to its receiver to free, for dropped text as
            // well.
            SDL_free(event.drop.file);
            break;
        case SDL_DROPTEXT: SDL_free(event.drop.file); break;
        default:
            if (controls_) controls_->Handle(event);
    }
}

void Player::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: SetSuspended(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: SetSuspended(false); break;
    }
}

void Player::SetSuspended(bool suspended) {
    // Also stops events that change nothing, such as maximizing a window that was never minimized.
    if (suspended == suspended_) return;
    suspended_ = suspended;
    if (speaker_) speaker_->Pause(suspended);
    if (suspended) return activity_.Suspend();

    activity_.Resume(false);
    // A fresh pacer starts from now, so the time spent suspended does not come due as frames.
    pacer_ = FramePacer(FramePacer::Clock::now());
    pictureReady_ = false;
}
