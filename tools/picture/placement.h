#pragma once

#include "tools/picture/picture.h"

// Where and how a drawing is put into a picture: its `X,Y`, `scale`, `rotate`, `mirror` and `opacity`.
class DrawingPlacement {
public:
    // Takes the position, if it comes next.
    void TakePosition(Words& words);

    // False when the option is none of those above.
    bool SetOption(const std::string& key, const std::string& value, const Location& where);

    // `room` is the size of the picture that is drawn in, if that is known.
    Picture Apply(Picture picture, std::optional<Extent> room, const Location& where) const;

private:
    std::optional<double> x_ = 0;  // None for centred.
    std::optional<double> y_ = 0;
    double scale_ = 1;
    double degrees_ = 0;
    double opacity_ = 1;
    bool mirror_ = false;
};
