/*
 * Plays the game in a Harness and reads the heap and texture counters around it. One measurement
 * compares allocations before and after idle frames, the other takes stock once many rounds are
 * over. Most frames go undrawn to save time, with a drawn one now and then so that rendering
 * counts too.
 */
#include "tests/memory/footprint.h"

#include <GLES2/gl2.h>

#include "platform/display/texture_table.h"
#include "src/core.h"
#include "src/flow/main_loop.h"
#include "tests/memory/heap_watch.h"
#include "tests/memory/scenes.h"
#include "tests/solutions/puzzle_play.h"

namespace {

constexpr int kSettlingFrames = 60;
constexpr int kFramesPerDrawing = 20;
constexpr int kRoundsPerDrawing = 10;

constexpr int kRoom = 2;
constexpr int kPuzzle = 24;

// Runs 19 frames undrawn and one drawn at a time, so a count that is no multiple of 20 is rounded
// up.
void Idle(Harness& game, int frames) {
    for (int frame = 0; frame < frames; frame += kFramesPerDrawing) {
        game.Frames(kFramesPerDrawing - 1);
        game.Render(1, {});
    }
}

void PlayRound(Harness& game, bool drawn) {
    // Zero game frames: the screen is drawn where it stands and the game does not move on.
    const auto look = [&] {
        if (drawn) game.Render(0, {});
    };
    EnterRoom(game, kRoom);
    look();
    LeaveRoom(game);

    StartSpeech(game);
    look();
    FinishSpeech(game);

    systemData->SetCurrentQuestion(kPuzzle);
    systemData->GameMode = Mode::Question;
    systemData->nextGameMode = Mode::Room;
    game.Start(MainLoop);
    PassIntroduction(game);
    PassQuestion(game);
    look();
    SampleSolutions().at(kPuzzle)(game);
    PassCorrectResult(game);
    game.Finish();
    look();

    // The harness's notes would count as growth.
    game.TakeSounds();
    game.Activity().ForgetCalls();
}

// GL cannot list its textures, but it hands their names out from 1 upward.
int CountGlTextures() {
    // Names freed earlier leave gaps, so the first free one may lie well below others in use; the
    // search goes on far beyond it.
    constexpr GLuint kNamesBeyondFirstFree = 10000;
    GLuint free = 0;
    glGenTextures(1, &free);
    glDeleteTextures(1, &free);

    int count = 0;
    for (GLuint name = 1; name < free + kNamesBeyondFirstFree; ++name) count += glIsTexture(name);
    return count;
}

}  // namespace

int64_t CountIdleAllocations(Harness& game) {
    // What a screen allocates once on arrival is over after these frames and stays out of the
    // count.
    Idle(game, kSettlingFrames);
    const int64_t before = HeapAllocations();
    Idle(game, kIdleFrames);
    return HeapAllocations() - before;
}

// The count falls before each round, so it holds the rounds still to come: of 25, the 5th, 15th
// and 25th are drawn, with 20, 10 and 0 left.
Footprint PlayRounds(Harness& game, int rounds) {
    while (rounds-- > 0) PlayRound(game, rounds % kRoundsPerDrawing == 0);
    return {HeapBytesInUse(), static_cast<int>(TextureMap().size()), CountGlTextures()};
}
