// The player at work on replays, with a library that only notes how it is called.
#include <GLES2/gl2.h>
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "host/player.h"
#include "tests/harness/temporary_directory.h"
#include "tests/harness/text_file.h"

namespace {

using testing::ElementsAre;

// The library's functions capture nothing, so what they record has to live in globals. The
// fixture's constructor resets both for each test.
std::vector<std::string> notes;                     // one for each game frame, suspend and resume
std::function<void(JNIEnv*, jobject)> onEachFrame;  // the game

// Fills the window with a red as bright as the number of notes.
void Render(JNIEnv* env, jobject activity, jint frames, jint keys, jint touches, float x, float y, float,
            float) {
    // One call may ask for more frames than the activity allows, and the surplus is dropped. The
    // note comes before onEachFrame, so notes.size() is already 1 when the game's first frame
    // runs.
    for (int i = 0; i < std::min(frames, Activity::kMaxFramesPerRender); ++i) {
        testing::Message note;
        note << keys;
        if (touches > 0) note << " at " << x << ',' << y;
        notes.push_back(note.GetString());
        if (onEachFrame) onEachFrame(env, activity);
    }
    // A channel holds 255 steps, so 100 notes are read back from a picture as exactly 100. Beyond
    // 255 notes the colour no longer changes.
    glClearColor(static_cast<float>(notes.size()) / UINT8_MAX, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

const Library kNotingLibrary = {
    .onLoad = [](JavaVM*, void*) { return JNI_VERSION_1_6; },
    .render = Render,
    .setViewSize = [](JNIEnv*, jobject, jint, jint) {},
    .suspend = [](JNIEnv*, jobject) { notes.push_back("suspend"); },
    .resume = [](JNIEnv*, jobject) { notes.push_back("resume"); },
};

jmethodID Method(JNIEnv* env, jobject activity, const char* name, const char* signature) {
    return env->GetMethodID(env->GetObjectClass(activity), name, signature);
}

class ReplayTest : public testing::Test {
protected:
    ReplayTest() {
        notes.clear();
        onEachFrame = nullptr;
    }

    // Each call builds a new Player from options, so a test changes them before it calls this.
    void Play(const std::string& replay) {
        WriteTextFile(directory / "replay", replay);
        Player(kNotingLibrary, options).Play(LoadReplay(directory / "replay"));
    }

    std::string Shot(const std::string& name) { return "shot " + (directory / name).string() + '\n'; }
    png::Picture Picture(const std::string& name) {
        const std::string file = ReadTextFile(directory / name);
        return png::Decode(std::vector<uint8_t>(file.begin(), file.end())).value();
    }

    TemporaryDirectory directory;
    // With two pixels, a test can spell out a whole picture in eight numbers.
    Options options = {.activity = {.files = directory.Path(), .headless = true}, .size = Point2D{2, 1}};
};

TEST_F(ReplayTest, EachCommandTakesItsFrames) {
    Play(
        "# a comment\r\n\n  tap 10 20  # another\nwait 0\ndown 1 -2\r\nmove 3 4\nwait 2\nkey "
        "back\nup\nresume\n"
        "key fast");
    // The tap holds for two frames and lets go for one, and "wait 0" takes none. The touch put
    // down at 1,-2 lasts through the move, the wait and the key until "up". A key is down for one
    // frame and up for the next, and a resume notes its two calls but takes no frame.
    EXPECT_THAT(notes,
                ElementsAre("0 at 10,20", "0 at 10,20", "0", "0 at 1,-2", "0 at 3,4", "0 at 3,4", "0 at 3,4",
                            "2 at 3,4", "0 at 3,4", "0", "suspend", "resume", "8192", "0"));
}

TEST_F(ReplayTest, AShotShowsTheLatestFrameAndTakesNone) {
    Play("wait 100\n" + Shot("a.png") + Shot("b c.png") + "wait 3\nresume\n" + Shot("d.png"));
    EXPECT_EQ(Picture("a.png"), (png::Picture{2, 1, {100, 0, 0, 255, 100, 0, 0, 255}}));
    EXPECT_EQ(Picture("b c.png"), Picture("a.png"));
    // 100 frames, 3 more, a suspend and a resume make 105; the shots add nothing.
    EXPECT_EQ(Picture("d.png").rgba.at(0), 105);
}

TEST_F(ReplayTest, TheSeedTakesOverAfterTheFirstFrame) {
    std::vector<long> numbers;
    onEachFrame = [&](JNIEnv*, jobject) {
        // The game seeds itself in its first frame, as a real one might from the clock. The
        // player's seed must come after that, so only the numbers from the second frame on can be
        // foretold.
        if (notes.size() == 1) srand48(99);
        numbers.push_back(lrand48());
    };
    options.seed = 7;
    Play("wait 20");
    // The generator is shared by the whole process, so seeding it again here repeats the sequence
    // that the game should have drawn.
    srand48(7);
    EXPECT_EQ(numbers.at(1), lrand48());
    EXPECT_EQ(numbers.at(2), lrand48());
}

TEST_F(ReplayTest, TextAnswersTheEditorAndLeavingEndsTheReplay) {
    std::string answer;
    onEachFrame = [&](JNIEnv* env, jobject activity) {
        if (notes.size() == 1) {
            env->CallVoidMethod(activity, Method(env, activity, "UI_StartEditText", "(Ljava/lang/String;I)V"),
                                nullptr, 0);
        }
        // True while the editor is open. Once the replay's text has closed it, the game takes the
        // answer and leaves.
        if (env->CallBooleanMethod(activity, Method(env, activity, "UI_GetEditState", "()Z"))) return;
        const auto text = static_cast<jstring>(
            env->CallObjectMethod(activity, Method(env, activity, "UI_GetEditText", "()Ljava/lang/String;")));
        answer = env->GetStringUTFChars(text, nullptr);
        env->CallVoidMethod(activity, Method(env, activity, "UI_ExitApp", "()V"));
    };
    Play("wait 2\ntext  two words \nup\nwait 50");
    EXPECT_EQ(answer, "two words");
    // Two frames of waiting and one for the text; "up" and "wait 50" are never played.
    EXPECT_EQ(notes.size(), 3u);
}

// With a window and its events, though on no display.
class WindowedReplayTest : public ReplayTest {
protected:
    // SDL reads these variables when it starts, so they are set before Play creates the Player.
    WindowedReplayTest() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        options.activity.headless = false;
    }

    // SDL answers 1 for an event that it has queued, 0 for one filtered out and less for an error.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
    static void Push(SDL_WindowEventID what) {
        Push({.window = {.type = SDL_WINDOWEVENT, .event = Uint8(what)}});
    }
};

TEST_F(WindowedReplayTest, NoFrameRunsWhileTheWindowIsMinimised) {
    // Declared outside the callback because a jthread joins when it is destroyed: a local one
    // would hold up the first frame until the window was restored.
    std::jthread user;
    onEachFrame = [&](JNIEnv*, jobject) {
        if (notes.size() != 1) return;
        Push(SDL_WINDOWEVENT_MINIMIZED);
        user = std::jthread([] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            Push(SDL_WINDOWEVENT_RESTORED);
        });
    };
    Play("up\nup\nup");
    // The two remaining commands wait out the 200 milliseconds and then take their frames after
    // the resume.
    EXPECT_THAT(notes, ElementsAre("0", "suspend", "resume", "0", "0"));
}

TEST_F(WindowedReplayTest, AFileDroppedOnTheWindowIsTheTagOnlyWhileAReadWaits) {
    WriteTextFile(directory / "tag", "charm");
    std::vector<int> lengths;
    onEachFrame = [&](JNIEnv* env, jobject activity) {
        // The drop of the first frame comes before any read and is not kept, so the second frame,
        // which starts a read, still gets nothing. The file dropped in the second frame reaches
        // the third with its 5 bytes.
        if (notes.size() == 2) {
            env->CallBooleanMethod(activity, Method(env, activity, "K7TOUCH_Start", "()Z"));
        }
        const jobject data =
            env->CallObjectMethod(activity, Method(env, activity, "K7TOUCH_GetData", "()[B"));
        lengths.push_back(data ? env->GetArrayLength(static_cast<jarray>(data)) : 0);
        if (notes.size() < 3) {
            // Whoever takes a drop event frees its name with SDL_free, so the name has to come
            // from SDL's own allocator.
            Push({.drop = {.type = SDL_DROPFILE, .file = SDL_strdup((directory / "tag").c_str())}});
        }
    };
    Play("up\nup\nup");
    EXPECT_THAT(lengths, ElementsAre(0, 0, 5));
}

}  // namespace
