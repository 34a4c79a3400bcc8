// The form of every block of a save: a seed, a checksum and, scrambled, a list of tagged records.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "platform/byte_reader.h"
#include "platform/fixed_text.h"
#include "src/state/bit_set.h"
#include "src/state/puzzle_status.h"

// Four letters, as the number that they are stored as.
struct SaveTag {
    consteval SaveTag(const char (&letters)[5])
        : value(letters[0] | letters[1] << 8 | letters[2] << 16 | letters[3] << 24) {}

    uint32_t value = 0;
};

// Writes one block. Whatever does not fit is cut at its end.
class SaveWriter {
public:
    explicit SaveWriter(std::span<uint8_t> block);

    // Appends a record: a number, a flag, a text, a set of bits or an array of these.
    template <typename Field>
    void Write(SaveTag tag, const Field& field) {
        Put(tag.value);
        Put(uint32_t{sizeof(Field)});
        Put(field);
    }
    // Appends bare bytes.
    void Write(std::span<const uint8_t> bytes);

    // Ends the list, seals the block and scrambles it.
    void Close();

    size_t GetSize() const { return position_; }

private:
    template <typename Number>
    requires std::integral<Number> || std::is_enum_v<Number>
    void Put(Number number) {
        std::array<uint8_t, sizeof(Number)> bytes{};
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint64_t>(number) >> 8 * i & 0xFF;
        Write(bytes);
    }
    template <typename Element, size_t N>
    void Put(const std::array<Element, N>& elements) {
        for (const Element& element : elements) Put(element);
    }
    template <size_t N>
    void Put(const FixedText<N>& text) {
        std::array<char, N> padded{};
        CopyText(padded, text);
        Put(padded);
    }
    template <int N>
    void Put(const BitSet<N>& bits) {
        Write(bits.bytes);
    }
    void Put(PuzzleStatus status) { Put(status.bits); }

    std::span<uint8_t> block_;
    size_t position_ = 0;
};

// Reads one block, in a copy of its own. A block that fails its check has no records.
class SaveReader {
public:
    explicit SaveReader(std::span<const uint8_t> block);

    bool Bad() const { return bad_; }

    // Moves to the next record and answers its tag; 0 at the end.
    uint32_t ReadType();

    // Read on in the current record. What it lacks reads as zeros.

    void Read(std::span<uint8_t> bytes);
    template <std::integral Integer>
    void Read(Integer& number) {
        std::array<uint8_t, sizeof(Integer)> bytes{};
        Read(std::span<uint8_t>(bytes));
        number = ByteReader(bytes).Read<Integer>();
    }
    template <typename Enum>
    requires std::is_enum_v<Enum>
    void Read(Enum& value) {
        std::underlying_type_t<Enum> number = 0;
        Read(number);
        value = Enum{number};
    }
    template <typename Element, size_t N>
    void Read(std::array<Element, N>& elements) {
        for (Element& element : elements) Read(element);
    }
    template <size_t N>
    void Read(FixedText<N>& text) {
        std::array<uint8_t, N> bytes{};
        Read(bytes);
        text = ByteReader(bytes).Text(N);
    }
    template <int N>
    void Read(BitSet<N>& bits) {
        Read(bits.bytes);
    }
    void Read(PuzzleStatus& status) { Read(status.bits); }

    size_t GetSize() const { return position_; }

private:
    std::vector<uint8_t> block_;
    size_t position_ = 0;
    size_t recordEnd_ = 0;
    bool bad_ = true;
};
