#pragma once

#include "src/fixed_vector.h"
#include "src/graphics/animation_swap.h"

// The views of the drive, by the numbers of their backgrounds.
enum IntroPicture : int {
    kIntroSide = 1,
    kIntroFront = 2,
    kIntroRoad = 3,
    kIntroDriver = 4,
    kIntroJolt = 5,
    kIntroEnvelope = 17,
    kIntroLetter = 18,
};

enum class IntroSpeaker { Dovric, Tamo };

// What moves in front of the drive's backgrounds: the two faces, and the things that pass by.
class IntroScenery {
public:
    IntroScenery();

    // Places the faces that this picture shows.
    void SetTamoDovricFacePosition(IntroPicture picture);
    // Moves the speaker's mouth, where the picture shows it.
    void SetTamoDovricAnimation(IntroSpeaker speaker);
    void SetTamoDovricNoTalk();

    void DrawAll();

private:
    struct Face {
        AnimationSwapObject sheet;
        bool on = false;
    };

    void Animate(Face& face, bool talking) const;

    IntroPicture picture_ = kIntroFront;
    Face tamoFace_;
    Face dovricFace_;
    FixedVector<AnimationSwapObject, 8> pictures_;
};
