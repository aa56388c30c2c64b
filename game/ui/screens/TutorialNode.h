#pragma once
// A control's part in the tutorial, until the tutorial nodes are built: it counts the presses
// that complete its step.

#include "engine/core/GameObject.h"

namespace holdout {

class TutorialNode : public engine::Behaviour {
public:
    void OnClick() { ++clicks; }

    int clicks = 0;
};

}  // namespace holdout
