#pragma once
// The loading screen's touch-to-continue button: its click tells the loading screen the
// player is ready.

#include "engine/core/GameObject.h"

namespace holdout {

class TouchToPlayButton : public engine::Behaviour {
public:
    TouchToPlayButton();
    void OnClick();
};

}  // namespace holdout
