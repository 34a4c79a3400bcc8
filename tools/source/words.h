#pragma once

#include <deque>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/source/scope.h"

// The words of a line, with values substituted. A parser takes the words it knows and then calls End.
// Whatever is missing or malformed throws SourceError; `what` names the word in that message.
class Words {
public:
    using Options = std::vector<std::pair<std::string, std::string>>;

    static constexpr int kMin = std::numeric_limits<int>::min();
    static constexpr int kMax = std::numeric_limits<int>::max();

    Words(const Line& line, const Scope& scope);

    const Location& Where() const { return where_; }

    // Words in their order. Options are not among them.
    bool Empty() const { return words_.empty(); }
    const std::string& Peek() const;  // The empty text at the end.
    bool NextIsQuoted() const { return !Empty() && words_.front().quoted; }
    std::string Take(std::string_view what);
    int TakeInteger(std::string_view what, int min = kMin, int max = kMax);
    double TakeNumber(std::string_view what);

    // Takes the keyword if it comes next. A quoted word is never a keyword.
    bool Accept(std::string_view keyword);
    // Takes the keyword wherever it stands.
    bool TakeFlag(std::string_view keyword);

    // Puts another word in the place of the first quoted one, and answers that one.
    std::optional<std::string> ReplaceQuoted(std::string word);

    // Options are the words of the form `key=value`.
    std::optional<std::string> TakeOption(std::string_view key);
    int TakeIntegerOption(std::string_view key, int fallback, int min = kMin, int max = kMax);
    double TakeNumberOption(std::string_view key, double fallback);
    Options TakeOptions() { return std::exchange(options_, {}); }

    // Fails if anything is left.
    void End() const;

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };

    int ToInteger(const std::string& text, std::string_view what, int min, int max) const;
    double ToNumber(const std::string& text, std::string_view what) const;

    Location where_;
    std::deque<Word> words_;
    Options options_;
};

// The length of the first word of a text that starts with one. Quotes and "${}" may hold spaces.
size_t WordLength(std::string_view text, const Location& where);
