#pragma once
// The armours, one row each.

#include <cstdint>
#include <limits>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct ConfigUpgradeArmorRecord;

struct ConfigPlayerArmorRecord {
    int32_t ID = 0;
    std::string name;
    int32_t price = 0;
    int32_t iTypePrice = 0;
    int32_t armor = 0;  // base armour points
    std::string image;
    int32_t treeUpgrade = 0;

    // The upgrade row of a level from the registry's armour upgrade table, or null.
    const ConfigUpgradeArmorRecord* GetInfoUpgradeArmor(int32_t level) const { return GetConfig(level); }
    // Full armour points at a level: the base points and the level's valueArmor (the base
    // alone when the level has no upgrade row).
    int32_t GetTotalArmor(int32_t level) const;
    // Cash to repair the armour from its points left to the full points of its level.
    int32_t GoldRepair(int32_t currentDurability, int32_t level) const;
    int32_t GetMaxLevelUpgrade() const { return std::numeric_limits<int32_t>::max(); }
    // Whether the player can pay the upgrade from this level: the row's price in gold
    // (priceType 1) or cash (0); false for any other currency, at the last level, without a
    // row or without the hub.
    bool CanUpgrade(int32_t level) const;
    // Nothing to prepare; the table calls it for every row after loading.
    void ParseData() {}

    static constexpr auto Columns() {
        using R = ConfigPlayerArmorRecord;
        return std::tuple{
            Column("ID", &R::ID),
            Column("name", &R::name),
            Column("price", &R::price),
            Column("iTypePrice", &R::iTypePrice),
            Column("armor", &R::armor),
            Column("image", &R::image),
            Column("treeUpgrade", &R::treeUpgrade),
        };
    }

private:
    const ConfigUpgradeArmorRecord* GetConfig(int32_t curentlevel) const;
};

// The table reader is compiled once, in ConfigPlayerArmor.cpp, not in every user.
extern template class GConfigDataTable<ConfigPlayerArmorRecord>;

// Indexed by ID.
class ConfigPlayerArmor : public GConfigDataTable<ConfigPlayerArmorRecord> {
public:
    ConfigPlayerArmor() : GConfigDataTable("ConfigPlayerArmor") {}

    const RecordList& GetAllConfigRecord() const { return records(); }
    const ConfigPlayerArmorRecord* GetConfigPlayerRecordByID(int32_t ID) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
