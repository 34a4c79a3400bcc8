/*
 * Turns each frame's touch into a line of a replay script, while frames without touch are only
 * counted, until the next line of any kind or the destructor writes them out.
 */
#include "tests/harness/replay_recorder.h"

#include <utility>

#include "tests/harness/stop_test.h"

void ReplayRecorder::Frame(const HostInput& input) {
    if (input.keys != 0) StopTest("A recorded game is played by touch alone.");
    // Three idle frames and then a touch at 5 6 give "wait 3" and "down 5 6".
    const bool wasDown = std::exchange(penDown_, input.touchCount > 0);
    if (penDown_) {
        Line() << (wasDown ? "move " : "down ") << input.fingers[0].x << ' ' << input.fingers[0].y << '\n';
    } else if (wasDown) {
        Line() << "up\n";
    } else {
        ++idleFrames_;
    }
}

std::ostream& ReplayRecorder::Line() {
    if (idleFrames_ > 0) file_ << "wait " << std::exchange(idleFrames_, 0) << '\n';
    return file_;
}
