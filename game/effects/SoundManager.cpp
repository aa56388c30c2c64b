/*
 * Turns game events into sounds. An event picks an effect id or a weapon record's row, PathOfRow
 * turns it into a path, GetFreeAudioClip loads and caches the clip, and GetFreeAudioSource hands
 * out a channel from that path's group. Music and head shots take their channel out of its group
 * and keep it, and loop slots have channels of their own. GetFreeAudioSource leaves the group it
 * used in listAudioSource, so code that removes a channel must do it before the next request.
 */
#include "game/effects/SoundManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tween.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigEff.h"
#include "game/config/tables/ConfigWeaponAnim.h"
#include "game/core/hub/KvSystem.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/player/weapons/GunController.h"
#include "game/ui/loading/LoadingManager.h"

namespace holdout {

namespace {

// A weapon record holds this in its shoot-start or shoot-end row when the weapon has no such
// sound.
constexpr int32_t kNoSound = -1;
constexpr const char* kLoopSlotName = "Sound/spin_";

// Gives null when the controller, its loader or the loader's record is missing, so callers test a
// single pointer.
const GunConfigRecord* RecordOf(const GunController* gunController) {
    return gunController && gunController->gunLoader ? gunController->gunLoader->configAnim : nullptr;
}

bool IsArm(ZombiePart part) {
    return part == ZombiePart::LeftArmUpper || part == ZombiePart::LeftArmBelow || part == ZombiePart::RightArmUpper ||
           part == ZombiePart::RightArmBelow;
}

bool IsLeg(ZombiePart part) {
    return part == ZombiePart::LeftLegUpper || part == ZombiePart::LeftLegBelow || part == ZombiePart::RightLegUpper ||
           part == ZombiePart::RightLegBelow;
}

}  // namespace

// Without a hub the settings are unknown, and effect sounds count as off.
bool SoundManager::EffectsEnabled() const {
    const KvSystem* hub = KvSystem::FindInstance();
    return hub && hub->userData.isEnableSoundEffect;
}

// The reference stays valid as the cache grows, since an unordered_map never moves its elements.
// The first answer for an id is kept even when it is empty, so configEff has to be loaded before
// an id is first asked for.
const std::string& SoundManager::PathOfRow(int32_t id) {
    auto found = pathById.find(id);
    if (found == pathById.end()) {
        const ConfigEff* effects = ConfigManager::instance().configEff.get();
        found = pathById.emplace(id, effects ? effects->GetPathByName(id) : std::string()).first;
    }
    return found->second;
}

const std::string& SoundManager::PathOf(EffectID id) { return PathOfRow(static_cast<int32_t>(id)); }

float SoundManager::PlayEffect(EffectID id, float delay, float addPitch) {
    return PlayAudio2D(PathOf(id), delay, 1.0f, addPitch);
}

// One of `count` sounds, by the manager's generator.
float SoundManager::PlayPick(const EffectID* choices, int count) { return PlayEffect(choices[ran.Next() % count]); }

// ---- clips and channels ------------------------------------------------------------------

std::shared_ptr<engine::AudioClip> SoundManager::GetFreeAudioClip(const std::string& name) {
    if (const auto cached = dicAudioClip.find(name); cached != dicAudioClip.end()) {
        return cached->second;
    }
    // An empty path is what an id gets when there is no effect table; it ends here as no sound.
    if (name.empty()) {
        return nullptr;
    }
    engine::AudioClip::RegisterLoader();
    std::shared_ptr<engine::AudioClip> clip = engine::Resources::Load<engine::AudioClip>(name);
    // Only a clip that loaded is cached, so a failed path is tried again at the next request.
    if (clip) {
        dicAudioClip.emplace(name, clip);
    }
    return clip;
}

// Hands out channels in turn without asking whether they still play. In a fresh group the first
// five plays create channels 0 to 4; the sixth finds the cursor at 5, wraps to 0 and takes channel
// 0 again, cutting off whatever it still plays.
SoundManager::Channel* SoundManager::GetFreeAudioSource(float /*time*/, const std::string& nameAu) {
    auto group = dicNameAuPoolAu.find(nameAu);
    if (group == dicNameAuPoolAu.end()) {
        group = dicNameAuPoolAu.emplace(nameAu, ChannelGroup()).first;
        engine::GameObject* holder = engine::GameObject::Create(nameAu);
        holder->transform().SetParent(&transform(), false);
        dicGOContain[nameAu] = holder;
        // The cursor is keyed by the group's address, which holds because unordered_map elements
        // stay put when the map rehashes.
        dicListAuIndex[&group->second] = 0;
    }
    listAudioSource = &group->second;
    newGO = dicGOContain[nameAu];
    // A reference, so the increments below are stored for the next call.
    int& cursor = dicListAuIndex[listAudioSource];
    if (cursor > kChannelsPerClip - 1) {
        cursor = 0;
    }
    ChannelGroup& channels = *listAudioSource;
    // A channel destroyed with its holder is made anew in its place.
    if (static_cast<int>(channels.size()) >= cursor + 1 && !channels[static_cast<size_t>(cursor)]) {
        channels.erase(channels.begin() + cursor);
    }
    // The group grows only when the cursor points past its end, so a clip that is seldom played
    // never gets all five channels.
    if (static_cast<int>(channels.size()) < cursor + 1) {
        if (!newGO) {
            engine::GameObject* holder = engine::GameObject::Create(nameAu);
            holder->transform().SetParent(&transform(), false);
            dicGOContain[nameAu] = holder;
            newGO = holder;
        }
        Channel* channel = newGO->AddComponent<Channel>();
        channel->SetPlayOnAwake(false);
        channels.emplace_back(channel);
        ++cursor;
        return channel;
    }
    Channel* channel = channels[static_cast<size_t>(cursor)].Get();
    ++cursor;
    return channel;
}

// Returns the clip's length in seconds without the delay, or 0 when nothing was played;
// UpdateSoundHPPlayer times its next warning by it.
float SoundManager::PlayAudio2D(const std::string& filename, float delay, float volume, float addPitch) {
    if (!EffectsEnabled()) {
        return 0.0f;
    }
    std::shared_ptr<engine::AudioClip> clip = GetFreeAudioClip(filename);
    if (!clip) {
        return 0.0f;
    }
    Channel* channel = GetFreeAudioSource(clip->length(), filename);
    channel->SetClip(clip);
    // A reused channel keeps its last settings, and CacheAudio2D leaves the volume at 0, so volume
    // and pitch are set on every play.
    channel->SetVolume(volume);
    channel->SetPitch(1.0f + addPitch);
    channel->PlayDelayed(delay);
    return clip->length();
}

// Returns null when effect sounds are off or the clip can't be loaded, so the caller has to check.
SoundManager::Channel* SoundManager::PlayAudio2DHaveControl(const std::string& filename, bool isControl) {
    if (!EffectsEnabled()) {
        return nullptr;
    }
    std::shared_ptr<engine::AudioClip> clip = GetFreeAudioClip(filename);
    if (!clip) {
        return nullptr;
    }
    Channel* channel = GetFreeAudioSource(clip->length(), filename);
    if (isControl) {
        // Once out of the group the channel can't come round again for another sound. Without
        // isControl it stays in, and a later play of the same path may take it over.
        std::erase_if(*listAudioSource, [channel](const engine::Ref<Channel>& held) { return held.Get() == channel; });
    }
    channel->SetClip(clip);
    channel->Play();
    return channel;
}

// Plays the clip at volume 0, so that both the clip and a channel for it exist before the first
// audible play. The effect-sound setting isn't consulted.
void SoundManager::CacheAudio2D(const std::string& fileName) {
    std::shared_ptr<engine::AudioClip> clip = GetFreeAudioClip(fileName);
    if (!clip) {
        return;
    }
    Channel* channel = GetFreeAudioSource(clip->length(), fileName);
    channel->SetClip(clip);
    channel->SetVolume(0.0f);
    channel->Play();
}

// ---- preloads ----------------------------------------------------------------------------

void SoundManager::InitEff(const std::string& path) { GetFreeAudioClip(path); }

void SoundManager::InitAllResource() {
    ConfigManager& config = ConfigManager::instance();
    // The rows come from the effect table, so the configuration is loaded first if that hasn't
    // happened yet.
    if (!config.configEff) {
        config.Init();
    }
    if (!config.configEff) {
        return;
    }
    for (const std::unique_ptr<EffConfig>& row : config.configEff->records()) {
        if (row->type == "sound") {
            InitEff(row->path);
        }
    }
}

// Loads the weapon's four clips ahead of time, so the first shot or reload finds them in the cache
// instead of loading them in battle.
void SoundManager::InitSoundGunAtLoad(const GunConfigRecord* configAnim) {
    if (!configAnim) {
        return;
    }
    for (const int32_t id : {configAnim->soundReload, configAnim->soundShoot, configAnim->soundShootEnd,
                             configAnim->soundShootStart}) {
        InitEff(PathOfRow(id));
    }
}

// ---- music and loops ---------------------------------------------------------------------

// The music follows its own setting: its channel is made whether or not effect sounds are on.
void SoundManager::SetEnableSoundBG() {
    const KvSystem* hub = KvSystem::FindInstance();
    if (!hub || !hub->userData.isEnableSoundBG) {
        StopSoundBack();
        return;
    }
    // The channel is made once, in the group of the map track, whatever the scene; PlayBackSound
    // below then chooses the track that fits.
    if (!bgAuSourceSound) {
        const std::string& path = PathOf(EffectID::s_InMap);
        if (std::shared_ptr<engine::AudioClip> clip = GetFreeAudioClip(path)) {
            Channel* channel = GetFreeAudioSource(clip->length(), path);
            // Taken out of the group so that no effect sound with this path can be given the
            // music's channel.
            std::erase_if(*listAudioSource, [channel](const engine::Ref<Channel>& held) { return held.Get() == channel; });
            channel->SetClip(clip);
            // A channel's loop takes effect when it starts, and a playing one is not restarted.
            channel->SetLoop(true);
            channel->Play();
            bgAuSourceSound = channel;
        }
    }
    // Also needed when the channel already exists, because the scene may have changed since the
    // last call.
    PlayBackSound();
}

void SoundManager::PlayBackSound() {
    Channel* music = bgAuSourceSound.Get();
    if (!music) {
        return;
    }
    // Every scene other than Splash, End and Map gets this track.
    EffectID track = EffectID::s_InBattle_Train;
    switch (KvSystem::instance()->curSceneID) {
        case SceneID::Splash:
        case SceneID::End:
            StopSoundBack();
            return;
        case SceneID::Map:
            track = EffectID::s_InMap;
            break;
        default:
            break;
    }
    std::shared_ptr<engine::AudioClip> clip = GetFreeAudioClip(PathOf(track));
    // The same track in the next scene plays on without a break. For a new one the channel is
    // stopped, so that the isPlaying test below starts it with the new clip.
    if (music->clip() != clip) {
        const bool wasPlaying = music->isPlaying();
        music->SetClip(clip);
        if (wasPlaying) {
            music->Stop();
        }
    }
    // A fade begun by StopSoundBack may still be running and would drag the volume back down after
    // it is set to 1.
    engine::Tweens::KillAll(music);
    music->SetLoop(true);
    music->SetVolume(1.0f);
    if (!music->isPlaying()) {
        music->Play();
    }
}

// Fades the volume to 0 over two seconds but doesn't stop the channel: the track runs on silently,
// and PlayBackSound can bring it back from where it has got to.
void SoundManager::StopSoundBack() {
    Channel* music = bgAuSourceSound.Get();
    if (!music) {
        return;
    }
    // The tween is registered on the channel itself, which is how KillAll in PlayBackSound finds
    // it.
    engine::Tweens::Value<float>(
        music, "volume", [music] { return music->volume(); }, [music](float v) { music->SetVolume(v); }, 0.0f,
        kMusicFadeSeconds);
}

void SoundManager::PauseSoundBack() {
    if (Channel* music = bgAuSourceSound.Get()) {
        music->Pause();
    }
}

// Valid slots are 0 to 2; the check comes before the array is indexed.
void SoundManager::PlayLoopSound(int slot, const std::string& filename) {
    if (slot < 0 || slot >= kLoopSlots) {
        engine::Log::Warning("PlayLoopSound: no loop slot " + std::to_string(slot));
        return;
    }
    if (!EffectsEnabled()) {
        return;
    }
    engine::Ref<Channel>& loop = aSLoopSound[static_cast<size_t>(slot)];
    // A slot's channel is made at its first use, under its own holder and outside the clip groups,
    // so ordinary effect sounds can't take it.
    if (!loop) {
        engine::GameObject* holder = engine::GameObject::Create(kLoopSlotName + std::to_string(slot));
        holder->transform().SetParent(&transform(), false);
        Channel* channel = holder->AddComponent<Channel>();
        channel->SetPlayOnAwake(false);
        loop = channel;
    }
    // A busy slot keeps its sound even if filename differs; call StopLoopSound first to change it.
    if (loop->isPlaying()) {
        return;
    }
    loop->SetClip(GetFreeAudioClip(filename));
    loop->SetLoop(true);
    loop->SetVolume(1.0f);
    loop->Play();
}

// The effect-sound setting isn't checked here, so a loop started earlier can still be stopped
// after the player turns effects off.
void SoundManager::StopLoopSound(int slot) {
    if (slot < 0 || slot >= kLoopSlots) {
        engine::Log::Warning("StopLoopSound: no loop slot " + std::to_string(slot));
        return;
    }
    if (Channel* loop = aSLoopSound[static_cast<size_t>(slot)].Get()) {
        loop->Stop();
    }
}

// ---- game events -------------------------------------------------------------------------

void SoundManager::GunShoot(const GunController* gunController) {
    if (const GunConfigRecord* record = RecordOf(gunController)) {
        PlayAudio2D(PathOfRow(record->soundShoot));
    }
}

void SoundManager::GunShootStart(const GunController* gunController) {
    const GunConfigRecord* record = RecordOf(gunController);
    if (record && record->soundShootStart != kNoSound) {
        PlayAudio2D(PathOfRow(record->soundShootStart));
    }
}

void SoundManager::GunShootEnd(const GunController* gunController) {
    const GunConfigRecord* record = RecordOf(gunController);
    if (record && record->soundShootEnd != kNoSound) {
        PlayAudio2D(PathOfRow(record->soundShootEnd));
    }
}

// The channel stays in its group, so it is good for cutting this reload short but not for keeping:
// later plays of the same clip may reuse it.
SoundManager::Channel* SoundManager::GunReload(const GunController* gunController) {
    const GunConfigRecord* record = RecordOf(gunController);
    return record ? PlayAudio2DHaveControl(PathOfRow(record->soundReload), false) : nullptr;
}

void SoundManager::GunEmptyReload(const GunController* gunController) {
    if (gunController) {
        PlayEffect(EffectID::GunEmptyReload);
    }
}

void SoundManager::GunBulletEmpty(const GunController* gunController) {
    if (gunController) {
        PlayEffect(EffectID::GunBulletEmpty);
    }
}

void SoundManager::BulletFreeHit(EffectType effectType) {
    switch (effectType) {
        case EffectType::Wall:
            PlayEffect(EffectID::s_BulletFreeHitWall, kBulletHitDelaySeconds);
            break;
        case EffectType::Ground:
            PlayEffect(EffectID::s_BulletFreeHitGround, kBulletHitDelaySeconds);
            break;
        case EffectType::Iron:
            PlayEffect(EffectID::s_BulletFreeHitIron, kBulletHitDelaySeconds);
            break;
    }
}

// Only ice and fire have sounds; other skill types are silent, here and in SkillHit.
void SoundManager::SkillShot(Skill_Type type) {
    if (type == Skill_Type::Ice) {
        PlayEffect(EffectID::blizzard_shot);
    } else if (type == Skill_Type::Fire) {
        PlayEffect(EffectID::fire_shot);
    }
}

void SoundManager::SkillHit(Skill_Type type) {
    if (type == Skill_Type::Ice) {
        PlayEffect(EffectID::blizzard_explosion);
    } else if (type == Skill_Type::Fire) {
        PlayEffect(EffectID::fire_explosion);
    }
}

void SoundManager::ZombieAppear() {
    constexpr int kPitchSteps = 6;
    const int r = engine::Random::Range(0, kPitchSteps);
    // Shifts the pitch in steps of 0.1 so that zombies don't all sound alike: r = 0 gives -0.3 and
    // a pitch of 0.7, r = 5 gives +0.2 and a pitch of 1.2.
    PlayEffect(EffectID::s_zb_init_01, 0.0f, static_cast<float>(r - 3) / 10.0f);
}

void SoundManager::ZombieAttack(const engine::GameObject* obstacleObject) {
    static constexpr EffectID kAttacks[] = {EffectID::s_zb_attack01, EffectID::s_zb_attack02, EffectID::s_zb_attack03,
                                            EffectID::s_zb_attack04, EffectID::s_zb_attack05, EffectID::s_zb_attack06,
                                            EffectID::s_zb_attack07};
    if (obstacleObject) {
        // The count must match the array's length, since PlayPick uses it as the modulus for its
        // index; adding a sound means changing both. The same goes for the other PlayPick calls.
        PlayPick(kAttacks, 7);
    }
}

// A standing zombie gets one of three death cries, any other the single s_player_death_01. The
// part plays no role.
void SoundManager::ZombieDead(bool isStand, ZombiePart /*zombiePart*/) {
    static constexpr EffectID kDeaths[] = {EffectID::s_zb_death_01, EffectID::s_zb_death_02, EffectID::s_zb_death_03};
    if (isStand) {
        PlayPick(kDeaths, 3);
    } else {
        PlayEffect(EffectID::s_player_death_01);
    }
}

// Body hits vary among five sounds, while arms and legs have one each. A hit on any other part
// makes no sound here.
void SoundManager::ZombieBeHit(const ZombiePartDetectOnHit* zombiePartDetectOnHit) {
    static constexpr EffectID kBody[] = {EffectID::s_zb_inj_01, EffectID::s_zb_inj_02, EffectID::s_zb_inj_04,
                                         EffectID::s_zb_inj_05, EffectID::s_zb_inj_06};
    if (!zombiePartDetectOnHit) {
        return;
    }
    const ZombiePart part = zombiePartDetectOnHit->part;
    if (part == ZombiePart::BodyUpper || part == ZombiePart::BodyBelow) {
        PlayPick(kBody, 5);
    } else if (IsArm(part)) {
        PlayEffect(EffectID::s_zb_inj_01);
    } else if (IsLeg(part)) {
        PlayEffect(EffectID::s_zb_inj_07);
    }
}

void SoundManager::ZombieExplosivePart(ZombiePart /*part*/) { PlayEffect(EffectID::s_partEx_splash01); }

void SoundManager::PlayerBehit() {
    static constexpr EffectID kHits[] = {EffectID::s_player_hit01, EffectID::s_player_hit02, EffectID::s_player_hit03,
                                         EffectID::s_player_hit04, EffectID::s_player_hit05, EffectID::s_player_hit06};
    PlayPick(kHits, 6);
}

// Head shots never overlap: one while the last still sounds (or waits) is silent.
void SoundManager::PlayHeadShotSound() {
    if (!EffectsEnabled()) {
        return;
    }
    // Made at the first head shot and taken out of its group. As nothing else then uses the
    // channel, its clip and volume need setting only once.
    if (!hsAuSourceSound) {
        const std::string& path = PathOf(EffectID::Headshot);
        if (std::shared_ptr<engine::AudioClip> clip = GetFreeAudioClip(path)) {
            Channel* channel = GetFreeAudioSource(clip->length(), path);
            std::erase_if(*listAudioSource, [channel](const engine::Ref<Channel>& held) { return held.Get() == channel; });
            channel->SetClip(clip);
            channel->SetVolume(kHeadShotVolume);
            hsAuSourceSound = channel;
        }
    }
    if (hsAuSourceSound && !hsAuSourceSound->isPlaying()) {
        hsAuSourceSound->PlayDelayed(kHeadShotDelaySeconds);
    }
}

// Back to back, never overlapping itself, for as long as the caller keeps calling.
void SoundManager::UpdateSoundHPPlayer(float /*percent*/) {
    if (!EffectsEnabled()) {
        return;
    }
    const int64_t now = engine::Clock::LocalNowTicks();
    // timeRecheck is the moment the last warning ends. At 100 ns a tick, a 1.5 s clip moves it
    // 15,000,000 ticks ahead, and calls until then return here. A clip that can't be loaded has
    // length 0, so a later call tries again.
    if (now <= timeRecheck) {
        return;
    }
    const float length = PlayAudio2D(PathOf(EffectID::s_player_low_health01), 0.0f, 1.0f);
    timeRecheck = now + static_cast<int64_t>(static_cast<double>(length) * engine::Clock::TicksPerSecond);
}

// ---- lifecycle ---------------------------------------------------------------------------

void SoundManager::SubscribeToLoading() {
    // Subscribes only if the loading manager already exists when Start runs; subscribed records
    // this for OnDestroy.
    if (LoadingManager* loading = LoadingManager::FindInstance()) {
        loading->LoadingSceneEnd.Add(this, &SoundManager::SetEnableSoundBG);
        subscribed = true;
    }
}

void SoundManager::Start() {
    SubscribeToLoading();
    // The channel holders are children of this object, so they outlive a scene change with it.
    engine::DontDestroyOnLoad(&gameObject());
}

void SoundManager::OnDestroy() {
    if (!subscribed) {
        return;
    }
    // FindInstance is used because the loading manager may be gone before this object. If it still
    // exists, the handler must come off, or the event would call a destroyed object.
    if (LoadingManager* loading = LoadingManager::FindInstance()) {
        loading->LoadingSceneEnd.Remove(this, &SoundManager::SetEnableSoundBG);
    }
}

}  // namespace holdout
