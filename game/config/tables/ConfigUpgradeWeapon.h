#pragma once
// The balance of each weapon at each upgrade level.

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/config/framework/GConfigDataTable.h"
#include "game/config/tables/GunType.h"

namespace holdout {

// The crosshair layouts.
enum class eTypeTarget {
    FiveUp = 0,
    FiveUpRight = 1,
    FourUp = 2,
    FourUpRight = 3,
    Eight = 4,
    Nine = 5,
};

template <>
struct EnumNames<eTypeTarget> {
    static constexpr EnumName<eTypeTarget> values[] = {
        {"FiveUp", eTypeTarget::FiveUp}, {"FiveUpRight", eTypeTarget::FiveUpRight},
        {"FourUp", eTypeTarget::FourUp}, {"FourUpRight", eTypeTarget::FourUpRight},
        {"Eight", eTypeTarget::Eight},   {"Nine", eTypeTarget::Nine},
    };
};

// One stage of a weapon's overheat: up to this heat the weapon deals this share of its damage.
struct OverheatStage {
    int32_t heatLimitPercent = 0;
    int32_t damagePercent = 0;
};

struct UpgradeWeaponRecord {
    uint8_t idItem = 0;
    int32_t level = 0;
    int32_t lockUpByRank = 0;  // player level required
    int32_t damage = 0;
    uint16_t clipSize = 0;
    int32_t price = 0;
    uint8_t priceType = 0;
    uint16_t fireRate = 0;
    uint8_t radius = 0;  // largest crosshair spread
    float radiusCast = 0.0f;  // radius of the swept shot test
    uint8_t gunType = 0;  // a GunType
    uint8_t gunEffect = 0;  // a GunEffect
    uint8_t angle = 0;
    uint8_t bulletCount = 0;
    uint8_t dame_taken = 0;  // throw strength of a severed part
    uint8_t fatalPercent = 0;  // chance of a critical hit
    std::string progressShow;
    uint16_t ammoPrice = 0;
    uint8_t ammoPriceType = 0;
    uint8_t alphaUpRadius = 0;
    uint8_t alphaDownRadius = 0;
    bool canHoldBtnToFire = false;
    uint8_t penetrateLimit = 0;
    bool armorPiercing = false;
    float trailSize = 0.0f;
    uint8_t ragdollDistance = 0;
    float ragdollForce = 0.0f;
    eTypeTarget typeTarget{};  // crosshair layout
    uint8_t spriteCenter = 0;
    uint8_t spriteUp = 0;
    uint8_t upLocalY = 0;
    uint8_t spriteUpRight = 0;
    uint8_t upRightLocalY = 0;
    int32_t SoLuongDanTangOH100 = 0;  // rounds that heat the weapon from 0 to 100 %
    uint32_t GiaSuaSungOH100 = 0;  // price to cool it at once from 100 %
    int32_t ThoiGianNguoiOH100 = 0;  // seconds to cool from 100 % to 0 %
    std::string DamageDesOH;  // heat stages "limit:damage percent;..."

    GunType GetGunType() const { return static_cast<GunType>(gunType); }
    // The stages of DamageDesOH in table order. An empty, incomplete or non-decimal entry
    // throws engine::FormatError.
    std::vector<OverheatStage> OverheatStages() const;
    // The overheat rules divide by both counts; a row without them never heats.
    bool HasOverheat() const { return SoLuongDanTangOH100 > 0 && ThoiGianNguoiOH100 > 0; }
    // Seconds the crosshair takes to close from its widest spread: 100 / alphaDownRadius, or 0
    // (closes at once) when the row has no rate.
    float SpreadRecoverySeconds() const { return alphaDownRadius > 0 ? 100.0f / alphaDownRadius : 0.0f; }

    static constexpr auto Columns() {
        using R = UpgradeWeaponRecord;
        return std::tuple{
            Column("idItem", &R::idItem).EmptyAs(0),
            Column("level", &R::level).EmptyAs(0),
            Column("lockUpByRank", &R::lockUpByRank).EmptyAs(0),
            Column("damage", &R::damage).EmptyAs(0),
            Column("clipSize", &R::clipSize).EmptyAs(0),
            Column("price", &R::price).EmptyAs(0),
            Column("priceType", &R::priceType).EmptyAs(0),
            Column("fireRate", &R::fireRate).EmptyAs(0),
            Column("radius", &R::radius).EmptyAs(0),
            Column("radiusCast", &R::radiusCast).EmptyAs(0),
            Column("gunType", &R::gunType).EmptyAs(0),
            Column("gunEffect", &R::gunEffect).EmptyAs(0),
            Column("angle", &R::angle).EmptyAs(0),
            Column("bulletCount", &R::bulletCount).EmptyAs(0),
            Column("dame_taken", &R::dame_taken).EmptyAs(0),
            Column("fatalPercent", &R::fatalPercent).EmptyAs(0),
            Column("progressShow", &R::progressShow),
            Column("ammoPrice", &R::ammoPrice).EmptyAs(0),
            Column("ammoPriceType", &R::ammoPriceType).EmptyAs(0),
            Column("alphaUpRadius", &R::alphaUpRadius).EmptyAs(0),
            Column("alphaDownRadius", &R::alphaDownRadius).EmptyAs(0),
            Column("canHoldBtnToFire", &R::canHoldBtnToFire).EmptyAs(false),
            Column("penetrateLimit", &R::penetrateLimit).EmptyAs(0),
            Column("armorPiercing", &R::armorPiercing).EmptyAs(false),
            Column("trailSize", &R::trailSize).EmptyAs(0),
            Column("ragdollDistance", &R::ragdollDistance).EmptyAs(0),
            Column("ragdollForce", &R::ragdollForce).EmptyAs(0),
            Column("typeTarget", &R::typeTarget),
            Column("spriteCenter", &R::spriteCenter).EmptyAs(0),
            Column("spriteUp", &R::spriteUp).EmptyAs(0),
            Column("upLocalY", &R::upLocalY).EmptyAs(0),
            Column("spriteUpRight", &R::spriteUpRight).EmptyAs(0),
            Column("upRightLocalY", &R::upRightLocalY).EmptyAs(0),
            Column("SoLuongDanTangOH100", &R::SoLuongDanTangOH100).EmptyAs(100),
            Column("GiaSuaSungOH100", &R::GiaSuaSungOH100).EmptyAs(100),
            Column("ThoiGianNguoiOH100", &R::ThoiGianNguoiOH100).EmptyAs(100),
            Column("DamageDesOH", &R::DamageDesOH),
        };
    }
};

struct UpgradeWeaponLoopInfiRecord;

// The table reader is compiled once, in ConfigUpgradeWeapon.cpp, not in every user.
extern template class GConfigDataTable<UpgradeWeaponRecord>;

// Upgrade levels have no upper limit: a level that is not listed is derived from the weapon's
// highest listed level and its extension row (the ConfigUpgradeWeaponLoopInfi table of the
// registry). Rows are gathered per weapon and derived rows computed on first use, then kept
// for the rest of the run.
class ConfigUpgradeWeapon : public GConfigDataTable<UpgradeWeaponRecord> {
public:
    static constexpr int32_t kNoLevelCap = std::numeric_limits<int32_t>::max();

    ConfigUpgradeWeapon() : GConfigDataTable("ConfigUpgradeItem") {}

    // The row of a weapon at a level, listed or derived. Null when idItem is below 1, when the
    // weapon has no rows at all, or when an unlisted level is asked of a weapon without an
    // extension row.
    const UpgradeWeaponRecord* GetConfigByIdLevel(int32_t idItem, int32_t level);
    // The weapon's highest listed level; 0 when it has no rows.
    int32_t GetMaxLevelByIdConfig(int32_t idItem);
    int32_t GetConfigLevelMaxById(int32_t idItem) const { return kNoLevelCap; }

protected:
    // Forgets the rows gathered so far and logs rows whose divisors or overheat stages the
    // weapon rules cannot use.
    void OnDataLoaded() override;

private:
    using LevelRows = std::map<int32_t, const UpgradeWeaponRecord*>;

    LevelRows& RowsOf(int32_t idItem);
    static std::unique_ptr<UpgradeWeaponRecord> Derive(const UpgradeWeaponRecord& base,
                                                       const UpgradeWeaponLoopInfiRecord& step, int32_t level);

    std::map<int32_t, LevelRows> dicIDItemLevelConfig;
    std::map<int32_t, int32_t> maxLevelById;
    // Owners of the derived rows; kept when the table reloads, so a row once handed out stays valid.
    std::vector<std::unique_ptr<UpgradeWeaponRecord>> derivedRows;
};

}  // namespace holdout
