#pragma once

#include <array>

#include "src/extras/dog/dog_figure.h"
#include "src/script/master_object.h"
#include "src/widgets/button.h"
#include "src/widgets/button_new.h"
#include "src/widgets/menu_scene.h"

// The robot dog side story: a bar shows the first parts held, and a tap fits one to the dog for good.
class RobotDogObject final : public MasterObject {
public:
    RobotDogObject();

    void Do() override;

    void AddDogPart(int id, Point2D at, int layer, Point2D flyTo) override;

private:
    static constexpr int kBarPlaces = 5;

    void Assemble();
    void DoClickPart(int id, Point2D from);
    // Answers where the icon has landed.
    Point2D FlyIcon(int id, Point2D from);

    void DrawAll(bool process);
    void DrawIconBar();
    void DrawIcon(int id, Point2D at, int alpha = kOpaque);
    void DrawDog();
    // More parts wait behind those in the bar.
    bool PageExists() const;

    bool completeAtEntry_ = false;
    MenuScene scene_;
    oButtonNewObject backButton_;
    AnimationShellObject messageSprite_;
    AnimationShellObject arrowSprite_;
    AnimationShellObject numberSprite_{"artmode_num.spr"};
    std::array<AnimationShellObject, 20> partIcons_;  // the further parts have none
    FixedVector<oButtonObject, kBarPlaces> partButtons_;
    DogFigure dog_;
};
