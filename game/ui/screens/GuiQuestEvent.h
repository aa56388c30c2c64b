#pragma once
// The quest screen until it is built: it counts its openings.

#include "engine/core/GameObject.h"

namespace holdout {

class GuiQuestEvent : public engine::Behaviour {
public:
    void ShowQuest() { ++shows; }

    int shows = 0;
};

}  // namespace holdout
