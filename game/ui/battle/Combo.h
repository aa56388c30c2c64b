#pragma once
// The combo counter until it is built.

#include "engine/core/GameObject.h"

namespace holdout {

class Combo : public engine::Behaviour {
public:
    int shows = 0;
};

}  // namespace holdout
