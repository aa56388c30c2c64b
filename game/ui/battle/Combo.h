#pragma once
// The combo counter until it is built: it counts the kills it is told of.

#include "engine/core/GameObject.h"

namespace holdout {

class Combo : public engine::Behaviour {
public:
    // One more kill.
    void PlusCombo() { ++kills; }
    // Ends the running combo window at once; counted until the counter exists.
    void EndCombo() { ++endCombos; }

    int shows = 0;
    int kills = 0;
    int endCombos = 0;
};

}  // namespace holdout
