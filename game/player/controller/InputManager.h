#pragma once
// Turns a finger sliding on the left half of the screen into the turning of the player's view,
// once a frame after every other update; the right half is left to the buttons. On a desktop
// the arrow keys turn the view too.

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "game/player/controller/PlayerController.h"

namespace holdout {

class InputManager : public engine::Behaviour {
public:
    void Start() override;
    void LateUpdate() override;

    // The player's object; the hub sets it when it makes the player.
    engine::Ref<engine::GameObject> player;
    // Where the steering finger was last frame; zero means it has just come.
    engine::Vector2 oldPos;
    engine::Vector2 curPos;
    SmoothType smoothType = SmoothType::SMOOTH_TYPE_1;
    int curTouchIdx = -1;
    int curFingerID = -1;
    engine::Vector2 touchDeltaPosition;
    static inline int framePS = 0;

private:
    bool IsSteering() const;
    // True when a finger steered this frame.
    bool SteerByTouch();
    void SteerByAxes();
    void Turn(engine::Vector2 delta);
};

}  // namespace holdout
