#pragma once
// The battle screen's shot pop-ups until they are built: they count their preparations and shows.

#include "engine/core/GameObject.h"

namespace holdout {

class ShotPopup : public engine::Behaviour {
public:
    void Init() { ++inits; }
    void ShowMe() {
        transform().SetLocalPosition(engine::Vector3::zero());
        ++shows;
    }

    int inits = 0;
    int shows = 0;
};

}  // namespace holdout
