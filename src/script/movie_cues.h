#pragma once

#include "src/script/script.h"
#include "src/system.h"
#include "src/text/format.h"

// Runs the script that gives a movie its cues, if it has one.
inline void LoadMovieCues(int movie) {
    const Path script = Format("/script/event/m%i.gds", movie);
    if (systemDS.FileExists(script)) RunScript(script);
}
