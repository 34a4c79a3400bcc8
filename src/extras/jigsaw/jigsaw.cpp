/*
 * Draws jigsaw pieces, with shadows as the same picture made faint, and ends a finished jigsaw
 * with a sound, a short pause and its event.
 */
#include "src/extras/jigsaw/jigsaw.h"

#include "src/core.h"

namespace {

constexpr int kSoundPictureComplete = 604;
constexpr int kFramesBeforeEvent = 30;
constexpr int kShadowAlpha = 15;

}  // namespace

void JigsawSheet::Draw(int piece, Point2D center, float degrees, int alpha) {
    // Pieces count from 0, animations from 1.
    picture_.Select(piece + 1);
    picture_.Position(center);
    picture_.PlayRotate(degrees, false, alpha);
}

void JigsawSheet::DrawShadow(int piece, Point2D center, float degrees) {
    Draw(piece, center, degrees, kShadowAlpha);
}

void CelebrateJigsaw(const std::function<void()>& drawAll) {
    sound.PlaySound(kSoundPictureComplete);
    // The caller's drawing keeps the picture visible during the wait.
    RunFrames(kFramesBeforeEvent, drawAll);
    systemData->StartEvent(kEventJigsawFinished);
    systemData->nextGameMode = Mode::Event;
}
