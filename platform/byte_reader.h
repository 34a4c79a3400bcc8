#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <span>
#include <string_view>

// Reads little-endian values from bytes that cannot be trusted. A read beyond the end gives zeros and
// marks the reader as failed for good, so a parser may read on and check Ok() once.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    bool Ok() const { return ok_; }
    size_t Position() const { return position_; }
    size_t Remaining() const { return bytes_.size() - position_; }

    void Seek(size_t position) {
        position_ = 0;
        Skip(position);
    }
    void Skip(size_t count) { Bytes(count); }

    // The next `count` bytes; none when there are fewer.
    std::span<const uint8_t> Bytes(size_t count) {
        if (count > Remaining()) {
            ok_ = false;
            position_ = bytes_.size();
            return {};
        }
        position_ += count;
        return bytes_.subspan(position_ - count, count);
    }

    // The text in the next `fieldSize` bytes, up to its terminator if it has one.
    std::string_view Text(size_t fieldSize) {
        const auto field = Bytes(fieldSize);
        const auto end = std::find(field.begin(), field.end(), 0);
        return {reinterpret_cast<const char*>(field.data()), static_cast<size_t>(end - field.begin())};
    }

    template <typename Integer>
    Integer Read() {
        uint64_t value = 0;
        int shift = 0;
        for (const uint8_t byte : Bytes(sizeof(Integer))) {
            value |= uint64_t{byte} << shift;
            shift += 8;
        }
        return static_cast<Integer>(value);
    }

    uint8_t U8() { return Read<uint8_t>(); }
    uint16_t U16() { return Read<uint16_t>(); }
    uint32_t U32() { return Read<uint32_t>(); }
    int16_t I16() { return Read<int16_t>(); }
    int32_t I32() { return Read<int32_t>(); }
    float F32() { return std::bit_cast<float>(U32()); }

private:
    std::span<const uint8_t> bytes_;
    size_t position_ = 0;
    bool ok_ = true;
};
