#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct Location {
    std::string file;
    int line = 0;

    std::string ToString() const { return file + ":" + std::to_string(line); }
};

// A mistake in a source. Its message reads "file:line: reason".
class SourceError : public std::runtime_error {
public:
    SourceError(const Location& where, const std::string& reason)
        : std::runtime_error(where.ToString() + ": " + reason) {}

    // A mistake in something that was used from elsewhere.
    SourceError(const SourceError& cause, const Location& usedAt)
        : std::runtime_error(std::string(cause.what()) + "\n  used at " + usedAt.ToString()) {}
};

[[noreturn]] inline void Fail(const Location& where, const std::string& reason) {
    throw SourceError(where, reason);
}

// A line of a source as it was written.
struct Line {
    Location where;
    std::string text;

    bool IsBlank() const;
    size_t Indent() const;
};

// Splits a file into lines and drops those that are comments.
std::vector<Line> SplitLines(std::string_view source, std::string_view fileName);

std::string_view Trim(std::string_view text);

// The text in quotation marks, for messages.
std::string Quoted(std::string_view text);
