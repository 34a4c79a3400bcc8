/*
 * Checks a link or a help page's path, then starts xdg-open on it without waiting, and keeps the
 * child's process id until a later Open finds it ended and reaps it.
 */
#include "host/browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <iostream>

namespace fs = std::filesystem;

Browser::Browser(fs::path package, bool headless) : package_(std::move(package)), headless_(headless) {}

bool Browser::OpenLink(const std::string& url) {
    return (url.starts_with("https://") || url.starts_with("http://")) && Open(url);
}

bool Browser::OpenPage(const fs::path& assetName) {
    // An absolute path would replace package_ in the join below, and a .. part could climb out of
    // it.
    if (assetName.is_absolute() || std::count(assetName.begin(), assetName.end(), "..") > 0) return false;
    std::error_code error;
    const fs::path page = fs::absolute(package_ / assetName, error);
    return fs::is_regular_file(page, error) && Open(page);
}

bool Browser::Open(std::string target) {
    if (headless_) {
        std::cout << "open " << target << std::endl;
        return true;
    }
    // WNOHANG gives 0 while the child still runs, so such children stay listed.
    std::erase_if(children_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    std::string opener = "xdg-open";
    const std::array<char*, 3> arguments = {opener.data(), target.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) return false;
    children_.push_back(child);
    return true;
}
