#pragma once

#include <memory>
#include <optional>

#include "src/graphics/animation_shell.h"
#include "src/graphics/animation_shell_obj.h"

inline constexpr int kBandNone = 0;
inline constexpr int kBandOpening = 200;  // the only one that shows without an overlay
inline constexpr int kBandRoom = 220;

// The bands inside the screens' outer edges, which cover the scene sprites where a picture ends.
class oBandObject {
public:
    void SetBandID(int id);

    // In every frame, after the scene sprites.
    void Process();

    // The next Process loads the pictures again.
    void DeleteGfx();

private:
    std::optional<AnimationShellOBJObject> topBand_;
    std::optional<AnimationShellObject> bottomBand_;
    int bandId_ = kBandNone;
};

extern std::unique_ptr<oBandObject> extraBand;
