#pragma once

#include <optional>

#include "platform/display/layer.h"
#include "platform/geometry.h"
#include "platform/input.h"

inline constexpr int kNoCoordinate = -16;
inline constexpr Point2D kNoPosition = {kNoCoordinate, kNoCoordinate};

// The touch of this frame, in logical coordinates of the main screen.
class PenObject {
public:
    void Init();

    // Once a frame. Answers whether the pen is down.
    bool Process();

    bool Valid() const { return record_.touch; }
    bool Pressed() const { return pressed_; }    // touched down in this frame
    bool Released() const { return released_; }  // was lifted in this frame

    // 0, 0 while the pen is up, which includes the frame of its release.
    Point2D Position() const { return {record_.x, record_.y}; }
    Point2D Start() const { return start_; }
    Point2D Last() const { return last_; }
    const TPData& Record() const { return record_; }

    // The position, which from now on also counts as the last one.
    Point2D GetLocation();

    // The touch began in the area, and on the layer that is current now.
    bool InArea(Rect area) const;
    bool InAreaNow(Rect area) const;
    bool InAreaLast(Rect area) const;

    struct Movement {
        bool movedUp = false;
        bool movedLeft = false;
        bool movedDown = false;
        bool movedRight = false;
    };
    const Movement& MovementFlags() const { return movement_; }
    void SetMovementFlags();
    void ResetMovementFlags() { movement_ = {}; }

private:
    void BeginTouch();

    TPData record_;
    Point2D start_ = kNoPosition;
    std::optional<Layer> startLayer_;
    Point2D last_ = kNoPosition;
    Movement movement_;
    bool released_ = false;
    bool pressed_ = false;
};

extern PenObject pen;
