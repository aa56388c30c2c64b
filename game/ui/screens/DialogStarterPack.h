#pragma once
// The starter-pack dialog until it is built: it counts its shows and hides.

#include "engine/core/GameObject.h"
#include "game/ui/framework/GuiController.h"

namespace holdout {

class DialogStarterPack : public engine::Behaviour {
public:
    void ShowMe(const GuiParams&) { ++shows; }
    void HideMe() { ++hides; }

    int shows = 0;
    int hides = 0;
};

}  // namespace holdout
