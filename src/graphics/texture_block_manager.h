#pragma once

#include "platform/color.h"

// What every main-screen sprite is drawn with.
class TextureBlockManagerObject {
public:
    void Init() { Reset(); }
    void Reset() {
        spriteTint = kWhite;
        spriteAlpha = kOpaque;
    }

    int drawCount = 0;  // shapes in this frame
    bool spriteMirror = false;
    bool spriteWindowClip = false;
    Rgb555 spriteTint = kWhite;
    int spriteAlpha = kOpaque;
};

inline TextureBlockManagerObject tBlockManager;
