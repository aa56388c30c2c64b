#pragma once
// The weapon kinds and what a kill does to a body part: the gunType and gunEffect columns of
// the weapon balance rows.

#include <cstdint>

namespace holdout {

enum class GunType : uint8_t {
    Unknown = 0,
    Normal = 1,
    ShotGun = 2,
    AutoAim = 3,
    MiniGun = 4,
    MiniGrenades = 5,
    Lightning = 6,
    ShockWave = 7,
};

enum class GunEffect : uint8_t {
    DropPart = 3,
    ExplosePart = 4,
    CritDropPart = 5,
    CritExplosePart = 6,
};

}  // namespace holdout
