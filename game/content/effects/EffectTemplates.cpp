/*
 * Registers a builder for each effect template under its resource path and keeps a list of those
 * paths. Most effects are plain data: a catalogue entry names its layers, and one shared builder
 * turns them into an object with an emitter per layer and a timer as long as the slowest layer.
 * The shock wave, the health bar and the bullet hole have builders of their own because they need
 * extra components. Nothing is built during registration; the objects are made when a builder is
 * called. The path list is empty until registration has run.
 */
#include "game/content/effects/EffectTemplates.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/resources/Templates.h"
#include "game/content/effects/EffectLooks.h"
#include "game/effects/DestroyThisTimed.h"
#include "game/effects/EffectPoolManager.h"
#include "game/effects/GunShotEffects.h"
#include "game/enemies/HoleBulletEff.h"
#include "game/ui/battle/HealthBar.h"

namespace holdout::content {

namespace {

// One emitter of an effect. The name is a bare pointer that is not copied, so it must outlive the
// registered builders, as the string literals used here do.
struct Layer {
    const char* name;
    EmitterLook look;
};

// An effect as data: the path it is registered under, whose last segment also names the root
// object, and the emitters placed on that root. The path must be a literal too, since the builder
// reads it again on every call.
struct ParticleTemplate {
    const char* path;
    std::vector<Layer> layers;
};

using namespace looks;

// By what each effect shows; the names are those of the effect tables.
std::vector<ParticleTemplate> Catalogue() {
    // Each entry that lists this gets its own copy, so an edit here changes all the fire
    // explosions at once, including the tank, mini-grenade and boss ones; to alter a single one,
    // write its layers out in its entry.
    const std::vector<Layer> fireBlast = {{"Fire", kFire}, {"Embers", kEmbers}, {"Smoke", kBlastSmoke}, {"Flash", kFlash}};
    // Shared by the four Fire_Burn entries, which differ only in their folder.
    const std::vector<Layer> burn = {{"Flames", kBurn}, {"Smoke", kSmoke}};
    return {
        // Zombies.
        {"Effects/Zombie/EF_ZombiePartDead", {{"Gore", kGore}, {"Mist", kBloodMist}}},
        {"Effects/Zombie/EF_BodyExplosion", {{"Gore", {kGore.from, kGore.to, 0.2f, 6.0f, 1.3f, 1.5f, 90.0f, 30, 0.8f}},
                                             {"Mist", {kBloodMist.from, kBloodMist.to, 1.0f, 1.0f, 0.7f, 0.0f, 90.0f, 4, 2.0f}}}},
        {"Effects/Zombie/EF_BeShoot_0001", {{"Splat", kBloodSplat}, {"Drops", kBloodDrops}}},
        {"Effects/Zombie/EF_ZombieIceExplosionDead", {{"Shards", kIceShards}, {"Frost", kFrost}}},
        // Hits.
        {"Effects/Hit/BulletHitWall_01", {{"Flash", kFlash}, {"Smoke", kSmoke}, {"Chips", kChips}}},
        {"Effects/Hit/BulletHitWall_02", {{"Flash", kFlash}, {"Smoke", kSmoke}, {"Chips", kChips}, {"Mark", kMark}}},
        {"Effects/Hit/BulletHitWall_Far", {{"Hole", kHole}, {"Smoke", kSmoke}, {"Chips", kChips}}},
        {"Effects/Hit/BulletHitGround_01", {{"Hole", kHole}, {"Dust", kDust}, {"Grit", kGrit}}},
        {"Effects/Hit/BulletHitGround_02", {{"Hole", kHole}, {"Dust", kDust}, {"Grit", kGrit}}},
        {"Effects/Hit/Eff_BulletHitIron", {{"Flash", kFlash}, {"Sparks", kSparks}}},
        {"Effects/Hit/Eff_ShotGunHitIron", {{"Flash", kFlash}, {"Sparks", {kSparks.from, kSparks.to, 0.03f, 8.0f, 0.35f, 1.0f, 60.0f, 14, 0.3f, true}}}},
        {"Effects/Hit/Eff_BulletHitWall_Metal_Far", {{"Flash", kFlash}, {"Sparks", kSparks}, {"Mark", kMark}}},
        {"Effects/Hit/Eff_BulletHitWoodShield", {{"Splinters", kSplinters}, {"Dust", kDust}}},
        {"Effects/Hit/Eff_BulletHitIronShield", {{"Flash", kFlash}, {"Sparks", kSparks}}},
        // Ability stages.
        {"Effects/Skill/Fire/FireBall", {{"Ball", kFireBall}, {"Embers", kEmbers}}},
        {"Effects/Skill/Fire/Fire_Explosion", fireBlast},
        {"Effects/Skill/Fire/Fire_Burn", burn},
        {"Effects/Skill/Ice/Ice_Frozen", {{"Shards", kIceShards}, {"Frost", kFrost}}},
        {"Effects/Skill/Lightning/Lightning_Strike", {{"Bolt", kBolt}, {"Flash", {{0.8f, 0.9f, 1.0f, 1.0f}, {0.6f, 0.8f, 1.0f, 1.0f}, 1.2f, 0.2f, 0.12f, 0.0f, 90.0f, 1, 2.0f}}}},
        {"Effects/Skill/Lightning/Lightning_Shock", {{"Shock", kShock}}},
        {"Effects/Skill/Lightning/Lightning_Chain", {{"Bolt", kBolt}}},
        {"Effects/Skill/FireEnvir/Tank_Explosion", fireBlast},
        {"Effects/Skill/FireEnvir/Fire_Burn", burn},
        {"Effects/Skill/MiniGrenade/MiniGrenade_Explosion", fireBlast},
        {"Effects/Skill/MiniGrenade/Fire_Burn", burn},
        {"Effects/Skill/FireSpecial/Boss_FireBlast", fireBlast},
        {"Effects/Skill/FireSpecial/Fire_Burn", burn},
        // The effect pool's fixed preloads.
        {"Effects/sacredGround", {{"Glow", kHoly}}},
        {"Prefab/UI/BigShop/EffTextChange", {{"Glitter", kGlitter}}},
        {"Effects/FX Explosion Fireball Upward Small Ver 2", fireBlast},
        // The blast of a revival and of a mini-grenade, without a grenade object.
        {"Effects/FX Explosion MiniGrenades", fireBlast},
        {"Effects/EF_ExplosionStone_01", {{"Chunks", kStoneChunks}, {"Dust", {kDust.from, kDust.to, 0.8f, 1.5f, 1.2f, -0.05f, 90.0f, 8, 2.5f}}}},
    };
}

// The name of a template's root: the last segment of its path.
std::string RootName(const std::string& path) {
    // For "Effects/Hit/BulletHitWall_01" the last slash is at index 11, so the name starts at 12
    // and is "BulletHitWall_01". A path without a slash is used whole. Names can repeat: four
    // templates have the root "Fire_Burn", so only the full path identifies a template.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Builds a new object on every call and leaves the effect data untouched, so one registered entry
// can be built many times.
engine::GameObject* BuildParticles(const ParticleTemplate& effect) {
    engine::GameObject* root = engine::GameObject::Create(RootName(effect.path));
    float seconds = 0.0f;
    for (const Layer& layer : effect.layers) {
        AddEmitter(root, layer.name, layer.look, EmitterStart::OnActivation);
        // Keeps the longest layer time, so that the timer does not cut off a slower layer: layers
        // of 0.5 and 1.2 seconds would give 1.2. The start mode must match the one passed to
        // AddEmitter, or the time would be measured for a different way of playing. With no layers
        // it stays 0.
        seconds = std::max(seconds, EmitterSeconds(layer.look, EmitterStart::OnActivation));
    }
    root->AddComponent<DestroyThisTimed>()->destroyTime = seconds;
    return root;
}

// The enemy health bar keeps itself while its owner keeps showing values.
engine::GameObject* BuildHealthBar() {
    engine::GameObject* root = engine::GameObject::Create("HPBarZB");
    root->AddComponent<HealthBar>();
    // There are no emitters to measure here, so destroyTime is left at its default.
    root->AddComponent<DestroyThisTimed>()->outControl = true;
    return root;
}

// Unlike the particle effects, the stamp gets no DestroyThisTimed here, so this builder sets no
// lifetime for it.
engine::GameObject* BuildHoleStamp() {
    engine::GameObject* root = engine::GameObject::Create("HoleBulletEff");
    root->AddComponent<HoleBulletEff>();
    return root;
}

// The one list of registered paths, created on first use, so it is ready however early it is asked
// for. Register appends to it and EffectTemplatePaths hands it out for reading.
std::vector<std::string>& Paths() {
    static std::vector<std::string> paths;
    return paths;
}

// The way for every template in this code to be registered; calling the engine directly would
// leave the path out of the list.
void Register(std::string path, engine::Templates::Builder builder) {
    // Copied into the list before the next line moves the string away; in the other order the list
    // could receive an emptied string.
    Paths().push_back(path);
    engine::Templates::Register(std::move(path), std::move(builder));
}

}  // namespace

void RegisterEffectTemplates() {
    // A second registration starts the list afresh, so that no path appears twice.
    Paths().clear();
    for (ParticleTemplate& effect : Catalogue()) {
        std::string path = effect.path;
        // The catalogue is a temporary that ends with the loop, so each builder takes over its
        // entry's layers instead of referring to them.
        Register(std::move(path), [effect = std::move(effect)] { return BuildParticles(effect); });
    }
    // The shock-wave weapon's projectile: a ring of pressure that travels on its own.
    Register("Effects/Guns/ShockWave", [] {
        // Reuses the shared particle builder, so the projectile also gets a timer measured from
        // its single layer, and then adds the component that makes it a ShockWave.
        engine::GameObject* root = BuildParticles(
            {"Effects/Guns/ShockWave",
             {{"Wave", {{1.0f, 0.7f, 0.5f, 0.8f}, {1.0f, 0.4f, 0.3f, 0.5f}, 0.25f, 1.5f, 0.6f, 0.0f, 90.0f, 24, 3.0f}}}});
        root->AddComponent<ShockWave>();
        return root;
    });
    // These two paths come from constants of the pool manager, so both sides use the same key.
    Register(EffectPoolManager::kHealthBarPath, BuildHealthBar);
    Register(EffectPoolManager::kHoleBulletPath, BuildHoleStamp);
}

// Returns the live list, not a copy: registering again changes what a caller's reference shows and
// invalidates iterators into it.
const std::vector<std::string>& EffectTemplatePaths() { return Paths(); }

}  // namespace holdout::content
