#pragma once

#include <cstddef>

// The engine reads scripts and sheets whole into a buffer of this size.
inline constexpr size_t kMaxLoadedFileSize = 327'680;
