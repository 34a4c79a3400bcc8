#pragma once

#include <string_view>

#include "src/graphics/object_manager.h"

// What the scene sprites of both screens share: a place, a walk to a target, a shake.
class SceneSprite : public MasterObject {
public:
    ~SceneSprite() override;

    void SetPosition(Point2D at) { position_ = at; }
    Point2D Position() const { return position_; }

    virtual void SetAnimation(std::string_view name) = 0;
    // "Normal" or "Move To Target".
    void SetState(std::string_view name);

    void SetType(int type) override { type_ = type; }
    int GetType() const override { return type_; }

    // One step toward the target, in that state.
    void Process() override;

    bool visible = true;
    int shakeFrames = 0;
    Point2D target;
    int speed = 1;  // pixels a frame on each axis

protected:
    explicit SceneSprite(Point2D at) : position_(at) {}

    // Where to draw in this frame. Uses up a frame of shaking.
    Point2D ShakenPosition();

private:
    enum class State { Normal, MoveToTarget };

    Point2D position_;
    State state_ = State::Normal;
    int type_ = kSpriteAlways;
};
