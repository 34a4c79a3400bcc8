// In a test program the game thread runs a loop of jobs in GameMain's place, and idles between them.
#pragma once

#include <functional>

namespace game_jobs {

// The job starts with the next game frame.
void Post(std::function<void()> job);
void PostGameMain();

// From Post until the job has returned.
bool Busy();

// The frames that the latest job has ended.
int FramesEnded();

}  // namespace game_jobs
