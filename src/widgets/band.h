#pragma once

#include <memory>
#include <optional>
#include <string_view>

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
    // A handle that is loaded at its first use, and again after a reset has freed its sheet.
    template <typename Handle>
    struct Band {
        std::optional<Handle> handle;
        bool hadSheet = false;
        int shownId = kBandNone;

        void Load(std::string_view sheet, int y);
        void Select(std::string_view nameFormat, int id);
    };

    Band<AnimationShellOBJObject> topBand_;
    Band<AnimationShellObject> bottomBand_;
    int bandId_ = kBandNone;
};

extern std::unique_ptr<oBandObject> extraBand;
