#pragma once
// The test screen that switches scene parts on and off, until it is built: it holds the parts and counts its shows.

#include "engine/core/GameObject.h"

namespace holdout {

class UIShowHideModel : public engine::Behaviour {
public:
    void Show() { ++shows; }

    engine::Ref<engine::GameObject> goScene;
    engine::Ref<engine::GameObject> goFence;
    engine::Ref<engine::GameObject> goGun;
    engine::Ref<engine::GameObject> goAllZombie;
    int shows = 0;
};

}  // namespace holdout
