#pragma once

#include "src/extras/extras_scene.h"
#include "src/fixed_vector.h"
#include "src/widgets/button.h"

// The list of movies. It leaves to have the chosen one played, after which the game comes back to it.
class MovieViewModeObject {
public:
    MovieViewModeObject();

    void Do();

private:
    void DrawAll();
    bool Choose();
    void DoMovieView(int movie);

    ExtrasScene scene_;
    oButtonObject backButton_;
    FixedVector<oButtonObject, 18> buttons_;
};
