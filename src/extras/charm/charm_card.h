#pragma once

#include <optional>

#include "src/graphics/animation_shell_obj.h"

// The charm box's upper screen: a summary of the collection, or one charm from close by.
class CharmCard {
public:
    static constexpr int kCharmsInBox = 51;

    void ShowSummary();
    void ShowCharm(int charm);
    // None while the summary is shown.
    std::optional<int> Charm() const { return charm_; }

    // Draws the large pictures' sheet out of sight, so that the first tap does not wait for its texture.
    void Preload();
    // In every frame.
    void Draw();

private:
    void DrawSummary();
    void DrawCharm(int charm);
    void DrawPoints(Point2D onesAt, int points);

    AnimationShellOBJObject foot_{"charmbox_parts.spr", {}, "foot"};
    AnimationShellOBJObject title_{"charmbox_title.spr"};
    AnimationShellOBJObject window_{"charmbox_win.spr"};
    AnimationShellOBJObject bigCharm_{"charmbox_charm.spr"};
    AnimationShellOBJObject viaRoomMark_{"charmbox_mark.spr"};
    AnimationShellOBJObject viaTagCharm_{"room_tobjp.spr"};
    AnimationShellOBJObject countDigits_{"status_number.spr"};
    AnimationShellOBJObject pointDigits_{"puzzle_numbers.spr"};
    AnimationShellOBJObject touchPrompt_{"charmbox_touch.spr"};
    std::optional<int> charm_;
    int blinkFrame_ = 0;
};
