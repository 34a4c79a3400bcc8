// Every way of writing the save file, interrupted at each of its file operations in turn.

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "src/core.h"
#include "src/extras/account/cloud_copy.h"
#include "tests/faults/file_faults.h"
#include "tests/harness/harness.h"

namespace {

// What a start finds.
struct Found {
    // The index has passed its checksum and could be read.
    bool sound = false;
    int language = 0;
    std::array<std::string, kSaveSlots> games;  // empty for an empty slot

    // Compares the index and every slot at once, so a state that mixes two saves equals neither of
    // them.
    bool operator==(const Found&) const = default;
};

// GoogleTest finds this by its name and prints a failed comparison with it.
void PrintTo(const Found& found, std::ostream* out) {
    *out << (found.sound ? "sound" : "damaged") << ", language " << found.language << ", "
         << testing::PrintToString(found.games);
}

// The name lies in the index and the carots in the slot, so a mixture of two saves shows.
Found StartAndLook() {
    SRAMIndexObject& index = systemData->saveIndex;
    index.Init();
    Found found = {.sound = index.CheckCRC() && !index.Unread(), .language = index.language};
    for (int slot = 0; slot < kSaveSlots; ++slot) {
        // A slot that does not load keeps its empty string. Each load that succeeds replaces the
        // game in systemData, so this function also changes what is in memory.
        if (!systemData->DoLoad(slot)) continue;
        found.games[slot] = Format("%s %i", systemData->playerName, systemData->carotTotal).view();
    }
    return found;
}

bool SaveGame(int slot, std::string_view name, int carots) {
    // Starts from an empty game, so nothing of the one loaded or saved before gets into this slot.
    systemData->Init();
    systemData->Puzzle(kPuzzleBeforeAutoSaves).SetCompleted();
    systemData->SetName(name);
    systemData->carotTotal = carots;
    return systemData->DoSave(slot, true);
}

class InterruptedSave : public testing::TestWithParam<FileFault> {
protected:
    InterruptedSave() {
        game_.MayLack("save_failed");
        // The automatic copies of slots 0 and 1 lie in slots 3 and 4, so the file holds "Old 10",
        // "Old 11", "Old 13" and "Old 14", while slots 2 and 5 stay empty.
        for (const int slot : {0, 1, AutoSaveSlot(0), AutoSaveSlot(1)}) SaveGame(slot, "Old", 10 + slot);
    }

    // `write` answers whether it succeeded.
    void InterruptEverywhere(const std::function<bool()>& write) {
        copy_file(file_, earlier_);
        const Found before = StartAndLook();
        ASSERT_TRUE(write());
        const Found after = StartAndLook();
        ASSERT_TRUE(before.sound && after.sound);
        // If both states were equal, no comparison below could tell a kept save from a replaced
        // one.
        ASSERT_NE(before, after);

        int kept = 0;
        int replaced = 0;
        // Has no upper limit: if a write takes five operations, 0 to 4 strike and 5 is never
        // reached, which ends the loop.
        for (int operation = 0;; ++operation) {
            SCOPED_TRACE(testing::Message() << "operation " << operation);
            copy_file(earlier_, file_, std::filesystem::copy_options::overwrite_existing);
            // Called for its effect on memory: the child inherits systemData, which must match the
            // restored file and not the save of the last round.
            StartAndLook();
            const Outcome outcome = Interrupt(write, operation);
            if (outcome == Outcome::NeverStruck) break;

            const Found found = StartAndLook();
            ASSERT_THAT(found, testing::AnyOf(before, after));
            if (outcome != Outcome::Killed) {
                // A write that lived on must answer truthfully, true just when the new save is in
                // place. A killed one gives no answer.
                EXPECT_EQ(found == after, outcome == Outcome::Succeeded) << "The answer was untrue.";
            }
            ++(found == after ? replaced : kept);

            // Whatever was left lying about does not hinder the next save.
            ASSERT_TRUE(write());
            ASSERT_EQ(StartAndLook(), after);
        }
        EXPECT_GT(kept, 0);
        // The fault must hit on both sides of the moment when the new save takes effect. With
        // Error this also means that some failed operation still lets the write succeed.
        EXPECT_GT(replaced, 0);
    }

private:
    enum class Outcome { Succeeded, Failed, NeverStruck, Killed };

    // In a child process, so that nothing but the file outlives it.
    static Outcome Interrupt(const std::function<bool()>& write, int operation) {
        const pid_t child = fork();
        if (child == 0) {
            ArmFileFault(GetParam(), operation);
            const Outcome answer = write() ? Outcome::Succeeded : Outcome::Failed;
            // The outcome travels as the exit code, 101 for Failed. _exit skips destructors and
            // exit handlers, so the child does not clean up what the parent still uses.
            _exit(kFirstExitCode + static_cast<int>(DisarmFileFault() ? answer : Outcome::NeverStruck));
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return Outcome::Killed;
        if (WIFEXITED(status) && WEXITSTATUS(status) >= kFirstExitCode) {
            return static_cast<Outcome>(WEXITSTATUS(status) - kFirstExitCode);
        }
        ADD_FAILURE() << "The save crashed.";
        // Ends the caller's loop; the failure is already recorded.
        return Outcome::NeverStruck;
    }

    static constexpr int kFirstExitCode = 100;  // clear of the sanitizers'

    Harness game_;
    // The paths are built from game_, so they have to be declared after it.
    std::filesystem::path file_ = game_.Files() / "save.bin";
    std::filesystem::path earlier_ = game_.Files() / "earlier";
};

TEST_P(InterruptedSave, OverAGameAndItsAutomaticCopy) {
    InterruptEverywhere([] { return SaveGame(0, "New", 99); });
    // Saving to slot 0 also empties its automatic copy in slot 3, and both changes must arrive
    // together.
    EXPECT_THAT(StartAndLook().games, testing::ElementsAre("New 99", "Old 11", "", "", "Old 14", ""));
}

TEST_P(InterruptedSave, IntoAnEmptySlot) {
    InterruptEverywhere([] { return SaveGame(2, "New", 99); });
    EXPECT_THAT(StartAndLook().games,
                testing::ElementsAre("Old 10", "Old 11", "New 99", "Old 13", "Old 14", ""));
}

TEST_P(InterruptedSave, OfAnAutomaticCopy) {
    InterruptEverywhere([] { return SaveGame(AutoSaveSlot(1), "New", 99); });
    EXPECT_THAT(StartAndLook().games, testing::ElementsAre("Old 10", "Old 11", "", "Old 13", "New 99", ""));
}

TEST_P(InterruptedSave, OfTheSettings) {
    InterruptEverywhere([] {
        // The games stay the same here, so before and after differ by the language alone.
        systemData->saveIndex.language = kFrench;
        return systemData->saveIndex.Save();
    });
    EXPECT_THAT(StartAndLook().games, testing::ElementsAre("Old 10", "Old 11", "", "Old 13", "Old 14", ""));
}

TEST_P(InterruptedSave, OfACopyFromTheCloud) {
    const CloudCopy copy = CloudCopy::OfDevice().value();
    SaveGame(0, "Later", 99);
    // The copy was taken before "Later 99" was saved, so taking it over brings back "Old 10" and
    // the automatic copy "Old 13". The write runs many times, and each run gets a fresh CloudCopy.
    InterruptEverywhere([&] { return CloudCopy(copy).TakeOver(); });
    EXPECT_THAT(StartAndLook().games, testing::ElementsAre("Old 10", "Old 11", "", "Old 13", "Old 14", ""));
}

INSTANTIATE_TEST_SUITE_P(By, InterruptedSave, testing::Values(FileFault::Kill, FileFault::Error));

}  // namespace
