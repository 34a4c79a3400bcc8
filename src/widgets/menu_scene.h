#pragma once

#include <string_view>

#include "src/frame.h"
#include "src/graphics/draw.h"

// How a menu screen opens, runs and closes. Opening frees every shared sheet, so this is a screen's
// first member, made before its buttons and pictures.
class MenuScene {
public:
    struct Look {
        int overlay = 0;
        std::string_view mainBackground;
        std::string_view subBackground;  // may be empty
    };

    // Clears, then shows.
    explicit MenuScene(const Look& look);
    // Only clears, for a screen that has more to do before it shows its backgrounds.
    MenuScene();

    // Ends a frame.
    static void Show(const Look& look);

    // Fades in, and then runs frames until `leave`, which handles the frame's input, answers true.
    template <typename Draw, typename Leave>
    void Run(Draw&& drawAll, Leave&& leave) {
        RunFrame(drawAll);
        draw.FadeInOnly();
        RunFramesUntil(leave, drawAll);
    }

    // Fades out and clears.
    void Close();

    // The bonus menus' music plays on from one of them to the next, and fades for a screen that has none.
    static void PlayMenuMusic();
    static void StopMenuMusic();

    // The side stories' music, with a screen's own effects, and the way back from it.
    static void PlaySideStoryMusic(int soundsOfScreen);
    static void ReturnToRoomMusic();
};
