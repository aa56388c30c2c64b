#pragma once
// The player's weapon in battle: the hands model, the weapon in them, the grenade, the muzzle
// and the camera shake; the live statistics of the current weapon and the magazines of all
// equipped ones; and the hands' state machine, moved on by the events of the hand clips.
//
// GunController.cpp holds the states, firing and the weapon change; GunControllerStats.cpp the
// statistics, spread, damage and shot visuals; GunControllerAmmo.cpp the magazines and reloads;
// GunControllerLoad.cpp the loading of models and clips and their playback.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/player/weapons/GunLoader.h"

namespace engine {
class AudioSource;
class Light;
class ParticleSystem;
class Pool;
}  // namespace engine

namespace holdout {

struct UpgradeWeaponRecord;
class CameraAnim;
class EF_GunSoundRing_01;
class FlashLightColor;
class TestFishEye;
class ZombiePartDetectOnHit;

// What the hands are doing.
enum class TwoHandStatus : int32_t {
    None = 0,
    BringGunUp = 1,
    Idle = 2,
    ShootStart = 3,
    ShootIdle = 4,
    ShootEnd = 5,
    Reloading = 6,
    TakeGunDownThrowGrenades = 7,
    ThrowGrenadesStart = 8,
    ThrowGrenadesIdle = 9,
    ThrowGrenadesEnd = 10,
    TakeGunDownChangeGun = 11,
};

// A request for a hand state: stored at once, or after delayTime seconds of game time, when
// the callback runs.
struct SetStatusEvent {
    TwoHandStatus stt = TwoHandStatus::None;
    float delayTime = 0.0f;
    std::function<void()> callback;
};

class GunController : public engine::Behaviour {
public:
    GunController();
    ~GunController() override;

    void Start() override;
    void Update() override;

    // ---- states, firing, the weapon change --------------------------------------------
    // Makes the weapon of the equipment slot current; first for the battle's first weapon
    // and its first change, which fill an empty magazine from the stock.
    void Init(int indexEquip, bool first);
    // One trigger pull; the callback is not used.
    void Fire(bool isFirstTime, const std::function<void()>& callbackEvent = {});
    // A bullet can leave the barrel now.
    bool GunCanFire() const;
    // The trigger released: ends continuous fire.
    void StopShotting();
    // Starts a change to the next equipped weapon, with more than one and free hands.
    void ChangeGun();
    void ThrowGrenades();
    void SetStatusAndPlayAni(const SetStatusEvent& evt);
    void SetStatusAndPlayAni(TwoHandStatus stt) { SetStatusAndPlayAni(SetStatusEvent{stt, 0.0f, {}}); }
    // A hand clip has reached its event.
    void EndHandAnimationEvt(int animIdx);
    void StartHandAnimationEvt(int animIdx, float timeLength);
    void EndGunAnimationEvt(int animIdx) {}
    // A shot's look without a bullet.
    void SimulateFire();
    void SetLastHit();

    // ---- statistics, spread, damage, shot visuals -------------------------------------
    // Widens the spread after a shot, or while the view turns by deltaDist.
    void DescreaseAccuracy();
    void DescreaseAccuracyMoving(float deltaDist);
    // Narrows it back to the tightest.
    void IncreaseAccuracy();
    void UpdateAccuracy();
    // The damage of one hit, with a critical chance of fatalPercent in 100.
    int GetDamage(bool& isCrit);
    void PlayFireEffect(const std::string& FlashEffect);
    void AutoAimEffectMove(ZombiePartDetectOnHit* part, const engine::Vector3& des);
    void SmokeTrailEffectMove(const engine::Vector3& des);
    void ShockWaveEffectMove(const engine::Vector3& des);
    engine::GameObject* SpawnMyTrail(const engine::Vector3& position);
    engine::GameObject* SpawnSmokeTrail(const engine::Vector3& position);
    engine::GameObject* SpawnShockWave(const engine::Vector3& position);
    void Despawn(engine::GameObject* obj);

    // ---- magazines and reloads --------------------------------------------------------
    void DescreaseBullet();
    void CheckAndReload();
    void DoReload();
    void AutoReloadStart(float time);
    void PlayReloadSound();
    // Every magazine back to its stock, when the player leaves a battle. The magazines stay.
    void ReAddBullet();

    // ---- loading and clips ------------------------------------------------------------
    void LoadAllGun(bool isUsedIncreaseFireSpeed30Boost);
    void LoadGun(int idGun);
    // The weapon lowered at a change: players gone, model parked; the next one loads.
    void UnLoadGun();
    // The battle is over for the weapon.
    void UnLoad();
    void PlayHandAnimation(std::string_view namAni);
    void PlayHandAnimationLoop(std::string_view namAni);
    void PlayHandSetLastHit(std::string_view namAni);
    void PlayGunAnimation(std::string_view namAni);
    void PlayGunAnimationLoop(std::string_view namAni);
    void PlayGunSetLastHit(std::string_view namAni);
    void PlayCamAnimation(std::string_view namAni);
    void PlayCamAnimationLoop(std::string_view namAni);
    void PlayCamSetLastHit(std::string_view namAni);
    void PlayGrenadeAnimation(std::string_view namAni);

    // The magazine of the current weapon; writing it marks the counter for a redraw.
    int curBullet() const;
    void SetCurBullet(int value);

    // The hub's boost flag.
    static bool BoostActive(int boost);

    // ---- fields ---------------------------------------------------------------------
    float alphaDownRadius = 0.0f;
    float alphaUpRadius = 0.0f;
    bool canHoldFire = false;
    int clipSize = 0;
    float curAccuracy = 0.0f;
    float curRadius = 0.0f;
    int damage = 0;
    float fatalPercent = 0.0f;
    int fireRate = 0;
    bool isShoot3Steps = false;
    bool isShootStartDone = false;
    bool isStartShooting = false;
    int level = 0;
    int maxAccuracy = 0;
    float maxRadius = 0.0f;
    int minAccuracy = 0;
    int gunID = 0;
    int maxChangeAccuracy = 0;
    bool isChangeBulletNum = false;
    std::map<int, int> dicCurBullet;
    const UpgradeWeaponRecord* gunConfig = nullptr;
    engine::Ref<engine::AudioSource> gunSound;
    bool needUpdateAccuracy = false;
    int64_t timeUpdateAccuracy = 0;  // wall-clock ticks
    std::array<engine::Ref<engine::ParticleSystem>, 4> effectFire;
    engine::Ref<engine::Light> lightEffect;
    engine::Ref<TestFishEye> EffSoundGun;
    float gunAnimSpeed = 1.0f;
    std::map<int, std::unique_ptr<GunLoader>> gunLoaderdic;
    GunLoader* gunLoader = nullptr;
    engine::Ref<engine::GameObject> handModel;
    engine::Ref<engine::GameObject> gunModel;
    engine::Ref<engine::GameObject> grenadeModel;
    engine::Ref<engine::Animation> handAnimation;
    engine::Ref<engine::Animation> gunAnimation;
    engine::Ref<engine::Animation> grenadeAnimation;
    engine::Ref<engine::Animation> camAnimation;
    engine::Ref<engine::GameObject> gunModelChild;
    int curGunIndex = -1;
    bool needLoadGun = false;
    int64_t timeDelayLoadGun = 0;  // wall-clock ticks
    engine::Ref<engine::GameObject> obFire;
    // Template paths of the auto-aim trail and the shotgun's smoke trail.
    std::string myTrail;
    std::string smokeTrail;
    std::string strEffectShockWave;
    std::string strEffectLighting;
    engine::Ref<engine::Animation> CameraAnimationShake;
    engine::Ref<engine::Pool> spawnPool;
    engine::Ref<engine::ParticleSystem> EnviromentFlashEffect;
    engine::Ref<CameraAnim> camIsPlaying;
    engine::Ref<FlashLightColor> flashLightColor;
    bool isEndBattle = false;
    bool fireEventStarted = false;
    float damageRecoup = 0.0f;
    engine::Ref<EF_GunSoundRing_01> rings;
    int percentRandom = 0;
    int damageOverHeat = 0;
    float percentOverHeat = 1.0f;
    bool firstChangeGun = false;
    float lightDuration = 0.0f;
    engine::Ref<engine::AudioSource> soundReload;
    TwoHandStatus handStatus = TwoHandStatus::Idle;
    engine::Tween accuracyTweener;

    // The pool of the trails, the muzzle light's time and the trails prewarmed per kind.
    static constexpr const char* kTrailPoolName = "TrailEffect";
    static constexpr const char* kEnvParticlesName = "Env_Particles";
    static constexpr float kLightSeconds = 0.02f;
    static constexpr int kAutoAimTrailsPrewarmed = 25;
    static constexpr int kSmokeTrailsPrewarmed = 10;
    static constexpr int kLightningEffectsPrewarmed = 35;
    static constexpr int kShockWavesPrewarmed = 10;
    static constexpr const char* kRingsPath = "Point001/Point002/Dummy001/Rings";

    // How many times the empty sound played since the stock last held bullets.
    int emptySoundsPlayed = 0;

    // The statistics step of Init: the row's numbers under the active boosts.
    void TakeStatistics(const UpgradeWeaponRecord& record);

private:
    void ReloadCompleted();
    void RotateSlots();
    void PlayFiring(const std::string& hand, const std::string& gun, const std::string& cam, bool loop);
    void PlayCameraIfFree(std::string_view clip, bool loop);
    void TweenAccuracy(float target, float duration);
    engine::Routine SetStatus(SetStatusEvent evt);
    engine::Routine WaitForEndAnimation(int animIdx, float timeLength);
    engine::Routine AutoReload(float time);
    void DestroyPlayers();
    engine::Animation* RebuildPlayer(engine::GameObject* holder, const GunAnimMap& clips);
    engine::GameObject* HandObject() const;
    bool IsFiringClip(std::string_view namAni) const;

    engine::RoutineHandle pendingStatus{};
    // The empty magazine and stock have already sounded; the next bullets in stock re-arm it.
    bool emptySounded = false;
};

}  // namespace holdout
