/*
 * Gives each countable deed a fixed number, which KvAchievementManager uses as the key of its
 * current achievements and as the tag on what it counts.
 */
#pragma once
// The kinds of player action that achievements count. The kinds from 101 are 100 plus a
// gun's item id: that gun's upgrade level.

#include <cstdint>

namespace holdout {

// The values are written out, so a new kind can go anywhere in the list without renumbering the
// rest. With int32_t underneath, a number without a name, such as 50, is still a valid value of
// the type.
enum class AchievementType : int32_t {
    KillZombie = 1,
    KillBoss = 2,
    UnlockBoost = 3,
    UnlockGun = 4,
    Headshot = 5,
    Combo = 6,
    FinishMission = 7,
    HeadshotContinuously = 8,
    Accuracy = 9,
    ShotBullet = 10,
    KillZBSeriesZBType = 11,
    WinSeriesFullHP = 12,
    KillBossWithGun = 13,
    CountQuadraKill = 14,
    KillBossWithoutGun = 15,
    KillZBSeriesNoReload = 16,
    WinBattle0amTo1am = 17,
    BehitCount = 18,
    UpgradeGunID = 19,
    ReachRank = 20,
    HeadShotXXXIn1Battle = 21,
    CollectXXXArm = 22,
    CollectXXXLeg = 23,
    GrenadesKillXXX = 24,
    // The number can be computed by a cast instead of a switch: item id 7 gives 100 + 7 = 107,
    // UpgradeGun_07_ToLevel.
    UpgradeGun_01_ToLevel = 101,
    UpgradeGun_02_ToLevel = 102,
    UpgradeGun_03_ToLevel = 103,
    UpgradeGun_04_ToLevel = 104,
    UpgradeGun_05_ToLevel = 105,
    UpgradeGun_06_ToLevel = 106,
    UpgradeGun_07_ToLevel = 107,
    UpgradeGun_08_ToLevel = 108,
    UpgradeGun_09_ToLevel = 109,
    UpgradeGun_10_ToLevel = 110,
    UpgradeGun_11_ToLevel = 111,
    UpgradeGun_12_ToLevel = 112,
    UpgradeGun_13_ToLevel = 113,
    UpgradeGun_14_ToLevel = 114,
    UpgradeGun_15_ToLevel = 115,
    UpgradeGun_16_ToLevel = 116,
    UpgradeGun_17_ToLevel = 117,
    UpgradeGun_18_ToLevel = 118,
    UpgradeGun_19_ToLevel = 119,
    UpgradeGun_20_ToLevel = 120,
};

}  // namespace holdout
