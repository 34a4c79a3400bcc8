#pragma once

#include <array>

#include "src/extras/hotel/hotel_item_manager.h"
#include "src/widgets/button.h"
#include "src/widgets/menu_scene.h"

// The hotel side story: sharing the furniture out until both guests are content. The screens change places,
// so that the rooms are above and the pen works on the sub screen's grids and buttons.
class HotelRoomObject {
public:
    HotelRoomObject();

    void Do();

private:
    struct Scene : MenuScene {
        Scene();
        void Leave();
    };

    void DrawAll();
    // True when the screen is to end.
    bool HandleInput();

    Scene scene_;
    oFurnitureManagerObject furniture_;
    oHotelItemManagerObject itemManager_{furniture_};
    AnimationShellObject gaugeSprite_{"happiness.spr"};
    std::array<oButtonObject, kHotelSideCount> guestButtons_;
    oButtonObject backButton_;
};
