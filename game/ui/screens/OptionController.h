#pragma once
// The options screen until it is built: it counts its shows and hides, and holds the group of its cloud buttons.

#include "engine/core/GameObject.h"

namespace holdout {

class OptionController : public engine::Behaviour {
public:
    void ShowMe() { ++shows; }
    void HideMe() { ++hides; }

    engine::Ref<engine::GameObject> syncBtns;
    int shows = 0;
    int hides = 0;
};

}  // namespace holdout
