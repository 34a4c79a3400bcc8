// Blends a picture over the window, pixel for pixel, without disturbing the GL state of the library.
#pragma once

#include "host/gl/quad_program.h"
#include "host/png.h"

class PictureBlitter {
public:
    // The position is that of the picture's lower left corner, from the window's.
    void Draw(const png::Picture& picture, int left, int bottom);

    void ForgetContext() { quad_.ForgetContext(); }

private:
    QuadProgram quad_{QuadProgram::FirstRow::Top};
};
