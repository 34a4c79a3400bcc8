#pragma once

#include <optional>
#include <string>
#include <vector>

#include "src/state/save_header.h"

// An image of the whole save memory, as the account service keeps it.
class CloudCopy {
public:
    // Any text will do: what is missing or damaged is listed as empty.
    explicit CloudCopy(std::string_view text = {});
    // The device's games, dated now. Nothing when they cannot be read.
    static std::optional<CloudCopy> OfDevice();

    const SaveHeader& Index() const { return index_; }
    std::string Text() const;

    // Replaces the device's games, in one write. When it answers false, nothing has changed. A copy that is
    // cut or has lost a game replaces none: only a device without games takes what is left of it.
    bool TakeOver();

private:
    void ReadIndex();

    std::vector<uint8_t> image_;
    SaveHeader index_;
    bool intact_ = true;
};
