// Draws the bound texture over the whole viewport, for the player's own drawing beside the library's.
#pragma once

class QuadProgram {
public:
    // Whether the texture's first row is the viewport's top, as in a picture, rather than its bottom, as in a
    // framebuffer.
    enum class FirstRow { Top, Bottom };

    explicit QuadProgram(FirstRow firstRow) : firstRow_(firstRow) {}

    // Leaves the program in use.
    void Draw();

    // The GL context is gone, and the program with it.
    void ForgetContext() { program_ = 0; }

private:
    FirstRow firstRow_;
    unsigned program_ = 0;  // lives as long as its context
};
