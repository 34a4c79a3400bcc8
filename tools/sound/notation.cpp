/*
 * Parses the text notation of timbres and sounds into the structures that the synthesiser plays. A
 * row of a sounds section either begins a sound and gives its first part, or starts with "+" and
 * adds a part to the sound before it. BeginScore reads what holds for the whole sound, and AddPart
 * turns the rest of the row into notes on a grid of equal steps. Since the score's length grows
 * with its parts, the order of the rows matters to parts that repeat.
 */
#include "tools/sound/notation.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "device/sound_bank.h"

namespace {

constexpr double kMillisecond = 0.001;
constexpr int kLongestTime = 10'000;  // milliseconds, of a step or a stage of an envelope
constexpr int kLongestSound = 600;    // seconds
constexpr int kOctave = 12;
constexpr int kWidestShift = 3 * kOctave;

constexpr std::string_view kHold = "-";
constexpr std::string_view kRest = ".";
constexpr std::string_view kBarLine = "|";
constexpr std::string_view kRepeat = "...";

// What the first line of a sound sets for all its parts.
struct Setting {
    double step = 0;
    int key = 0;
};

double TakeTime(Words& words, std::string_view option, int fallback, int least = 0) {
    return words.TakeIntegerOption(option, fallback, least, kLongestTime) * kMillisecond;
}

double TakeShare(Words& words, std::string_view option, double fallback) {
    const double share = words.TakeNumberOption(option, fallback);
    // Written as a negation so that a NaN, for which both comparisons are false, is rejected too.
    if (!(share >= 0 && share <= 1)) Fail(words.Where(), Quoted(option) + " must lie between 0 and 1");
    return share;
}

int ParsePitch(std::string_view name, const Location& where) {
    // A letter's index in this string is its distance from C in semitones: C is 0, E is 4, F is 5
    // and B is 11.
    constexpr std::string_view kScale = "C D EF G A B";
    const std::string_view accidental = name.size() == 3 ? name.substr(1, 1) : "";
    // The length is tested first, so front() and back() are not reached for an empty name.
    const bool wellFormed = (name.size() == 2 || accidental == "#" || accidental == "b") &&
                            name.front() >= 'A' && name.front() <= 'G' && name.back() >= '0' &&
                            name.back() <= '8';
    if (!wellFormed) Fail(where, Quoted(name) + " is not a note");

    // The octave is raised by one to put A4 at 69: 5 * 12 + 9. Likewise C4 is 60 and Cb4 is 59.
    const int octave = name.back() - '0' + 1;
    return octave * kOctave + static_cast<int>(kScale.find(name.front())) + (accidental == "#") -
           (accidental == "b");
}

// "C4", the glide "C4>G4", or several of them joined by "+".
std::vector<Note> ParseChord(std::string_view word, int key, const Location& where) {
    std::vector<Note> chord;
    // The bound includes the end of the word, so that "C4+" yields an empty last note, which
    // ParsePitch rejects. In "C4+E4" the notes start at 0 and 3, and the next start, 6, ends the
    // loop.
    for (size_t start = 0; start <= word.size();) {
        const std::string_view note = word.substr(start, word.find('+', start) - start);
        const size_t arrow = note.find('>');
        const double pitch = ParsePitch(note.substr(0, arrow), where) + key;
        const double endPitch = arrow == note.npos ? pitch : ParsePitch(note.substr(arrow + 1), where) + key;
        chord.push_back({.pitch = pitch, .endPitch = endPitch});
        start += note.size() + 1;
    }
    return chord;
}

// Not std::shuffle, whose order differs between libraries. The first step stays, as a hold cannot lead.
void Shuffle(std::vector<std::string>& steps, int seed) {
    // The standard fixes this generator's sequence, so a seed gives the same order with any
    // library. There must be at least one step, or size() - 1 would wrap around. With four steps,
    // index 3 swaps with one of 1 to 3, then index 2 with 1 or 2.
    std::mt19937 random(seed);
    for (size_t last = steps.size() - 1; last > 1; --last) std::swap(steps[last], steps[1 + random() % last]);
}

// A part that ends in "..." repeats for as long as the parts before it last.
std::vector<std::string> TakeSteps(Words& row, size_t stepsSoFar) {
    std::vector<std::string> steps;
    // Taken before the loop, which would otherwise hand the dots on as a note.
    const bool repeats = row.TakeFlag(kRepeat);
    while (!row.Empty()) {
        if (!row.Accept(kBarLine)) steps.push_back(row.Take("note"));
    }
    if (steps.empty()) Fail(row.Where(), "the part has no notes");
    // Seed 0, the default, keeps the written order. Shuffling comes before repeating, so the
    // repeats play the same shuffled phrase.
    if (const int seed = row.TakeIntegerOption("shuffle", 0, 0)) Shuffle(steps, seed);

    // Fixed before the list grows, so that the copy always looks back one phrase. Three steps a b
    // c against eight so far become a b c a b c a b: the last round may be cut short. In a sound's
    // first part there are no steps so far, and the phrase plays once.
    const size_t period = steps.size();
    while (repeats && steps.size() < stepsSoFar) steps.push_back(steps[steps.size() - period]);
    return steps;
}

void AddPart(Words& row, const Timbres& timbres, const Setting& setting, Score& score) {
    const std::string name = row.Take("timbre");
    if (!timbres.contains(name)) Fail(row.Where(), "unknown timbre " + Quoted(name));
    Part part = {timbres.at(name), TakeShare(row, "gain", 1)};
    // A part may move more slowly than the sound's grid: with a step of 0.06 s, "every" 4 makes
    // its steps 0.24 s long.
    const double step = setting.step * row.TakeIntegerOption("every", 1, 1);

    int count = 0;
    std::vector<Note> chord;  // the one that is sounding
    const auto endChord = [&] { part.notes.insert(part.notes.end(), chord.begin(), chord.end()); };
    // Rounded, because the division of two sums of steps can come out just below a whole number.
    for (const std::string& word : TakeSteps(row, std::lround(score.length / step))) {
        // A hold keeps the current chord, which then grows by another step; after a rest the chord
        // is empty and the hold stays silent. At 0.06 s a step, "C4 - . E4" gives C4 from 0 for
        // 0.12 s and E4 from 0.18 s for 0.06 s.
        if (word != kHold) {
            endChord();
            chord = word == kRest ? std::vector<Note>() : ParseChord(word, setting.key, row.Where());
            for (Note& note : chord) note.start = count * step;
        }
        for (Note& note : chord) note.length += step;
        ++count;
    }
    // The loop stores a chord when the next one begins, so the last is still pending here.
    endChord();

    // The longest part sets the length; shorter ones end in silence.
    score.length = std::max(score.length, count * step);
    if (score.length > kLongestSound) Fail(row.Where(), "the sound is longer than ten minutes");
    score.parts.push_back(std::move(part));
}

Setting BeginScore(Words& row, std::vector<Score>& scores) {
    Score score = {.name = row.Take("name of the sound"),
                   .loops = row.TakeFlag("loop"),
                   .level = TakeShare(row, "level", 0.4),
                   .echo = TakeShare(row, "echo", 0)};
    // At least one byte of the bank's name field must stay free.
    if (score.name.size() >= sound_bank::kNameSize) Fail(row.Where(), "the sound's name is too long");
    if (std::ranges::count(scores, score.name, &Score::name)) {
        Fail(row.Where(), "the bank already has a sound " + Quoted(score.name));
    }
    scores.push_back(std::move(score));
    return {TakeTime(row, "step", 60, 1), row.TakeIntegerOption("key", 0, -kWidestShift, kWidestShift)};
}

}  // namespace

void ReadTimbres(const Section& section, Timbres& timbres) {
    section.header.End();
    for (Words& row : section.Rows()) {
        const std::string name = row.Take("name of the timbre");
        // The harmonics are emptied because the type's default already holds a fundamental, which
        // the strengths read below would otherwise follow. Attack and release are at least 1 ms,
        // as the synthesiser divides by them.
        Timbre timbre = {.harmonics = {},
                         .noise = TakeShare(row, "noise", 0),
                         .mellow = TakeTime(row, "mellow", 0),
                         .vibrato = TakeShare(row, "vibrato", 0),
                         .attack = TakeTime(row, "attack", 3, 1),
                         .decay = TakeTime(row, "decay", 1000, 1),
                         .sustain = TakeShare(row, "sustain", 0),
                         .release = TakeTime(row, "release", 60, 1)};
        do {
            timbre.harmonics.push_back(row.TakeNumber("strength of a harmonic"));
        } while (!row.Empty());
        row.End();
        if (!timbres.emplace(name, timbre).second) Fail(row.Where(), Quoted(name) + " is defined twice");
    }
}

void ReadScores(const Section& section, const Timbres& timbres, std::vector<Score>& scores) {
    // Empty at the start of each section, so a leading "+" row fails instead of extending a sound
    // that an earlier section left in the list.
    std::optional<Setting> setting;
    for (Words& row : section.Rows()) {
        if (!row.Accept("+")) setting = BeginScore(row, scores);
        if (!setting) Fail(row.Where(), "there is no sound to add this part to");
        AddPart(row, timbres, *setting, scores.back());
        row.End();
    }
}
