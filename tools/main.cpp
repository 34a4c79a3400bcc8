/*
 * Runs a build from the command line and prints how many files it made, reused and removed, or
 * nothing when all three are zero. Exits with 2 for wrong arguments and 1 for a failed build.
 */
#include <iostream>
#include <string_view>

#include "tools/driver/build.h"

int main(int argc, char** argv) {
    // The count is tested first, so argv[3] is read only when it exists.
    const bool reuses = argc == 5 && std::string_view(argv[3]) == "--reuse";
    if (argc != 3 && !reuses) {
        std::cerr << "usage: diptych-data SOURCE_FOLDER OUTPUT_FOLDER [--reuse OTHER_OUTPUT_FOLDER]\n";
        return 2;
    }
    try {
        const BuildReport report = BuildData({argv[1], argv[2], reuses ? argv[4] : ""});
        if (report.made + report.reused + report.removed > 0) {
            std::cout << "diptych-data: " << report.made << " made, " << report.reused << " reused, "
                      << report.removed << " removed\n";
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
