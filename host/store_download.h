// The store's download of the data pack: the "DL_" methods. It copies a file, a piece each frame, and the
// pack appears under its name only once it is whole.
#pragma once

#include <filesystem>
#include <fstream>

class MethodTable;

class StoreDownload {
public:
    // The codes that the game polls for.
    enum class State { Finished = 0, Running = 2, Failed = 3, Idle = 4 };

    StoreDownload(std::filesystem::path source, std::filesystem::path pack);
    ~StoreDownload() { End(); }

    void Bind(MethodTable& methods);

    // Once for each game frame.
    void Advance();

private:
    void Start();
    void End();

    bool CopyPiece();
    bool Install();
    void Stop(State state);

    std::filesystem::path sourcePath_;
    std::filesystem::path packPath_;
    std::filesystem::path partPath_;

    State state_ = State::Idle;
    std::ifstream source_;
    std::ofstream part_;
    int total_ = 0;  // bytes
    int copied_ = 0;
};
