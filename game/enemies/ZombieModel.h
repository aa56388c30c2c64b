#pragma once
// The zombie kinds and the small enumerations that the battle flow hands to a zombie.

#include <cstdint>

namespace holdout {

// The kind of a zombie, also the template slot of the zombie pool. Rocky and Troll are the bosses.
enum class ZombieModel : int32_t {
    None = 0,
    Homeless = 1,
    FatDaddy = 2,
    FatMommy = 3,
    Thief = 4,
    Plumber = 5,
    CrawlCeiling = 6,
    FlyHead = 7,
    Nurse = 8,
    Rocky = 9,
    Devil = 10,
    HomelessJump = 11,
    HomelessFastAppear = 12,
    Dog = 13,
    Machinist = 14,
    Desmodus = 15,
    Venom = 16,
    Policeman = 17,
    Boomer = 18,
    Troll = 19,
    Toad = 20,
    Count = 21,
};

// How a zombie enters the scene at its spawn point.
enum class AppearanceType : int32_t {
    Normal = 0,
    ClimbUp = 1,
    Falldown = 2,
    JumpLeft = 3,
    JumpRight = 4,
    CreepOutTop = 5,
    CreepOutButtom = 6,
    CreepOutLeft = 7,
    CreepOutRight = 8,
    ClimbUpRightLeft = 9,
    FalldownLeft = 10,
};

// Body-part bits, combined as a set elsewhere.
enum class ZombiePart : int32_t {
    None = 0,
    Head = 1,
    BodyUpper = 2,
    BodyBelow = 4,
    LeftArmUpper = 8,
    LeftArmBelow = 16,
    RightArmUpper = 32,
    RightArmBelow = 64,
    LeftLegUpper = 128,
    LeftLegBelow = 256,
    RightLegUpper = 512,
    RightLegBelow = 1024,
    Shield = 2048,
    Stone = 4096,
    Enviroment = 8192,
    Hat = 16384,
};

// The skill behind a hit or a death.
enum class AnimSkill : int32_t { None = 0, Fire = 1, Ice = 2, Lightning = 3, SpecState = 4 };

// How hard a death throws the body.
enum class AnimStrength : int32_t { Normal = 0, NormalExplode = 1, Strong = 2, StrongExplode = 3 };

}  // namespace holdout

namespace holdout {

// A model variant by the limbs it lacks; the name lists the lost legs, then arms, then the head.
enum class ModelStatus : int32_t {
    Full = 0,
    RightLeg = 1,
    LeftLeg = 2,
    Legs = 3,
    RightHand = 4,
    RightLeg_RightHand = 5,
    LeftLeg_RightHand = 6,
    Legs_RightHand = 7,
    RightLeg_LeftHand = 8,
    LeftLeg_LeftHand = 9,
    Legs_LeftHand = 10,
    LeftHand = 11,
    RightLeg_Hands = 12,
    LeftLeg_Hands = 13,
    Head = 14,
    RightLeg_Head = 15,
    LeftLeg_Head = 16,
    Legs_Head = 17,
    RightHand_Head = 18,
    RightLeg_RightHand_Head = 19,
    LeftLeg_RightHand_Head = 20,
    LeftHand_Head = 21,
    RightLeg_LeftHand_Head = 22,
    LeftLeg_LeftHand_Head = 23,
    Hands_Head = 24,
    Hands = 25,
    End = 26,
};

// A limb that can fall off.
enum class Zombie5Part : int32_t { Head = 1, HandL = 2, HandR = 3, LegL = 4, LegR = 5, End = 6 };

constexpr int operator|(ZombiePart a, ZombiePart b) { return static_cast<int>(a) | static_cast<int>(b); }
constexpr int operator|(int a, ZombiePart b) { return a | static_cast<int>(b); }
constexpr bool HasPart(int parts, ZombiePart part) { return (parts & static_cast<int>(part)) != 0; }

}  // namespace holdout
