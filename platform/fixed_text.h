// Bounded UTF-8 text. Whatever does not fit is cut at a character boundary, and the text is always
// terminated.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

// The longest start of `text` that has at most `maxBytes` bytes and ends between two characters.
constexpr std::string_view CutText(std::string_view text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    const auto continues = [&](size_t at) { return (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80; };
    size_t length = maxBytes;
    while (length > 0 && maxBytes - length < 3 && continues(length)) --length;
    return text.substr(0, length);
}

// Builds a text in the caller's buffer. Once a piece has been cut, later pieces are dropped.
class TextWriter {
public:
    // Starts behind the first `keep` bytes of the buffer.
    constexpr explicit TextWriter(std::span<char> buffer, size_t keep = 0) : buffer_(buffer), size_(keep) {
        if (!buffer_.empty()) buffer_[size_] = '\0';
    }

    constexpr void Append(std::string_view text) {
        if (cut_ || buffer_.empty()) return;
        const std::string_view fitting = CutText(text, buffer_.size() - 1 - size_);
        for (const char byte : fitting) buffer_[size_++] = byte;
        buffer_[size_] = '\0';
        cut_ = fitting.size() < text.size();
    }
    constexpr void Append(char byte) { Append({&byte, 1}); }

    constexpr size_t size() const { return size_; }
    constexpr bool WasCut() const { return cut_; }

private:
    std::span<char> buffer_;
    size_t size_;
    bool cut_ = false;
};

constexpr void CopyText(std::span<char> destination, std::string_view text) {
    TextWriter(destination).Append(text);
}

// A text of fewer than N bytes, held in place. Passes as a std::string_view to be read and as a
// std::span<char> to be written.
template <size_t N>
class FixedText {
public:
    constexpr FixedText() = default;
    constexpr explicit FixedText(std::string_view text) { CopyText(bytes_, text); }

    // Leaves only zeros behind the text, so that nothing stale reaches a save.
    constexpr FixedText& operator=(std::string_view text) { return *this = FixedText(text); }
    constexpr FixedText& operator+=(std::string_view text) {
        TextWriter(bytes_, size()).Append(text);
        return *this;
    }
    constexpr void clear() { bytes_.fill('\0'); }

    constexpr std::string_view view() const { return bytes_.data(); }
    constexpr const char* c_str() const { return bytes_.data(); }
    constexpr size_t size() const { return view().size(); }
    constexpr bool empty() const { return bytes_[0] == '\0'; }

    constexpr operator std::string_view() const { return view(); }
    constexpr operator std::span<char>() & { return bytes_; }
    constexpr bool operator==(std::string_view text) const { return view() == text; }

private:
    std::array<char, N> bytes_{};
};

// A file name or path.
using Path = FixedText<256>;

// The pieces one after another; empty when they do not fit, because a cut path would name another file.
constexpr Path JoinPath(std::initializer_list<std::string_view> pieces) {
    Path path;
    TextWriter writer(path);
    for (const std::string_view piece : pieces) writer.Append(piece);
    return writer.WasCut() ? Path() : path;
}
