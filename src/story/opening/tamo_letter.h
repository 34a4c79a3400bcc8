#pragma once

#include "src/fixed_vector.h"
#include "src/graphics/animation_shell.h"

// Tamo's letter to the player: a greeting by name, and then five lines that appear one after another.
class TamoLetterObject {
public:
    TamoLetterObject();
    ~TamoLetterObject();

    void Do();

private:
    void DimPicture();
    void ShowGreeting();
    void FadeInLine(int line);
    // The lines before `line` in full, and that one at `alpha`.
    void DrawLines(int line, int alpha);

    FixedVector<AnimationShellObject, 5> lines_;
};
