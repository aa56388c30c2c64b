#pragma once
// The armour upgrade levels shared by all armours, and a loop row (level 0) for the levels past the last.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct ConfigUpgradeArmorRecord {
    int32_t level = 0;  // from 1; 0 marks the loop row
    uint8_t treeUpgrade = 0;
    int32_t valueArmor = 0;  // armour points added
    int32_t percentReduce = 0;
    uint8_t priceType = 0;  // 0 gameMoney, 1 payMoney
    int32_t price = 0;  // of the upgrade from this level to the next

    ConfigUpgradeArmorRecord CloneMe() const { return *this; }

    static constexpr auto Columns() {
        using R = ConfigUpgradeArmorRecord;
        return std::tuple{
            Column("level", &R::level),
            Column("treeUpgrade", &R::treeUpgrade),
            Column("valueArmor", &R::valueArmor),
            Column("percentReduce", &R::percentReduce),
            Column("priceType", &R::priceType),
            Column("price", &R::price),
        };
    }
};

// The table reader is compiled once, in ConfigUpgradeArmor.cpp, not in every user.
extern template class GConfigDataTable<ConfigUpgradeArmorRecord>;

// Armour levels have no upper limit. Loading takes the first row of level 0 out of the rows as
// the loop row and indexes level; a level that is not listed is derived from the row keyed by
// the number of rows, plus the loop row's valueArmor and price per level beyond it, computed
// once and then kept.
class ConfigUpgradeArmor : public GConfigDataTable<ConfigUpgradeArmorRecord> {
public:
    ConfigUpgradeArmor() : GConfigDataTable("ConfigUpgradeArmor") {}

    // The row of a level, listed or derived; null when the row to derive from is missing.
    const ConfigUpgradeArmorRecord* GetConfig(int32_t level);
    bool ContainsLevel(int32_t level) const { return true; }
    int32_t GetMaxLevel() const { return std::numeric_limits<int32_t>::max(); }
    // The loop row, or null.
    const ConfigUpgradeArmorRecord* loopRow() const { return configLoop.get(); }

protected:
    void OnDataLoaded() override;

private:
    const ConfigUpgradeArmorRecord* FindListed(int32_t level) const;

    std::unique_ptr<ConfigUpgradeArmorRecord> configLoop;
    std::map<int32_t, std::unique_ptr<ConfigUpgradeArmorRecord>> dicConfigLoop;
    // Rows of earlier loads, kept so that a row once handed out stays valid.
    std::vector<std::unique_ptr<ConfigUpgradeArmorRecord>> retiredRows;
};

}  // namespace holdout
