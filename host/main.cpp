/*
 * Runs the player as the arguments ask, and turns a std::runtime_error into a message and exit
 * status 2.
 */
#include <cstdlib>
#include <iostream>
#include <vector>

#include "host/player.h"

namespace {

constexpr int kExitBadInput = 2;

void Run(std::span<const std::string_view> arguments) {
    // Found through the running executable, so the library loads from any working directory.
    const auto programDirectory = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    const Options options = ParseOptions(arguments, programDirectory);
    if (options.help) {
        std::cout << Usage();
        return;
    }

    // Read first, so that a replay that cannot be loaded ends the run before the library is
    // opened.
    const Replay replay = options.replay ? LoadReplay(*options.replay) : Replay();
    Player player(LoadLibrary(programDirectory / "libdiptych.so"), options);
    if (options.replay) {
        player.Play(replay);
    } else {
        player.Play();
    }
}

}  // namespace

int main(int argc, char** argv) {
    try {
        Run(std::vector<std::string_view>(argv + 1, argv + argc));
        return EXIT_SUCCESS;
    } catch (const std::runtime_error& error) {
        std::cerr << "diptych: " << error.what() << '\n';
        return kExitBadInput;
    }
}
