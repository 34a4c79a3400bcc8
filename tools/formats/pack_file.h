#pragma once

#include <string>

#include "tools/bytes.h"

struct PackEntry {
    std::string name;  // Such as "data/script/logo.gds".
    Bytes data;
};

// A whole data pack: the header, the entries in their order, the index.
Bytes EncodePack(std::vector<PackEntry> entries);
