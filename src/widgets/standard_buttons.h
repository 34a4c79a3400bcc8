// The buttons of "common_buttons.spr", always drawn. No and Back also answer the Back key.
#pragma once

#include "src/sound/sound_ids.h"
#include "src/widgets/button.h"

oButtonObject YesButton(Point2D at, int clickSound = kSoundClick);
oButtonObject NoButton(Point2D at);
oButtonObject OkButton(Point2D at, int clickSound = kSoundClick, Point2D pressedOffset = {});
oButtonObject BackButton(Point2D at, Point2D pressedOffset = {});

// The lower right corner of the main screen, where most screens have their back button.
Point2D BackButtonPlace();
