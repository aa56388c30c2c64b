#pragma once
// The player in battle: where it stands on the scene's grid of standing points, the view that a
// finger turns within the scene's limits, and the body that follows that view every frame; its
// hit points and mana, the hits it takes through its armour and what they show, death, revival,
// healing, immortality and power mode (PlayerControllerHealth.cpp, PlayerHitFeedback.cpp).

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/enemies/ZombieModel.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieStateManager.h"
#include "game/player/abilities/SpAbArea.h"
#include "game/player/abilities/SpAbIce.h"
#include "game/player/abilities/SpAbLightning.h"
#include "game/player/controller/CameraAnim.h"

namespace engine {
class Camera;
class GrayscaleEffect;
class ParticleSystem;
}  // namespace engine

namespace holdout {

class ArmorController;
class GunController;
class PointStandOnScene;
class ZombieBase;

// The player's last action, read by the zombies' hit handling.
enum class LastAction {
    None = 0,
    FireNormal = 1,
    FireShotGun = 2,
    FireMGL = 3,
    FireAIM = 4,
    Grenade = 5,
    Revive = 6,
    FireLighting = 7,
};

// How a finger's movement becomes a turn: linear, or flatter for small and steeper for large
// movements (2 and 3), all equal at the reference movement.
enum class SmoothType { SMOOTH_TYPE_NORMAL = 0, SMOOTH_TYPE_1 = 1, SMOOTH_TYPE_2 = 2, SMOOTH_TYPE_3 = 3 };

class PlayerController : public engine::Behaviour {
public:
    enum class ePlayerState { Nomal = 0, BeginImmortal = 1, Immortal = 2, Dead = 3 };

    // Prepares the player for a battle: the scene's view limits and standing points, full hit
    // points, the weapon and the armour loaded, and the turning of the body towards the view.
    void Init();
    // Init, then back to the scene's starting point.
    void Replay();
    // Ends the turning of the body and unloads the weapon.
    void UnLoad();

    // Its hit points are gone; releases of zombies wait while it holds.
    bool isDead() const { return _curHP < 1; }
    // Dead from the fatal hit until a revival: no zombie starts any more.
    bool AlreadyDead() const { return currentPlayerState == ePlayerState::Dead; }

    // Hit points and mana: full hit points from the skill totals, mana 25.
    void RefreshHpAndMp();
    // One hit on the player from a zombie of that kind, or from a thrown object when attacker
    // is none: through the tutorial's floor and the armour, then death or the feedback.
    void BeHit(int dame, ZombieModel myModel, ZombieBase* attacker);
    // The last blow that reached the player, taken or not, and how many reached it.
    int hitsTaken = 0;
    int lastHitDamage = 0;
    ZombieModel lastHitModel = ZombieModel::None;
    engine::Ref<ZombieBase> lastAttacker;
    void PlayerDead();
    // After death: immortal for a while, full hit points, and a blast in front.
    void Revive();
    // Immortal from the next frame for timeImmortal seconds of game time.
    void Immortal() { currentPlayerState = ePlayerState::BeginImmortal; }
    // One aid kit heals to full; none is used at full hit points.
    void UseAidKid();
    void PlusHeath(int value);
    // Power mode: grey view, no turning; its end clears the damage taken.
    void PlayerPow();
    void PlayerUnPow();
    bool IsPow() const { return pow; }
    // The trigger, passed to the weapon unless the player is dead.
    void Fire(bool isFirstTime, const std::function<void()>& callbackEvent);
    void SimulateFire();
    engine::GameObject* GetViewMainPlayer() { return &gameObject(); }

    // Camera moves.
    void CameraBossDead();
    void CameraGrenadesExplose();
    void CameraLose();
    // A grenade blast at the point without a grenade object. Until the grenades exist it only
    // keeps the point.
    void UseGrenades(const engine::Vector3& pos) {
        lastGrenadesPoint = pos;
        ++grenadesUsed;
    }

    // The weapon's throw released the grenade. Until the grenades exist it only counts.
    void OnThrowingGrenades() { ++grenadesThrown; }
    int grenadesThrown = 0;

    // One step on the scene's grid; a step off the grid does nothing.
    void StepFoward();
    void StepBack();
    void StepLeft();
    void StepRight();
    // Slides the player, horizontally only, to the point.
    void UpdateMainPlayerStand(const engine::Vector3& target);
    void SetDefaultStandPos(int lineD, int columD);
    static PointStandOnScene* FindPointStandOnScene();

    // Turns the view by a finger's movement in pixels.
    void UpdateCamera(engine::Vector2 touchDeltaPosition, SmoothType smType);
    static engine::Vector2 GetAvarageDeltaPos(const std::vector<engine::Vector2>& listIn);
    void SetPlayerRotation(const engine::Quaternion& newRot) { destinationRot = newRot; }

    // Moves and turns a transform from a start to an end over time seconds, a step a frame.
    engine::Routine MoveObject(engine::Ref<engine::Transform> target, engine::Vector3 from, engine::Vector3 to,
                               float time);
    engine::Routine RotateObject(engine::Ref<engine::Transform> target, engine::Quaternion from,
                                 engine::Quaternion to, float time);
    engine::Routine MoveAndRotateObject(engine::Ref<engine::Transform> target, engine::Vector3 fromPosition,
                                        engine::Vector3 toPosition, engine::Quaternion fromRotation,
                                        engine::Quaternion toRotation, float time);

    void SetFogEffect(float fogDensity);
    void UnsetFogEffect();

    PlayerController();
    ~PlayerController() override;
    void Start() override;
    void Update() override;

    // Properties: writing hit points sets isChangeHP, mana isChangeMP, a count its flag.
    int maxHP() const { return _maxHP; }
    void SetMaxHP(int value) { _maxHP = value; isChangeHP = true; }
    int curHP() const { return _curHP; }
    void SetCurHP(int value) { _curHP = value; isChangeHP = true; }
    int regHP() const { return _regHP; }
    void SetRegHP(int value) { _regHP = value; isChangeHP = true; }
    int maxMP() const { return _maxMP; }
    void SetMaxMP(int value) { _maxMP = value; isChangeMP = true; }
    int curMP() const { return _curMP; }
    void SetCurMP(int value) { _curMP = value; isChangeMP = true; }
    int regMP() const { return _regMP; }
    void SetRegMP(int value) { _regMP = value; isChangeMP = true; }
    // The hub's counts, which the record keeps.
    int aidKitCount() const;
    void SetAidKitCount(int value);
    int grenadesCount() const;
    void SetGrenadesCount(int value);

    // The starting mana of every battle and revival.
    static constexpr int kStartMana = 25;
    // Regeneration steps at most once per this many milliseconds of the wall clock.
    static constexpr int64_t kRegenerationMilliseconds = 1000;
    // A revival's blast lands this far ahead.
    static constexpr float kReviveBlastDistance = 4.0f;

    bool isChangeHP = false;
    bool isChangeMP = false;
    bool isChangeAidKitCount = false;
    bool isChangeGrenadesCount = false;
    int level = 1;
    int curXP = 0;
    std::string name;
    // Damage that got through the armour since the last reset: the power bar's charge.
    int dameTake = 0;
    // Wall-clock ticks of the last regeneration step.
    int64_t regTimeCounter = 0;
    // Power mode is on; it has been used since the hit points were last refreshed.
    bool pow = false;
    bool powed = false;
    // Seconds of game time.
    float timeImmortal = 2.0f;
    float currentTimeImmortal = 0.0f;
    ePlayerState currentPlayerState = ePlayerState::Nomal;
    int countMultiMegaKill = 0;
    LastAction lastAct = LastAction::None;
    // The fire projectile: its speed, the least range of a homing target, its aiming cone.
    float speedSkill = 10.0f;
    float rangeSkill = 10.0f;
    float radius = 10.0f;
    float angle = 30.0f;

    engine::Ref<GunController> gun;
    engine::Ref<ArmorController> armor;
    engine::Ref<CameraAnim> cameraAnim;
    engine::Ref<engine::Transform> hand;
    engine::Ref<engine::ParticleSystem> lightningShow;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::GrayscaleEffect> grayScaleEffect;
    std::string shaderGrayScaleEffect = "GrayScale";

    // The abilities, made at the first start.
    std::unique_ptr<SpAbArea> spAbFire;
    std::unique_ptr<SpAbArea> spAbFireSpecal;
    std::unique_ptr<SpAbArea> spAbFireEnvir;
    std::unique_ptr<SpAbArea> spAbFireMiniGrenade;
    std::unique_ptr<SpAbIce> spAbIce;
    std::unique_ptr<SpAbLightning> spAbLight;

    // The pooled effect of a blast without a grenade object.
    std::string strExplosionMiniGrenades = "Effects/FX Explosion MiniGrenades";
    static constexpr int kMiniGrenadeBlastsPooled = 5;
    // Where the last blast without a grenade went, and how many there were.
    engine::Vector3 lastGrenadesPoint;
    int grenadesUsed = 0;

    // Standing.
    int lineStand = 0;
    int columStand = 0;
    engine::Ref<PointStandOnScene> pointStandOnScene;
    float speedPlayerMove = 3.0f;  // scene units per second
    engine::Tween tweener;

    // View limits in degrees: yaw as read back in 0..360, and look-up.
    float minimumX = -360.0f;
    float maximumX = 360.0f;
    float minimumY = -80.0f;
    float maximumY = 80.0f;
    float rotationX = 0.0f;
    float rotationY = 0.0f;
    // The finger movement, in pixels, at which every curve turns as the linear one.
    float blX0 = 10.0f;
    std::array<float, 3> smoothConst{};
    std::vector<engine::Vector2> deltaPosList;
    engine::Quaternion destinationRot = engine::Quaternion::identity();
    bool canBeRotated = false;

private:
    void MakeAbilities();
    void UpdateImmortal();
    void UpdateRegeneration();
    void UpdateAbilities();
    // The marks, splashes and camera moves of a hit the player survived.
    void ShowBehitFeedback(ZombieModel myModel, ZombieBase* attacker);
    void ShowAttackerFeedback(const ZombieBase& attacker);
    void ShowThrownFeedback(ZombieModel myModel);
    void ShowSideMark(const ZombieBase& attacker, float x, AnimAttackType limb);
    void PlayCamAnim(CameraAnim::PosCamAnim posBehit);

    int _maxHP = 0;
    int _curHP = 0;
    int _regHP = 0;
    int _maxMP = 0;
    int _curMP = 0;
    int _regMP = 0;

    bool CanTurn() const { return !pow && currentPlayerState != ePlayerState::Dead; }
    void ApplySceneRotateLimits();
    // Looks the grid up when it is not known yet; false when the scene has none.
    bool HaveGrid();
    void StepTo(int line, int colum);
    engine::Routine AlwaysRotateObject();
};

}  // namespace holdout
