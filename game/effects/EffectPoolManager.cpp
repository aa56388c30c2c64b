/*
 * Keeps a template per path and spawns instances of it from one shared pool. Preloading spawns
 * instances through the same route as play does, then gives them all back in one sweep, so later
 * requests find them ready. Each give-back of a pooled instance raises a counter under its id,
 * which is how a delayed give-back knows whether its use is still the current one. Health bars and
 * bullet-hole stamps are ordinary pooled instances with their own component driven on top.
 */
#include "game/effects/EffectPoolManager.h"

#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Templates.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigEff.h"
#include "game/config/tables/ConfigSkillSpAbEff.h"
#include "game/core/hub/KvSystem.h"
#include "game/enemies/HoleBulletEff.h"
#include "game/ui/battle/HealthBar.h"
#include "game/ui/loading/LoadingManager.h"

namespace holdout {

namespace {

constexpr const char* kPooledEffectType = "eff";
constexpr int kStageCount = 6;

// The fixed preloads of the first loading, in order, with their counts.
struct Preload {
    const char* path;
    int count;
};
constexpr Preload kFixedPreloads[] = {
    {"Effects/sacredGround", 1},
    {"Prefab/UI/BigShop/EffTextChange", 5},
    {EffectPoolManager::kHealthBarPath, 5},
    {EffectPoolManager::kHoleBulletPath, 5},
    {"Effects/FX Explosion Fireball Upward Small Ver 2", 1},
    {"Effects/EF_ExplosionStone_01", 1},
};

}  // namespace

// The search repeats on each call until a pool is found; after that the cached reference answers.
engine::Pool* EffectPoolManager::FindPool() {
    if (!pool) {
        pool = engine::PoolManager::Get(kPoolName);
    }
    return pool.Get();
}

engine::GameObject* EffectPoolManager::SpawnEff(const std::string& effPath) {
    engine::Pool* effects = FindPool();
    if (!effects) {
        engine::Log::Warning("EffectPoolManager not found");
        return nullptr;
    }
    auto known = poolPathResource.find(effPath);
    // An entry whose template has gone counts as unknown, so the path is loaded again and the
    // entry overwritten. A failed load stores nothing, and the next call tries again.
    if (known == poolPathResource.end() || !known->second) {
        engine::Log::Warning("EffectPoolManager Resources.Load " + effPath);
        engine::GameObject* loaded = engine::Templates::LoadTemplate(effPath);
        if (!loaded) {
            return nullptr;
        }
        known = poolPathResource.insert_or_assign(effPath, engine::Ref<engine::GameObject>(loaded)).first;
    }
    return effects->Spawn(known->second.Get());
}

// Reads the cached pool without searching, so nothing is given back or destroyed until FindPool
// has succeeded once.
void EffectPoolManager::DeSpawnEff(engine::GameObject* transform) {
    engine::Pool* effects = pool.Get();
    if (!effects) {
        return;
    }
    if (effects->IsSpawned(transform)) {
        // Raised on every pooled give-back, whoever asks for it, so that timers still waiting on
        // this use lapse.
        ++giveBacks[transform->GetInstanceID()];
        effects->Despawn(transform);
        return;
    }
    if (transform) {
        engine::Log::Warning("DestroyImmediate " + transform->name());
        engine::Object::DestroyImmediate(transform);
    }
}

void EffectPoolManager::DeSpawnEffByTime(engine::GameObject* transform1, float time) {
    // The count at scheduling time identifies the use. Scheduled at 0, an effect given back early
    // moves to 1; if it is spawned again before the timer fires, 1 no longer equals 0 and the new
    // use is left alone.
    const uint64_t use = transform1 ? GiveBacksOf(transform1) : 0;
    StartRoutine(DeSpawnByTime(transform1, time, use));
}

uint64_t EffectPoolManager::GiveBacksOf(const engine::GameObject* instance) const {
    const auto found = giveBacks.find(instance->GetInstanceID());
    return found == giveBacks.end() ? 0 : found->second;
}

// Gives back only the use it was started for: an instance given back meanwhile, and perhaps
// spawned again, belongs to its new user.
engine::Routine EffectPoolManager::DeSpawnByTime(engine::Ref<engine::GameObject> transform, float time, uint64_t use) {
    co_await engine::WaitSeconds(time);
    if (transform && transform->activeSelf() && GiveBacksOf(transform.Get()) == use) {
        DeSpawnEff(transform.Get());
    }
}

// Leaves `num` instances spawned; it does not give them back itself. A path that already has an
// entry keeps its template.
void EffectPoolManager::InitEff(const std::string& path, int num) {
    if (engine::GameObject* loaded = engine::Templates::LoadTemplate(path)) {
        if (poolPathResource.find(path) == poolPathResource.end()) {
            poolPathResource.emplace(path, loaded);
        }
    }
    if (poolPathResource.find(path) == poolPathResource.end()) {
        return;
    }
    // Instances stay out during the loop, so each round has to take a different one; giving them
    // back here would let one instance serve every round.
    for (int i = 0; i < num; ++i) {
        try {
            // A preloaded instance stays out but shows nothing: its bursts would otherwise
            // play where the pool stands, round the player, as the battle opens.
            if (engine::GameObject* instance = SpawnEff(path)) {
                for (engine::ParticleSystem* particles : instance->GetComponentsInChildren<engine::ParticleSystem>()) {
                    particles->Stop(false, engine::ParticleStopBehavior::StopEmittingAndClear);
                }
            }
        } catch (const std::exception&) {
            // Ends the preload of this path only; the caller goes on with the next.
            engine::Log::Info("Init SpawnEff " + path + " exception");
            return;
        }
    }
}

// Any earlier entry for the path, even from a plain SpawnEff, makes this do nothing.
void EffectPoolManager::InitOneTime(const std::string& path, int num) {
    if (poolPathResource.find(path) == poolPathResource.end()) {
        InitEff(path, num);
    }
}

void EffectPoolManager::InitsEff(const std::vector<std::unique_ptr<EffConfig>>& list) {
    for (const std::unique_ptr<EffConfig>& row : list) {
        if (row->type == kPooledEffectType) {
            InitEff(row->path, row->num);
        }
    }
}

// Six steps of five instances make up to 30 per row. Folder and step name are joined as they are,
// so any separator must come from the row.
void EffectPoolManager::InitsEff(const std::vector<std::unique_ptr<SkillSpAbEffConfig>>& list) {
    for (const std::unique_ptr<SkillSpAbEffConfig>& row : list) {
        for (int step = 1; step <= kStageCount; ++step) {
            InitEff(row->Folder + ConfigSkillSpAbEff::StepName(*row, step), kStageInstances);
        }
    }
}

// The give-back sweep must come last, after both tables have spawned their instances.
void EffectPoolManager::InitAllResource() {
    engine::Log::Info("<color=yellow>EffectPoolManager InitAllResource InitAllResource</color>");
    for (const Preload& preload : kFixedPreloads) {
        InitEff(preload.path, preload.count);
    }
    ConfigManager& config = ConfigManager::instance();
    if (!config.configEff) {
        config.Init();
    }
    if (config.configEff) {
        InitsEff(config.configEff->records());
    }
    // Checked separately because the Init above runs only when the other table was absent, and may
    // already have filled this one.
    if (!config.configSkillSpAbEff) {
        config.Init();
    }
    if (config.configSkillSpAbEff) {
        InitsEff(config.configSkillSpAbEff->GetAllConfig());
    }
    // Takes in everything spawned at this moment, not just the preloads, so it has to run before
    // anyone holds an instance they still need.
    if (engine::Pool* effects = pool.Get()) {
        for (engine::GameObject* instance : effects->Spawned()) {
            DeSpawnEff(instance);
        }
    }
}

// ---- health bars and stamps --------------------------------------------------------------

engine::GameObject* EffectPoolManager::GetHPBarFree(engine::GameObject* go) {
    auto assigned = diczbGO.find(go);
    // An inactive bar has already been given back and may go to another enemy, so a fresh one
    // replaces it. A failed spawn is stored as empty and retried on the next call.
    if (assigned == diczbGO.end() || !assigned->second || !assigned->second->activeSelf()) {
        engine::GameObject* bar = SpawnEff(kHealthBarPath);
        assigned = diczbGO.insert_or_assign(go, engine::Ref<engine::GameObject>(bar)).first;
    }
    return assigned->second.Get();
}

// All three kinds of value go to the same bar of the enemy. Zero is still shown; a negative value
// returns before any bar is spawned.
void EffectPoolManager::ShowHPBarZB(engine::GameObject* go, float valueSlider, ShowHPType type) {
    // A value that is not a number counts as below 0.
    if (!(valueSlider >= 0.0f)) {
        return;
    }
    engine::GameObject* barObject = GetHPBarFree(go);
    HealthBar* bar = barObject ? barObject->GetComponent<HealthBar>() : nullptr;
    if (!bar) {
        return;
    }
    bar->goStick = go;
    switch (type) {
        case ShowHPType::Total:
            bar->SetHPZB(valueSlider);
            break;
        case ShowHPType::Hat:
            bar->SetHPHat(valueSlider);
            break;
        case ShowHPType::Shield:
            bar->SetHPShield(valueSlider);
            break;
    }
}

engine::GameObject* EffectPoolManager::ShowHoldBullet(const engine::Vector3& pos, float r, float destroyTime,
                                                      float delay) {
    engine::GameObject* hole = SpawnEff(kHoleBulletPath);
    if (!hole) {
        return nullptr;
    }
    // The stamp is spawned before the wait so the caller gets it at once; only its showing is
    // delayed.
    StartRoutine(ShowHoldBulletDelay(delay, pos, r, destroyTime, hole));
    return hole;
}

// The position is taken by value because the routine outlives the caller's arguments while it
// waits. A zero delay skips the wait altogether.
engine::Routine EffectPoolManager::ShowHoldBulletDelay(float delay, engine::Vector3 pos, float r, float destroyTime,
                                                       engine::Ref<engine::GameObject> holeGO) {
    if (delay != 0.0f) {
        co_await engine::WaitSeconds(delay);
    }
    ShowHoldBullet(pos, r, destroyTime, holeGO.Get());
}

void EffectPoolManager::ShowHoldBullet(const engine::Vector3& pos, float r, float destroyTime,
                                       engine::GameObject* holeGO) {
    // Reached with nothing when the stamp was destroyed during the delay.
    if (!holeGO) {
        return;
    }
    if (HoleBulletEff* hole = holeGO->GetComponent<HoleBulletEff>()) {
        hole->ShowMe(pos, r, destroyTime);
    }
}

void EffectPoolManager::LoadingSceneEnd() {
    // Drops only the pairing of enemies to bars; the bars themselves are not given back here.
    if (KvSystem::instance()->curSceneID == SceneID::Map) {
        diczbGO.clear();
    }
}

// ---- lifecycle ---------------------------------------------------------------------------

void EffectPoolManager::Start() {
    engine::DontDestroyOnLoad(&gameObject());
    // Fills the cache early, since DeSpawnEff depends on it.
    FindPool();
    if (LoadingManager* loading = LoadingManager::FindInstance()) {
        loading->LoadingSceneEnd.Add(this, &EffectPoolManager::LoadingSceneEnd);
        subscribed = true;
    }
}

void EffectPoolManager::OnDestroy() {
    if (!subscribed) {
        return;
    }
    // Looked up again, because the loading manager may be gone by now.
    if (LoadingManager* loading = LoadingManager::FindInstance()) {
        loading->LoadingSceneEnd.Remove(this, &EffectPoolManager::LoadingSceneEnd);
    }
}

}  // namespace holdout
