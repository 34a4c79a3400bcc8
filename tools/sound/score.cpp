/*
 * Writes a score out as text, covering the timbres and notes as well as the sound's own settings,
 * so that it can serve as a job's recipe.
 */
#include "tools/sound/score.h"

#include <initializer_list>

std::string Score::Recipe() const {
    std::string recipe = "synthesiser 1 " + name + (loops ? " loop" : "");
    const auto add = [&](std::initializer_list<double> values) {
        for (const double value : values) recipe += " " + std::to_string(value);
        recipe += ";";
    };

    add({length, level, echo});
    for (const auto& [timbre, gain, notes] : parts) {
        // A strength gets a group of its own, closed by a semicolon. Two harmonics thus give two
        // groups of one value before the group of eight, which keeps lists of different lengths
        // apart.
        for (const double strength : timbre.harmonics) add({strength});
        add({timbre.noise, timbre.mellow, timbre.vibrato, timbre.attack, timbre.decay, timbre.sustain,
             timbre.release, gain});
        for (const Note& note : notes) add({note.start, note.length, note.pitch, note.endPitch});
    }
    return recipe;
}
