/*
 * Builds the player's weapons from coloured primitives, along with the hands, flashes and trails
 * that go with them. Shapes describes the weapons as data, AllShapes keeps that table alive, and
 * RegisterWeaponTemplates gives Templates a builder for each entry, which runs BuildWeapon on it.
 * The weapons share one frame, with the right hand at the origin and +z toward the muzzle, and
 * BuildWeaponHands prepares an empty GunHolder in the posed grip for them. BuildWeaponHands also
 * fills in a GunController that must already exist, while BuildWeaponPlaceParts makes the trail
 * pool and the splash of light that belong to the place.
 */
#include "game/content/player/WeaponModels.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/math/Mathf.h"
#include "engine/render/Light.h"
#include "engine/pool/Pool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/resources/Templates.h"
#include "game/content/Interface.h"
#include "game/content/Props.h"
#include "game/content/effects/Emitters.h"
#include "game/effects/EnviromenSplashSetColor.h"
#include "game/effects/GunShotEffects.h"
#include "game/player/weapons/GunAnimEvents.h"
#include "game/player/weapons/GunController.h"
#include "game/player/weapons/PosEffOnGun.h"

namespace holdout::content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

// Both trail paths are used twice, to register the builders and to tell GunController what to ask
// for, so the constants keep the two ends in step.
constexpr const char* kMyTrailPath = "Prefab/Effects/MyTrail";
constexpr const char* kSmokeTrailPath = "Prefab/Effects/SmokeTrail";
// Where the right hand holds the weapon, from the hands' pose in the weapon tables: low and to
// the right. The barrel dips and turns out a little, so that it points at the cross from below
// and stops short of the box round it; the cant turns the weapon's near side up to the lamps.
constexpr Vector3 kGripOffset{0.09f, 0.0f, 0.25f};
constexpr Vector3 kGripEulerDegrees{8.0f, 6.0f, -5.0f};

// Light enough that the faces turned from the lamps still read under the places' light.
constexpr Color kSteel{0.62f, 0.64f, 0.67f, 1.0f};
constexpr Color kDark{0.48f, 0.49f, 0.52f, 1.0f};
constexpr Color kBright{0.8f, 0.82f, 0.85f, 1.0f};
constexpr Color kWood{0.74f, 0.5f, 0.3f, 1.0f};
constexpr Color kOlive{0.56f, 0.6f, 0.42f, 1.0f};
constexpr Color kSand{0.8f, 0.7f, 0.52f, 1.0f};
constexpr Color kTech{0.4f, 0.6f, 0.8f, 1.0f};
constexpr Color kGlow{0.6f, 0.9f, 1.0f, 1.0f};
constexpr Color kViolet{0.62f, 0.56f, 0.86f, 1.0f};
constexpr Color kRed{0.84f, 0.4f, 0.34f, 1.0f};
constexpr Color kSkin{0.92f, 0.72f, 0.58f, 1.0f};
constexpr Color kSleeve{0.48f, 0.53f, 0.6f, 1.0f};

// A part of a weapon in its own frame, in metres: the origin is where the right hand holds
// it, +z toward the muzzle. A box has its size; a cylinder or a ring is a diameter by a
// length along z; a sphere is its size.
struct PartShape {
    // Not owned. The text has to live until AddPart has made the object; the table uses literals,
    // and AddBarrel keeps a local string for its numbered tubes.
    const char* name;
    PrimitiveType type;
    Vector3 centre;
    // For a cylinder the length is in y, the primitive's own axis, and is the full length in
    // metres. AddPart does the halving.
    Vector3 size;
    Color color;
    // Degrees. On a cylinder, zero doesn't mean upright: AddPart takes it as a request to lay the
    // part along z.
    Vector3 euler = Vector3::zero();
};

PartShape Block(const char* name, const Vector3& centre, const Vector3& size, const Color& color,
               const Vector3& euler = Vector3::zero()) {
    return {name, PrimitiveType::Box, centre, size, color, euler};
}

PartShape Tube(const char* name, const Vector3& centre, float diameter, float length, const Color& color) {
    // The turn is left at zero on purpose, so that AddPart lays the cylinder along the barrel.
    return {name, PrimitiveType::Cylinder, centre, {diameter, length, diameter}, color};
}

// A cylinder across the weapon, as a drum magazine is held.
PartShape Drum(const char* name, const Vector3& centre, float diameter, float width, const Color& color) {
    // The quarter turn about z lays the cylinder's axis along x. Being other than zero, it also
    // keeps AddPart from turning the drum along the barrel.
    return {name, PrimitiveType::Cylinder, centre, {diameter, width, diameter}, color, {0.0f, 0.0f, 90.0f}};
}

PartShape Ball(const char* name, const Vector3& centre, float diameter, const Color& color) {
    return {name, PrimitiveType::Sphere, centre, {diameter, diameter, diameter}, color};
}

// The left hand on the fore-end, its forearm reaching back to the lower left.
void AddSupportHand(std::vector<PartShape>& parts, const Vector3& at) {
    // Both pieces are offset from the given point, so the hand and forearm move together when a
    // weapon's fore-end moves. For the AK47's (0, 0.015, 0.25) the hand lands at (-0.012, -0.003,
    // 0.25) and the forearm at (-0.08, -0.085, 0.11).
    parts.push_back(Block("HandLeft", at + Vector3(-0.012f, -0.018f, 0.0f), {0.045f, 0.04f, 0.085f}, kSkin, {0, 0, -20}));
    parts.push_back(Block("ForearmLeft", at + Vector3(-0.08f, -0.1f, -0.14f), {0.05f, 0.05f, 0.3f}, kSleeve,
                          {-30.0f, 30.0f, 0.0f}));
}

// A magazine hanging from its slot, its foot swept forward by the tilt.
std::vector<PartShape> MagBox(const Vector3& size, float tiltDegrees, const Color& color) {
    const float tilt = tiltDegrees * engine::Mathf::Deg2Rad;
    // Places the box so that the middle of its top face stays at the slot's origin whatever the
    // tilt. The AK47's box is 0.13 high and tilted 22 degrees: half its height is 0.065, so the
    // centre goes 0.060 down and 0.024 forward. A negative tilt, as on the M1911, sweeps the foot
    // back along the slanted grip.
    const Vector3 centre{0.0f, -std::cos(tilt) * size.y * 0.5f, std::sin(tilt) * size.y * 0.5f};
    return {Block("Box", centre, size, color, {-tiltDegrees, 0.0f, 0.0f})};
}

// A weapon's look: the receiver that recoils ("Body"), the barrel, the magazine that the
// reload drops ("MagSlot/Mag") and the parts that tell it apart.
struct Shape {
    // Serves as the end of the template path and as the root object's name, so it must be unique
    // in the table. BuildWeapon also compares it to pick out the weapon that gets rings.
    const char* name;
    Vector3 bodyCentre;
    Vector3 bodySize;
    Color bodyColor;
    Vector3 muzzle;  // the barrel runs from the body's front to here
    float barrelDiameter;
    int tubes;  // more than one: a rotary cluster
    // The magazine's parts are placed relative to this point, not to the weapon's origin.
    Vector3 magSlot;
    std::vector<PartShape> mag;  // under the slot; none for a tube or a cylinder loaded in place
    std::vector<PartShape> parts;
};

// Builds the whole table by value. In the euler angles, a positive x turn sweeps a grip's foot
// back toward the player, and a negative one lowers the rear end of a stock. Weapons held by a
// fore-end are made as a local first, so that AddSupportHand can add to their parts before they
// are moved in; the pistols and revolvers list a left hand of their own without a forearm.
std::vector<Shape> Shapes() {
    std::vector<Shape> shapes;
    // Pistols and revolvers: held in both hands, the left cupped under the right.
    shapes.push_back({"M1911", {0, 0.022f, 0.04f}, {0.026f, 0.03f, 0.2f}, kSteel, {0, 0.024f, 0.15f}, 0.012f, 1,
                      {0, -0.01f, -0.02f}, MagBox({0.022f, 0.03f, 0.04f}, -15.0f, kDark),
                      {Block("Frame", {0, 0.0f, 0.05f}, {0.024f, 0.018f, 0.17f}, kDark),
                       Block("Grip", {0, -0.045f, -0.025f}, {0.026f, 0.085f, 0.045f}, kWood, {15, 0, 0}),
                       Block("Guard", {0, -0.015f, 0.03f}, {0.01f, 0.02f, 0.04f}, kDark),
                       Block("Sight", {0, 0.04f, 0.13f}, {0.006f, 0.008f, 0.01f}, kDark),
                       Block("HandLeft", {-0.02f, -0.06f, 0.0f}, {0.03f, 0.06f, 0.07f}, kSkin, {0, 0, 12})}});
    {
        // The magazine tube lies under the barrel and is an ordinary part, so the mag list stays
        // empty and a reload has nothing to drop here. The wooden Pump block and the left hand
        // share the point z = 0.3; move one and the other has to follow.
        Shape s{"Pump", {0, 0.02f, 0.0f}, {0.036f, 0.05f, 0.17f}, kDark, {0, 0.03f, 0.6f}, 0.02f, 1,
                {0, -0.005f, 0.04f}, {},
                {Tube("Magazine", {0, 0.0f, 0.35f}, 0.02f, 0.46f, kDark),
                 Block("Pump", {0, 0.0f, 0.3f}, {0.038f, 0.036f, 0.13f}, kWood),
                 Block("Stock", {0, -0.02f, -0.25f}, {0.036f, 0.06f, 0.32f}, kWood, {-8, 0, 0}),
                 Block("Guard", {0, -0.015f, 0.0f}, {0.012f, 0.025f, 0.05f}, kDark),
                 Ball("Bead", {0, 0.045f, 0.58f}, 0.008f, kBright)}};
        AddSupportHand(s.parts, {0, 0.0f, 0.3f});
        shapes.push_back(std::move(s));
    }
    // The barrel runs from the body's front at 0.06 to the muzzle at 0.22, and the Rib covers just
    // that stretch: centre 0.14, length 0.16. A change of muzzle or body therefore needs a
    // matching change of the Rib.
    shapes.push_back({"Python", {0, 0.02f, 0.02f}, {0.026f, 0.04f, 0.08f}, kBright, {0, 0.03f, 0.22f}, 0.016f, 1,
                      {0, -0.01f, 0.0f}, {},
                      {Tube("Cylinder", {0, 0.02f, 0.035f}, 0.042f, 0.045f, kSteel),
                       Block("Rib", {0, 0.042f, 0.14f}, {0.012f, 0.012f, 0.16f}, kBright),
                       Block("Lug", {0, 0.012f, 0.14f}, {0.014f, 0.016f, 0.14f}, kBright),
                       Block("Grip", {0, -0.04f, -0.035f}, {0.026f, 0.08f, 0.04f}, kWood, {22, 0, 0}),
                       Block("Hammer", {0, 0.038f, -0.025f}, {0.008f, 0.016f, 0.012f}, kDark),
                       Block("HandLeft", {-0.02f, -0.055f, -0.005f}, {0.03f, 0.06f, 0.07f}, kSkin, {0, 0, 12})}});
    {
        // The pad spans -0.32 to -0.30 and the stock's rear end is at -0.31, so the two overlap by
        // a centimetre and show no gap.
        Shape s{"MP5", {0, 0.025f, 0.03f}, {0.036f, 0.05f, 0.26f}, kDark, {0, 0.03f, 0.3f}, 0.016f, 1,
                {0, 0.0f, 0.1f}, MagBox({0.022f, 0.11f, 0.035f}, 14.0f, kDark),
                {Block("Handguard", {0, 0.02f, 0.2f}, {0.04f, 0.04f, 0.09f}, kSteel),
                 Tube("RearSight", {0, 0.06f, -0.06f}, 0.018f, 0.012f, kDark),
                 Block("FrontSight", {0, 0.06f, 0.24f}, {0.008f, 0.03f, 0.012f}, kDark),
                 Block("Grip", {0, -0.04f, -0.04f}, {0.03f, 0.08f, 0.04f}, kDark, {15, 0, 0}),
                 Block("Stock", {0, 0.0f, -0.2f}, {0.01f, 0.03f, 0.22f}, kSteel),
                 Block("StockPad", {0, -0.02f, -0.31f}, {0.03f, 0.08f, 0.02f}, kDark)}};
        AddSupportHand(s.parts, {0, 0.02f, 0.2f});
        shapes.push_back(std::move(s));
    }
    {
        // The stock's -8 degree turn drops its butt by about 0.018 over half its 0.26 length,
        // which gives the rifle its sloping line.
        Shape s{"AK47", {0, 0.025f, 0.03f}, {0.038f, 0.05f, 0.24f}, kSteel, {0, 0.03f, 0.48f}, 0.016f, 1,
                {0, 0.0f, 0.1f}, MagBox({0.025f, 0.13f, 0.04f}, 22.0f, kDark),
                {Block("Handguard", {0, 0.015f, 0.24f}, {0.042f, 0.04f, 0.15f}, kWood),
                 Tube("GasTube", {0, 0.052f, 0.25f}, 0.016f, 0.17f, kSteel),
                 Block("FrontSight", {0, 0.05f, 0.44f}, {0.008f, 0.04f, 0.014f}, kDark),
                 Block("Grip", {0, -0.04f, -0.04f}, {0.03f, 0.08f, 0.04f}, kWood, {18, 0, 0}),
                 Block("Stock", {0, -0.015f, -0.24f}, {0.036f, 0.06f, 0.26f}, kWood, {-8, 0, 0}),
                 Block("Cover", {0, 0.056f, 0.0f}, {0.034f, 0.012f, 0.2f}, kSteel)}};
        AddSupportHand(s.parts, {0, 0.015f, 0.25f});
        shapes.push_back(std::move(s));
    }
    {
        // The handguard is a tube on the barrel's own axis, y = 0.03. It hides the barrel from z =
        // 0.16 to 0.32 and leaves it bare from there to the muzzle at 0.46.
        Shape s{"M4A1", {0, 0.025f, 0.03f}, {0.036f, 0.055f, 0.24f}, kSand, {0, 0.03f, 0.46f}, 0.014f, 1,
                {0, 0.0f, 0.09f}, MagBox({0.025f, 0.11f, 0.04f}, 8.0f, kDark),
                {Tube("Handguard", {0, 0.03f, 0.24f}, 0.044f, 0.16f, kSand),
                 Block("Rail", {0, 0.062f, 0.05f}, {0.022f, 0.012f, 0.3f}, kDark),
                 Block("CarryHandle", {0, 0.08f, 0.02f}, {0.012f, 0.025f, 0.1f}, kDark),
                 Block("FrontSight", {0, 0.065f, 0.35f}, {0.008f, 0.05f, 0.014f}, kDark),
                 Block("Grip", {0, -0.04f, -0.04f}, {0.03f, 0.08f, 0.04f}, kDark, {18, 0, 0}),
                 Block("Stock", {0, 0.0f, -0.23f}, {0.034f, 0.06f, 0.2f}, kSand)}};
        AddSupportHand(s.parts, {0, 0.02f, 0.25f});
        shapes.push_back(std::move(s));
    }
    {
        // The scope ends at z = 0.14 and its bell begins at 0.135. This small overlap joins the
        // two tubes without a seam.
        Shape s{"SVD", {0, 0.025f, 0.03f}, {0.034f, 0.05f, 0.24f}, kSteel, {0, 0.03f, 0.5f}, 0.012f, 1,
                {0, 0.0f, 0.1f}, MagBox({0.022f, 0.08f, 0.04f}, 6.0f, kDark),
                {Block("Handguard", {0, 0.02f, 0.24f}, {0.04f, 0.045f, 0.18f}, kWood),
                 Tube("Scope", {0, 0.095f, 0.03f}, 0.034f, 0.22f, kDark),
                 Tube("ScopeBell", {0, 0.095f, 0.16f}, 0.048f, 0.05f, kDark),
                 Block("ScopeMount", {0, 0.06f, 0.03f}, {0.016f, 0.03f, 0.06f}, kDark),
                 Block("Stock", {0, -0.02f, -0.24f}, {0.034f, 0.05f, 0.28f}, kWood, {-6, 0, 0}),
                 Block("StockButt", {0, -0.04f, -0.36f}, {0.034f, 0.1f, 0.05f}, kWood),
                 Block("Grip", {0, -0.04f, -0.05f}, {0.028f, 0.07f, 0.035f}, kWood, {18, 0, 0})}};
        AddSupportHand(s.parts, {0, 0.015f, 0.24f});
        shapes.push_back(std::move(s));
    }
    {
        // Carried at the hip: the motor housing, the six barrels and the ammunition box.
        Shape s{"M134", {0, 0.02f, 0.02f}, {0.1f, 0.1f, 0.2f}, kDark, {0, 0.02f, 0.5f}, 0.014f, 6,
                {0.07f, -0.04f, 0.02f}, MagBox({0.07f, 0.1f, 0.12f}, 0.0f, kOlive),
                {Tube("Clamp", {0, 0.02f, 0.3f}, 0.1f, 0.025f, kSteel),
                 Tube("Muzzle", {0, 0.02f, 0.46f}, 0.09f, 0.02f, kSteel),
                 Block("Handle", {0, 0.1f, 0.0f}, {0.02f, 0.06f, 0.14f}, kSteel),
                 Block("Feed", {0.06f, 0.0f, 0.02f}, {0.03f, 0.03f, 0.1f}, kSteel)}};
        AddSupportHand(s.parts, {0, 0.13f, 0.02f});
        shapes.push_back(std::move(s));
    }
    {
        // Loaded in place like the Pump, so its tube is a fixed part and the mag list is empty.
        // The Pump block and the left hand share z = 0.28.
        Shape s{"SPAS12", {0, 0.022f, 0.02f}, {0.038f, 0.056f, 0.2f}, kDark, {0, 0.035f, 0.56f}, 0.022f, 1,
                {0, -0.005f, 0.04f}, {},
                {Block("HeatShield", {0, 0.046f, 0.3f}, {0.03f, 0.014f, 0.22f}, kSteel),
                 Tube("Magazine", {0, 0.0f, 0.32f}, 0.022f, 0.4f, kDark),
                 Block("Pump", {0, -0.002f, 0.28f}, {0.046f, 0.044f, 0.14f}, kSteel),
                 Block("StockTop", {0, 0.06f, -0.17f}, {0.012f, 0.012f, 0.22f}, kSteel),
                 Block("Grip", {0, -0.045f, -0.045f}, {0.032f, 0.085f, 0.04f}, kDark, {15, 0, 0})}};
        AddSupportHand(s.parts, {0, 0.0f, 0.28f});
        shapes.push_back(std::move(s));
    }
    {
        // The drum hangs 0.05 below the slot but has a radius of 0.06, so its top reaches a
        // centimetre above the slot and into the receiver. Without that overlap it would seem to
        // float.
        Shape s{"AA12", {0, 0.03f, 0.04f}, {0.05f, 0.07f, 0.3f}, kOlive, {0, 0.035f, 0.4f}, 0.024f, 1,
                {0, -0.005f, 0.12f}, {Drum("Drum", {0, -0.05f, 0}, 0.12f, 0.05f, kDark)},
                {Block("Rail", {0, 0.072f, 0.05f}, {0.026f, 0.014f, 0.26f}, kDark),
                 Block("Grip", {0, -0.04f, -0.04f}, {0.032f, 0.08f, 0.04f}, kDark, {15, 0, 0}),
                 Block("Stock", {0, 0.02f, -0.22f}, {0.044f, 0.06f, 0.18f}, kOlive),
                 Block("ForeGrip", {0, -0.03f, 0.26f}, {0.026f, 0.06f, 0.03f}, kDark)}};
        AddSupportHand(s.parts, {0, -0.03f, 0.26f});
        shapes.push_back(std::move(s));
    }
    {
        // The bipod is one block lying along the underside of the barrel, so it reads as folded.
        Shape s{"M249", {0, 0.03f, 0.03f}, {0.05f, 0.07f, 0.28f}, kOlive, {0, 0.03f, 0.55f}, 0.02f, 1,
                {0.0f, -0.01f, 0.06f}, MagBox({0.06f, 0.08f, 0.1f}, 0.0f, kOlive),
                {Block("FeedCover", {0, 0.07f, 0.03f}, {0.052f, 0.016f, 0.14f}, kDark),
                 Block("CarryHandle", {0, 0.07f, 0.22f}, {0.012f, 0.03f, 0.08f}, kDark),
                 Block("Handguard", {0, 0.02f, 0.24f}, {0.05f, 0.05f, 0.12f}, kDark),
                 Block("Bipod", {0, -0.012f, 0.43f}, {0.016f, 0.016f, 0.14f}, kDark),
                 Block("Grip", {0, -0.04f, -0.06f}, {0.032f, 0.08f, 0.04f}, kDark, {15, 0, 0}),
                 Block("Stock", {0, 0.0f, -0.24f}, {0.04f, 0.07f, 0.2f}, kOlive)}};
        AddSupportHand(s.parts, {0, 0.02f, 0.24f});
        shapes.push_back(std::move(s));
    }
    {
        // The homing launcher: a wide tube with a sensor window and lit rings.
        Shape s{"Seeker", {0, 0.03f, 0.02f}, {0.05f, 0.06f, 0.22f}, kTech, {0, 0.05f, 0.4f}, 0.06f, 1,
                {0, -0.005f, 0.05f}, MagBox({0.03f, 0.05f, 0.06f}, 0.0f, kDark),
                {Tube("RingFront", {0, 0.05f, 0.34f}, 0.068f, 0.02f, kGlow),
                 Tube("RingBack", {0, 0.05f, 0.2f}, 0.068f, 0.02f, kGlow),
                 Block("Sensor", {0, 0.1f, 0.06f}, {0.03f, 0.024f, 0.06f}, kGlow),
                 Block("Grip", {0, -0.04f, -0.04f}, {0.03f, 0.08f, 0.04f}, kDark, {15, 0, 0})}};
        AddSupportHand(s.parts, {0, 0.0f, 0.25f});
        shapes.push_back(std::move(s));
    }
    {
        // The grenade launcher: its six-shot drum and a short wide barrel.
        Shape s{"M32", {0, 0.03f, -0.02f}, {0.03f, 0.05f, 0.12f}, kOlive, {0, 0.035f, 0.36f}, 0.05f, 1,
                {0, 0.03f, 0.1f}, {Tube("Drum", {0, 0, 0}, 0.1f, 0.12f, kDark)},
                {Block("TopRail", {0, 0.09f, 0.14f}, {0.02f, 0.012f, 0.3f}, kDark),
                 Block("Grip", {0, -0.04f, -0.04f}, {0.032f, 0.08f, 0.04f}, kDark, {15, 0, 0}),
                 Block("ForeGrip", {0, -0.03f, 0.26f}, {0.026f, 0.06f, 0.03f}, kDark),
                 Block("Stock", {0, 0.02f, -0.18f}, {0.02f, 0.05f, 0.22f}, kOlive)}};
        AddSupportHand(s.parts, {0, -0.03f, 0.26f});
        shapes.push_back(std::move(s));
    }
    {
        // The lightning gun: copper coils round the barrel up to a glowing tip.
        Shape s{"Tesla", {0, 0.03f, 0.02f}, {0.05f, 0.065f, 0.22f}, kViolet, {0, 0.04f, 0.38f}, 0.02f, 1,
                {0, -0.005f, 0.06f}, MagBox({0.04f, 0.05f, 0.05f}, 0.0f, kGlow),
                {Tube("Coil1", {0, 0.04f, 0.18f}, 0.06f, 0.014f, kWood),
                 Tube("Coil2", {0, 0.04f, 0.23f}, 0.052f, 0.014f, kWood),
                 Tube("Coil3", {0, 0.04f, 0.28f}, 0.044f, 0.014f, kWood),
                 Ball("Tip", {0, 0.04f, 0.38f}, 0.036f, kGlow),
                 Block("Grip", {0, -0.04f, -0.04f}, {0.03f, 0.08f, 0.04f}, kDark, {15, 0, 0})}};
        AddSupportHand(s.parts, {0, -0.005f, 0.2f});
        shapes.push_back(std::move(s));
    }
    // Its cylinder is 0.07 long against the Python's 0.045, and the barrel is shorter: from the
    // body's front at 0.065 to 0.17.
    shapes.push_back({"Judge", {0, 0.02f, 0.02f}, {0.028f, 0.04f, 0.09f}, kSteel, {0, 0.03f, 0.17f}, 0.02f, 1,
                      {0, -0.01f, 0.0f}, {},
                      {Tube("Cylinder", {0, 0.022f, 0.04f}, 0.05f, 0.07f, kBright),
                       Block("Rib", {0, 0.044f, 0.12f}, {0.012f, 0.01f, 0.09f}, kSteel),
                       Block("Grip", {0, -0.04f, -0.035f}, {0.028f, 0.08f, 0.04f}, kDark, {22, 0, 0}),
                       Block("Hammer", {0, 0.04f, -0.025f}, {0.008f, 0.016f, 0.012f}, kDark),
                       Block("HandLeft", {-0.02f, -0.055f, -0.005f}, {0.03f, 0.06f, 0.07f}, kSkin, {0, 0, 12})}});
    {
        // The shock-wave gun: a bell that widens to the mouth.
        Shape s{"SoundBreaker", {0, 0.03f, 0.0f}, {0.06f, 0.07f, 0.2f}, kRed, {0, 0.04f, 0.4f}, 0.04f, 1,
                {0, -0.005f, 0.04f}, MagBox({0.04f, 0.05f, 0.06f}, 0.0f, kDark),
                {Tube("Bell1", {0, 0.04f, 0.24f}, 0.07f, 0.05f, kBright),
                 Tube("Bell2", {0, 0.04f, 0.3f}, 0.1f, 0.05f, kBright),
                 Tube("Bell3", {0, 0.04f, 0.36f}, 0.13f, 0.04f, kRed),
                 Block("Fin", {0, 0.085f, 0.02f}, {0.01f, 0.03f, 0.16f}, kDark),
                 Block("Grip", {0, -0.04f, -0.04f}, {0.032f, 0.08f, 0.04f}, kDark, {15, 0, 0})}};
        AddSupportHand(s.parts, {0, -0.005f, 0.16f});
        shapes.push_back(std::move(s));
    }
    return shapes;
}

const std::vector<Shape>& AllShapes() {
    // Built on the first call and kept for the rest of the run. The registered builders hold
    // references into this vector, so it must stay const and must not be replaced by a copy that
    // goes away.
    static const std::vector<Shape> shapes = Shapes();
    return shapes;
}

// A prop under a parent, at a local pose.
GameObject* Part(GameObject* parent, const std::string& name, PrimitiveType type, const Vector3& position,
                 const Vector3& scale, const Color& color, const Vector3& euler = Vector3::zero()) {
    // The prop is made at the origin and gets its pose only after it has its parent, so position,
    // turn and scale are all counted in the parent's frame.
    GameObject* part = Prop(name, type, Vector3::zero(), scale, color);
    part->transform().SetParent(&parent->transform(), false);
    part->transform().SetLocalPosition(position);
    part->transform().SetLocalEulerAngles(euler);
    part->transform().SetLocalScale(scale);
    return part;
}

// Cylinders stand along y, two units long: a part's length along z is laid down.
GameObject* AddPart(GameObject* parent, const PartShape& part) {
    if (part.type != PrimitiveType::Cylinder) {
        return Part(parent, part.name, part.type, part.centre, part.size, part.color, part.euler);
    }
    // A cylinder with a turn of its own keeps it unchanged, as the Drum does. One that should lie
    // along z with an extra tilt must therefore include the 90 degrees itself.
    const Vector3 euler = part.euler == Vector3::zero() ? Vector3(90.0f, 0.0f, 0.0f) : part.euler;
    // Half the length, because the primitive is two units long: a drum 0.05 wide gets a y scale of
    // 0.025.
    return Part(parent, part.name, part.type, part.centre, {part.size.x, part.size.y * 0.5f, part.size.z},
                part.color, euler);
}

// Ring particles round the shock-wave weapon's muzzle, where the weapon looks for them.
void AddRings(GameObject* root, const Vector3& muzzle) {
    GameObject* point = Child(root, "Point001");
    point->transform().SetLocalPosition(muzzle);
    // The chain Point001/Point002/Dummy001 has to keep these names and this nesting for the lookup
    // to succeed. Only Point001 is moved; the other two stay at its origin, so the rings are
    // centred on the muzzle.
    GameObject* dummy = Child(Child(point, "Point002"), "Dummy001");
    const EmitterLook look{{1.0f, 0.6f, 0.4f, 0.8f}, {1.0f, 0.3f, 0.2f, 0.6f}, 0.05f, 0.6f, 0.25f, 0.0f, 90.0f, 16, 2.0f};
    AddEmitter(dummy, "Rings", look, EmitterStart::WhenTold)->gameObject().AddComponent<EF_GunSoundRing_01>();
}

void AddBarrel(GameObject* root, const Shape& shape) {
    const float back = shape.bodyCentre.z + shape.bodySize.z * 0.5f;
    // Must come out positive, so a weapon's muzzle has to lie in front of its body. For the AK47
    // the body ends at 0.15 and the muzzle is at 0.48, which gives a barrel 0.33 long centred at
    // 0.315.
    const float length = shape.muzzle.z - back;
    GameObject* barrel = Child(root, "Barrel");
    barrel->transform().SetLocalPosition({shape.muzzle.x, shape.muzzle.y, back + length * 0.5f});
    if (shape.tubes <= 1) {
        AddPart(barrel, Tube("Tube", Vector3::zero(), shape.barrelDiameter, length, kSteel));
        return;
    }
    // The radius of the circle the tubes stand on. With six tubes, neighbours are one radius
    // apart: for a diameter of 0.014 that is 0.0224, leaving a gap of 0.0084 between them. Many
    // more tubes would need a wider factor to keep from touching.
    const float ring = shape.barrelDiameter * 1.6f;
    for (int i = 0; i < shape.tubes; ++i) {
        // Spreads the tubes evenly over the full turn, which for six gives 0, 60, 120 and so on up
        // to 300 degrees.
        const float angle = static_cast<float>(i) * 360.0f / static_cast<float>(shape.tubes) * engine::Mathf::Deg2Rad;
        // Kept in a local because the part below holds only a pointer to the text, which must last
        // until AddPart returns.
        const std::string name = "Tube" + std::to_string(i);
        AddPart(barrel, {name.c_str(), PrimitiveType::Cylinder, {std::cos(angle) * ring, std::sin(angle) * ring, 0.0f},
                         {shape.barrelDiameter, length, shape.barrelDiameter}, kSteel});
    }
    // Fills the middle of the cluster, so that one can't look through between the tubes.
    AddPart(barrel, Tube("Spindle", Vector3::zero(), shape.barrelDiameter, length, kDark));
}

GameObject* BuildWeapon(const Shape& shape) {
    GameObject* root = GameObject::Create(shape.name);
    auto* events = root->AddComponent<GunAnimEvent>();
    // Body is the one part the events component is given a link to; the other parts are found by
    // name or not at all.
    events->gunMesh = AddPart(root, Block("Body", shape.bodyCentre, shape.bodySize, shape.bodyColor));
    for (const PartShape& part : shape.parts) {
        AddPart(root, part);
    }
    AddBarrel(root, shape);
    GameObject* slot = Child(root, "MagSlot");
    slot->transform().SetLocalPosition(shape.magSlot);
    // Made even when the shape lists no magazine parts, so MagSlot/Mag exists on every weapon and
    // is merely empty on the tube-fed guns and revolvers.
    GameObject* mag = Child(slot, "Mag");
    for (const PartShape& part : shape.mag) {
        AddPart(mag, part);
    }
    GameObject* muzzle = Child(root, "Muzzle");
    muzzle->transform().SetLocalPosition(shape.muzzle);
    // Marks the barrel's end, with the same position that AddBarrel used for its front.
    muzzle->AddComponent<PosEffOnGun>();
    if (std::string(shape.name) == "SoundBreaker") {
        AddRings(root, muzzle->transform().localPosition());
    }
    return root;
}

// One muzzle flash: a short burst of hot sparks, bigger for the heavier names.
engine::ParticleSystem* AddFlash(GameObject* muzzle, const std::string& name, const Color& color, float size) {
    // The flashes differ only in their first colour and their size; the rest of the look is
    // shared.
    const EmitterLook look{color, Color(1.0f, 1.0f, 0.9f, 1.0f), size, 0.8f, 0.05f, 0.0f, 25.0f, 6, 0.4f};
    return AddEmitter(muzzle, name, look, EmitterStart::WhenTold);
}

// The auto-aim weapon's homing trail and the shotgun's smoke, pooled in "TrailEffect".
GameObject* BuildMyTrail() {
    GameObject* root = GameObject::Create("MyTrail");
    const EmitterLook look{{1.0f, 0.85f, 0.5f, 1.0f}, {1.0f, 0.6f, 0.3f, 0.8f}, 0.05f, 0.0f, 0.25f, 0.0f, 0.0f, 20, 0.2f};
    engine::ParticleSystem* sparks = AddEmitter(root, "Sparks", look, EmitterStart::OnActivation);
    // Looping keeps the sparks coming for as long as the trail is active, unlike the smoke below,
    // which keeps the setting AddEmitter gives it.
    sparks->SetLoop(true);
    root->AddComponent<MyTrail>();
    return root;
}

GameObject* BuildSmokeTrail() {
    GameObject* root = GameObject::Create("SmokeTrail");
    const EmitterLook look{{0.7f, 0.7f, 0.72f, 0.5f}, {0.5f, 0.5f, 0.52f, 0.3f}, 0.12f, 0.2f, 0.6f, -0.05f, 20.0f, 12, 2.5f};
    AddEmitter(root, "Smoke", look, EmitterStart::OnActivation);
    root->AddComponent<SmokeTrail>();
    return root;
}

}  // namespace

void RegisterWeaponTemplates() {
    for (const Shape& shape : AllShapes()) {
        // The builder captures a reference to the table entry, not a copy. This is sound because
        // AllShapes returns a static vector, whereas looping over Shapes() directly would leave
        // the builders with dangling references.
        engine::Templates::Register(std::string("Prefab/Guns/") + shape.name, [&shape] { return BuildWeapon(shape); });
    }
    engine::Templates::Register(kMyTrailPath, BuildMyTrail);
    engine::Templates::Register(kSmokeTrailPath, BuildSmokeTrail);
}

void BuildWeaponPlaceParts() {
    // The pool is made under the name GunController declares, so both sides agree on it through
    // the one constant.
    engine::PoolManager::Create(GunController::kTrailPoolName);
    // The place lights up round the player with every shot, in the weapon's colour.
    GameObject* env = GameObject::Create(GunController::kEnvParticlesName, false);
    env->transform().SetPosition({0.0f, 1.4f, -1.2f});
    auto* splash = env->AddComponent<engine::ParticleSystem>();
    splash->SetPlayOnAwake(false);
    splash->SetLoop(false);
    splash->SetDuration(0.05f);
    // At 160 a second for 0.05 seconds, one splash is about 8 particles.
    splash->SetEmissionRate(160.0f);
    splash->SetStartLifetime({0.04f, 0.08f});
    splash->SetStartSpeed({0.5f, 1.5f});
    splash->SetStartSize({0.05f, 0.12f});
    splash->SetShape(engine::ParticleShape::Sphere);
    splash->SetShapeRadius(0.6f);
    // White at both ends, so only the alpha changes: the particles fade out while keeping the
    // colour chosen for the weapon.
    splash->SetColorOverLifetime(Color::white(), {1.0f, 1.0f, 1.0f, 0.0f});
    // Uses a renderer that is already on the object if there is one, so there is no second.
    env->FindOrAddComponent<engine::ParticleSystemRenderer>();
    auto* colours = env->AddComponent<EnviromenSplashSetColor>();
    // The order matters: these are the same four colours, in the same order, as FlashColor in
    // BuildWeaponHands, with a lower alpha. Change both lists together, or the place would light
    // up in another colour than the muzzle.
    colours->ParticlesColor.push_back({splash,
                                       {{1.0f, 0.8f, 0.45f, 0.6f},
                                        {0.7f, 0.85f, 1.0f, 0.6f},
                                        {0.6f, 1.0f, 0.7f, 0.6f},
                                        {1.0f, 0.5f, 0.4f, 0.6f}}});
    // Switched on last, when the particle settings and the colour list are complete, so nothing on
    // the object wakes half set up.
    env->SetActive(true);
}

void BuildWeaponHands(GameObject* gunObject, GameObject* cameraShake) {
    // The caller must have added the GunController already; the result is used below without a
    // check.
    auto* gun = gunObject->GetComponent<GunController>();
    GameObject* hand = Child(gunObject, "Hand");
    hand->AddComponent<HandAnimEvent>();
    gun->handModel = hand;
    // The clips swing the rig; the grip holds the weapon up and ahead, within the view.
    GameObject* rig = Child(Child(hand, "Rig"), "Grip");
    // This pose sits on Grip, one level under Rig, so a clip that writes Rig's own pose can't
    // overwrite it. The variable named rig is the Grip object, and what is added to it below
    // inherits the pose.
    rig->transform().SetLocalPosition(kGripOffset);
    rig->transform().SetLocalEulerAngles(kGripEulerDegrees);
    // The right hand round the grip, its forearm reaching back to the lower right corner; the
    // left hand comes with each weapon, where that weapon is held.
    Part(rig, "HandRight", PrimitiveType::Box, {0.0f, -0.035f, -0.02f}, {0.05f, 0.06f, 0.07f}, kSkin, {15.0f, 0.0f, 0.0f});
    Part(rig, "ForearmRight", PrimitiveType::Box, {0.05f, -0.11f, -0.17f}, {0.055f, 0.055f, 0.28f}, kSleeve,
         {-25.0f, -18.0f, 0.0f});
    // Left at a zero local pose, so that the origin of a weapon placed in it falls where the right
    // hand is.
    gun->gunModel = Child(rig, "GunHolder");
    GameObject* grenade = Part(rig, "Grenade", PrimitiveType::Sphere, {-0.02f, 0.0f, 0.05f}, {0.06f, 0.07f, 0.06f},
                               Color(0.25f, 0.3f, 0.18f, 1.0f));
    // Hidden from the start, so the hands don't show a grenade together with the weapon. The
    // controller gets the link and can switch it on.
    grenade->SetActive(false);
    gun->grenadeModel = grenade;

    // A child of Hand and not of Rig, so neither the swing of the rig nor the grip's offset moves
    // it. The flashes and the light hang below it and follow it as one.
    GameObject* muzzle = Child(hand, "obFire");
    gun->obFire = muzzle;
    const Color hot{1.0f, 0.8f, 0.45f, 1.0f};
    // The four flashes grow from 0.14 to 0.34, and their place in the array is what the controller
    // picks them by.
    gun->effectFire[0] = AddFlash(muzzle, "ef1", hot, 0.14f);
    gun->effectFire[1] = AddFlash(muzzle, "ef2", hot, 0.2f);
    gun->effectFire[2] = AddFlash(muzzle, "ef3", {1.0f, 0.65f, 0.3f, 1.0f}, 0.28f);
    gun->effectFire[3] = AddFlash(muzzle, "ef4", {1.0f, 0.9f, 0.7f, 1.0f}, 0.34f);
    GameObject* lightObject = Child(muzzle, "MuzzleLight");
    auto* light = lightObject->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Point);
    light->SetColor(hot);
    light->SetIntensity(2.5f);
    light->SetRange(6.0f);
    // Off until something enables it; otherwise the point light would shine round the player from
    // the moment the hands are built.
    light->SetEnabled(false);
    gun->lightEffect = light;
    auto* colours = gunObject->AddComponent<FlashLightColor>();
    colours->FlashLight = light;
    // Four colours in the same order as the splash colours in BuildWeaponPlaceParts, the first
    // being the warm one the light starts with.
    colours->FlashColor = {hot, {0.7f, 0.85f, 1.0f, 1.0f}, {0.6f, 1.0f, 0.7f, 1.0f}, {1.0f, 0.5f, 0.4f, 1.0f}};
    gun->flashLightColor = colours;
    gun->EffSoundGun = gunObject->AddComponent<TestFishEye>();
    // The shake object may be null, and then there is no animation to play. If it is given, its
    // Animation has to be on it already, as the link is taken only this once.
    gun->CameraAnimationShake = cameraShake ? cameraShake->GetComponent<engine::Animation>() : nullptr;
    gun->myTrail = kMyTrailPath;
    gun->smokeTrail = kSmokeTrailPath;
    // Unlike the two trail paths above, these two effects aren't registered by
    // RegisterWeaponTemplates; only their paths are set here.
    gun->strEffectShockWave = "Effects/Guns/ShockWave";
    gun->strEffectLighting = "Effects/Skill/Lightning/Lightning_Chain";
}

}  // namespace holdout::content
