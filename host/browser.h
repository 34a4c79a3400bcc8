// Shows links and the package's help pages in the system's browser.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

class Browser {
public:
    // Headless, it only notes on the standard output what it would open.
    Browser(std::filesystem::path package, bool headless);

    // Each is false when nothing was opened. Only web addresses and files of the package are.
    bool OpenLink(const std::string& url);
    bool OpenPage(const std::filesystem::path& assetName);

private:
    bool Open(std::string target);

    std::filesystem::path package_;
    bool headless_ = false;
    std::vector<pid_t> children_;  // not reaped yet
};
