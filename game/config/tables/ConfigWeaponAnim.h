/*
 * Describes one row per weapon that names its model, its hand, gun and camera animations, its
 * sounds and its muzzle flash, and holds two poses. Each pose exists twice: as plain numbers read
 * from the table, and as a vector or quaternion computed from them. Columns ties the table's
 * column names to the members, and OnDataLoaded computes the poses after the rows are read.
 * Readers should therefore use the computed members only on rows that have come through a load.
 */
#pragma once
// The hands-and-weapon model and animation set of each weapon.

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

// The h... columns pose the hands while they hold the weapon, the g... columns during a grenade
// throw; rotations are Euler angles in degrees.
struct GunConfigRecord {
    int32_t id = 0;  // the weapon id
    std::string modelName;
    // The hand clips are named separately from the gun clips further down, so one action such as a
    // reload has an entry in both sets.
    std::string handIdle;
    std::string handShootStart;
    std::string handShootIdle;
    std::string handShootEnd;
    std::string handReload;
    // Only the hands have throw clips; the gun set has no counterpart.
    std::string handThrowGrenadeStart;
    std::string handThrowGrenadeIdle;
    std::string handThrowGrenadeEnd;
    std::string handChangeGunUp;
    std::string handChangeGunDown;
    float hpX = 0.0f;
    float hpY = 0.0f;
    float hpZ = 0.0f;
    // Computed from hpX, hpY and hpZ on load. Changing those numbers later does not move it.
    engine::Vector3 hlocalPosition;
    float hrX = 0.0f;
    float hrY = 0.0f;
    float hrZ = 0.0f;
    // Built from hrX, hrY and hrZ by Quaternion::Euler, so three zero angles mean no rotation.
    engine::Quaternion hlocalRotation;
    // The scale defaults to 0, not 1: a row whose scale is never set ends up with a zero scale.
    float hsX = 0.0f;
    float hsY = 0.0f;
    float hsZ = 0.0f;
    engine::Vector3 hlocalScale;
    // Matches the hand clips action by action, apart from the grenade throw.
    std::string gunIdle;
    std::string gunShootStart;
    std::string gunShootIdle;
    std::string gunShootEnd;
    std::string gunReload;
    std::string gunChangeGunUp;
    std::string gunChangeGunDown;
    float gpX = 0.0f;
    float gpY = 0.0f;
    float gpZ = 0.0f;
    // Filled in the same way as the h... pose, from the g... numbers around it.
    engine::Vector3 glocalPosition;
    float grX = 0.0f;
    float grY = 0.0f;
    float grZ = 0.0f;
    engine::Quaternion glocalRotation;
    float gsX = 0.0f;
    float gsY = 0.0f;
    float gsZ = 0.0f;
    engine::Vector3 glocalScale;
    // The sound ids default to 0, which is not the value for none, so a row without a sound has to
    // carry -1 explicitly.
    int32_t soundShootStart = 0;  // ConfigEff ids; -1: none
    int32_t soundShoot = 0;
    int32_t soundShootEnd = 0;
    int32_t soundReload = 0;
    std::string FlashEffect;
    float bulletSpeed = 0.0f;
    uint8_t FlashEffectColor = 0;
    std::string AnimCamShotStart;
    std::string AnimCamShot;
    std::string AnimCamShotEnd;

    // A constant of the record type and not part of a row, so it has no entry in Columns.
    static constexpr bool skipsCommentLines = true;

    // A new table column needs both a member and an entry here. The entries hold pointers to
    // members, so the list is independent of any particular row.
    static constexpr auto Columns() {
        using R = GunConfigRecord;
        // NotRead marks the six pose members whose values come from FillPoses and not from the
        // table. Another computed member would need such an entry and a line in FillPoses.
        return std::tuple{
            Column("id", &R::id),
            Column("modelName", &R::modelName),
            Column("handIdle", &R::handIdle),
            Column("handShootStart", &R::handShootStart),
            Column("handShootIdle", &R::handShootIdle),
            Column("handShootEnd", &R::handShootEnd),
            Column("handReload", &R::handReload),
            Column("handThrowGrenadeStart", &R::handThrowGrenadeStart),
            Column("handThrowGrenadeIdle", &R::handThrowGrenadeIdle),
            Column("handThrowGrenadeEnd", &R::handThrowGrenadeEnd),
            Column("handChangeGunUp", &R::handChangeGunUp),
            Column("handChangeGunDown", &R::handChangeGunDown),
            Column("hpX", &R::hpX),
            Column("hpY", &R::hpY),
            Column("hpZ", &R::hpZ),
            NotRead("hlocalPosition", &R::hlocalPosition),
            Column("hrX", &R::hrX),
            Column("hrY", &R::hrY),
            Column("hrZ", &R::hrZ),
            NotRead("hlocalRotation", &R::hlocalRotation),
            Column("hsX", &R::hsX),
            Column("hsY", &R::hsY),
            Column("hsZ", &R::hsZ),
            NotRead("hlocalScale", &R::hlocalScale),
            Column("gunIdle", &R::gunIdle),
            Column("gunShootStart", &R::gunShootStart),
            Column("gunShootIdle", &R::gunShootIdle),
            Column("gunShootEnd", &R::gunShootEnd),
            Column("gunReload", &R::gunReload),
            Column("gunChangeGunUp", &R::gunChangeGunUp),
            Column("gunChangeGunDown", &R::gunChangeGunDown),
            Column("gpX", &R::gpX),
            Column("gpY", &R::gpY),
            Column("gpZ", &R::gpZ),
            NotRead("glocalPosition", &R::glocalPosition),
            Column("grX", &R::grX),
            Column("grY", &R::grY),
            Column("grZ", &R::grZ),
            NotRead("glocalRotation", &R::glocalRotation),
            Column("gsX", &R::gsX),
            Column("gsY", &R::gsY),
            Column("gsZ", &R::gsZ),
            NotRead("glocalScale", &R::glocalScale),
            Column("soundShootStart", &R::soundShootStart),
            Column("soundShoot", &R::soundShoot),
            Column("soundShootEnd", &R::soundShootEnd),
            Column("soundReload", &R::soundReload),
            Column("FlashEffect", &R::FlashEffect),
            Column("bulletSpeed", &R::bulletSpeed),
            Column("FlashEffectColor", &R::FlashEffectColor),
            Column("AnimCamShotStart", &R::AnimCamShotStart),
            Column("AnimCamShot", &R::AnimCamShot),
            Column("AnimCamShotEnd", &R::AnimCamShotEnd),
        };
    }
};

// The table reader is compiled once, in ConfigWeaponAnim.cpp, not in every user.
extern template class GConfigDataTable<GunConfigRecord>;

// Indexed by id. Loading fills every row's poses from its columns.
class ConfigWeaponAnim : public GConfigDataTable<GunConfigRecord> {
public:
    // The table name differs from the class name, so renaming the class must leave this string
    // alone.
    ConfigWeaponAnim() : GConfigDataTable("GunConfig") {}

    // Null when the id has no row or no load has built the index yet.
    const GunConfigRecord* GetConfigGunByID(int32_t ID) const;
    // A new list of all rows in file order.
    std::vector<const GunConfigRecord*> GetListRecord() const;

protected:
    // Rebuilds the index and recomputes the poses of every row, so both follow the data of the
    // latest load.
    void OnDataLoaded() override;
};

}  // namespace holdout
