#pragma once
// Hit points and attack of each zombie body model.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct ZombieType {
    int32_t zombieType = 0;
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

    static constexpr bool skipsCommentLines = true;

    static constexpr auto Columns() {
        using R = ZombieType;
        return std::tuple{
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
        };
    }
};

// The table reader is compiled once, in ConfigZombieType.cpp, not in every user.
extern template class GConfigDataTable<ZombieType>;

// Declared for completeness: no resource ships its rows and nothing reads it.
class ConfigZombieType : public GConfigDataTable<ZombieType> {
public:
    ConfigZombieType() : GConfigDataTable("ConfigZombieType") {}

    // Null for a model without a row.
    const ZombieType* GetZombieType(int32_t zombieType) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
