// What the full-screen and the two-screen jigsaw have in common.
#pragma once

#include <functional>

#include "src/common.h"
#include "src/extras/rows_of_five.h"
#include "src/graphics/animation_shell.h"
#include "src/state/jigsaw_tables.h"

inline constexpr int kSoundPieceTaken = 602;
inline constexpr int kSoundPiecePlaced = 603;
inline constexpr int kSoundPieceSentBack = 605;

// A main-screen sheet with a picture for each piece.
class JigsawSheet {
public:
    explicit JigsawSheet(std::string_view name) : picture_(name) {}

    void Draw(int piece, Point2D center, float degrees, int alpha = kOpaque);
    void DrawShadow(int piece, Point2D center, float degrees);

private:
    AnimationShellObject picture_;
};

// Shows the finished picture for a moment, and asks for its event.
void CelebrateJigsaw(const std::function<void()>& drawAll);
