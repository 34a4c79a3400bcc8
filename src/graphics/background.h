#pragma once

#include <array>
#include <string_view>

#include "platform/display/display.h"
#include "platform/fixed_text.h"

// The pictures behind both screens. A name such as "title.bgx" stands for "/bg/title.png". A plane outside
// 0-3 is ignored.
class BGManagerObject {
public:
    void Init();

    // Loads the main screen's picture and remembers it as the current one.
    void LoadBGXCache(std::string_view name, int plane = kBG3);
    void LoadSubBGXCache(std::string_view name, int plane = kBG3);

    // Load without remembering, and without switching the centre line on. Slot 1 lies a frame lower.
    void LoadBGXCacheAdd(std::string_view name, int plane, int slot = 0);
    void LoadSubBGXCacheAdd(std::string_view name, int plane);

    bool Exists(std::string_view name) const;

    void SaveCurrentBG();
    void RestoreBG();

    void ClearMain2();
    void ClearMain3();
    void ClearSub();
    // All three.
    void ClearAll();

    void Mode1();
    void Mode2();      // also clears main BG3 and the sub screen
    void Mode2Main();  // also clears main BG3

    // Tint BG2 and BG3 with a colour of 0-255, from not at all (amount 0) to fully (255).
    void ModifyPalette(int r, int g, int b, int amount);
    void ModifySubPalette(int r, int g, int b, int amount);
    // Removes the main screen's tint.
    void ReModifyPalette();

    // Scroll main BG2 or BG3, or sub BG3, by `step` every other frame. Stopping puts the plane back.
    void SetScrollMain(bool on, int plane, Point2D step = {});
    void SetScrollSub(bool on, int plane, Point2D step = {});

    // At every frame end.
    void OnVSync();

    Point2D mainBG2Offset;
    Point2D mainBG3Offset;
    Point2D subBG3Offset;
    int mainShakeFrames = 0;
    int subShakeFrames = 0;

private:
    struct Picture {
        FixedText<128> name;
        int plane = kBG0;
    };
    struct Scroll {
        bool on = false;
        Point2D step;

        void Set(bool scrolling, Point2D newStep, Point2D& offset);
    };

    void Clear(Screen screen, Plane plane);
    void NotePicture(Screen screen, int plane, std::string_view name);
    // Moves a plane on by a frame, and answers the offset to show it at.
    Point2D Advance(const Scroll& scroll, Point2D& offset, int* shakeFrames = nullptr) const;

    int mode_ = 1;
    Picture current_;
    Picture saved_;
    std::array<std::array<bool, kPlaneCount>, kScreenCount> picturePresent_{};
    Scroll mainBG2Scroll_;
    Scroll mainBG3Scroll_;
    Scroll subBG3Scroll_;
    bool oddFrame_ = false;
};

extern BGManagerObject bgManager;
