#pragma once
// The map screen, as far as the hub and the screen manager drive it today: the big map closes,
// and it holds the quest screen.

#include "engine/core/GameObject.h"

namespace holdout {

class GuiQuestEvent;

class ControlMap2D : public engine::Behaviour {
public:
    void Hide();

    engine::Ref<GuiQuestEvent> guiQuestEvent;
};

}  // namespace holdout
