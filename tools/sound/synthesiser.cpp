/*
 * Renders a score into one buffer of samples. Notes are added on top of each other, each with its
 * own pitch glide, envelope and fading overtones; the buffer grows to hold releases that outlast
 * the score. Echo, loop folding and scaling then work on the finished mix, in that order. The
 * noise generator runs on from note to note, but starts from its default seed for each score,
 * which keeps the result repeatable.
 */
#include "tools/sound/synthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <span>

#include "device/sound_bank.h"

namespace {

constexpr double kRate = sound_bank::kSampleRate;
constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kVibratoRate = 5;          // Hz
constexpr double kHighestFrequency = 7000;  // where the noise filter is still stable
constexpr size_t kPitchInterval = 48;       // samples between changes of pitch
constexpr std::array kEchoDelays = {0.113, 0.197, 0.311, 0.467};

size_t Samples(double seconds) { return std::lround(seconds * kRate); }

// The factor for each sample that brings a level down to a fiftieth in this time.
double Falloff(double seconds) { return seconds > 0 ? std::pow(0.02, 1 / (seconds * kRate)) : 1; }

// Pitch 69 gives 440 Hz and 81 gives 880 Hz. Pitch 117 would give 7040 Hz and is held at 7000.
double Frequency(double pitch) { return std::min(440 * std::exp2((pitch - 69) / 12), kHighestFrequency); }

// One period of a timbre, with its overtones apart so that they can fade.
struct Wave {
    static constexpr size_t kSize = 4096;

    explicit Wave(std::span<const double> harmonics) {
        for (size_t n = 0; n < harmonics.size(); ++n) {
            // Entry n completes n + 1 cycles in the table. For the strengths 1 and 0.5, one sine
            // goes to the fundamental and a half-strength sine of two cycles to the overtones.
            auto& table = n == 0 ? fundamental : overtones;
            for (size_t i = 0; i < kSize; ++i) {
                table[i] += harmonics[n] * std::sin(kTurn * (n + 1) * i / kSize);
            }
        }
    }

    std::array<double, kSize> fundamental = {};
    std::array<double, kSize> overtones = {};
};

// White noise through a band-pass filter, about as loud at any pitch as a sine.
class PitchedNoise {
public:
    void Tune(double frequency) {
        // Only the coefficients change; low_ and band_ carry on, so a glide does not restart the
        // filter. The band widens with the frequency and lets more noise through, which the gain
        // evens out.
        step_ = kTurn * frequency / kRate;
        gain_ = 1 / std::sqrt(step_);
    }
    double Next() {
        const double white = 2.0 * random_() / random_.max() - 1;
        low_ += step_ * band_;
        // Uses the low_ that was updated just above; the order of the two steps is part of the
        // filter.
        band_ += step_ * (white - low_ - kDamping * band_);
        return gain_ * band_;
    }

private:
    static constexpr double kDamping = 0.7;

    std::minstd_rand random_;
    double step_ = 0;
    double gain_ = 0;
    double low_ = 0;
    double band_ = 0;
};

void AddNote(const Part& part, const Wave& wave, const Note& note, PitchedNoise& noise,
             std::vector<float>& mix) {
    const Timbre& timbre = part.timbre;
    const size_t start = Samples(note.start);
    const size_t count = Samples(note.length + timbre.release);
    mix.resize(std::max(mix.size(), start + count));

    const double decay = Falloff(timbre.decay);
    const double mellow = Falloff(timbre.mellow);
    // Attack and release must be above zero here, which ReadTimbres ensures with its minimum of 1
    // ms.
    const double rise = 1 / (timbre.attack * kRate);
    const double fall = 1 / (timbre.release * kRate);
    // The part of the level above the sustain, which decays on its own. With a sustain of 0.5 the
    // level starts at 1 and is 0.51 after the decay time, as a fiftieth of the surplus is left.
    double surplus = 1 - timbre.sustain;
    double brightness = 1;
    double phase = 0;  // in table entries
    double speed = 0;

    for (size_t i = 0; i < count; ++i) {
        // True for the first sample as well, so speed and the noise filter are set before they are
        // used.
        if (i % kPitchInterval == 0) {
            const double time = i / kRate;
            // The glide is spread over the note's length and capped at 1, so the release stays on
            // the end pitch.
            const double pitch = std::lerp(note.pitch, note.endPitch, std::min(time / note.length, 1.0));
            const double frequency =
                Frequency(pitch + timbre.vibrato * std::sin(kTurn * kVibratoRate * time));
            speed = frequency * Wave::kSize / kRate;
            noise.Tune(frequency);
        }
        // The phase runs on when the speed changes, so a change of pitch makes no jump in the
        // wave.
        const size_t at = static_cast<size_t>(phase) % Wave::kSize;
        double sample = wave.fundamental[at] + brightness * wave.overtones[at];
        // A crossfade: a share of 0 keeps the tone, 1 leaves noise alone.
        if (timbre.noise > 0) sample += timbre.noise * (noise.Next() - sample);

        // The lowest of three lines: up from 0 during the attack, flat at 1, and down to 0 at the
        // last sample. A note too short for its attack turns around where the lines cross.
        const double gate = std::min({i * rise, 1.0, (count - 1 - i) * fall});
        mix[start + i] += static_cast<float>(sample * gate * (timbre.sustain + surplus) * part.gain);
        phase += speed;
        surplus *= decay;
        brightness *= mellow;
    }
}

void AddEcho(std::vector<float>& mix, double strength) {
    // Echoes are taken from this copy, so that they do not echo one another. At a strength of 0.5
    // the four have 0.5, 0.3, 0.18 and 0.108.
    const std::vector<float> dry = mix;
    mix.resize(dry.size() + Samples(kEchoDelays.back()));
    for (const double delay : kEchoDelays) {
        const size_t offset = Samples(delay);
        for (size_t i = 0; i < dry.size(); ++i) mix[offset + i] += static_cast<float>(dry[i] * strength);
        strength *= 0.6;
    }
}

void FoldIntoLoop(std::vector<float>& mix, size_t length) {
    // Whatever rings past the end is added to the start, over several rounds if need be: with a
    // length of 100, sample 250 lands on 50. The length must not be zero.
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
}

void ScaleToPeak(std::vector<float>& mix, double level) {
    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    // Silence stays as it is; scaling it would divide by zero.
    if (peak == 0) return;
    for (float& sample : mix) sample *= static_cast<float>(level / peak);
}

}  // namespace

std::vector<float> Synthesise(const Score& score) {
    std::vector<float> mix(Samples(score.length));
    PitchedNoise noise;
    for (const Part& part : score.parts) {
        const Wave wave(part.timbre.harmonics);
        for (const Note& note : part.notes) AddNote(part, wave, note, noise, mix);
    }
    if (score.echo > 0) AddEcho(mix, score.echo);
    if (score.loops) FoldIntoLoop(mix, Samples(score.length));
    // Last, because echo and folding change the peak that the level refers to.
    ScaleToPeak(mix, score.level);
    return mix;
}
