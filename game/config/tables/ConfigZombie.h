#pragma once
// The zombie variants and their numbers.

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/math/Vector3.h"
#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct ZombieRecord {
    int32_t zombieId = 0;
    uint16_t zombieType = 0;  // a ZombieModel
    std::string name;
    int32_t totalHP = 0;
    int32_t headHP = 0;
    int32_t bodyHP = 0;
    int32_t lArmHP = 0;
    int32_t rArmHP = 0;
    int32_t lLegHP = 0;
    int32_t rLegHP = 0;
    int32_t damage = 0;
    int32_t attackSpeed = 0;
    uint16_t hatId = 0;  // 0: none
    uint16_t shieldId = 0;  // 0: none
    std::string strLocalScale;  // "x;y;z"
    engine::Vector3 localScale;  // stays zero unless strLocalScale has three parts
    float giftPercent = 0.0f;
    float endurance = 0.0f;
    int32_t armor = 0;
    float speedRegenArmor = 0.0f;
    float rightAimBoss = 0.0f;

    static constexpr auto Columns() {
        using R = ZombieRecord;
        return std::tuple{
            Column("zombieId", &R::zombieId),
            Column("zombieType", &R::zombieType),
            Column("name", &R::name),
            Column("totalHP", &R::totalHP),
            Column("headHP", &R::headHP),
            Column("bodyHP", &R::bodyHP),
            Column("lArmHP", &R::lArmHP),
            Column("rArmHP", &R::rArmHP),
            Column("lLegHP", &R::lLegHP),
            Column("rLegHP", &R::rLegHP),
            Column("damage", &R::damage),
            Column("attackSpeed", &R::attackSpeed),
            Column("hatId", &R::hatId),
            Column("shieldId", &R::shieldId),
            Column("strLocalScale", &R::strLocalScale),
            NotRead("localScale", &R::localScale),
            Column("giftPercent", &R::giftPercent),
            Column("endurance", &R::endurance),
            Column("armor", &R::armor),
            Column("speedRegenArmor", &R::speedRegenArmor),
            Column("rightAimBoss", &R::rightAimBoss),
        };
    }
};

// The table reader is compiled once, in ConfigZombie.cpp, not in every user.
extern template class GConfigDataTable<ZombieRecord>;

class ConfigZombie : public GConfigDataTable<ZombieRecord> {
public:
    ConfigZombie() : GConfigDataTable("ConfigZombie") {}

    // Null for an id without a row.
    const ZombieRecord* GetZombieRecord(int32_t zombieId) const;

protected:
    // Also reads each row's localScale from strLocalScale.
    void OnDataLoaded() override;
};

}  // namespace holdout
