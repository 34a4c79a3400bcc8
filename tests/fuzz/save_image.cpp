/*
 * Turns the saves of prepared games into bare lists of records, and such a list, mutated or not,
 * back into a sealed image. Unsealing drops the zero that ends each list, so the records of the
 * index and of the game follow one another directly. That lets the mutator skip the length in
 * front and walk both as one list.
 */
#include "tests/fuzz/save_image.h"

#include <random>

#include "platform/files/card.h"
#include "platform/scramble.h"
#include "src/state/save_container.h"
#include "src/state/save_header.h"
#include "tests/monkey/prepared_games.h"

namespace {

constexpr size_t kBlockHeadSize = 8;
constexpr size_t kRecordHeadSize = 8;
constexpr size_t kLongestKeptRecord = 1024;  // leaves out the memo's pixels, which would draw most mutations

// The head's first four bytes give the seed for the rest of the block, so the body has to be
// unscrambled before a record can be read. A zero where a record would begin ends the list and is
// not copied.
Bytes Unsealed(Input block) {
    constexpr uint32_t kSeedOffset = 0x5A17C0DE;
    Bytes body(block.begin() + kBlockHeadSize, block.end());
    ScrambleStream(ByteReader(block).U32() - kSeedOffset).Apply(body);

    Bytes records;
    for (ByteReader reader(body); reader.U32() != 0;) {
        const size_t length = reader.Bytes(reader.U32()).size();
        // The reader already stands behind the record, so it is cut out backwards: with 5 bytes of
        // content, the last 13 bytes read are its head and content.
        const Input record = Input(body).first(reader.Position()).last(kRecordHeadSize + length);
        if (length <= kLongestKeptRecord) records = Joined(std::move(records), record);
    }
    return records;
}

void Seal(Input records, std::span<uint8_t> block) {
    SaveWriter writer(block);
    writer.Write(records);
    writer.Close();
}

}  // namespace

std::vector<Bytes> PlainSaves() {
    std::vector<Bytes> saves;
    for (const Progress progress : {Progress::New, Progress::Midway, Progress::Cleared}) {
        PrepareGame(progress);
        const Bytes image = ReadBytes(FilesDirectory() / "save.bin");
        const Bytes index = Unsealed(Input(image).first(kSaveIndexSize));
        const Bytes game = Unsealed(Input(image).subspan(SaveSlotOffset(0), kSaveSlotSize));
        Require(!index.empty() && !game.empty(), "a prepared game is saved");
        // Low byte first: 300 bytes of records give 0x2C, 0x01.
        const Bytes length = {static_cast<uint8_t>(index.size()), static_cast<uint8_t>(index.size() >> 8)};
        saves.push_back(Joined(Joined(length, index), game));
    }
    return saves;
}

Bytes SealedImage(Input plain) {
    ByteReader reader(plain);
    Bytes image(kBackupSize);
    Seal(reader.Bytes(reader.U16()), std::span(image).first(kSaveIndexSize));
    const auto game = std::span(image).subspan(SaveSlotOffset(0), kSaveSlotSize);
    Seal(reader.Bytes(reader.Remaining()), game);
    std::copy(game.begin(), game.end(), image.begin() + SaveSlotOffset(AutoSaveSlot(0)));
    return image;
}

size_t MutatePlainSave(std::span<uint8_t> plain, size_t maxSize, unsigned seed) {
    std::vector<std::span<uint8_t>> fields;
    ByteReader reader(plain);
    reader.U16();
    while (reader.U32() != 0) {
        const size_t length = reader.Bytes(reader.U32()).size();
        // Heads are left out, so lengths stay true. An empty record is skipped, since a remainder
        // by its size would divide by zero.
        if (length > 0) fields.push_back(plain.first(reader.Position()).last(length));
    }
    if (fields.empty() || seed % 8 == 0) return LLVMFuzzerMutate(plain.data(), plain.size(), maxSize);

    std::minstd_rand random(seed);
    const auto newByte = [&] {
        constexpr uint8_t kEdges[] = {0, 1, 2, 0x7F, 0x80, 0xFF};
        return random() % 2 ? kEdges[random() % std::size(kEdges)] : static_cast<uint8_t>(random());
    };
    for (int changes = 1 + random() % 12; changes > 0; --changes) {
        const std::span<uint8_t> field = fields[random() % fields.size()];
        switch (random() % 3) {
            case 0: field[random() % field.size()] = newByte(); break;
            // One value fills the whole field here, while the case below draws a new one for each
            // byte.
            case 1: std::fill(field.begin(), field.end(), newByte()); break;
            default: std::generate(field.begin(), field.end(), newByte);
        }
    }
    return plain.size();
}
