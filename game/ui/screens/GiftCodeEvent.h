#pragma once
// The gift-code screen until it is built: it counts its shows.

#include "engine/core/GameObject.h"

namespace holdout {

class GiftCodeEvent : public engine::Behaviour {
public:
    void ShowMe() { ++shows; }

    int shows = 0;
};

}  // namespace holdout
