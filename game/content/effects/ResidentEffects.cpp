/*
 * Builds the tree of hit effects that a battle place keeps ready: one registry object, a child for
 * each resident, and below each child its emitters. The builders all work alike: they create the
 * child with its effect component, then fill the component's emitter fields with emitters that
 * wait to be told. BuildParticleEffects calls them in turn and stores each result in the matching
 * field of ParticleEffects. Some builders serve two residents, which then differ in their object's
 * name or in the looks passed in.
 */
#include "game/content/effects/ResidentEffects.h"

#include <string>

#include "game/content/effects/EffectLooks.h"
#include "game/effects/Eff_BeShot_01.h"
#include "game/effects/Eff_BeShot_02.h"
#include "game/effects/Eff_BulletHitGround_01.h"
#include "game/effects/Eff_BulletHitGround_02.h"
#include "game/effects/Eff_BulletHitShield.h"
#include "game/effects/Eff_BulletHitWall.h"
#include "game/effects/Eff_BulletHitWall_01.h"
#include "game/effects/Eff_BulletHitWall_02.h"
#include "game/effects/Eff_BulletHitWall_Far.h"
#include "game/effects/Eff_BulletHitWall_Metal_Far.h"
#include "game/effects/Eff_BulletTrail.h"
#include "game/effects/ParticleEffects.h"

namespace holdout::content {

namespace {

using namespace looks;
using engine::GameObject;

// Creates the resident's object under the registry, unmoved from the registry's origin, and
// returns the new component rather than the object, so that the caller can fill its emitter
// fields.
template <class Burst>
Burst* Resident(GameObject* registry, const std::string& name) {
    GameObject* object = GameObject::Create(name);
    object->transform().SetParent(&registry->transform(), false);
    return object->AddComponent<Burst>();
}

// The emitter becomes a child of the resident and is made with WhenTold, so it stays silent when
// the registry is built. The name also seeds its randomness in AddEmitter: the "smoke" of two
// residents starts from the same seed. Every resident type passed here has to derive from
// EnvHitEff.
EnvHitEff::Emitter Part(EnvHitEff* resident, const char* name, const EmitterLook& look) {
    return AddEmitter(&resident->gameObject(), name, look, EmitterStart::WhenTold);
}

// Works for any effect class with these three emitter fields. The looks are parameters because the
// same build also serves the servant's death and the troll's howl, where gore or dust takes the
// place of drops and mist.
template <class Blood>
Blood* BloodBurst(GameObject* registry, const std::string& name, const EmitterLook& splat, const EmitterLook& drops,
                  const EmitterLook& mist) {
    auto* blood = Resident<Blood>(registry, name);
    blood->bloodSplatPlacer = Part(blood, "bloodSplatPlacer", splat);
    blood->splashyBloodDrops = Part(blood, "splashyBloodDrops", drops);
    blood->splash = Part(blood, "splash", mist);
    return blood;
}

Eff_BulletHitWall* Wall(GameObject* registry) {
    auto* wall = Resident<Eff_BulletHitWall>(registry, "Eff_BulletHitWall");
    wall->bulletHole = Part(wall, "bulletHole", kHole);
    wall->sflash = Part(wall, "sflash", kFlash);
    wall->smoke = Part(wall, "smoke", kSmoke);
    wall->spawn = Part(wall, "spawn", kChips);
    wall->spawn_b = Part(wall, "spawn_b", kGrit);
    return wall;
}

// Also builds the troll's power attack, so a change of look or emitter here shows in both
// residents.
Eff_BulletHitWall_Far* WallFar(GameObject* registry) {
    auto* wall = Resident<Eff_BulletHitWall_Far>(registry, "Eff_BulletHitWall_Far");
    wall->bulletHole = Part(wall, "bulletHole", kHole);
    wall->sflash = Part(wall, "sflash", kFlash);
    wall->smoke = Part(wall, "smoke", kSmoke);
    wall->spawm = Part(wall, "spawm", kChips);
    wall->spawm_b = Part(wall, "spawm_b", kGrit);
    wall->spawm_c = Part(wall, "spawm_c", kDust);
    return wall;
}

// Metal throws sparks where the plain walls throw chips, and leaves a mark instead of a bullet
// hole.
Eff_BulletHitWall_Metal_Far* MetalFar(GameObject* registry) {
    auto* metal = Resident<Eff_BulletHitWall_Metal_Far>(registry, "Eff_BulletHitWall_Metal_Far");
    metal->sflash = Part(metal, "sflash", kFlash);
    metal->smoke = Part(metal, "smoke", kSmoke);
    metal->spawm = Part(metal, "spawm", kSparks);
    metal->spawm_wall = Part(metal, "spawm_wall", kMark);
    return metal;
}

Eff_BulletHitWall_01* Wall01(GameObject* registry) {
    auto* wall = Resident<Eff_BulletHitWall_01>(registry, "Eff_BulletHitWall_01");
    wall->sflash = Part(wall, "sflash", kFlash);
    wall->smoke = Part(wall, "smoke", kSmoke);
    wall->spawn = Part(wall, "spawn", kChips);
    wall->spawn_b = Part(wall, "spawn_b", kGrit);
    return wall;
}

Eff_BulletHitWall_02* Wall02(GameObject* registry) {
    auto* wall = Resident<Eff_BulletHitWall_02>(registry, "Eff_BulletHitWall_02");
    wall->sflash = Part(wall, "sflash", kFlash);
    wall->smoke = Part(wall, "smoke", kSmoke);
    wall->spawn = Part(wall, "spawn", kChips);
    wall->spawn_wall = Part(wall, "spawn_wall", kMark);
    return wall;
}

// Also builds the troll's attack. Several emitters share one look on purpose of the fields: smoke
// and smoke1 are both dust, yet they get different seeds because their names differ.
Eff_BulletHitGround_01* Ground01(GameObject* registry) {
    auto* ground = Resident<Eff_BulletHitGround_01>(registry, "Eff_BulletHitGround_01");
    ground->bulletHole = Part(ground, "bulletHole", kHole);
    ground->sflash = Part(ground, "sflash", kFlash);
    ground->smoke = Part(ground, "smoke", kDust);
    ground->smoke1 = Part(ground, "smoke1", kDust);
    ground->smoke2 = Part(ground, "smoke2", kSmoke);
    ground->smoke3 = Part(ground, "smoke3", kSmoke);
    // In the order of EmitterLook's fields: size 0.2, speed 2, lifetime 0.6, gravity 0.3, a 10
    // degree cone, 3 particles, twice the size at death. A field inserted into the struct would
    // shift these values silently.
    ground->smoke_v = Part(ground, "smoke_v", {kDust.from, kDust.to, 0.2f, 2.0f, 0.6f, 0.3f, 10.0f, 3, 2.0f});
    ground->spawn = Part(ground, "spawn", kGrit);
    ground->spawn_b = Part(ground, "spawn_b", kGrit);
    ground->spawn_b2 = Part(ground, "spawn_b2", kChips);
    return ground;
}

Eff_BulletHitGround_02* Ground02(GameObject* registry) {
    auto* ground = Resident<Eff_BulletHitGround_02>(registry, "Eff_BulletHitGround_02");
    ground->bulletHole = Part(ground, "bulletHole", kHole);
    ground->smoke = Part(ground, "smoke", kDust);
    ground->smoke1 = Part(ground, "smoke1", kDust);
    ground->smoke2 = Part(ground, "smoke2", kSmoke);
    ground->spawn = Part(ground, "spawn", kGrit);
    return ground;
}

// Shared by the shield and the protected zombie; the name and the main spray tell them apart,
// while flash, smoke and sparks are the same.
Eff_BulletHitShield* Shield(GameObject* registry, const std::string& name, const EmitterLook& spray) {
    auto* shield = Resident<Eff_BulletHitShield>(registry, name);
    shield->sflash = Part(shield, "sflash", kFlash);
    shield->smoke = Part(shield, "smoke", kSmoke);
    shield->spawm = Part(shield, "spawm", spray);
    shield->spawm_b = Part(shield, "spawm_b", kSparks);
    return shield;
}

// Returns the object, not the component as the other builders do, because the registry holds the
// tracer as a GameObject.
GameObject* Tracer(GameObject* registry, const engine::Vector3& muzzle) {
    GameObject* object = GameObject::Create("Eff_BulletTrail");
    object->transform().SetParent(&registry->transform(), false);
    // A world position, set after parenting so that the tracer ends up at the muzzle wherever its
    // parent stands.
    object->transform().SetPosition(muzzle);
    auto* tracer = object->AddComponent<Eff_BulletTrail>();
    tracer->trail = AddEmitter(object, "trail", kTracer, EmitterStart::WhenTold);
    // With no emission rate, Play alone brings out no particles and they have to come from Emit.
    // Zero radius and angle take the scatter out of the cone, so that each leaves from one point
    // along one line. AddEmitter has set other values, so these calls must follow it.
    tracer->trail->SetEmissionRate(0.0f);
    tracer->trail->SetShapeRadius(0.0f);
    tracer->trail->SetShapeAngle(0.0f);
    // This one keeps the rate and shape that AddEmitter derived from its look.
    tracer->minigunTrail = AddEmitter(object, "minigunTrail", kMinigunTracer, EmitterStart::WhenTold);
    return object;
}

}  // namespace

GameObject* BuildParticleEffects(const engine::Vector3& muzzle) {
    GameObject* registry = GameObject::Create(ParticleEffects::kObjectName);
    auto* residents = registry->AddComponent<ParticleEffects>();
    residents->effBulletTrail = Tracer(registry, muzzle);
    residents->effBulletHitWall = Wall(registry);
    residents->effBulletHitWall_Far = WallFar(registry);
    residents->effBulletHitWall_Metal_Far = MetalFar(registry);
    residents->effBulletHitWall_01 = Wall01(registry);
    residents->effBulletHitWall_02 = Wall02(registry);
    residents->effBulletHitGround_01 = Ground01(registry);
    residents->effBulletHitGround_02 = Ground02(registry);
    residents->effBeShot_01 = BloodBurst<Eff_BeShot_01>(registry, "Eff_BeShot_01", kBloodSplat, kBloodDrops, kBloodMist);
    // A spread of 90 makes the splat a sphere, here of radius 0.5 with a single particle; the
    // drops stay in a 60 degree cone. Both borrow just the colours of the standard blood looks.
    residents->effBeShot_02 = BloodBurst<Eff_BeShot_02>(
        registry, "Eff_BeShot_02", {kBloodSplat.from, kBloodSplat.to, 0.5f, 0.3f, 0.5f, 0.0f, 90.0f, 1, 1.5f},
        {kBloodDrops.from, kBloodDrops.to, 0.1f, 3.0f, 0.6f, 1.5f, 60.0f, 5, 0.8f}, kBloodMist);
    residents->effBulletHitShield = Shield(registry, "Eff_BulletHitShield", kSplinters);
    residents->effBulletHitZombieProtected =
        Shield(registry, "Eff_BulletHitZombieProtected", {kShock.from, kShock.to, 0.05f, 4.0f, 0.3f, 0.0f, 60.0f, 5, 0.3f, true});
    // The builder gives the object the ground hit's name, so it is renamed at once; otherwise two
    // children of the registry would answer to the same name.
    residents->effBossTrollAttack = Ground01(registry);
    residents->effBossTrollAttack->gameObject().SetName("Eff_BossTrollAttack");
    residents->effBossTrollPowAttack = WallFar(registry);
    residents->effBossTrollPowAttack->gameObject().SetName("Eff_BossTrollPowAttack");
    residents->effZombieServantDead = BloodBurst<Eff_BeShot_01>(registry, "Eff_ZombieServantDead", kBloodSplat, kGore, kBloodMist);
    // The howl puts a pale shock cloud in the splat's place: 6 particles from a sphere of radius
    // 1.5, born at up to 1.5 * 1.3 = 1.95 and three times as large when they die.
    residents->effTrollHowl = BloodBurst<Eff_BeShot_02>(registry, "Eff_TrollHowl", {{0.7f, 0.75f, 0.8f, 0.4f}, {0.5f, 0.55f, 0.6f, 0.3f}, 1.5f, 3.0f, 0.8f, 0.0f, 90.0f, 6, 3.0f},
                                                        kDust, kDust);
    return registry;
}

}  // namespace holdout::content
