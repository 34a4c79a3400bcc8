// Both ways of reading a charm tag: the "NFC_" and "K7TOUCH_" methods.
//
// A tag is a file holding the tag's memory, an NDEF message in its TLV. The touch accessory hands that
// over as it is; the phone's reader hands over the payload of the first record.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

class MethodTable;

class TagReader {
public:
    void Bind(MethodTable& methods);

    bool Waiting() const { return state_ == State::Waiting; }

    // Holds a tag against the reader; false when no read waits for one. A file that cannot be read ends
    // the read as failed.
    bool Present(const std::filesystem::path& tag);

private:
    // The codes that the game polls for.
    enum class State { Idle = 0, Waiting = 1, Read = 2, Failed = 3 };

    void Enter(State state);

    State state_ = State::Idle;
    std::vector<uint8_t> memory_;
};
