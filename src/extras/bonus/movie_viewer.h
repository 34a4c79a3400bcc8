#pragma once

#include "src/fixed_vector.h"
#include "src/widgets/button.h"
#include "src/widgets/menu_scene.h"

// The list of movies. It leaves to have the chosen one played, after which the game comes back to it.
class MovieViewModeObject {
public:
    MovieViewModeObject();

    void Do();

private:
    void DrawAll();
    bool Choose();
    void DoMovieView(int movie);

    // Both screens are black before anything else is done.
    struct Darkness {
        Darkness();
    } darkness_;
    MenuScene scene_;
    oButtonObject backButton_;
    FixedVector<oButtonObject, 18> buttons_;
};
