/*
 * Puts the drag pictures into the common puzzle frame: scripts fill pictures_, Play offers the
 * commands, and DrawAll moves the pictures before drawing them, above the base screen.
 */
#include "src/puzzle/drag/drag.h"

#include "src/core.h"

qDragObject::qDragObject() {
    SetUpBoard();
    HideRetryButton();
}

void qDragObject::AddSprite(Point2D at, Text sheet, Text animation) {
    pictures_.AddSprite(FromScript(at), sheet, animation);
}

void qDragObject::Do() {
    DoProblemIntro();
    Play(Command::Hint, Command::Memo, Command::Judge, Command::Later, OnResetKeys());
    draw.FadeOutOnly();
}

void qDragObject::DrawAll(bool process) {
    BaseDrawAll(process);
    if (process) pictures_.Process();
    pictures_.Draw();
}
