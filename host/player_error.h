#pragma once

#include <stdexcept>

// Why the player cannot go on, in one line for its user.
struct PlayerError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
