// The player as a program, started as its user would start it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>

#include "host/png.h"
#include "tests/harness/build_directory.h"
#include "tests/harness/temporary_directory.h"
#include "tests/harness/text_file.h"

namespace {

using testing::HasSubstr;

// Each test has a directory of its own, which is the program's working directory, so relative
// names in the arguments and in replays are looked up there.
class ProgramTest : public testing::Test {
protected:
    // Runs in the temporary directory, without a display, and answers the exit status.
    int Run(const std::string& arguments) {
        // A shell splits the arguments at spaces. XDG_DATA_HOME points into the directory so that
        // a run leaves the real home alone, and SDL_VIDEODRIVER is cleared so that the caller's
        // environment cannot choose a video driver.
        const std::string command = "cd '" + directory.Path().string() +
                                    "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "
                                    "XDG_DATA_HOME=\"$PWD/home\" '" +
                                    (BuildDirectory() / "diptych").string() + "' " + arguments +
                                    " >output 2>errors";
        // The result is a wait status and not an exit code. The -1 matches neither the 0 nor the 2
        // that the tests expect.
        const int status = std::system(command.c_str());
        errors = ReadTextFile(directory / "errors");
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The replay is given by a relative name, which is why messages about it begin with "replay:"
    // and the number of the line.
    int Replay(std::string_view replay, const std::string& arguments = "") {
        WriteTextFile(directory / "replay", replay);
        return Run("--headless --replay replay " + arguments);
    }

    // A refusal is status 2 and exactly one line of errors, with the reason somewhere in it.
    void ExpectRefusal(int status, const std::string& reason) {
        EXPECT_EQ(status, 2) << reason;
        EXPECT_THAT(errors, HasSubstr(reason));
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }

    TemporaryDirectory directory;
    std::string errors;
};

TEST_F(ProgramTest, RefusesBadOptionsInOneLine) {
    // An ordinary file, for the cases that need a directory and must not get one.
    WriteTextFile(directory / "file", "");
    const std::pair<std::string, std::string> cases[] = {
        {"--frobnicate", "unknown option \"--frobnicate\""},
        {"--size", "--size needs a value"},
        {"--size 640", "--size"},
        {"--size 0x100", "--size"},
        {"--size 99999999999x1", "--size"},
        {"--seed 1.5", "--seed"},
        {"--package file", "not a directory"},
        {"--store nowhere", "not a file"},
        {"--files file", "cannot write"},
        {"--files " + std::string(240, 'x'), "too long"},
        {"--cloud file/below", "cannot write"},
        {"--replay nowhere", "cannot read"},
        {"--replay .", "cannot read"},
    };
    // A good package comes first, so only the option under test can be at fault. The case that
    // names a package itself gives the option twice and is refused for the second.
    for (const auto& [arguments, reason] : cases) ExpectRefusal(Run("--package . " + arguments), reason);

    EXPECT_EQ(Run("--help"), 0);
    EXPECT_THAT(ReadTextFile(directory / "output"), HasSubstr("--replay FILE"));
}

TEST_F(ProgramTest, RefusesABadReplayBeforePlayingAnyOfIt) {
    // The bad line comes third, after a good shot and an empty line, so the 3 in the message shows
    // that empty lines are counted.
    for (const std::string line : {"jump", "wait", "wait -1", "wait 9999999999", "tap 1", "tap 1 two", "up 3",
                                   "key b", "shot", "tag none"}) {
        SCOPED_TRACE(line);
        ExpectRefusal(Replay("shot early.png\n\n" + line, "--package ."), "replay:3: ");
    }
    // The shot on the first line was valid, so its missing file shows that the whole replay is
    // read before any command runs.
    EXPECT_FALSE(exists(directory / "early.png"));
}

TEST_F(ProgramTest, SaysWhatToDoWithoutADisplay) { ExpectRefusal(Run(""), "--headless"); }

TEST_F(ProgramTest, PlaysTheSampleHeadless) {
    ASSERT_EQ(Replay("wait 60\nshot before.png\nresume\nshot after.png", "--size 320x568 --seed 1"), 0)
        << errors;
    EXPECT_EQ(errors, "");
    EXPECT_TRUE(is_directory(directory / "home/diptych"));

    const std::string file = ReadTextFile(directory / "before.png");
    const png::Picture shot = png::Decode(std::vector<uint8_t>(file.begin(), file.end())).value();
    EXPECT_EQ(shot.width, 320);
    EXPECT_EQ(shot.height, 568);
    const auto isLit = [](uint8_t channel) { return channel > 0; };
    // Each pixel has four channels and alpha is lit even in black, so an opaque black picture
    // counts exactly 320 * 568 = 181760. Anything above that is colour.
    EXPECT_GT(std::ranges::count_if(shot.rgba, isLit), shot.width * shot.height) << "all black";
    // A resume with no frames after it must give the same picture to the byte.
    EXPECT_TRUE(ReadTextFile(directory / "after.png") == file);

    // This line is well formed and fails only when the picture is written, yet the message still
    // names it.
    ExpectRefusal(Replay("shot nowhere/shot.png"), "replay:1: cannot write");
}

}  // namespace
