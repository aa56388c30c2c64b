#pragma once
// Plays every sound of the game, none of them placed in the scene: effect sounds by path or
// effect id on up to five reused channels per clip, the music of the map and the battles, the
// head-shot sound, the low-health warning and three looping slots. Survives scene loads.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/config/tables/SkillType.h"
#include "game/core/framework/SingletonMono.h"
#include "game/config/tables/EffectID.h"
#include "game/effects/EffectType.h"
#include "game/enemies/ZombieModel.h"

namespace holdout {

class GunController;
class ZombiePartDetectOnHit;
struct GunConfigRecord;

class SoundManager : public SingletonMono<SoundManager> {
public:
    using Channel = engine::AudioSource;
    using ChannelGroup = std::vector<engine::Ref<Channel>>;

    // Effect sounds are played only while the player's effect-sound setting is on.
    float PlayAudio2D(const std::string& filename, float delay = 0.0f, float volume = 1.0f, float addPitch = 0.0f);
    // With isControl the channel leaves its group for good, so the caller may keep it.
    Channel* PlayAudio2DHaveControl(const std::string& filename, bool isControl);
    void CacheAudio2D(const std::string& fileName);
    std::shared_ptr<engine::AudioClip> GetFreeAudioClip(const std::string& name);
    // The next channel of the path's group, round robin over at most kChannelsPerClip.
    Channel* GetFreeAudioSource(float time, const std::string& nameAu);

    void InitAllResource();
    void InitEff(const std::string& path);
    void InitSoundGunAtLoad(const GunConfigRecord* configAnim);

    void SetEnableSoundBG();
    void PlayBackSound();
    void StopSoundBack();
    void PauseSoundBack();
    void PlayLoopSound(int slot, const std::string& filename);
    void StopLoopSound(int slot);

    void GunShoot(const GunController* gunController);
    void GunShootStart(const GunController* gunController);
    void GunShootEnd(const GunController* gunController);
    Channel* GunReload(const GunController* gunController);
    void GunEmptyReload(const GunController* gunController);
    void GunBulletEmpty(const GunController* gunController);
    void BulletFreeHit(EffectType effectType);
    void SkillShot(Skill_Type type);
    void SkillHit(Skill_Type type);
    void PlayerDead() {}
    void FenceBehit() {}
    void FenceDead() {}
    void ZombieAppear();
    void ZombieAttack(const engine::GameObject* obstacleObject);
    void ZombieDead(bool isStand, ZombiePart zombiePart);
    void ZombieBeHit(const ZombiePartDetectOnHit* zombiePartDetectOnHit);
    void ZombieExplosivePart(ZombiePart part);
    void PlayerBehit();
    void PlayHeadShotSound();
    void UpdateSoundHPPlayer(float percent);

    void Start() override;
    void OnDestroy() override;

    static constexpr int kChannelsPerClip = 5;
    static constexpr int kLoopSlots = 3;
    static constexpr float kMusicFadeSeconds = 2.0f;
    static constexpr float kHeadShotDelaySeconds = 0.25f;
    static constexpr float kHeadShotVolume = 0.75f;
    static constexpr float kBulletHitDelaySeconds = 0.05f;

    engine::Ref<Channel> bgAuSourceSound;
    std::array<engine::Ref<Channel>, kLoopSlots> aSLoopSound;
    std::unordered_map<std::string, ChannelGroup> dicNameAuPoolAu;
    std::unordered_map<std::string, engine::Ref<engine::GameObject>> dicGOContain;
    ChannelGroup* listAudioSource = nullptr;
    engine::Ref<engine::GameObject> newGO;
    std::unordered_map<std::string, std::shared_ptr<engine::AudioClip>> dicAudioClip;
    std::unordered_map<const ChannelGroup*, int> dicListAuIndex;
    engine::SystemRandom ran;
    int64_t timeRecheck = 0;  // clock ticks of 100 ns
    engine::Ref<Channel> hsAuSourceSound;

private:
    bool EffectsEnabled() const;
    // The path of an effect id, cached so that a sound in battle builds no text.
    const std::string& PathOf(EffectID id);
    const std::string& PathOfRow(int32_t id);
    float PlayEffect(EffectID id, float delay = 0.0f, float addPitch = 0.0f);
    float PlayPick(const EffectID* choices, int count);
    void SubscribeToLoading();

    std::unordered_map<int32_t, std::string> pathById;
    bool subscribed = false;
};

}  // namespace holdout
