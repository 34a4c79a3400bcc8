#pragma once

#include <array>

#include "platform/fixed_text.h"
#include "src/graphics/animation_shell_obj.h"

// The room screen's upper half: the map with the player's icon, the place, the objective, the number of
// puzzles solved and the key items.
class RoomMap {
public:
    RoomMap();

    void SetMap(int place, int map, Point2D icon, int iconAnimation);
    int MapNumber() const { return mapNumber_; }
    // Shows the map that SetMap has held back.
    void ShowDeferredMap();

    // One frame: the icon, and the status over it.
    void Draw();
    // Runs frames while the icon walks there in a straight line. It stays put for 0, 0.
    void MoveToExit(Point2D target);

    bool subMapDeferred = false;  // the old map stays up while the player walks

private:
    void DrawTopStatus();

    AnimationShellOBJObject objectivePanel_{"map_purpose.sbj"};
    AnimationShellOBJObject placePanel_{"map_place.sbj"};
    AnimationShellOBJObject icon_{"mapicon.sbj"};
    AnimationShellOBJObject status_{"puzzle_numbers.sbj"};
    std::array<AnimationShellOBJObject, 3> keyItems_;
    int mapNumber_ = 0;
    Path subMapName_;
};
