/*
 * Keeps the list of made files as lines of hash, space and name. The constructor reads them into a
 * map, and Save writes the map back sorted by name. Recording and removing change the map in
 * memory, so the list on disk stays behind until Save is called.
 */
#include "tools/driver/manifest.h"

#include <fstream>

#include "tools/files.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kFileName = "manifest.txt";

bool StaysInside(const fs::path& file) {
    // Normalising first exposes a climb in the middle of a path: a/../../b becomes ../b and is
    // refused.
    return !file.empty() && file.is_relative() && *file.lexically_normal().begin() != "..";
}

}  // namespace

Manifest::Manifest(fs::path folder) : folder_(std::move(folder)) {
    std::ifstream lines(folder_ / kFileName);
    // The name is the rest of the line, so it may contain spaces.
    for (std::string hash, file; lines >> hash >> std::ws && std::getline(lines, file);) {
        if (StaysInside(file)) Record(file, hash);
    }
}

bool Manifest::IsCurrent(const std::string& file, const std::string& hash) const {
    const auto found = hashes_.find(file);
    return found != hashes_.end() && found->second == hash && fs::exists(folder_ / file);
}

int Manifest::RemoveAllBut(const std::map<std::string, std::string>& wanted) {
    return static_cast<int>(std::erase_if(hashes_, [&](const auto& entry) {
        if (wanted.contains(entry.first)) return false;
        fs::path path = entry.first;
        fs::remove(folder_ / path);
        std::error_code notEmpty;
        // Climbs from the file's folder towards the root. A folder that still holds something is
        // not removed, which ends the climb.
        do {
            path = path.parent_path();
        } while (!path.empty() && fs::remove(folder_ / path, notEmpty));
        return true;
    }));
}

void Manifest::Save() const {
    std::string text;
    for (const auto& [file, hash] : hashes_) text.append(hash).append(" ").append(file).append("\n");
    WriteFile(folder_ / kFileName, ToBytes(text));
}
