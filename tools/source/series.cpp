/*
 * Expands `for` and `when` by recursion: a head takes its body off the lines, and the body is
 * walked again, once per item for a `for` and once for a true `when`. Plain lines go to the
 * visitor as they are met. A loop's scope lives for one round only, so a visitor must copy what it
 * keeps or, as ExpandToWords does, resolve it at once.
 */
#include "tools/source/series.h"

#include "tools/source/expression.h"

namespace {

constexpr std::string_view kFor = "for ";
constexpr std::string_view kWhen = "when ";
constexpr int64_t kLongestRange = 100'000;

// The position of the colon that ends the head of a `for` or `when`: the first that ends a word.
size_t FindColon(std::string_view text, const Location& where) {
    for (size_t start = 0; start < text.size();) {
        const size_t end = start + WordLength(text.substr(start), where);
        // A colon inside a word or quotes does not count, and neither does one standing alone. In
        // "i in a:b c: x" the head ends after "c".
        if (end > start + 1 && text[end - 1] == ':') return end - 1;
        start = end + 1;
    }
    Fail(where, "missing \":\"");
}

// Takes an item, or a range such as 1..40, which is empty when it ends before it starts.
void TakeItems(Words& head, std::vector<std::string>& items) {
    // Must be asked before Take removes the word. Quotes, or a slash as in "../a", make the word a
    // plain item.
    const bool quoted = head.NextIsQuoted();
    const std::string word = head.Take("item");
    const size_t dots = word.find("..");
    if (quoted || dots == std::string::npos || word.find('/') != std::string::npos) {
        items.push_back(word);
        return;
    }
    const auto first = ParseInteger(word.substr(0, dots));
    const auto last = ParseInteger(word.substr(dots + 2));
    // Widened, so that the distance between two far ints cannot overflow. The limit holds for
    // backward ranges too, though they yield nothing.
    if (!first || !last || std::abs(int64_t{*last} - *first) > kLongestRange) {
        Fail(head.Where(), Quoted(word) + " is not a range like 1..40");
    }
    for (int64_t n = *first; n <= *last; ++n) items.push_back(std::to_string(n));
}

void Repeat(Words head, std::span<const Line> body, const Scope& scope, const LineVisitor& visit) {
    const std::string names = head.Take("variable");
    if (!head.Accept("in")) Fail(head.Where(), "missing \"in\"");
    std::vector<std::string> items;
    while (!head.Empty()) TakeItems(head, items);
    head.End();

    // For "i,x in a b" the rounds set i=0, x=a and then i=1, x=b. The names are one word, so no
    // space may follow the comma.
    const size_t comma = names.find(',');
    const bool counted = comma != std::string::npos;
    for (size_t i = 0; i < items.size(); ++i) {
        Scope inner(&scope);
        if (counted) inner.Set(names.substr(0, comma), std::to_string(i));
        inner.Set(counted ? names.substr(comma + 1) : names, items[i]);
        ExpandSeries(body, inner, visit);
    }
}

// Takes the lines that are indented below `head` off the front of `lines`.
std::span<const Line> TakeBlock(const Line& head, std::span<const Line>& lines) {
    // Blank lines join the block whatever their indent, so they never end it.
    size_t count = 0;
    while (count < lines.size() && (lines[count].IsBlank() || lines[count].Indent() > head.Indent())) ++count;
    const auto block = lines.first(count);
    lines = lines.subspan(count);
    return block;
}

}  // namespace

void ExpandSeries(std::span<const Line> lines, const Scope& scope, const LineVisitor& visit) {
    while (!lines.empty()) {
        const Line& line = lines.front();
        lines = lines.subspan(1);
        std::string_view text = Trim(line.text);
        const bool isFor = text.starts_with(kFor);
        if (!isFor && !text.starts_with(kWhen)) {
            if (!text.empty()) visit(line, scope);
            continue;
        }

        text.remove_prefix(isFor ? kFor.size() : kWhen.size());
        const size_t colon = FindColon(text, line.where);
        const Line head = {line.where, std::string(text.substr(0, colon))};
        const std::string_view rest = Trim(text.substr(colon + 1));
        const Line sameLine = {line.where, std::string(line.Indent(), ' ').append(rest)};
        const bool opensBlock = rest.empty() || rest.starts_with("//");
        // The block leaves `lines` here even if the `when` turns out false; otherwise its lines
        // would be visited as plain ones.
        const auto body = opensBlock ? TakeBlock(line, lines) : std::span(&sameLine, 1);
        if (isFor) {
            // Words substitutes the head first, so an inner range may use an outer variable, as in
            // 1..$i.
            Repeat(Words(head, scope), body, scope, visit);
        } else if (IsTrue(Evaluate(head.text, scope, line.where))) {
            ExpandSeries(body, scope, visit);
        }
    }
}

std::vector<Words> ExpandToWords(std::span<const Line> lines, const Scope& scope) {
    std::vector<Words> rows;
    ExpandSeries(lines, scope, [&](const Line& line, const Scope& inner) { rows.emplace_back(line, inner); });
    return rows;
}
