/*
 * Serves a weapon's balance row for any level, deriving the levels that the table does not list. A
 * load empties the per-weapon caches and logs rows that the weapon rules cannot use.
 * GetConfigByIdLevel then gathers the weapon's rows on first use, and for an unlisted level it
 * combines the highest listed row with the extension row that ConfigManager's registry supplies.
 * Derived rows are owned by derivedRows and entered in the same per-weapon map as listed ones, so
 * a second request for the level is a plain lookup.
 */
#include "game/config/tables/ConfigUpgradeWeapon.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigUpgradeWeaponLoopInfi.h"

namespace holdout {

// Pairs with the extern template declaration in the header; without this instantiation the users
// of the table would not link.
template class GConfigDataTable<UpgradeWeaponRecord>;

namespace {

// Kept in 64 bits so that sums are compared with it before they are narrowed.
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// Derived sums that leave the 32-bit range, or fall below 0, mean "not affordable".
int32_t OrMaxWhenOutOfRange(int64_t value) { return value < 0 || value > kInt32Max ? kInt32Max : static_cast<int32_t>(value); }

// A sum kept in 32 bits as the column stores it: it wraps.
int32_t Wrapped(uint64_t base, uint64_t add, uint64_t times) { return static_cast<int32_t>(base + add * times); }

// The rank requirement grows by param1 per step of param2 extra levels, once the first param4
// extra levels (when param3 is set) have passed.
int32_t DerivedRank(const UpgradeWeaponRecord& base, const UpgradeWeaponLoopInfiRecord& step, int64_t extra) {
    // Example with param1 2, param2 5, param3 1, param4 3 and a base rank of 10: extra levels 1 to
    // 3 keep 10, 4 to 8 give 12, and 9 gives 14.
    const int64_t free = step.param3 != 0 ? step.param4 : 0;
    const int64_t counted = extra - free;
    if (counted < 1) {
        return base.lockUpByRank;
    }
    // The first counted level already makes a step, hence the - 1 and + 1. A param2 of 0 avoids
    // the division and leaves one single step, however many levels follow.
    const int64_t steps = (step.param2 == 0 ? 0 : (counted - 1) / step.param2) + 1;
    return Wrapped(static_cast<uint32_t>(base.lockUpByRank), static_cast<uint64_t>(step.param1),
                   static_cast<uint64_t>(steps));
}

// Only logs: the row stays in the table whatever is found.
void LogUnusableRow(const std::string& table, const UpgradeWeaponRecord& row) {
    const std::string where =
        table + ": weapon " + std::to_string(row.idItem) + " level " + std::to_string(row.level) + " ";
    if (row.SoLuongDanTangOH100 <= 0) {
        engine::Log::Warning(where + "has SoLuongDanTangOH100 " + std::to_string(row.SoLuongDanTangOH100) +
                             ", but the overheat rules divide by it");
    }
    if (row.ThoiGianNguoiOH100 <= 0) {
        engine::Log::Warning(where + "has ThoiGianNguoiOH100 " + std::to_string(row.ThoiGianNguoiOH100) +
                             ", but the overheat rules divide by it");
    }
    if (row.alphaUpRadius > 0 && row.alphaDownRadius == 0) {
        engine::Log::Warning(where + "widens its spread but has alphaDownRadius 0, by which the recovery divides");
    }
    // OverheatStages throws on a malformed entry; catching it here turns a bad text into a
    // warning, so the load goes on to the next row.
    try {
        const std::vector<OverheatStage> stages = row.OverheatStages();
        for (size_t i = 1; i < stages.size(); ++i) {
            // Equal limits count as not ascending too, as in 50:80;50:60. One warning per row is
            // enough, hence the break.
            if (stages[i].heatLimitPercent <= stages[i - 1].heatLimitPercent) {
                engine::Log::Warning(where + "has DamageDesOH limits that do not ascend: " + row.DamageDesOH);
                break;
            }
        }
    } catch (const engine::FormatError&) {
        engine::Log::Warning(where + "has DamageDesOH \"" + row.DamageDesOH + "\", which is not limit:percent;...");
    }
}

}  // namespace

// Parses the text anew on each call: "50:80;100:40" gives the stages {50, 80} and {100, 40}. Order
// is not checked here.
std::vector<OverheatStage> UpgradeWeaponRecord::OverheatStages() const {
    std::vector<OverheatStage> stages;
    for (const std::string& entry : engine::text::Split(DamageDesOH, ';')) {
        const size_t colon = entry.find(':');
        if (colon == std::string::npos) {
            throw engine::FormatError("Overheat stage \"" + entry + "\" has no ':'");
        }
        const std::string_view text(entry);
        stages.push_back(OverheatStage{engine::text::ParseInt32(text.substr(0, colon)),
                                       engine::text::ParseInt32(text.substr(colon + 1))});
    }
    return stages;
}

// Both caches must go, as dicIDItemLevelConfig points into the table's rows and also holds rows
// derived from the previous data.
void ConfigUpgradeWeapon::OnDataLoaded() {
    dicIDItemLevelConfig.clear();
    maxLevelById.clear();
    for (const std::unique_ptr<UpgradeWeaponRecord>& row : records()) {
        LogUnusableRow(GetName(), *row);
    }
}

int32_t ConfigUpgradeWeapon::GetMaxLevelByIdConfig(int32_t idItem) {
    const auto known = maxLevelById.find(idItem);
    if (known != maxLevelById.end()) {
        return known->second;
    }
    // Starting from 0 means that levels below 1 never raise the result. The answer is cached even
    // when it is 0.
    int32_t top = 0;
    for (const std::unique_ptr<UpgradeWeaponRecord>& row : records()) {
        if (row->idItem == idItem && row->level > top) {
            top = row->level;
        }
    }
    maxLevelById.emplace(idItem, top);
    return top;
}

ConfigUpgradeWeapon::LevelRows& ConfigUpgradeWeapon::RowsOf(int32_t idItem) {
    const auto known = dicIDItemLevelConfig.find(idItem);
    if (known != dicIDItemLevelConfig.end()) {
        return known->second;
    }
    // The reference stays valid while other weapons are added, since std::map does not move its
    // elements.
    LevelRows& rows = dicIDItemLevelConfig[idItem];
    // A later row of the same level replaces an earlier one.
    for (const std::unique_ptr<UpgradeWeaponRecord>& row : records()) {
        if (row->idItem == idItem) {
            rows.insert_or_assign(row->level, row.get());
        }
    }
    return rows;
}

const UpgradeWeaponRecord* ConfigUpgradeWeapon::GetConfigByIdLevel(int32_t idItem, int32_t level) {
    if (idItem < 1) {
        return nullptr;
    }
    LevelRows& rows = RowsOf(idItem);
    const auto listed = rows.find(level);
    if (listed != rows.end()) {
        return listed->second;
    }
    // A weapon without rows has no base to derive from (its highest level, 0, is not listed).
    const auto base = rows.find(GetMaxLevelByIdConfig(idItem));
    if (base == rows.end()) {
        return nullptr;
    }
    // The id is checked against 255 before the cast, which would otherwise turn 257 into 1. A null
    // result is not cached, so a later call looks for the extension row again.
    const ConfigManager& registry = ConfigManager::instance();
    const UpgradeWeaponLoopInfiRecord* step =
        registry.configUpgradeWeaponLoopInfi && idItem <= std::numeric_limits<uint8_t>::max()
            ? registry.configUpgradeWeaponLoopInfi->GetConfigByID(static_cast<uint8_t>(idItem))
            : nullptr;
    if (!step) {
        return nullptr;
    }
    // The vector may move its unique_ptrs as it grows, but not the rows they own, so the raw
    // pointer in the map holds.
    derivedRows.push_back(Derive(*base->second, *step, level));
    const UpgradeWeaponRecord* derived = derivedRows.back().get();
    rows.emplace(level, derived);
    return derived;
}

std::unique_ptr<UpgradeWeaponRecord> ConfigUpgradeWeapon::Derive(const UpgradeWeaponRecord& base,
                                                                 const UpgradeWeaponLoopInfiRecord& step,
                                                                 int32_t level) {
    // Starts as a full copy, so every column without a rule below keeps the value of the highest
    // listed level.
    auto row = std::make_unique<UpgradeWeaponRecord>(base);
    row->level = level;
    // Below the highest listed level the extra count is negative; every product fits 64 bits.
    const int64_t extra = static_cast<int64_t>(level) - base.level;
    // With level 50 as base at price 1000 and a step of 200, level 53 has extra 3 and costs 1600.
    row->price = OrMaxWhenOutOfRange(base.price + step.price * extra);
    row->damage = Wrapped(static_cast<uint32_t>(base.damage), static_cast<uint64_t>(step.damage),
                          static_cast<uint64_t>(extra));
    // A damage that wrapped below 0 marks the level as out of reach, so this must come after the
    // price is set.
    if (row->damage < 0) {
        row->price = static_cast<int32_t>(kInt32Max);
    }
    row->lockUpByRank = DerivedRank(base, step, extra);
    row->SoLuongDanTangOH100 = OrMaxWhenOutOfRange(base.SoLuongDanTangOH100 + step.SoLuongDanTangOH100 * extra);
    // A negative rise gives the 32-bit signed maximum instead of a lower price; otherwise the sum
    // is capped at the unsigned maximum.
    const int64_t repairRise = step.GiaSuaSungOH100 * extra;
    row->GiaSuaSungOH100 = repairRise >= 0 ? static_cast<uint32_t>(std::min<int64_t>(base.GiaSuaSungOH100 + repairRise,
                                                                                      std::numeric_limits<uint32_t>::max()))
                                           : static_cast<uint32_t>(kInt32Max);
    return row;
}

}  // namespace holdout
