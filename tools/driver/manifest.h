#pragma once

#include <filesystem>
#include <map>
#include <string>

// The files that the tool has made in an output folder, each with the hash of what it was made from. The
// tool removes no file that is not listed here.
class Manifest {
public:
    // Empty when the folder has none.
    explicit Manifest(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return folder_; }

    // True when the file exists and was made from that.
    bool IsCurrent(const std::string& file, const std::string& hash) const;

    void Record(const std::string& file, const std::string& hash) { hashes_[file] = hash; }

    // Lists a file as ours but not to be trusted, for while it is being replaced.
    void RecordPending(const std::string& file) { Record(file, "pending"); }

    // Deletes the listed files that `wanted` lacks, and the folders that this empties. Answers their number.
    int RemoveAllBut(const std::map<std::string, std::string>& wanted);

    void Save() const;

private:
    std::filesystem::path folder_;
    std::map<std::string, std::string> hashes_;
};
