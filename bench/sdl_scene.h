#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "host/png.h"

// The scene as plain quads for SDL's GLES 2 renderer, with its batching on, in a window of its own.
class SdlScene {
public:
    SdlScene();

    // Makes its own context current, and returns once the picture is complete.
    void Draw();
    png::Picture Capture();

private:
    struct Quad {
        SDL_Texture* texture = nullptr;
        SDL_Rect source{};
        SDL_FRect area{};  // within the screen's half of the window
    };

    SDL_Texture* Upload(const png::Picture& picture);
    void AddBackground(std::vector<Quad>& screen, std::string_view path);
    void AddSprites();
    void AddGlyphs();
    void DrawScreen(const std::vector<Quad>& screen, int top);

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer_{nullptr, SDL_DestroyRenderer};
    std::vector<Quad> main_;
    std::vector<Quad> sub_;
};
