/*
 * Evaluates the expressions inside ${...} while parsing them, by recursive descent: Run calls
 * Choice, Choice calls Binary for the loosest operators, and Binary climbs through the levels down
 * to Operand. Values are strings throughout and become numbers where an operation needs them. The
 * text still to be read, rest_, is shared by all the methods, and live_ tells them whether a value
 * counts or is merely parsed. The free functions below define what counts as true, as a name and
 * as a number.
 */
#include "tools/source/expression.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <set>
#include <span>

namespace {

// From the loosest to the tightest. Within a level, a longer operator stands before its prefix.
const std::vector<std::vector<std::string_view>> kOperatorLevels = {
    {"||"}, {"&&"}, {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

std::string FromBool(bool value) { return value ? "1" : "0"; }

class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope, const Location& where)
        : whole_(text), rest_(text), scope_(scope), where_(where) {}

    std::string Run() {
        std::string value = Choice();
        // Rounds computed numbers alone; text from a name or from quotes keeps its spelling. 1 / 3
        // ends as 0.333333, while a variable holding "1.50" stays "1.50".
        if (results_.contains(value)) value = FormatNumber(Number(value));
        if (Accept(":")) {
            // A colon left over after the whole choice asks for leading zeros: "7:3" gives "007".
            // The clamp comes before the cast, which is undefined for negative numbers.
            const auto width = static_cast<size_t>(std::clamp(Number(Operand()), 0.0, 32.0));
            if (value.size() < width) value.insert(0, width - value.size(), '0');
        }
        if (!Trim(rest_).empty()) Reject("unexpected " + Quoted(Trim(rest_)));
        return value;
    }

private:
    [[noreturn]] void Reject(const std::string& reason) const {
        Fail(where_, reason + " in ${" + std::string(whole_) + "}");
    }

    bool Accept(std::string_view token) {
        // The blanks go even if the token does not match, so Operand can look at rest_ directly
        // after its failed attempts.
        rest_ = Trim(rest_);
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Accept(token)) Reject("missing " + Quoted(token));
    }

    std::string Take(size_t length) {
        std::string taken(rest_.substr(0, length));
        // Goes by the size taken, as the length may be npos when a search found nothing; then all
        // the rest is taken.
        rest_.remove_prefix(taken.size());
        return taken;
    }

    // A branch that is not taken is only parsed, so that `n ? w / n : 0` is sound.
    template <typename Parse>
    std::string Branch(bool taken, Parse parse) {
        const bool wasLive = live_;
        // A branch inside a dead one stays dead, whatever its own condition says.
        live_ = live_ && taken;
        std::string value = parse();
        live_ = wasLive;
        return value;
    }

    std::string Choice() {
        const std::string condition = Binary(0);
        if (!Accept("?")) return condition;
        // Both branches must be read to move past them. The recursion groups to the right, so "a ?
        // b : c ? d : e" tests c only if a is false.
        const std::string yes = Branch(IsTrue(condition), [&] { return Choice(); });
        Expect(":");
        const std::string no = Branch(!IsTrue(condition), [&] { return Choice(); });
        return IsTrue(condition) ? yes : no;
    }

    std::string Binary(size_t level) {
        if (level == kOperatorLevels.size()) return Operand();
        const auto& operators = kOperatorLevels[level];
        std::string left = Binary(level + 1);
        for (;;) {
            // Accept consumes the operator it finds, so the search also moves on in the text. That
            // is why "<=" has to be tried before "<".
            const auto op = std::ranges::find_if(operators, [&](auto token) { return Accept(token); });
            if (op == operators.end()) return left;
            // True for "||" after a true left side and for "&&" after a false one. In "1 || 1 / 0"
            // the right side is therefore parsed without being computed.
            const bool decided = *op == (IsTrue(left) ? "||" : "&&");
            const std::string right = Branch(!decided, [&] { return Binary(level + 1); });
            // Storing the result on the left and looping groups to the left: 7 - 2 - 1 is 5 - 1,
            // not 7 - 1.
            if (live_) left = Apply(*op, left, right);
        }
    }

    std::string Operand() {
        // Prefixes apply to the next operand alone and so bind tighter than any binary operator:
        // "!a == b" compares !a with b.
        if (Accept("!")) return FromBool(!IsTrue(Operand()));
        if (Accept("-")) return Result(-Number(Operand()));
        if (Accept("(")) {
            std::string value = Choice();
            Expect(")");
            return value;
        }
        if (Accept("'")) {
            // Without a closing quote this takes everything, and the Expect that follows reports
            // it.
            std::string text = Take(rest_.find('\''));
            Expect("'");
            return text;
        }
        if (NameLength(rest_) > 0) return Named(Take(NameLength(rest_)));
        const std::string digits = Take(rest_.find_first_not_of("0123456789."));
        if (digits.empty()) Reject("missing value");
        return Result(Number(digits));
    }

    std::string Named(const std::string& name) {
        if (!Accept("(")) {
            const std::string* value = scope_.Find(name);
            // Reported in a dead branch too, unlike an unknown function, which is noticed when it
            // is called.
            if (!value) Reject("unknown name " + Quoted(name));
            return *value;
        }
        // There is at least one argument, since an empty pair of brackets fails in Operand; Call
        // relies on that.
        std::vector<std::string> arguments = {Choice()};
        while (Accept(",")) arguments.push_back(Choice());
        Expect(")");
        return live_ ? Call(name, arguments) : "";
    }

    std::string Apply(std::string_view op, const std::string& left, const std::string& right) {
        if (op == "||") return FromBool(IsTrue(left) || IsTrue(right));
        if (op == "&&") return FromBool(IsTrue(left) && IsTrue(right));
        if (op == "==" || op == "!=") {
            // "1.0" equals "1" as a number. The check that the left side is a number matters: two
            // different words both parse to nothing, and would otherwise compare as equal.
            const bool equal =
                left == right || (ParseNumber(left) && ParseNumber(left) == ParseNumber(right));
            return FromBool(equal == (op == "=="));
        }
        const double a = Number(left);
        const double b = Number(right);
        if (op == "<") return FromBool(a < b);
        if (op == "<=") return FromBool(a <= b);
        if (op == ">") return FromBool(a > b);
        if (op == ">=") return FromBool(a >= b);
        if (op == "+") return Result(a + b);
        if (op == "-") return Result(a - b);
        if (op == "*") return Result(a * b);
        // Dividing by zero gives an infinity or a NaN, which Result rejects. The remainder has the
        // sign of the left side: -7 % 3 is -1.
        return Result(op == "/" ? a / b : std::fmod(a, b));
    }

    std::string Call(const std::string& name, std::span<const std::string> arguments) {
        const auto is = [&](std::string_view function, size_t count) {
            return name == function && arguments.size() == count;
        };
        if (is("len", 1)) {
            // Counts UTF-8 characters by skipping continuation bytes, whose top bits are 10. An
            // "é" of two bytes counts once.
            const auto startsCharacter = [](unsigned char byte) { return (byte & 0xC0) != 0x80; };
            return std::to_string(std::ranges::count_if(arguments[0], startsCharacter));
        }
        if (is("mix", 3)) return Mix(arguments[0], arguments[1], Number(arguments[2]));

        // The functions above take text first; from here on the first argument must be a number.
        const double x = Number(arguments[0]);
        if (name == "pick") {
            // The choices start at argument 1, so pick(1, 'a', 'b') gives b, and 2 is out of
            // range. A fraction is dropped after the check.
            if (x < 0 || x + 1 >= static_cast<double>(arguments.size())) Reject("no choice " + arguments[0]);
            return arguments[static_cast<size_t>(x) + 1];
        }
        if (is("min", 2)) return Result(std::min(x, Number(arguments[1])));
        if (is("max", 2)) return Result(std::max(x, Number(arguments[1])));
        if (is("abs", 1)) return Result(std::abs(x));
        if (is("floor", 1)) return Result(std::floor(x));
        if (is("round", 1)) return Result(std::round(x));
        if (is("sqrt", 1)) return Result(std::sqrt(x));
        if (is("sin", 1)) return Result(std::sin(x * kRadiansPerDegree));
        if (is("cos", 1)) return Result(std::cos(x * kRadiansPerDegree));
        Reject("no function " + Quoted(name) + " of " + std::to_string(arguments.size()) + " arguments");
    }

    std::string Mix(const std::string& from, const std::string& to, double share) const {
        std::string colour = "#";
        for (size_t channel = 0; channel < 3; ++channel) {
            const double value = std::lerp(Channel(from, channel), Channel(to, channel), share);
            // A share outside 0 to 1 overshoots the two colours, so the value is held within a
            // byte. Halfway from #000000 to #ffffff is 127.5, which rounds to 128 and gives
            // #808080.
            const long byte = std::lround(std::clamp(value, 0.0, 255.0));
            constexpr std::string_view kDigits = "0123456789abcdef";
            colour += {kDigits[byte / 16], kDigits[byte % 16]};
        }
        return colour;
    }

    double Channel(const std::string& colour, size_t channel) const {
        const bool isShort = colour.size() == 4;
        if (!colour.starts_with('#') || (!isShort && colour.size() != 7) ||
            colour.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
            Reject(Quoted(colour) + " is not a colour like #rrggbb");
        }
        // The short form doubles its digits, so #f80 reads as #ff8800. The check above leaves
        // nothing that stoi could fail on.
        return std::stoi(isShort ? std::string(2, colour[1 + channel]) : colour.substr(1 + 2 * channel, 2),
                         nullptr, 16);
    }

    double Number(const std::string& value) const {
        const auto number = ParseNumber(value);
        // In a dead branch a value may be missing or meaningless, so it counts as 0 instead of
        // failing.
        if (!number && live_) Reject(Quoted(value) + " is not a number");
        return number.value_or(0);
    }

    std::string Result(double number) {
        if (!std::isfinite(number)) Reject("the result is not a number");
        std::array<char, 32> text{};
        // to_chars writes the shortest text that reads back as the same double, so passing numbers
        // on as strings loses nothing. The set remembers the text for the rounding in Run.
        return *results_.emplace(text.data(), std::to_chars(text.begin(), text.end(), number).ptr).first;
    }

    std::string_view whole_;
    std::string_view rest_;
    const Scope& scope_;
    const Location& where_;
    bool live_ = true;
    std::set<std::string> results_;  // Computed numbers, which keep all their digits until the end.
};

template <typename Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "12px" and an empty text give nothing, and so does a
    // leading blank or plus sign.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

std::string Evaluate(std::string_view expression, const Scope& scope, const Location& where) {
    return Evaluator(expression, scope, where).Run();
}

bool IsTrue(std::string_view value) {
    // Empty text, "false" and any spelling of zero, such as "0.0", are false. Other words are
    // true, because an empty optional differs from 0.0.
    return !value.empty() && value != "false" && ParseNumber(value) != 0.0;
}

size_t NameLength(std::string_view text) {
    // A name cannot start with a digit, which is how Operand tells names from numbers. The casts
    // to unsigned char matter for bytes above 127, which the character functions may not get as
    // negative values.
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0]))) return 0;
    const auto end = std::ranges::find_if(text, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    return static_cast<size_t>(end - text.begin());
}

std::optional<int> ParseInteger(std::string_view text) { return ParseWhole<int>(text); }

std::optional<double> ParseNumber(std::string_view text) {
    const auto number = ParseWhole<double>(text);
    // from_chars also accepts "inf" and "nan"; these are left as plain text.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string FormatNumber(double number) {
    std::string text = std::to_string(number);
    // The six decimals of to_string lose their trailing zeros, but the point stops the search: 100
    // goes from "100.000000" to "100." and then "100". A tiny negative number ends as "-0", hence
    // the last line.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text == "-0" ? "0" : text;
}
