#pragma once
// The battle's gift display, and the gifts a wave may drop; until it is built it counts its
// shows.

#include "engine/core/GameObject.h"

namespace holdout {

enum class eGift { GiftPrefab = 0 };

class Gift : public engine::Behaviour {
public:
    // Gifts are dropped by the zombies themselves: a wave's own gifts make nothing.
    static void CreateGift(eGift /*kind*/) {}

    int shows = 0;
};

}  // namespace holdout
