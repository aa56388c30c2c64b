#pragma once
// General limits and resource paths of the game, the starter pack's values, and the layer masks
// that casts test against.

#include <cstdint>

namespace holdout {

class KvDefine {
public:
    static constexpr int defaultLanguage = 1;
    // Folders of the templates of zombies' hats and shields; the equipment row names the model.
    static constexpr const char* Hat_Equip_Path = "Prefab/Equipment/Hat/";
    static constexpr const char* Shield_Equip_Path = "Prefab/Equipment/Shield/";
    // A daily-bonus battle draws its mission id from this range, the upper end excluded.
    static constexpr int MIN_IDMISSION_DAILY_BONUS = 1000;
    static constexpr int MAX_IDMISSION_DAILY_BONUS = 1009;
    static constexpr int MAX_ZOMBIE = 15;
};

// The starter pack's offer.
class GfPConst {
public:
    // Shown on the offer's dialog with " Gold" after it.
    static constexpr int extraGold = 200;
    // Rounds that come with the pack's weapon.
    static constexpr int numOfBullet = 1000;
    static constexpr int playTimeToShow = 2;
    // How long the offer stays open after it is first shown, in 100-ns ticks: 2 hours.
    static constexpr int64_t timeShowing = 72'000'000'000;
};

// One bit per layer of KvLayer.
class GlobalLayersMask {
public:
    static constexpr int32_t UIMask = 1 << 8;
    static constexpr int32_t StaticObjectMask = 1 << 9;
    static constexpr int32_t DynamicObjectMask = 1 << 10;
    static constexpr int32_t Fence = 1 << 11;
    static constexpr int32_t ObstacleMask = 1 << 11;
    static constexpr int32_t ZombieMask = 1 << 12;
    static constexpr int32_t BulletMask = 1 << 13;
    static constexpr int32_t GroundMask = 1 << 14;
    static constexpr int32_t EquipmentMask = 1 << 15;
    static constexpr int32_t UILoadingMask = INT32_MIN;
};

}  // namespace holdout
