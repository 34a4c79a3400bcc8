/*
 * Hit test, dragging and drawing of a queen all work from its top-left corner; the touch area is a
 * square as wide as the picture.
 */
#include "src/puzzle/queen/queen.h"

#include "src/puzzle/piece_area.h"

bool oQueenObject::Touched() const {
    const int side = sprite_.CurrentWidth();
    return movable && pen.InArea({at.x, at.y, side, side});
}

void oQueenObject::FollowPen() { at = AreaAround(sprite_, PenGrip()).Origin(); }

Point2D oQueenObject::Center() const { return AreaAt(sprite_, at).Center(); }

void oQueenObject::Draw(Look look) {
    sprite_.Select(static_cast<int>(look));
    sprite_.PlayAt(at);
}
