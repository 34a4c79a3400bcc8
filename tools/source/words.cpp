/*
 * Splits a line into plain words and `key=value` options, which parsers then take away one by one.
 * Splitting works on the raw text; only then are quotes resolved and values substituted, so a
 * value with spaces or quotes in it stays one word. Taking removes, so that End can tell from what
 * is left whether a line held too much.
 */
#include "tools/source/words.h"

#include <algorithm>

#include "tools/source/expression.h"

namespace {

// The text less its quotation marks, with escapes resolved.
std::string Unquote(std::string_view word, const Location& where) {
    std::string text;
    bool inQuotes = false;
    for (size_t i = 0; i < word.size(); ++i) {
        // Quotes may open inside a word and are dropped wherever they stand: a"b c" becomes ab c.
        if (word[i] == '"') {
            inQuotes = !inQuotes;
        } else if (word[i] == '\\' && inQuotes && i + 1 < word.size()) {
            const char escaped = word[++i];
            if (escaped != 'n' && escaped != '"' && escaped != '\\') {
                Fail(where, std::string("unknown escape \\") + escaped);
            }
            text += escaped == 'n' ? '\n' : escaped;
        } else {
            text += word[i];
        }
    }
    return text;
}

}  // namespace

size_t WordLength(std::string_view text, const Location& where) {
    bool inQuotes = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        // Skips the second character as well: the dollar sign of a "$$" cannot begin a "${", and
        // an escaped quotation mark does not close the quotes.
        if (rest.starts_with("$$") || (inQuotes && text[i] == '\\')) {
            ++i;
        } else if (rest.starts_with("${")) {
            // Jumps to the brace, so spaces and quotes on the way do not count.
            i = text.find('}', i);
            if (i == std::string_view::npos) Fail(where, "\"${\" is not closed");
        } else if (text[i] == '"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && (text[i] == ' ' || text[i] == '\t')) {
            return i;
        }
    }
    if (inQuotes) Fail(where, "a quotation mark is not closed");
    return text.size();
}

Words::Words(const Line& line, const Scope& scope) : where_(line.where) {
    const auto resolve = [&](std::string_view word) {
        return scope.Substitute(Unquote(word, where_), where_);
    };
    // A comment starts only where a word would, so "a//b" is a word.
    for (std::string_view rest = Trim(line.text); !rest.empty() && !rest.starts_with("//");) {
        const std::string_view word = rest.substr(0, WordLength(rest, where_));
        rest = Trim(rest.substr(word.size()));
        const size_t keyLength = NameLength(word);
        // In key="a b" the name is 3 long, so what follows the equals sign is unquoted to a b.
        if (keyLength > 0 && word.substr(keyLength).starts_with('=')) {
            options_.emplace_back(word.substr(0, keyLength), resolve(word.substr(keyLength + 1)));
        } else {
            words_.push_back({resolve(word), word.starts_with('"')});
        }
    }
}

const std::string& Words::Peek() const {
    // Static, so that the returned reference stays valid.
    static const std::string none;
    return Empty() ? none : words_.front().text;
}

std::string Words::Take(std::string_view what) {
    if (Empty()) Fail(where_, "missing " + std::string(what));
    std::string text = std::move(words_.front().text);
    words_.pop_front();
    return text;
}

int Words::TakeInteger(std::string_view what, int min, int max) {
    return ToInteger(Take(what), what, min, max);
}

double Words::TakeNumber(std::string_view what) { return ToNumber(Take(what), what); }

bool Words::Accept(std::string_view keyword) {
    if (Empty() || NextIsQuoted() || Peek() != keyword) return false;
    words_.pop_front();
    return true;
}

bool Words::TakeFlag(std::string_view keyword) {
    // Removes every match, so a repeated flag counts once. A quoted "pack" stays a word.
    return std::erase_if(words_, [&](const Word& word) { return !word.quoted && word.text == keyword; }) > 0;
}

std::optional<std::string> Words::ReplaceQuoted(std::string word) {
    const auto found = std::ranges::find(words_, true, &Word::quoted);
    if (found == words_.end()) return std::nullopt;
    // The new word keeps the quoted mark, so a second call would replace it again.
    return std::exchange(found->text, std::move(word));
}

std::optional<std::string> Words::TakeOption(std::string_view key) {
    // Finds the first of equal keys. A repeated option stays behind and, unless taken too, makes
    // End fail.
    const auto found = std::ranges::find(options_, key, &Options::value_type::first);
    if (found == options_.end()) return std::nullopt;
    std::string value = std::move(found->second);
    options_.erase(found);
    return value;
}

int Words::TakeIntegerOption(std::string_view key, int fallback, int min, int max) {
    const auto value = TakeOption(key);
    // The fallback is used as it is, even outside min and max.
    return value ? ToInteger(*value, key, min, max) : fallback;
}

double Words::TakeNumberOption(std::string_view key, double fallback) {
    const auto value = TakeOption(key);
    return value ? ToNumber(*value, key) : fallback;
}

void Words::End() const {
    if (!Empty()) Fail(where_, "unexpected " + Quoted(Peek()));
    if (!options_.empty()) Fail(where_, "unexpected option " + Quoted(options_.front().first));
}

int Words::ToInteger(const std::string& text, std::string_view what, int min, int max) const {
    const auto number = ParseInteger(text);
    if (!number) Fail(where_, std::string(what) + " must be an integer, not " + Quoted(text));
    // Both bounds are allowed: with 1 to 4, 4 passes and 5 fails.
    if (*number < min || *number > max) {
        Fail(where_,
             std::string(what) + " must be from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return *number;
}

double Words::ToNumber(const std::string& text, std::string_view what) const {
    const auto number = ParseNumber(text);
    if (!number) Fail(where_, std::string(what) + " must be a number, not " + Quoted(text));
    return *number;
}
