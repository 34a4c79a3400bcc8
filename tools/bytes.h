/*
 * Defines the byte vector used for file contents and a writer that appends fixed-width fields to
 * one, lowest byte first on any machine.
 */
#pragma once

#include <bit>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

using Bytes = std::vector<uint8_t>;

inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

// Builds a file from little-endian values.
class ByteWriter {
public:
    size_t Size() const { return bytes_.size(); }
    // Moves the bytes out, so this should be the last call on a writer.
    Bytes Take() { return std::move(bytes_); }

    void U8(uint8_t value) { bytes_.push_back(value); }
    void U16(uint16_t value) { Write(value, sizeof value); }
    void U32(uint32_t value) { Write(value, sizeof value); }
    void I16(int16_t value) { U16(static_cast<uint16_t>(value)); }
    void I32(int32_t value) { U32(static_cast<uint32_t>(value)); }
    void F32(float value) { U32(std::bit_cast<uint32_t>(value)); }
    void Zeros(size_t count) { bytes_.resize(Size() + count); }
    void Append(std::span<const uint8_t> bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

    // Fills a field with the text and zeros. The text must be shorter than the field.
    void Text(std::string_view text, size_t fieldSize) {
        const size_t end = Size() + fieldSize;
        Append(ToBytes(text));
        bytes_.resize(end);
    }

    // Overwrites a value that must already have been written, such as a zero kept for a later
    // size. A position past the end throws std::out_of_range.
    void PatchU32(size_t position, uint32_t value) { Store(position, value, sizeof value); }

private:
    void Write(uint32_t value, size_t size) {
        Zeros(size);
        Store(Size() - size, value, size);
    }
    void Store(size_t position, uint32_t value, size_t size) {
        // The lowest byte goes first, so 0x1234 in two bytes becomes 34 12.
        for (size_t i = 0; i < size; ++i) bytes_.at(position + i) = static_cast<uint8_t>(value >> (8 * i));
    }

    Bytes bytes_;
};
