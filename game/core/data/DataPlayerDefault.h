#pragma once
// A new player's starting state, the two weapon slots and a few economy constants. Built into
// the program rather than read from a table.

#include <cstdint>

namespace holdout {

class DataPlayerDefault {
public:
    static constexpr int32_t Default_Level = 1;
    static constexpr int32_t Default_XP = 0;
    static constexpr int32_t Default_GameMoney = 12500;
    static constexpr int32_t Default_PayMoney = 0;
    static constexpr int32_t Default_Grenades_Count = 4;
    static constexpr int32_t Default_AidKit_Count = 4;
    // Rounds in stock for each weapon owned at the start.
    static constexpr int32_t Default_Ammo = 90;
    // Upgrade level of a weapon when it enters the inventory.
    static constexpr int32_t Default_LevelGun = 0;
    // Keys of the two weapon slots in the equipped items.
    static constexpr int32_t Default_SlotEqui1 = 0;
    static constexpr int32_t Default_SlotEqui2 = 1;
    // A weapon row whose isDefault equals one of these starts in that slot.
    static constexpr int32_t Default_AldreadyEqui1 = 2;
    static constexpr int32_t Default_AldreadyEqui2 = 3;
    static constexpr int32_t Default_CountBattleInit = 1;
    static constexpr int32_t Default_LevelBossMission = 1;
    // The first armour is handed out from this player level on.
    static constexpr int32_t Default_LevelGetArmor = 5;
    static constexpr int32_t Default_SaleInSeconds = 3600;
    // Share of a battle's money reward, in percent, that a lost battle still pays.
    static constexpr int32_t Default_PercentGetMoneyLose = 0;
    // Cash per point of armour durability repaired.
    static constexpr int32_t GOLD_REPAIR_ARMOR = 50;
    // Cash added per battle beyond the last listed battle of the map.
    static constexpr int32_t GOLD_BATTLE_LOOP = 1000;
    static constexpr int32_t MAX_GOLD_REWARD_IN_BATTLE = 300000;
};

}  // namespace holdout
