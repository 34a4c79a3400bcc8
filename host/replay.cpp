/*
 * Translates a replay script, line by line, into steps for the player. The parser keeps the
 * current pen and keys in input_ and copies them into each step, so a pen put down stays down
 * through later waits until it is lifted. A command may become several steps, and the first error
 * ends the load with the file and line in its message.
 */
#include "host/replay.h"

#include <algorithm>
#include <fstream>
#include <string_view>
#include <utility>

#include "host/parse_number.h"
#include "host/player_error.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBlanks = " \t\r";

// For a text of blanks alone, the first search finds nothing and min removes it all; the second
// then gives npos, and npos + 1 wraps to 0.
std::string_view Trim(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

class Parser {
public:
    void ParseLine(std::string_view line, std::string place);
    Replay Result() { return std::move(steps_); }

private:
    void ParseCommand(std::string_view command);
    void ParseWait();
    void ParseKey();
    void ParseFile(ReplayStep::Kind kind);
    void ParsePen(int frames);
    void LiftPen();

    std::string_view TakeWord();
    int TakeNumber();

    void AddFrames(int frames);
    void Add(ReplayStep::Kind kind, std::string_view argument = {});
    [[noreturn]] void Fail(const std::string& reason) const { throw PlayerError(place_ + ": " + reason); }

    Replay steps_;
    HostInput input_;
    std::string place_;
    // Points into the caller's line, so it is valid only during ParseLine; what a step keeps is
    // copied into a string.
    std::string_view rest_;  // of the line
};

void Parser::ParseLine(std::string_view line, std::string place) {
    place_ = std::move(place);
    // The cut is made before the command is read, so texts and file names cannot contain "#".
    rest_ = Trim(line.substr(0, line.find('#')));
    if (rest_.empty()) return;
    ParseCommand(TakeWord());
    // Each command takes what it needs from rest_, so anything left over is a mistake in the
    // script.
    if (!rest_.empty()) Fail("unexpected \"" + std::string(rest_) + '"');
}

void Parser::ParseCommand(std::string_view command) {
    using enum ReplayStep::Kind;
    if (command == "wait") return ParseWait();
    if (command == "down" || command == "move") return ParsePen(1);
    if (command == "up") return LiftPen();
    if (command == "key") return ParseKey();
    if (command == "text") return Add(Text, std::exchange(rest_, {}));
    if (command == "tag") return ParseFile(Tag);
    if (command == "shot") return ParseFile(Shot);
    if (command == "resume") return Add(Resume);
    if (command != "tap") Fail("unknown command \"" + std::string(command) + '"');
    // Only "tap" gets this far. "tap 10 20" gives two frames with the pen down at 10, 20 and one
    // with it up, three in all.
    ParsePen(2);
    LiftPen();
}

void Parser::ParseWait() {
    const int frames = TakeNumber();
    if (frames < 0) Fail("cannot wait a negative number of frames");
    if (frames > 0) AddFrames(frames);
}

void Parser::ParseKey() {
    constexpr std::pair<std::string_view, int> kKeys[] = {
        {"a", KEY_A}, {"back", KEY_B}, {"up", KEY_UP}, {"down", KEY_DOWN}, {"fast", KEY_FAST}};
    const auto key = std::ranges::find(kKeys, TakeWord(), [](const auto& entry) { return entry.first; });
    if (key == std::end(kKeys)) Fail("the keys are a, back, up, down and fast");

    // One frame pressed and one released, so that the same key twice in a row is two presses. The
    // pen is left as it was.
    input_.keys = key->second;
    AddFrames(1);
    input_.keys = 0;
    AddFrames(1);
}

void Parser::ParseFile(ReplayStep::Kind kind) {
    const std::string file(std::exchange(rest_, {}));
    if (file.empty()) Fail("expected a file name");
    std::error_code error;
    // A tag's file must exist at load, which stops a bad script before play starts. A shot's file
    // is yet to be written.
    if (kind == ReplayStep::Kind::Tag && !fs::is_regular_file(file, error)) Fail("there is no file " + file);
    Add(kind, file);
}

void Parser::ParsePen(int frames) {
    // "down" and "move" both end up here, so a "move" with the pen up also puts it down.
    input_.fingers[0].x = static_cast<float>(TakeNumber());
    input_.fingers[0].y = static_cast<float>(TakeNumber());
    input_.touchCount = 1;
    AddFrames(frames);
}

void Parser::LiftPen() {
    input_.touchCount = 0;
    AddFrames(1);
}

std::string_view Parser::TakeWord() {
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_ = Trim(rest_.substr(word.size()));
    return word;
}

int Parser::TakeNumber() {
    const std::string_view word = TakeWord();
    const auto number = ParseNumber<int>(word);
    if (word.empty()) Fail("expected a number");
    if (!number) Fail("expected a number, not \"" + std::string(word) + '"');
    return *number;
}

void Parser::AddFrames(int frames) {
    steps_.push_back({ReplayStep::Kind::Frames, frames, input_, {}, place_});
}

void Parser::Add(ReplayStep::Kind kind, std::string_view argument) {
    // Steps without frames carry the input too, because a shot may have to render with it.
    steps_.push_back({kind, 0, input_, std::string(argument), place_});
}

}  // namespace

Replay LoadReplay(const fs::path& file) {
    std::ifstream stream(file);
    Parser parser;
    std::string line;
    for (int number = 1; std::getline(stream, line); ++number) {
        parser.ParseLine(line, file.string() + ':' + std::to_string(number));
    }
    // A normal end sets eof, even for an empty file. A file that did not open, or failed midway,
    // stops without it.
    if (!stream.eof()) throw PlayerError("cannot read the replay " + file.string());
    return parser.Result();
}
