// A save file in a form that survives mutation: the records of the index and of a game, without scrambling
// and checksums. It is a 16-bit length, that many bytes of the index's records, and the game's records.
#pragma once

#include "tests/fuzz/stage.h"

// One for each of the prepared games.
std::vector<Bytes> PlainSaves();

// A whole image, with the game in the first slot and in its automatic copy.
Bytes SealedImage(Input plain);

// Sets a few bytes within records, so that the list itself mostly stays whole.
size_t MutatePlainSave(std::span<uint8_t> plain, size_t maxSize, unsigned seed);
