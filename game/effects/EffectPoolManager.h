#pragma once
// Hands out every short-lived visual object (hit and ability effects, enemy health bars,
// bullet-hole stamps) from the one pool named "EffectPoolManager": templates load once per
// path, instances are recycled, strangers given back are destroyed. Survives scene loads.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/pool/Pool.h"
#include "game/core/framework/SingletonMono.h"
#include "game/enemies/ShowHPType.h"

namespace holdout {

struct EffConfig;
struct SkillSpAbEffConfig;

class EffectPoolManager : public SingletonMono<EffectPoolManager> {
public:
    static constexpr const char* kPoolName = "EffectPoolManager";
    static constexpr const char* kHealthBarPath = "Prefab/UI/HPBarZB";
    static constexpr const char* kHoleBulletPath = "Prefab/UI/HoleBulletEff";
    static constexpr int kStageInstances = 5;

    // An active instance, placed and parented by the caller; none when it cannot be had.
    engine::GameObject* SpawnEff(const std::string& effPath);
    void DeSpawnEff(engine::GameObject* transform);
    void DeSpawnEffByTime(engine::GameObject* transform1, float time);
    void InitEff(const std::string& path, int num = 1);
    void InitOneTime(const std::string& path, int num);
    void InitsEff(const std::vector<std::unique_ptr<EffConfig>>& list);
    void InitsEff(const std::vector<std::unique_ptr<SkillSpAbEffConfig>>& list);
    void InitAllResource();

    engine::GameObject* GetHPBarFree(engine::GameObject* go);
    void ShowHPBarZB(engine::GameObject* go, float valueSlider, ShowHPType type);
    // The stamp at once, shown after `delay` seconds.
    engine::GameObject* ShowHoldBullet(const engine::Vector3& pos, float r, float destroyTime, float delay);
    void ShowHoldBullet(const engine::Vector3& pos, float r, float destroyTime, engine::GameObject* holeGO);
    void LoadingSceneEnd();

    void Start() override;
    void OnDestroy() override;

    engine::Ref<engine::Pool> pool;
    std::unordered_map<std::string, engine::Ref<engine::GameObject>> poolPathResource;
    std::unordered_map<const engine::GameObject*, engine::Ref<engine::GameObject>> diczbGO;

private:
    engine::Routine DeSpawnByTime(engine::Ref<engine::GameObject> transform, float time, uint64_t use);
    engine::Routine ShowHoldBulletDelay(float delay, engine::Vector3 pos, float r, float destroyTime,
                                        engine::Ref<engine::GameObject> holeGO);
    engine::Pool* FindPool();
    // How many times the instance has been given back.
    uint64_t GiveBacksOf(const engine::GameObject* instance) const;

    std::unordered_map<uint64_t, uint64_t> giveBacks;  // by instance id
    bool subscribed = false;
};

}  // namespace holdout
