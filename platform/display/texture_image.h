// Prepares pixels for upload.
#pragma once

#include "platform/bridges/png.h"

// The power of two, 8 at least, that holds this many texels.
int PaddedSize(int texels);

// The image in the top left corner of a transparent one of the padded sizes.
RgbaImage Padded(const RgbaImage& image);

// Gives the transparent texels of a padded image the colour of their visible neighbours, so that linear
// filtering leaves no dark fringe around a shape.
void BleedColor(RgbaImage& image);
