/*
 * Fills formats in by parsing them here, so that a conversion and its argument are matched by type
 * before anything is written. FormatReader cuts a format into pieces, and ReplaceText writes each
 * piece as a padded field or as plain text. ReplaceJoshi reads the same pieces but leaves the
 * conversions standing, which is why its result is again a format for the same arguments. Both
 * build in a scratch buffer and copy at the end. FormatNumberJP stands apart and writes straight
 * to its destination.
 */
#include "src/text/format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <optional>

#include "platform/os.h"
#include "src/text/utf8.h"

namespace {

constexpr int kMaxResult = 4096;
constexpr size_t kMaxDigits = 10;  // of an int

// Results are built apart from their destination, which may also be their source.
using Scratch = std::array<char, kMaxResult>;

// A stretch of a format: plain text, or a conversion together with its argument.
struct Piece {
    // The whole stretch as it stands in the format, such as "%05d"; Next moves on by its size, so
    // it must never be empty.
    std::string_view text;
    // Null for plain text. Otherwise it points into the caller's argument list, which has to
    // outlive the piece.
    const FormatArgument* argument = nullptr;
    std::string_view flags;
    int width = 0;

    bool HasFlag(char flag) const { return flags.find(flag) != flags.npos; }
};

class FormatReader {
public:
    FormatReader(std::string_view format, FormatArguments arguments) : rest_(format), arguments_(arguments) {}

    std::optional<Piece> Next() {
        if (rest_.empty()) return std::nullopt;
        const Piece piece =
            rest_.starts_with("%%") ? Piece{rest_.substr(0, 2)} : Conversion().value_or(PlainText());
        rest_.remove_prefix(piece.text.size());
        // An argument is used up only by a conversion that fits it. With the single argument 5,
        // "%s %d" keeps "%s " as text and the 5 goes to "%d".
        if (piece.argument) arguments_ = arguments_.subspan(1);
        return piece;
    }

private:
    // The search starts at 1 so that a "%" which begins no conversion becomes text itself and the
    // reader still moves on.
    Piece PlainText() const { return {rest_.substr(0, rest_.find('%', 1))}; }

    // Reads flags, width and letter in that order: in "%05d" the flags are "0", the width is 5 and
    // the letter is "d". A precision, as in "%.2d", puts a "." where the letter should be, so it
    // stays text.
    std::optional<Piece> Conversion() const {
        if (!rest_.starts_with('%') || arguments_.empty()) return std::nullopt;
        const size_t widthAt = rest_.find_first_not_of("-+ #0", 1);
        const size_t letterAt = rest_.find_first_not_of("0123456789", widthAt);
        if (letterAt == rest_.npos) return std::nullopt;

        const char letter = rest_[letterAt];
        const bool isNumber = std::holds_alternative<int>(arguments_[0]);
        if (isNumber ? letter != 'd' && letter != 'i' : letter != 's') return std::nullopt;

        Piece piece = {rest_.substr(0, letterAt + 1), &arguments_[0], rest_.substr(1, widthAt - 1)};
        for (const char digit : rest_.substr(widthAt, letterAt - widthAt)) {
            // Capping at every digit keeps a long row of digits from overflowing the int.
            piece.width = std::min(piece.width * 10 + (digit - '0'), kMaxResult);
        }
        return piece;
    }

    std::string_view rest_;
    std::span<const FormatArgument> arguments_;
};

// Spaces go before the sign and zeros after it: -42 in a width of 5 is "  -42" or "-0042", and
// "-42  " with the "-" flag, which overrides the zeros. A body wider than the field is written
// whole.
void WriteField(TextWriter& out, const Piece& piece, std::string_view sign, std::string_view body,
                bool zeros) {
    const auto pad = [&](char filler) {
        for (int size = GetStrLength(sign) + GetStrLength(body); size < piece.width; ++size) {
            out.Append(filler);
        }
    };
    const bool left = piece.HasFlag('-');
    if (!left && !zeros) pad(' ');
    out.Append(sign);
    if (!left && zeros) pad('0');
    out.Append(body);
    if (left) pad(' ');
}

void WriteNumber(TextWriter& out, const Piece& piece, int value) {
    std::array<char, kMaxDigits> digits{};
    // Widened first, because the lowest int has no positive counterpart in 32 bits; its 2147483648
    // just fills the ten digits.
    const char* end = std::to_chars(digits.begin(), digits.end(), std::abs(int64_t{value})).ptr;
    const std::string_view sign = value < 0 ? "-" : piece.HasFlag('+') ? "+" : piece.HasFlag(' ') ? " " : "";
    WriteField(out, piece, sign, {digits.data(), end}, piece.HasFlag('0'));
}

// Whether a word ends in a consonant when read in Korean; `before` when it has nothing to read.
bool EndsInConsonant(std::string_view word, bool before) {
    constexpr int kFirstSyllable = 0xAC00;
    constexpr int kEndingsPerVowel = 28;  // of which the first is none
    constexpr std::u16string_view kUnspoken = u"！？";
    constexpr std::u16string_view kDigitsWithConsonant = u"13678";

    bool consonant = before;
    for (; !word.empty(); TakeCharacter(word)) {
        const char16_t unit = ltGetCodeUTF16(word);
        if (unit >= u'0' && unit <= u'9') {
            consonant = kDigitsWithConsonant.find(unit) != kDigitsWithConsonant.npos;
        } else if (kUnspoken.find(unit) == kUnspoken.npos) {
            // Syllables stand in groups of 28 with the open one first: U+AC00 leaves 0 and has no
            // final consonant, U+AC01 leaves 1 and has one.
            consonant = (unit - kFirstSyllable) % kEndingsPerVowel != 0;
        }
    }
    return consonant;
}

void WriteWithParticles(TextWriter& out, std::string_view text, bool afterConsonant) {
    // npos is the largest value, so the minimum is the nearer mark, and npos only when neither is
    // left.
    for (size_t mark = 0; (mark = std::min(text.find("#0"), text.find("#1"))) != text.npos;) {
        const std::string_view subject = afterConsonant ? "이" : "가";
        const std::string_view object = afterConsonant ? "을" : "를";
        out.Append(text.substr(0, mark));
        out.Append(text[mark + 1] == '0' ? subject : object);
        text.remove_prefix(mark + 2);
    }
    out.Append(text);
}

}  // namespace

void ReplaceText(std::span<char> out, std::string_view format, FormatArguments arguments) {
    Scratch result;
    TextWriter writer(result);
    FormatReader reader(format, arguments);
    while (const auto piece = reader.Next()) {
        // get_if returns null for a null pointer too, so a piece without an argument falls through
        // to the last branch.
        if (const auto* number = std::get_if<int>(piece->argument)) {
            WriteNumber(writer, *piece, *number);
        } else if (const auto* text = std::get_if<std::string_view>(piece->argument)) {
            WriteField(writer, *piece, "", *text, false);
        } else {
            writer.Append(piece->text == "%%" ? "%" : piece->text);
        }
    }
    // Copied only now, because `format` and the text arguments may lie in `out` and are read until
    // the loop ends.
    CopyText(out, result.data());
}

void ReplaceJoshi(std::span<char> out, std::string_view format, FormatArguments arguments) {
    Scratch result;
    TextWriter writer(result);
    FormatReader reader(format, arguments);
    // Holds for marks that come before any text argument; numbers do not change it.
    bool afterConsonant = true;
    while (const auto piece = reader.Next()) {
        if (const auto* word = std::get_if<std::string_view>(piece->argument)) {
            afterConsonant = EndsInConsonant(*word, afterConsonant);
        }
        if (!piece->argument && OS_GetLanguage() == kKorean) {
            WriteWithParticles(writer, piece->text, afterConsonant);
        } else {
            writer.Append(piece->text);
        }
    }
    CopyText(out, result.data());
}

void ReplaceJoshiAndText(std::span<char> out, std::string_view format, FormatArguments arguments) {
    Scratch withParticles;
    ReplaceJoshi(withParticles, format, arguments);
    ReplaceText(out, withParticles.data(), arguments);
}

// Writes from the highest place down, dividing by ten once for each place below: 42 with three
// digits gives ０４２, while 1234 loses its first digit and gives ２３４. Negative values count as 0.
void FormatNumberJP(std::span<char> out, int value, int digits) {
    constexpr CharCode kFullWidthZero = 0xEFBC90;
    TextWriter writer(out);
    for (int place = digits; place > 0 && !writer.WasCut(); --place) {
        int shifted = std::max(value, 0);
        for (int i = 1; i < place && shifted > 0; ++i) shifted /= 10;
        writer.Append(ltSetCode(kFullWidthZero + shifted % 10));
    }
}
