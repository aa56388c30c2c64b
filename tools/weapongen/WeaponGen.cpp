// Writes the weapon tables and the effect table of assets/Config from the roster below:
//   AllItem/ConfigWeapon.txt                 shop and inventory row of each weapon
//   AllItem/ConfigWeaponAnimation.txt        model, hand and weapon clips, poses, sounds, flash
//   AllItem/ConfigUpgradeWeapon.txt          balance of each weapon at upgrade levels 0 to 10
//   AllItem/ConfigUpgradeWeaponLoopInfi.txt  per-level increments past level 10
//   Effect/ConfigEff.txt                     every effect id, then the weapon sounds
// and prints the weapons' texts (name and description ids with their English wording) and
// the intended reload clip lengths, for the text tables and the clip makers.
//
// Scale: a plain walker has about 100 hit points and a new player 200, so the starting pistol
// (30 a shot) drops a walker with a few body shots or two head shots.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Column values of the tables.
enum GunTypeValue { Normal = 1, ShotGun = 2, AutoAim = 3, MiniGun = 4, MiniGrenades = 5, Lightning = 6, ShockWave = 7 };
// These enums are unscoped, so an enumerator converts to the int field it fills in kRoster and is
// printed as its number. Those numbers go into the tables as they stand; renumbering an enumerator
// changes the gunEffect column of every weapon that uses it.
enum GunEffectValue { DropPart = 3, ExplosePart = 4, CritDropPart = 5, CritExplosePart = 6 };
// The chosen value is written to the typeTarget column of the upgrade table, the same for each
// level of a weapon.
enum Crosshair { FiveUp = 0, FiveUpRight = 1, FourUp = 2, FourUpRight = 3, Eight = 4, Nine = 5 };
// Indices into the battle screen's crosshair sprites.
enum CrosshairSprite { Dot = 0, Line = 1, Corner = 2, Ring = 3 };
// A weapon's own price may be in either currency, but WriteUpgrades puts this one beside every
// upgrade and ammo price. The Tesla, for example, costs 750 gold, yet its upgrades start at 3000
// cash.
constexpr int kCash = 2;
constexpr int kGold = 1;
// The bound is inclusive: each weapon gets 11 rows, levels 0 to 10. The same level also sets the
// maxDMG and maxACC columns, the full mark of the stat bars and the step that WriteLoopRows
// repeats, so raising it changes four tables' worth of numbers, not just the row count.
constexpr int kTopListedLevel = 10;
// AssignSounds counts up from here without checking an upper bound, while the fixed rows of
// kEffects take up again at 201. The present roster needs 29 ids: two each for weapons 2 to 15 and
// one reload sound for weapon 16, so 101 to 129 are used.
constexpr int kFirstSoundId = 101;  // 101 to 200 are not effect ids
// A weapon's text id is this plus its id minus one, so weapon 1 has 2001 and weapon 16 has 2016.
// WriteWeapons and PrintSummary both work it out that way and must stay in step.
constexpr int kFirstNameText = 2001;
// Starting 100 above the names leaves room for weapon ids 1 to 100 before the two ranges would
// meet.
constexpr int kFirstDescriptionText = 2101;

// An offset for the hands model, written as hpX, hpY and hpZ. The rotation and scale that follow
// it in the table are the same for all weapons and stand as text in WriteAnimations.
struct Pose {
    float x, y, z;
};

// One roster entry. The designated initialisers must follow the order of declaration here, so a
// field that is moved must be moved in every entry too. A number left out without a default
// becomes zero, which for clip, clipEvery, fireRate or reloadSeconds would end up as a divisor.
struct Weapon {
    // Must be unique, because the text ids are derived from it. The sounds are matched by position
    // in kRoster instead, so ids need not be in order for that.
    int id;
    // The name is joined into paths as it is, such as "Prefab/Guns/MP5" and "MP5/Hand_MP5_Idle".
    // Changing it means renaming the model, clips and generated sounds with it.
    std::string key;  // names the model, the clips and the sounds
    std::string picture;  // the shop's picture, named by the weapon's class
    // Also opens the description of each sound row made for the weapon, as in "Pump Shotgun
    // reload".
    std::string name;
    std::string description;
    // Copied to the gunType column. AutoAim also changes the ACC bar, which StatsOf then sets to
    // its highest value whatever the spread and cone.
    int gunType;
    int gunEffect;
    // The base of the upgrade requirement as well: level n needs player level levelUnlock +
    // rankStep * n.
    int levelUnlock;
    int price;
    // Covers the normal, sale and early unlock prices alike, and picks how coarsely the last two
    // are rounded: to 10 for gold, to 100 for cash.
    int priceType;
    int isDefault;  // 2 and 3 start in slots 0 and 1
    // Level 0.
    int damage;
    // Multiplies the damage in the DMG bar, while the damage column keeps the value of a single
    // pellet or projectile.
    int bulletCount;  // pellets, chain length or homing projectiles
    // LevelOf lowers this as the weapon is upgraded but never below half of the value given here.
    int fireRate;  // milliseconds between shots
    int clip;
    // Shrinks by one every fifth level. A weapon that starts above 0 stops at 1, and one that
    // starts at 0 stays there.
    int radius;  // widest crosshair spread
    float radiusCast;
    // Does not change with upgrades, and is added to the spread in both accuracy figures, so a
    // wide cone holds the accuracy down even at the top level.
    int angle;  // pellet cone, or the auto-aim cone
    bool hold;
    // Also replaces the camera clip set chosen by recoil with the Loop set. The start and end
    // sounds do not follow from it: the M249 has all three phases but keeps both sounds at -1.
    bool threePhase;  // start, loop and end clips of continuous fire
    int penetrate;
    bool piercing;
    int fatal;
    int alphaUp;
    int alphaDown;
    float trail;
    int ragdollDistance;
    float ragdollForce;
    int dameTaken;
    int crosshair;
    int spriteCenter;
    int spriteUp;
    int upY;
    int spriteUpRight;
    int upRightY;
    // The level-0 figure. It grows with the clip, so the price per round stays about the same as
    // the clip gets bigger.
    int ammoPrice;  // one clip, in cash
    // Grows by 5 % of this value per level, in the listed rows and in the loop rows alike.
    int heatRounds;  // rounds from cool to fully hot
    int coolSeconds;
    // Grows by a tenth of this value per level, so it has doubled at level 10.
    int coolPrice;  // cash to cool at once from fully hot
    // Written unchanged into the last column of the upgrade rows. It uses colons and semicolons,
    // which do not clash with the tabs between columns.
    std::string heatStages;
    // Growth per upgrade level.
    double damagePerLevel;  // share of the level-0 damage
    // The steps come from a whole-number division, so nothing is added until clipEvery levels have
    // passed. The MP5, with 5 rounds every 4 levels, goes from 30 to 35 at level 4 and to 40 at
    // level 8.
    int clipStep;  // rounds added every clipEvery levels
    // Must not be 0, as LevelOf divides by it. Weapons whose clip never grows use a clipStep of 0
    // and a clipEvery of 1.
    int clipEvery;
    int rateStep;  // milliseconds faster every third level
    // The total stops at 60, however high the level.
    int fatalStep;  // critical chance added every fourth level
    // Written to param1 of the loop rows too, so the requirement keeps rising by the same amount
    // after the listed levels.
    int rankStep;  // player levels required per upgrade level
    int firstUpgradePrice;  // cash; each level costs 30 % more
    // Look and sound.
    double reloadSeconds;
    std::string flash;  // "ef1" small, "ef2" rifle, "ef3" wide, "ef4" heavy
    int flashColor;  // 0 powder, 1 white, 2 electric blue, 3 violet
    float bulletSpeed;
    // Ignored when threePhase is set. The M134 is marked Heavy but gets the clips of
    // Cam_Recoil_Loop.
    std::string recoil;  // camera clip set: Light, Medium, Heavy
    Pose hands;
    // Any other number must be the id of a row in kEffects, as 34 is for the M1911. AssignSounds
    // adds no row for it and does not check that one exists.
    int soundShoot = 0;  // 0: a sound of its own
    int soundReload = 0;
    // Unlike 0 in the two fields above, -1 asks for nothing: AssignSounds leaves it alone and the
    // table gets -1.
    int soundStart = -1;
    int soundEnd = -1;
};

// These two strings must stay above kRoster. Globals in one source file are initialised from top
// to bottom, and the roster copies the strings while it is being built.
const std::string kGentleHeat = "50:100;75:90;99:75;100:60";
const std::string kHardHeat = "40:100;70:85;99:65;100:50";

// clang-format off
const std::vector<Weapon> kRoster = {
    {.id = 1, .key = "M1911", .picture = "gun_pistol", .name = "M1911",
     .description = "A trusty sidearm. Quick to aim and quick to reload; every upgrade makes it hit harder.",
     .gunType = Normal, .gunEffect = CritDropPart, .levelUnlock = 1, .price = 500, .priceType = kCash, .isDefault = 2,
     .damage = 30, .bulletCount = 1, .fireRate = 260, .clip = 8, .radius = 4, .radiusCast = 0.03f, .angle = 0,
     .hold = false, .threePhase = false, .penetrate = 1, .piercing = false, .fatal = 8, .alphaUp = 90, .alphaDown = 110,
     .trail = 0.02f, .ragdollDistance = 0, .ragdollForce = 0, .dameTaken = 30,
     .crosshair = FiveUp, .spriteCenter = Dot, .spriteUp = Line, .upY = 14, .spriteUpRight = Corner, .upRightY = 12,
     .ammoPrice = 40, .heatRounds = 600, .coolSeconds = 1800, .coolPrice = 600, .heatStages = kGentleHeat,
     .damagePerLevel = 0.12, .clipStep = 1, .clipEvery = 2, .rateStep = 10, .fatalStep = 2, .rankStep = 1,
     .firstUpgradePrice = 500, .reloadSeconds = 1.5, .flash = "ef1", .flashColor = 0, .bulletSpeed = 150,
     .recoil = "Light", .hands = {0.08f, -0.12f, 0.25f}, .soundShoot = 34, .soundReload = 36},
    {.id = 2, .key = "Pump", .picture = "gun_pumpshotgun", .name = "Pump Shotgun",
     .description = "Eight pellets in a tight cone. Slow to pump and reload, but at close range it tears limbs away.",
     .gunType = ShotGun, .gunEffect = ExplosePart, .levelUnlock = 1, .price = 3500, .priceType = kCash, .isDefault = 3,
     .damage = 16, .bulletCount = 8, .fireRate = 850, .clip = 6, .radius = 10, .radiusCast = 0.04f, .angle = 7,
     .hold = false, .threePhase = false, .penetrate = 1, .piercing = false, .fatal = 4, .alphaUp = 120, .alphaDown = 60,
     .trail = 0.015f, .ragdollDistance = 8, .ragdollForce = 650, .dameTaken = 90,
     .crosshair = Eight, .spriteCenter = Dot, .spriteUp = Line, .upY = 22, .spriteUpRight = Corner, .upRightY = 16,
     .ammoPrice = 60, .heatRounds = 240, .coolSeconds = 1800, .coolPrice = 700, .heatStages = kGentleHeat,
     .damagePerLevel = 0.10, .clipStep = 1, .clipEvery = 3, .rateStep = 30, .fatalStep = 1, .rankStep = 1,
     .firstUpgradePrice = 600, .reloadSeconds = 2.6, .flash = "ef3", .flashColor = 0, .bulletSpeed = 120,
     .recoil = "Heavy", .hands = {0.1f, -0.15f, 0.2f}},
    {.id = 3, .key = "Python", .picture = "gun_magnum", .name = "Python .357",
     .description = "A heavy revolver. Six slow, crushing shots that pass through three body parts and crit often.",
     .gunType = Normal, .gunEffect = CritExplosePart, .levelUnlock = 3, .price = 9000, .priceType = kCash, .isDefault = 0,
     .damage = 95, .bulletCount = 1, .fireRate = 620, .clip = 6, .radius = 3, .radiusCast = 0.03f, .angle = 0,
     .hold = false, .threePhase = false, .penetrate = 3, .piercing = false, .fatal = 18, .alphaUp = 200, .alphaDown = 70,
     .trail = 0.025f, .ragdollDistance = 0, .ragdollForce = 0, .dameTaken = 80,
     .crosshair = FourUpRight, .spriteCenter = Dot, .spriteUp = Line, .upY = 14, .spriteUpRight = Corner, .upRightY = 12,
     .ammoPrice = 60, .heatRounds = 300, .coolSeconds = 1800, .coolPrice = 900, .heatStages = kGentleHeat,
     .damagePerLevel = 0.10, .clipStep = 0, .clipEvery = 1, .rateStep = 20, .fatalStep = 2, .rankStep = 1,
     .firstUpgradePrice = 800, .reloadSeconds = 2.2, .flash = "ef4", .flashColor = 0, .bulletSpeed = 170,
     .recoil = "Heavy", .hands = {0.08f, -0.12f, 0.25f}},
    {.id = 4, .key = "MP5", .picture = "gun_smg", .name = "MP5",
     .description = "A light submachine gun. Hold fire to hose a crowd; weak per bullet, steady in the hand.",
     .gunType = Normal, .gunEffect = CritDropPart, .levelUnlock = 2, .price = 6000, .priceType = kCash, .isDefault = 0,
     .damage = 20, .bulletCount = 1, .fireRate = 85, .clip = 30, .radius = 6, .radiusCast = 0.03f, .angle = 0,
     .hold = true, .threePhase = false, .penetrate = 1, .piercing = false, .fatal = 5, .alphaUp = 60, .alphaDown = 90,
     .trail = 0.02f, .ragdollDistance = 0, .ragdollForce = 0, .dameTaken = 25,
     .crosshair = FiveUp, .spriteCenter = Dot, .spriteUp = Line, .upY = 16, .spriteUpRight = Corner, .upRightY = 12,
     .ammoPrice = 120, .heatRounds = 1500, .coolSeconds = 1800, .coolPrice = 800, .heatStages = kGentleHeat,
     .damagePerLevel = 0.10, .clipStep = 5, .clipEvery = 4, .rateStep = 5, .fatalStep = 1, .rankStep = 1,
     .firstUpgradePrice = 700, .reloadSeconds = 1.8, .flash = "ef1", .flashColor = 1, .bulletSpeed = 150,
     .recoil = "Light", .hands = {0.1f, -0.15f, 0.2f}},
    {.id = 5, .key = "AK47", .picture = "gun_rifle", .name = "AK-47",
     .description = "Hard-hitting automatic rifle. Its rounds pass through two body parts, but it climbs when held.",
     .gunType = Normal, .gunEffect = DropPart, .levelUnlock = 5, .price = 15000, .priceType = kCash, .isDefault = 0,
     .damage = 36, .bulletCount = 1, .fireRate = 110, .clip = 30, .radius = 8, .radiusCast = 0.03f, .angle = 0,
     .hold = true, .threePhase = false, .penetrate = 2, .piercing = false, .fatal = 7, .alphaUp = 80, .alphaDown = 70,
     .trail = 0.025f, .ragdollDistance = 0, .ragdollForce = 0, .dameTaken = 45,
     .crosshair = FiveUp, .spriteCenter = Dot, .spriteUp = Line, .upY = 18, .spriteUpRight = Corner, .upRightY = 14,
     .ammoPrice = 150, .heatRounds = 1200, .coolSeconds = 2400, .coolPrice = 1200, .heatStages = kGentleHeat,
     .damagePerLevel = 0.10, .clipStep = 5, .clipEvery = 5, .rateStep = 5, .fatalStep = 1, .rankStep = 1,
     .firstUpgradePrice = 1000, .reloadSeconds = 2.3, .flash = "ef2", .flashColor = 0, .bulletSpeed = 160,
     .recoil = "Medium", .hands = {0.1f, -0.15f, 0.2f}},
    {.id = 6, .key = "M4A1", .picture = "gun_carbine", .name = "M4A1",
     .description = "A precise automatic rifle. Fast, accurate bursts that stay on target.",
     .gunType = Normal, .gunEffect = CritDropPart, .levelUnlock = 10, .price = 28000, .priceType = kCash, .isDefault = 0,
     .damage = 31, .bulletCount = 1, .fireRate = 85, .clip = 30, .radius = 5, .radiusCast = 0.03f, .angle = 0,
     .hold = true, .threePhase = false, .penetrate = 2, .piercing = false, .fatal = 8, .alphaUp = 50, .alphaDown = 100,
     .trail = 0.025f, .ragdollDistance = 0, .ragdollForce = 0, .dameTaken = 40,
     .crosshair = FiveUp, .spriteCenter = Dot, .spriteUp = Line, .upY = 15, .spriteUpRight = Corner, .upRightY = 12,
     .ammoPrice = 150, .heatRounds = 1400, .coolSeconds = 2400, .coolPrice = 1400, .heatStages = kGentleHeat,
     .damagePerLevel = 0.10, .clipStep = 5, .clipEvery = 5, .rateStep = 4, .fatalStep = 1, .rankStep = 2,
     .firstUpgradePrice = 1500, .reloadSeconds = 2.0, .flash = "ef2", .flashColor = 1, .bulletSpeed = 170,
     .recoil = "Medium", .hands = {0.1f, -0.15f, 0.2f}},
    {.id = 7, .key = "SVD", .picture = "gun_sniper", .name = "Dragunov SVD",
     .description = "A marksman rifle. One shot passes through six body parts and even through shields.",
     .gunType = Normal, .gunEffect = ExplosePart, .levelUnlock = 14, .price = 36000, .priceType = kCash, .isDefault = 0,
     .damage = 180, .bulletCount = 1, .fireRate = 950, .clip = 10, .radius = 1, .radiusCast = 0.03f, .angle = 0,
     .hold = false, .threePhase = false, .penetrate = 6, .piercing = true, .fatal = 30, .alphaUp = 255, .alphaDown = 45,
     .trail = 0.04f, .ragdollDistance = 0, .ragdollForce = 0, .dameTaken = 150,
     .crosshair = FourUp, .spriteCenter = Dot, .spriteUp = Line, .upY = 10, .spriteUpRight = Corner, .upRightY = 10,
     .ammoPrice = 200, .heatRounds = 150, .coolSeconds = 2400, .coolPrice = 1600, .heatStages = kHardHeat,
     .damagePerLevel = 0.10, .clipStep = 2, .clipEvery = 5, .rateStep = 40, .fatalStep = 2, .rankStep = 2,
     .firstUpgradePrice = 2000, .reloadSeconds = 2.8, .flash = "ef4", .flashColor = 1, .bulletSpeed = 220,
     .recoil = "Heavy", .hands = {0.1f, -0.15f, 0.18f}},
    {.id = 8, .key = "M134", .picture = "gun_minigun", .name = "M134 Minigun",
     .description = "Spins up, then shreds everything in front of it. Two hundred rounds a belt; it runs hot.",
     .gunType = MiniGun, .gunEffect = DropPart, .levelUnlock = 22, .price = 600, .priceType = kGold, .isDefault = 0,
     .damage = 24, .bulletCount = 1, .fireRate = 45, .clip = 200, .radius = 12, .radiusCast = 0.04f, .angle = 0,
     .hold = true, .threePhase = true, .penetrate = 2, .piercing = false, .fatal = 5, .alphaUp = 40, .alphaDown = 60,
     .trail = 0.03f, .ragdollDistance = 0, .ragdollForce = 0, .dameTaken = 40,
     .crosshair = Nine, .spriteCenter = Ring, .spriteUp = Line, .upY = 24, .spriteUpRight = Corner, .upRightY = 18,
     .ammoPrice = 900, .heatRounds = 4000, .coolSeconds = 3600, .coolPrice = 5000, .heatStages = kHardHeat,
     .damagePerLevel = 0.10, .clipStep = 20, .clipEvery = 2, .rateStep = 2, .fatalStep = 1, .rankStep = 2,
     .firstUpgradePrice = 3000, .reloadSeconds = 4.0, .flash = "ef4", .flashColor = 0, .bulletSpeed = 130,
     .recoil = "Heavy", .hands = {0.12f, -0.2f, 0.15f}, .soundStart = 95, .soundEnd = 96},
    {.id = 9, .key = "SPAS12", .picture = "gun_shotgun", .name = "SPAS-12",
     .description = "A combat shotgun that fires as fast as you can pull. Nine pellets a shell.",
     .gunType = ShotGun, .gunEffect = ExplosePart, .levelUnlock = 7, .price = 20000, .priceType = kCash, .isDefault = 0,
     .damage = 20, .bulletCount = 9, .fireRate = 380, .clip = 8, .radius = 11, .radiusCast = 0.04f, .angle = 8,
     .hold = false, .threePhase = false, .penetrate = 1, .piercing = false, .fatal = 5, .alphaUp = 110, .alphaDown = 70,
     .trail = 0.015f, .ragdollDistance = 9, .ragdollForce = 700, .dameTaken = 100,
     .crosshair = Eight, .spriteCenter = Dot, .spriteUp = Line, .upY = 22, .spriteUpRight = Corner, .upRightY = 16,
     .ammoPrice = 90, .heatRounds = 320, .coolSeconds = 2400, .coolPrice = 1300, .heatStages = kGentleHeat,
     .damagePerLevel = 0.10, .clipStep = 1, .clipEvery = 3, .rateStep = 15, .fatalStep = 1, .rankStep = 1,
     .firstUpgradePrice = 1200, .reloadSeconds = 2.8, .flash = "ef3", .flashColor = 0, .bulletSpeed = 120,
     .recoil = "Heavy", .hands = {0.1f, -0.15f, 0.2f}},
    {.id = 10, .key = "AA12", .picture = "gun_autoshotgun", .name = "AA-12",
     .description = "A fully automatic shotgun. Hold fire and a twenty-shell drum empties into the horde.",
     .gunType = ShotGun, .gunEffect = ExplosePart, .levelUnlock = 18, .price = 42000, .priceType = kCash, .isDefault = 0,
     .damage = 15, .bulletCount = 8, .fireRate = 190, .clip = 20, .radius = 12, .radiusCast = 0.04f, .angle = 9,
     .hold = true, .threePhase = false, .penetrate = 1, .piercing = false, .fatal = 4, .alphaUp = 70, .alphaDown = 60,
     .trail = 0.015f, .ragdollDistance = 7, .ragdollForce = 550, .dameTaken = 80,
     .crosshair = Eight, .spriteCenter = Dot, .spriteUp = Line, .upY = 24, .spriteUpRight = Corner, .upRightY = 18,
     .ammoPrice = 240, .heatRounds = 700, .coolSeconds = 3000, .coolPrice = 2200, .heatStages = kHardHeat,
     .damagePerLevel = 0.10, .clipStep = 4, .clipEvery = 5, .rateStep = 8, .fatalStep = 1, .rankStep = 2,
     .firstUpgradePrice = 2200, .reloadSeconds = 3.0, .flash = "ef3", .flashColor = 0, .bulletSpeed = 120,
     .recoil = "Heavy", .hands = {0.1f, -0.15f, 0.2f}},
    {.id = 11, .key = "M249", .picture = "gun_lmg", .name = "M249 SAW",
     .description = "A belt-fed machine gun. A hundred armour-piercing rounds that cut through three bodies.",
     .gunType = Normal, .gunEffect = DropPart, .levelUnlock = 20, .price = 420, .priceType = kGold, .isDefault = 0,
     .damage = 34, .bulletCount = 1, .fireRate = 70, .clip = 100, .radius = 9, .radiusCast = 0.03f, .angle = 0,
     .hold = true, .threePhase = true, .penetrate = 3, .piercing = true, .fatal = 6, .alphaUp = 45, .alphaDown = 55,
     .trail = 0.03f, .ragdollDistance = 0, .ragdollForce = 0, .dameTaken = 50,
     .crosshair = Nine, .spriteCenter = Dot, .spriteUp = Line, .upY = 20, .spriteUpRight = Corner, .upRightY = 16,
     .ammoPrice = 700, .heatRounds = 2500, .coolSeconds = 3600, .coolPrice = 4000, .heatStages = kHardHeat,
     .damagePerLevel = 0.10, .clipStep = 10, .clipEvery = 2, .rateStep = 3, .fatalStep = 1, .rankStep = 2,
     .firstUpgradePrice = 2500, .reloadSeconds = 4.2, .flash = "ef4", .flashColor = 0, .bulletSpeed = 160,
     .recoil = "Medium", .hands = {0.12f, -0.18f, 0.16f}},
    {.id = 12, .key = "Seeker", .picture = "gun_smartgun", .name = "Seeker",
     .description = "A smart gun. It locks on to up to three zombies ahead and its rounds home in by themselves.",
     .gunType = AutoAim, .gunEffect = CritDropPart, .levelUnlock = 12, .price = 240, .priceType = kGold, .isDefault = 0,
     .damage = 42, .bulletCount = 3, .fireRate = 320, .clip = 24, .radius = 0, .radiusCast = 1.5f, .angle = 20,
     .hold = true, .threePhase = false, .penetrate = 1, .piercing = false, .fatal = 10, .alphaUp = 0, .alphaDown = 0,
     .trail = 0, .ragdollDistance = 0, .ragdollForce = 0, .dameTaken = 40,
     .crosshair = FiveUp, .spriteCenter = Dot, .spriteUp = Line, .upY = 14, .spriteUpRight = Corner, .upRightY = 12,
     .ammoPrice = 220, .heatRounds = 500, .coolSeconds = 2400, .coolPrice = 2000, .heatStages = kGentleHeat,
     .damagePerLevel = 0.10, .clipStep = 4, .clipEvery = 4, .rateStep = 10, .fatalStep = 2, .rankStep = 2,
     .firstUpgradePrice = 1800, .reloadSeconds = 2.4, .flash = "ef2", .flashColor = 2, .bulletSpeed = 90,
     .recoil = "Light", .hands = {0.1f, -0.15f, 0.2f}},
    {.id = 13, .key = "M32", .picture = "gun_launcher", .name = "M32 Grenade Launcher",
     .description = "Six grenades in a revolving drum. Each one bursts where it lands and sets the crowd alight.",
     .gunType = MiniGrenades, .gunEffect = ExplosePart, .levelUnlock = 16, .price = 300, .priceType = kGold, .isDefault = 0,
     .damage = 60, .bulletCount = 1, .fireRate = 700, .clip = 6, .radius = 6, .radiusCast = 0.25f, .angle = 0,
     .hold = false, .threePhase = false, .penetrate = 1, .piercing = false, .fatal = 5, .alphaUp = 150, .alphaDown = 60,
     .trail = 0.06f, .ragdollDistance = 0, .ragdollForce = 0, .dameTaken = 120,
     .crosshair = FiveUpRight, .spriteCenter = Ring, .spriteUp = Line, .upY = 18, .spriteUpRight = Corner, .upRightY = 14,
     .ammoPrice = 300, .heatRounds = 90, .coolSeconds = 2400, .coolPrice = 2400, .heatStages = kHardHeat,
     .damagePerLevel = 0.10, .clipStep = 1, .clipEvery = 5, .rateStep = 20, .fatalStep = 1, .rankStep = 2,
     .firstUpgradePrice = 2000, .reloadSeconds = 3.2, .flash = "ef3", .flashColor = 0, .bulletSpeed = 60,
     .recoil = "Heavy", .hands = {0.1f, -0.15f, 0.2f}},
    {.id = 14, .key = "Tesla", .picture = "gun_laser", .name = "Tesla Laser",
     .description = "Fires a bolt that leaps from zombie to zombie, striking four in a row.",
     .gunType = Lightning, .gunEffect = CritExplosePart, .levelUnlock = 25, .price = 750, .priceType = kGold, .isDefault = 0,
     .damage = 70, .bulletCount = 4, .fireRate = 420, .clip = 20, .radius = 4, .radiusCast = 0.12f, .angle = 0,
     .hold = true, .threePhase = false, .penetrate = 1, .piercing = false, .fatal = 10, .alphaUp = 100, .alphaDown = 80,
     .trail = 0, .ragdollDistance = 0, .ragdollForce = 0, .dameTaken = 60,
     .crosshair = Nine, .spriteCenter = Ring, .spriteUp = Line, .upY = 16, .spriteUpRight = Corner, .upRightY = 14,
     .ammoPrice = 400, .heatRounds = 600, .coolSeconds = 3000, .coolPrice = 3500, .heatStages = kHardHeat,
     .damagePerLevel = 0.10, .clipStep = 2, .clipEvery = 4, .rateStep = 10, .fatalStep = 1, .rankStep = 2,
     .firstUpgradePrice = 3000, .reloadSeconds = 2.6, .flash = "ef2", .flashColor = 2, .bulletSpeed = 150,
     .recoil = "Medium", .hands = {0.1f, -0.15f, 0.2f}},
    {.id = 15, .key = "Judge", .picture = "gun_handcannon", .name = "Judge",
     .description = "A revolver that fires shotgun shells. Five heavy pellets that leave a trail of smoke.",
     .gunType = ShotGun, .gunEffect = ExplosePart, .levelUnlock = 8, .price = 24000, .priceType = kCash, .isDefault = 0,
     .damage = 34, .bulletCount = 5, .fireRate = 520, .clip = 5, .radius = 7, .radiusCast = 0.04f, .angle = 5,
     .hold = false, .threePhase = false, .penetrate = 2, .piercing = false, .fatal = 12, .alphaUp = 160, .alphaDown = 70,
     .trail = 0.02f, .ragdollDistance = 8, .ragdollForce = 800, .dameTaken = 100,
     .crosshair = FiveUpRight, .spriteCenter = Dot, .spriteUp = Line, .upY = 18, .spriteUpRight = Corner, .upRightY = 14,
     .ammoPrice = 80, .heatRounds = 200, .coolSeconds = 2400, .coolPrice = 1500, .heatStages = kGentleHeat,
     .damagePerLevel = 0.10, .clipStep = 0, .clipEvery = 1, .rateStep = 20, .fatalStep = 2, .rankStep = 1,
     .firstUpgradePrice = 1400, .reloadSeconds = 2.4, .flash = "ef4", .flashColor = 0, .bulletSpeed = 120,
     .recoil = "Heavy", .hands = {0.08f, -0.12f, 0.25f}},
    {.id = 16, .key = "SoundBreaker", .picture = "gun_soundbreaker", .name = "Sound Breaker",
     .description = "Charges and releases a shock wave that crushes every zombie along its path.",
     .gunType = ShockWave, .gunEffect = ExplosePart, .levelUnlock = 28, .price = 900, .priceType = kGold, .isDefault = 0,
     .damage = 260, .bulletCount = 1, .fireRate = 1300, .clip = 8, .radius = 2, .radiusCast = 0.5f, .angle = 0,
     .hold = false, .threePhase = false, .penetrate = 1, .piercing = true, .fatal = 15, .alphaUp = 200, .alphaDown = 50,
     .trail = 0, .ragdollDistance = 0, .ragdollForce = 0, .dameTaken = 200,
     .crosshair = FiveUp, .spriteCenter = Ring, .spriteUp = Line, .upY = 16, .spriteUpRight = Corner, .upRightY = 14,
     .ammoPrice = 450, .heatRounds = 80, .coolSeconds = 3600, .coolPrice = 4500, .heatStages = kHardHeat,
     .damagePerLevel = 0.10, .clipStep = 1, .clipEvery = 5, .rateStep = 40, .fatalStep = 1, .rankStep = 2,
     .firstUpgradePrice = 3500, .reloadSeconds = 3.0, .flash = "ef4", .flashColor = 3, .bulletSpeed = 100,
     .recoil = "Heavy", .hands = {0.12f, -0.18f, 0.16f}, .soundShoot = 221},
};
// clang-format on

struct Effect {
    // References elsewhere go by this number: the roster's sound fields name rows by it. Nothing
    // checks for duplicates, so a new row needs an id that is free here and outside the range
    // AssignSounds counts through.
    int id;
    std::string type;  // "eff" pooled visual, "hit" resident surface burst, "sound", "music"
    // May repeat under different ids. The ground burst of row 85 is listed again as 204 and 207,
    // which lets near, far, bullet and pellet hits be told apart by id and changed separately.
    std::string path;
    std::string des;
    // Rows of the other types carry 0 here.
    int num;  // pooled instances of an "eff" row
};

// clang-format off
const std::vector<Effect> kEffects = {
    // Walls burst their resident effect; a destructible object takes the same one from the pool.
    {1, "eff", "Effects/Hit/BulletHitWall_02", "Shotgun pellets on a wall, near", 3},
    {2, "eff", "Effects/Hit/BulletHitWall_01", "Bullet on a wall, near", 3},
    {3, "eff", "Effects/Zombie/EF_ZombiePartDead", "A body part bursts", 10},
    {4, "eff", "Effects/Zombie/EF_BodyExplosion", "A zombie bursts apart", 4},
    {5, "hit", "Effects/Zombie/EF_BeShoot_0001", "Blood where a bullet hits a zombie", 0},
    {7, "sound", "Sound/Zombie/s_player_death_01", "A zombie falls dead", 0},
    {8, "sound", "Sound/GunSounds/s_gun_gunshot_01", "A plain gunshot", 0},
    {9, "sound", "Sound/Zombie/s_zb_attack01", "Zombie attack 1", 0},
    {10, "sound", "Sound/Zombie/s_zb_attack02", "Zombie attack 2", 0},
    {11, "sound", "Sound/Zombie/s_zb_attack03", "Zombie attack 3", 0},
    {12, "sound", "Sound/Zombie/s_zb_attack04", "Zombie attack 4", 0},
    {13, "sound", "Sound/Zombie/s_zb_attack05", "Zombie attack 5", 0},
    {14, "sound", "Sound/Zombie/s_zb_attack06", "Zombie attack 6", 0},
    {15, "sound", "Sound/Zombie/s_zb_attack07", "Zombie attack 7", 0},
    {16, "sound", "Sound/Zombie/s_zb_death_01", "Zombie death 1", 0},
    {17, "sound", "Sound/Zombie/s_zb_death_02", "Zombie death 2", 0},
    {18, "sound", "Sound/Zombie/s_zb_death_03", "Zombie death 3", 0},
    {19, "sound", "Sound/Zombie/s_zb_init_01", "A zombie appears", 0},
    {20, "sound", "Sound/Zombie/s_zb_inj_01", "Zombie hurt 1", 0},
    {21, "sound", "Sound/Zombie/s_zb_inj_02", "Zombie hurt 2", 0},
    {22, "sound", "Sound/Zombie/s_zb_inj_03", "Zombie hurt 3", 0},
    {23, "sound", "Sound/Zombie/s_zb_inj_04", "Zombie hurt 4", 0},
    {24, "sound", "Sound/Zombie/s_zb_inj_05", "Zombie hurt 5", 0},
    {25, "sound", "Sound/Zombie/s_zb_inj_06", "Zombie hurt 6", 0},
    {26, "sound", "Sound/Zombie/s_zb_inj_07", "Zombie hurt in the leg", 0},
    {27, "sound", "Sound/Player/s_player_hit01", "Player hit 1", 0},
    {28, "sound", "Sound/Player/s_player_hit02", "Player hit 2", 0},
    {29, "sound", "Sound/Player/s_player_hit03", "Player hit 3", 0},
    {30, "sound", "Sound/Player/s_player_hit04", "Player hit 4", 0},
    {31, "sound", "Sound/Player/s_player_hit05", "Player hit 5", 0},
    {32, "sound", "Sound/Player/s_player_hit06", "Player hit 6", 0},
    {33, "sound", "Sound/Player/s_player_low_health01", "Heartbeat at low health", 0},
    {34, "sound", "Sound/GunSounds/s_gun_m1911_1", "M1911 shot", 0},
    {35, "sound", "Sound/GunSounds/s_gun_m1911_2", "M1911 shot, second take", 0},
    {36, "sound", "Sound/GunSounds/s_gun_1911_reload_1", "M1911 reload", 0},
    {37, "sound", "Sound/Zombie/s_partEx_splash01", "A body part bursts", 0},
    {38, "sound", "Sound/Skill/blizzard_shot", "Frost nova cast", 0},
    {39, "sound", "Sound/Skill/blizzard_explosion", "Frost nova burst", 0},
    {40, "sound", "Sound/Skill/fire_explosion", "Fireball burst", 0},
    {41, "sound", "Sound/Skill/fire_shot", "Fireball cast", 0},
    {42, "sound", "Sound/Skill/lighting_explosion", "Lightning strike", 0},
    {43, "sound", "Sound/Skill/lighting_shot", "Lightning cast", 0},
    {72, "sound", "Sound/Announcer/Headshot", "Headshot", 0},
    {73, "sound", "Sound/UI/Gift", "A gift drops", 0},
    {74, "sound", "Sound/UI/GetGift", "A gift is collected", 0},
    {75, "sound", "Sound/Weapons/Grenades_Explose", "Grenade or tank explosion", 0},
    {76, "sound", "Sound/GunSounds/GunBulletEmpty", "Dry fire", 0},
    {77, "sound", "Sound/GunSounds/GunEmptyReload", "Nothing left to reload", 0},
    {78, "eff", "Effects/Hit/Eff_BulletHitIron", "Bullet on metal, near", 8},
    {79, "eff", "Effects/Hit/Eff_ShotGunHitIron", "Shotgun pellets on metal, near", 6},
    {80, "sound", "Sound/UI/Spin", "Prize wheel spin", 0},
    {81, "sound", "Sound/UI/ClickOk", "Confirm click", 0},
    {82, "sound", "Sound/UI/ClickNormal", "Button click", 0},
    {83, "sound", "Sound/UI/Process", "A bar fills", 0},
    {84, "sound", "Sound/UI/TitTitTit", "Counting tick", 0},
    {85, "hit", "Effects/Hit/BulletHitGround_01", "Bullet on the ground, near", 0},
    {86, "hit", "Effects/Hit/BulletHitGround_02", "Shotgun pellets on the ground, near", 0},
    {87, "sound", "Sound/Announcer/MultiKill", "Multi kill", 0},
    {88, "sound", "Sound/Announcer/MegaKill", "Mega kill", 0},
    {89, "sound", "Sound/Announcer/KillingSpree", "Killing spree", 0},
    {90, "sound", "Sound/Announcer/Unstoppable", "Unstoppable", 0},
    {91, "sound", "Sound/Announcer/Rampage", "Rampage", 0},
    {92, "sound", "Sound/Announcer/Dominating", "Dominating", 0},
    {93, "sound", "Sound/Announcer/Massacre", "Massacre", 0},
    {94, "sound", "Sound/Announcer/Godlike", "Godlike", 0},
    {95, "sound", "Sound/GunSounds/MiniGunShootStart", "Minigun spins up", 0},
    {96, "sound", "Sound/GunSounds/MiniGunShootEnd", "Minigun spins down", 0},
    {97, "sound", "Sound/Weapons/MiniGrenadesHit", "A launched grenade bursts", 0},
    {98, "sound", "Sound/Hit/s_BulletFreeHitWall", "Bullet on a wall", 0},
    {99, "sound", "Sound/Hit/s_BulletFreeHitGround", "Bullet on the ground", 0},
    {100, "sound", "Sound/Hit/s_BulletFreeHitIron", "Bullet on metal", 0},
    {201, "eff", "Effects/Hit/Eff_BulletHitWoodShield", "Splinters from a wooden shield", 6},
    {202, "eff", "Effects/Hit/Eff_BulletHitIronShield", "Sparks from a metal shield", 6},
    {203, "hit", "Effects/Hit/Eff_BulletHitWall_Metal_Far", "Bullet on metal, far", 0},
    {204, "hit", "Effects/Hit/BulletHitGround_01", "Bullet on the ground, far", 0},
    {205, "hit", "Effects/Hit/BulletHitWall_Far", "Bullet on a wall, far", 0},
    {206, "hit", "Effects/Hit/Eff_BulletHitWall_Metal_Far", "Shotgun pellets on metal, far", 0},
    {207, "hit", "Effects/Hit/BulletHitGround_01", "Shotgun pellets on the ground, far", 0},
    {208, "hit", "Effects/Hit/BulletHitWall_Far", "Shotgun pellets on a wall, far", 0},
    {209, "eff", "Effects/Zombie/EF_ZombieIceExplosionDead", "A frozen zombie shatters", 4},
    {211, "sound", "Sound/Boss/TrollHowl", "Troll howls", 0},
    {212, "sound", "Sound/Boss/TrollIncrease", "Troll charges up", 0},
    {213, "sound", "Sound/Boss/TrollAttackFinish", "Troll blow lands", 0},
    {214, "sound", "Sound/Boss/TrollPowAttackFinish", "Troll power blow lands", 0},
    {215, "sound", "Sound/Boss/TrollBehit", "Troll hurt", 0},
    {216, "sound", "Sound/Boss/TrollProtected", "A bullet glances off a protected zombie", 0},
    {217, "sound", "Sound/UI/P_Defeat", "Mission failed", 0},
    {218, "sound", "Sound/UI/P_Winner", "Mission completed", 0},
    {219, "sound", "Sound/Boss/TrollStep", "Troll footstep", 0},
    {220, "sound", "Sound/Boss/ZombieServantDead", "The troll's servants fall", 0},
    {221, "sound", "Sound/GunSounds/GunSoundBreaker", "Sound Breaker wave", 0},
    {601, "music", "Sound/Music/s_InBattle_Boss", "Boss battle music", 0},
    {602, "music", "Sound/Music/s_InBattle_Hospital", "Hospital battle music", 0},
    {603, "music", "Sound/Music/s_InBattle_Prison", "Prison battle music", 0},
    {604, "music", "Sound/Music/s_InBattle_Train", "Battle music", 0},
    {605, "music", "Sound/Music/s_InMap", "Map music", 0},
};
// clang-format on

std::string Num(double value) {
    // Prints three decimals, then trims. 0.03 becomes "0.030" and then "0.03"; 150 becomes
    // "150.000", "150." and at last "150".
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string out = text;
    // The decimal point is always in the text, so the search for the last non-zero character stops
    // there at the latest and the zeros of a whole number such as 150 are kept.
    out.erase(out.find_last_not_of('0') + 1);
    if (out.back() == '.') {
        out.pop_back();
    }
    // A small negative value such as -0.0001 prints as "-0.000" and is trimmed to "-0", which is
    // turned into a plain zero here.
    return out == "-0" ? "0" : out;
}

int RoundTo(double value, int step) { return static_cast<int>(std::lround(value / step)) * step; }

// One weapon's numbers at an upgrade level.
struct Level {
    // Nothing here is stored between calls: LevelOf works out the whole set again from the roster
    // each time a table or a stat bar needs it.
    int level;
    int damage;
    int clip;
    int fireRate;
    int fatal;
    int radius;
    // The cost of going from the level before to this one, not the sum so far.
    int price;
    // The player level needed before this upgrade can be bought, written as lockUpByRank.
    int rank;
    int ammoPrice;
    int heatRounds;
    int coolPrice;
};

// Works from the level-0 damage each time rather than from the level before, so rounding errors do
// not add up. The M1911 has 30 at level 0, 33.6 rounded to 34 at level 1, and 66 at level 10.
int DamageAt(const Weapon& w, int level) { return static_cast<int>(std::lround(w.damage * (1.0 + w.damagePerLevel * level))); }

// Level 0 is the weapon as bought and costs nothing. Level 1 costs the first price itself, as the
// power is then 0. For the M1911 that gives 500, 650, then 845 rounded to 850, and 5300 at level
// 10. Each price is computed from the first, not from the rounded one before it.
int UpgradePrice(const Weapon& w, int level) {
    return level == 0 ? 0 : RoundTo(w.firstUpgradePrice * std::pow(1.3, level - 1), 50);
}

// The one place where growth rules are applied, shared by the shop rows, the upgrade rows, the
// stat bars and the loop rows, so a rule changed here moves all four together. At level 10 the MP5
// has damage 40, clip 40, 70 ms between shots, critical chance 7, spread 4 and a required player
// level of 12.
Level LevelOf(const Weapon& w, int level) {
    // Worked out before the rest because the ammo price depends on it. The division drops the
    // remainder on purpose of the step rule: levels 4 to 7 of a weapon with clipEvery 4 all count
    // as one step.
    const int clip = w.clip + w.clipStep * (level / w.clipEvery);
    // The limits guard each stat that moves in steps. The fire interval stops at half its start,
    // the critical chance at 60, and the spread at 1, or at 0 for a weapon that has none. The SVD
    // starts with a spread of 1 and keeps it at level 5, where the subtraction alone would give 0.
    // The ammo price follows the clip: the M1911 goes from 8 to 13 rounds and from 40 to 65 cash.
    // The cast to double keeps that division from dropping its fraction.
    return Level{
        .level = level,
        .damage = DamageAt(w, level),
        .clip = clip,
        .fireRate = std::max(w.fireRate / 2, w.fireRate - w.rateStep * (level / 3)),
        .fatal = std::min(60, w.fatal + w.fatalStep * (level / 4)),
        .radius = std::max(w.radius > 0 ? 1 : 0, w.radius - level / 5),
        .price = UpgradePrice(w, level),
        .rank = w.levelUnlock + w.rankStep * level,
        .ammoPrice = RoundTo(w.ammoPrice * static_cast<double>(clip) / w.clip, 5),
        .heatRounds = RoundTo(w.heatRounds * (1.0 + 0.05 * level), 5),
        .coolPrice = RoundTo(w.coolPrice * (1.0 + 0.1 * level), 10),
    };
}

// The shop's stat bars, 10 points each: DMG, ACC, RATE, RELOAD, FATAL. A full bar is the best
// that any weapon reaches at the top listed level.
struct Stats {
    // The position in the array decides which bar a value feeds. StatsOf fills the five in a fixed
    // order, and the loops in BestStats and ProgressShow count to 5, so a sixth bar needs a change
    // in all of them.
    double value[5];
};

// Turns a level into raw scores where higher is better; they only mean something next to
// BestStats. The root and the logarithm squeeze the large gaps in damage and rate so that weak
// weapons still get a visible bar. For accuracy, the M1911 at level 0 has spread 4 and no cone, so
// 1 / (1 + 4 / 4) = 0.5, while the pump shotgun's 10 + 7 gives about 0.19.
Stats StatsOf(const Weapon& w, const Level& l) {
    return Stats{{
        std::sqrt(static_cast<double>(l.damage) * w.bulletCount),
        // Homing rounds need no aim.
        w.gunType == AutoAim ? 1.0 : 1.0 / (1.0 + (l.radius + w.angle) / 4.0),
        std::log1p(1000.0 / l.fireRate),
        1.0 / w.reloadSeconds,
        static_cast<double>(l.fatal),
    }};
}

// Takes the maximum of each stat on its own, so the five values may come from five different
// weapons. Adding or rebalancing one weapon can therefore shift the bars of all the others.
Stats BestStats() {
    Stats best{{0, 0, 0, 0, 0}};
    for (const Weapon& w : kRoster) {
        const Stats s = StatsOf(w, LevelOf(w, kTopListedLevel));
        for (int i = 0; i < 5; ++i) {
            best.value[i] = std::max(best.value[i], s.value[i]);
        }
    }
    return best;
}

// The lower limit of 1 keeps a weak stat from showing an empty bar, and the upper limit keeps the
// three parts built in ProgressShow from going past 10. The value for best must be above 0.
int Points(double value, double best) { return std::clamp(static_cast<int>(std::lround(10.0 * value / best)), 1, 10); }

// Builds one "owned:gained:left;" group per stat, and the three numbers of a group add up to 10.
// For the M1911 at level 10 the text is "2:1:7;5:2:3;5:0:5;10:0:0;2:2:6;": its DMG score goes from
// 2.3 to 3.4 points, shown as 2 owned and 1 gained, and its reload is the quickest in the roster,
// so that bar is full from the start.
std::string ProgressShow(const Weapon& w, const Level& l) {
    // Computed on the first call and kept for the rest of the run. That holds because kRoster is
    // constant; without it each upgrade row would go through the whole roster again.
    static const Stats best = BestStats();
    const Stats base = StatsOf(w, LevelOf(w, 0));
    const Stats now = StatsOf(w, l);
    std::string text;
    for (int i = 0; i < 5; ++i) {
        const int basePoints = Points(base.value[i], best.value[i]);
        // Keeps the gained part from going negative should a stat get worse with upgrades, as it
        // would with a negative step in the roster.
        const int nowPoints = std::max(basePoints, Points(now.value[i], best.value[i]));
        text += std::to_string(basePoints) + ":" + std::to_string(nowPoints - basePoints) + ":" +
                std::to_string(10 - nowPoints) + ";";
    }
    return text;
}

// The final sound ids of one weapon, after AssignSounds has replaced each 0. A -1 in start or end
// is kept.
struct Sounds {
    int start, shoot, end, reload;
};

// Gives each weapon the sounds it lacks and adds their rows to effects, so the ids in the
// animation table and the rows in the effect table come from the same pass. The result has one
// entry per weapon in the order of kRoster, which WriteAnimations relies on.
std::vector<Sounds> AssignSounds(std::vector<Effect>& effects) {
    std::vector<Sounds> sounds;
    int next = kFirstSoundId;
    // Adds the row and returns the id it was given; the counter moves on only after the value is
    // taken. The first call is for the pump shotgun, whose shot becomes id 101 at
    // "Sound/GunSounds/Pump_Shoot".
    auto own = [&](const Weapon& w, const std::string& what, const std::string& des) {
        effects.push_back(Effect{next, "sound", "Sound/GunSounds/" + w.key + "_" + what, w.name + " " + des, 0});
        return next++;
    };
    // Ids depend on roster order, with the shot before the reload. Putting a weapon in the middle,
    // or giving one a shared sound, shifts the generated ids of those after it, so both tables
    // have to be written from the same run.
    for (const Weapon& w : kRoster) {
        Sounds s{w.soundStart, w.soundShoot, w.soundEnd, w.soundReload};
        if (s.shoot == 0) {
            s.shoot = own(w, "Shoot", "shot");
        }
        if (s.reload == 0) {
            s.reload = own(w, "Reload", "reload");
        }
        sounds.push_back(s);
    }
    return sounds;
}

// One row per weapon. The order of the values must match the header by hand, since nothing ties a
// value to its column name; the same goes for the other tables.
void WriteWeapons(std::ostream& out) {
    out << "idItem\tidName\tlevelUnlock\tpicName\tmaxDMG\tmaxACC\tmaxCLIP\tprice\tpriceType\tpriceSale\tisDefault\tidDes"
           "\tpriceUnlock\tpriceTypeUnlock\n";
    for (size_t i = 0; i < kRoster.size(); ++i) {
        const Weapon& w = kRoster[i];
        // Feeds the maxDMG and maxACC columns, which show what the weapon can become rather than
        // what is bought.
        const Level top = LevelOf(w, kTopListedLevel);
        // Unlocking before the level costs half as much again; a sale takes 30 % off the price.
        const int unlock = RoundTo(w.price * 1.5, w.priceType == kGold ? 10 : 100);
        // The Seeker's 240 gold gives 168, rounded to 170. The finer step for gold matters as
        // those prices are small: steps of 100 would make it 200.
        const int sale = RoundTo(w.price * 0.7, w.priceType == kGold ? 10 : 100);
        // The accuracy figure here is a whole-number division, separate from the ACC bar. The
        // M1911 ends with spread 2 and no cone, so 100 / 3 gives 33; the pump shotgun ends with 8
        // + 7, so 100 / 16 gives 6. The added 1 keeps the divisor above 0 for a weapon with
        // neither.
        out << w.id << '\t' << kFirstNameText + w.id - 1 << '\t' << w.levelUnlock << '\t' << w.picture << '\t'
            << top.damage << '\t' << 100 / (1 + top.radius + w.angle) << '\t' << w.clip << '\t' << w.price << '\t'
            << w.priceType << '\t' << sale << '\t' << w.isDefault << '\t' << kFirstDescriptionText + w.id - 1 << '\t'
            << unlock << '\t' << w.priceType << '\n';
    }
}

// Needs the vector that AssignSounds returned for the same roster, as entry i is read for weapon i
// without a bounds check.
void WriteAnimations(std::ostream& out, const std::vector<Sounds>& sounds) {
    out << "id\tmodelName\thandIdle\thandShootStart\thandShootIdle\thandShootEnd\thandReload\thandThrowGrenadeStart"
           "\thandThrowGrenadeIdle\thandThrowGrenadeEnd\thandChangeGunUp\thandChangeGunDown\thpX\thpY\thpZ\thrX\thrY\thrZ"
           "\thsX\thsY\thsZ\tgunIdle\tgunShootStart\tgunShootIdle\tgunShootEnd\tgunReload\tgunChangeGunUp"
           "\tgunChangeGunDown\tgpX\tgpY\tgpZ\tgrX\tgrY\tgrZ\tgsX\tgsY\tgsZ\tsoundShootStart\tsoundShoot\tsoundShootEnd"
           "\tsoundReload\tFlashEffect\tbulletSpeed\tFlashEffectColor\tAnimCamShotStart\tAnimCamShot\tAnimCamShotEnd\n";
    // This line is part of the output: it lands in the table between the header and the first
    // weapon.
    out << "// Clips load from \"Guns/\" + name; \"None\" marks a weapon without a firing loop.\n";
    for (size_t i = 0; i < kRoster.size(); ++i) {
        const Weapon& w = kRoster[i];
        const Sounds& s = sounds[i];
        // Each weapon has two matching sets of clips in one folder. For the M4A1 the idle clips
        // are "M4A1/Hand_M4A1_Idle" for the hands and "M4A1/M4A1_Idle" for the weapon.
        const std::string hand = w.key + "/Hand_" + w.key + "_";
        const std::string gun = w.key + "/" + w.key + "_";
        // Used for the looping and ending clips only; ShootStart is written for every weapon, as
        // one without three phases still needs a clip for its single shot. The M134 gets
        // "M134/Hand_M134_ShootIdle", the MP5 gets "None" although its trigger can be held.
        auto loop = [&](const std::string& prefix, const std::string& clip) {
            return w.threePhase ? prefix + clip : std::string("None");
        };
        // Gives "Camera/Cam_Recoil_Light" for the M1911 and "Camera/Cam_Recoil_Loop" for both
        // weapons with three phases. The suffixes _Start, _Idle and _End are added at the end of
        // the row, the last two only for the Loop set.
        const std::string camera = "Camera/Cam_Recoil_" + (w.threePhase ? std::string("Loop") : w.recoil);
        // Only the position of the hands differs between weapons. Their rotation and scale, and
        // the whole pose of the weapon model, are fixed text inside this row, and so are the three
        // grenade clips, which all weapons share. Each of those literals fills several columns, so
        // count the tabs when changing one.
        out << w.id << "\tPrefab/Guns/" << w.key << '\t' << hand << "Idle\t" << hand << "ShootStart\t"
            << loop(hand, "ShootIdle") << '\t' << loop(hand, "ShootEnd") << '\t' << hand << "Reload"
            << "\tHands/Hand_ThrowGrenade_Begin\tHands/Hand_ThrowGrenade_Idle\tHands/Hand_ThrowGrenade_End\t" << hand
            << "Up\t" << hand << "Down\t" << Num(w.hands.x) << '\t' << Num(w.hands.y) << '\t' << Num(w.hands.z)
            << "\t0\t0\t0\t1\t1\t1\t" << gun << "Idle\t" << gun << "ShootStart\t" << loop(gun, "ShootIdle") << '\t'
            << loop(gun, "ShootEnd") << '\t' << gun << "Reload\t" << gun << "Up\t" << gun << "Down"
            << "\t0.05\t-0.3\t0.2\t10\t0\t0\t1\t1\t1\t" << s.start << '\t' << s.shoot << '\t' << s.end << '\t'
            << s.reload << '\t' << w.flash << '\t' << Num(w.bulletSpeed) << '\t' << w.flashColor << '\t' << camera
            << "_Start\t" << (w.threePhase ? camera + "_Idle" : "None") << '\t'
            << (w.threePhase ? camera + "_End" : "None") << '\n';
    }
}

// The full table of balance, one row per weapon and level. Values taken from l change with the
// level; those taken from w are repeated on all 11 rows of the weapon.
void WriteUpgrades(std::ostream& out) {
    out << "idItem\tlevel\tlockUpByRank\tdamage\tclipSize\tprice\tpriceType\tfireRate\tradius\tradiusCast\tgunType"
           "\tgunEffect\tangle\tbulletCount\tdame_taken\tfatalPercent\tprogressShow\tammoPrice\tammoPriceType"
           "\talphaUpRadius\talphaDownRadius\tcanHoldBtnToFire\tpenetrateLimit\tarmorPiercing\ttrailSize"
           "\tragdollDistance\tragdollForce\ttypeTarget\tspriteCenter\tspriteUp\tupLocalY\tspriteUpRight"
           "\tupRightLocalY\tSoLuongDanTangOH100\tGiaSuaSungOH100\tThoiGianNguoiOH100\tDamageDesOH\n";
    for (const Weapon& w : kRoster) {
        for (int level = 0; level <= kTopListedLevel; ++level) {
            const Level l = LevelOf(w, level);
            // Both currency columns are fixed to cash, whatever the weapon itself was bought with.
            // The last four columns hold rounds to full heat, cooling price, cooling time and heat
            // stages, in that order, with the price ahead of the time. Fractions go through Num so
            // that no trailing zeros reach the table.
            out << w.id << '\t' << level << '\t' << l.rank << '\t' << l.damage << '\t' << l.clip << '\t' << l.price
                << '\t' << kCash << '\t' << l.fireRate << '\t' << l.radius << '\t' << Num(w.radiusCast) << '\t'
                << w.gunType << '\t' << w.gunEffect << '\t' << w.angle << '\t' << w.bulletCount << '\t' << w.dameTaken
                << '\t' << l.fatal << '\t' << ProgressShow(w, l) << '\t' << l.ammoPrice << '\t' << kCash << '\t'
                << w.alphaUp << '\t' << w.alphaDown << '\t' << (w.hold ? "true" : "false") << '\t' << w.penetrate
                << '\t' << (w.piercing ? "true" : "false") << '\t' << Num(w.trail) << '\t' << w.ragdollDistance << '\t'
                << Num(w.ragdollForce) << '\t' << w.crosshair << '\t' << w.spriteCenter << '\t' << w.spriteUp << '\t'
                << w.upY << '\t' << w.spriteUpRight << '\t' << w.upRightY << '\t' << l.heatRounds << '\t'
                << l.coolPrice << '\t' << w.coolSeconds << '\t' << w.heatStages << '\n';
        }
    }
}

// Past the top listed level every level adds the last listed step again.
void WriteLoopRows(std::ostream& out) {
    // The rows hold increments, not totals, and have no level column: one row serves a weapon for
    // all levels past the listed ones.
    out << "idItem\tprice\tdamage\tparam1\tparam2\tparam3\tparam4\tSoLuongDanTangOH100\tGiaSuaSungOH100\n";
    for (const Weapon& w : kRoster) {
        // The step is the difference between two rounded rows, so it matches what the upgrade
        // table shows between levels 9 and 10. For the M1911 the price step is 5300 - 4100 = 1200
        // and the damage step 66 - 62 = 4. From here on the price rises by a fixed amount instead
        // of by 30 %.
        const Level last = LevelOf(w, kTopListedLevel);
        const Level before = LevelOf(w, kTopListedLevel - 1);
        // The lower limit of 1 matters for very small damages. With damage 4 and 10 % growth,
        // level 9 gives 7.6, rounded to 8, and level 10 gives 8, a step of 0 without it. Heat
        // rounds and cooling price use the same 5 % and 10 % shares as LevelOf, so the two must be
        // changed together: 30 rounds and 60 cash per level for the M1911.
        out << w.id << '\t' << last.price - before.price << '\t' << std::max(1, last.damage - before.damage) << '\t'
            << w.rankStep << "\t1\t0\t0\t" << RoundTo(w.heatRounds * 0.05, 5) << '\t' << RoundTo(w.coolPrice * 0.1, 10)
            << '\n';
    }
}

// Writes the rows in the order of the vector, so the weapon sounds come after the music rows and
// the ids do not rise through the whole table. Text is not escaped: a tab or line break in a
// description would break the row.
void WriteEffects(std::ostream& out, const std::vector<Effect>& effects) {
    out << "id\ttype\tpath\tdes\tnum\n";
    for (const Effect& e : effects) {
        out << e.id << '\t' << e.type << '\t' << e.path << '\t' << e.des << '\t' << e.num << '\n';
    }
}

// Replaces the whole file. Binary mode keeps the line ends as a bare newline on Windows too, so
// the output is the same on each platform. Folders are not created: if AllItem or Effect is
// missing, the stream fails to open, the text is dropped and the result is false.
bool Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// Runs a writer against a string, so a table is complete in memory before Write opens its file and
// empties the old contents. It also lets the table writers work on any output stream without
// knowing about files.
template <class Writer>
std::string Text(Writer&& write) {
    std::ostringstream out;
    write(out);
    return out.str();
}

// The texts are only printed, not written to a table, so after a change of name or description
// they have to be carried over to the text tables from this output. The ids are worked out as in
// WriteWeapons.
void PrintSummary() {
    std::cout << "Weapon texts (name id, description id):\n";
    for (const Weapon& w : kRoster) {
        std::cout << kFirstNameText + w.id - 1 << '\t' << w.name << '\n'
                  << kFirstDescriptionText + w.id - 1 << '\t' << w.description << '\n';
    }
    std::cout << "Reload clip lengths (hands and weapon):\n";
    for (const Weapon& w : kRoster) {
        std::cout << w.key << '\t' << Num(w.reloadSeconds) << " s\n";
    }
}

}  // namespace

// Returns 2 for wrong arguments, 1 when a table could not be written and 0 on success, so a build
// script can tell the cases apart.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: weapongen <assets/Config folder>\n";
        return 2;
    }
    const std::filesystem::path config = argv[1];
    // A copy, because kEffects is constant and AssignSounds appends to the list it is given.
    std::vector<Effect> effects = kEffects;
    // Has to come before any table is written: the animation table needs the ids it returns, and
    // the effect table needs the rows it adds to effects.
    const std::vector<Sounds> sounds = AssignSounds(effects);
    // The chain stops at the first table that fails, and those after it are neither built nor
    // written. Tables already written stay as they are, so after a failure the folder can hold new
    // and old tables side by side until a run succeeds.
    const bool written =
        Write(config / "AllItem/ConfigWeapon.txt", Text([](std::ostream& o) { WriteWeapons(o); })) &&
        Write(config / "AllItem/ConfigWeaponAnimation.txt", Text([&](std::ostream& o) { WriteAnimations(o, sounds); })) &&
        Write(config / "AllItem/ConfigUpgradeWeapon.txt", Text([](std::ostream& o) { WriteUpgrades(o); })) &&
        Write(config / "AllItem/ConfigUpgradeWeaponLoopInfi.txt", Text([](std::ostream& o) { WriteLoopRows(o); })) &&
        Write(config / "Effect/ConfigEff.txt", Text([&](std::ostream& o) { WriteEffects(o, effects); }));
    if (!written) {
        std::cerr << "weapongen: cannot write the tables under " << config << '\n';
        return 1;
    }
    // Reached only when all five tables were written. The summary goes to standard output and
    // errors go to standard error, so the texts can be redirected to a file on their own.
    PrintSummary();
    return 0;
}
