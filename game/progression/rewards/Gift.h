#pragma once
// The battle's gift display, and the gifts a wave may drop; until it is built it counts its
// shows and keeps the gifts the zombies drop.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "game/config/tables/ConfigGiftReward.h"

namespace holdout {

enum class eGift { GiftPrefab = 0 };

class Gift : public engine::Behaviour {
public:
    // Gifts are dropped by the zombies themselves: a wave's own gifts make nothing.
    static void CreateGift(eGift /*kind*/) {}
    // A gift a dead zombie drops at its place; until gifts fly, it is kept.
    void CreateGift(const ConfigGiftRewardRecord& record, const engine::Vector3& position) {
        ConfigGiftRewardRecord dropped = record;
        dropped.position = position;
        created.push_back(dropped);
    }

    int shows = 0;
    std::vector<ConfigGiftRewardRecord> created;
};

}  // namespace holdout
