#pragma once
// The battle screen: it turns fire-button presses into shots of the current weapon, waits out
// the weapon's fire rate, holds automatic fire, and resolves each shot the weapon fired
// against zombie parts and surfaces (MainUIEventFire.cpp); it keeps the bars and labels
// current, answers every button by name, pulses the wave alert, runs the power-mode effects
// and opens the pause screen on the back key (MainUIEvent.cpp). Its cross is TargetPanel.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tween.h"
#include "game/config/tables/GunType.h"
#include "game/core/framework/FastCollider.h"
#include "game/core/framework/SingletonMono.h"
#include "game/player/weapons/OverHeatUIControl.h"
#include "game/ui/battle/TargetPanel.h"

namespace engine {
class UILabel;
class UISlider;
class UISprite;
}  // namespace engine

namespace holdout {

class GunController;
class ParticleEffects;
class PlayerController;
class ZombiePartDetectOnHit;
struct UpgradeWeaponRecord;

class MainUIEvent : public SingletonMono<MainUIEvent> {
public:
    enum class eCountFireRate { Counting = 0, End = 1 };

    // The button names, by their codes.
    static const std::vector<std::string>& ButtonNames();
    // The text shown under the empty notice.
    static constexpr const char* kAutoBuyOn = "Auto buy : on";
    static constexpr const char* kAutoBuyOff = "Auto buy : off";
    // The sound of a hit on a protected zombie.
    static constexpr int kTrollProtectedSound = 216;
    // The weapon whose trail is a smoke trail.
    static constexpr int kSmokeTrailWeapon = 15;
    static constexpr float kSpreadRecoverSeconds = 0.1f;
    static constexpr float kLightningReach = 4.0f;
    static constexpr float kAlertSeconds = 0.5f;
    static constexpr float kPowSeconds = 0.5f;
    static constexpr float kLowHealth = 0.3f;
    static constexpr float kHiddenScale = 0.0001f;
    // The shot's length and the player-local depth of its spread.
    static constexpr float kSpreadDepth = 100.0f;

    MainUIEvent();

    void Start() override;
    void Update() override;

    // ---- screen life -------------------------------------------------------------------
    void Init();
    void Show();
    void Hide() {}

    // ---- firing (MainUIEventFire.cpp) --------------------------------------------------
    // One fire request: fires when the weapon can, else reloads or tells the player it is empty.
    void FireBtnOnClick(bool isFirstTime);
    // The fire button's press and release.
    void OnFireBtnPressEvent(bool pressed);
    void StopGunAnimation();
    // Resolves the shot the weapon has just fired.
    void FireDoneEvent();
    void FireDoneNormal(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, GunType kind);
    void FireDoneShotgun(const engine::Vector3& fromPoint, const engine::Vector3& toPoint);
    void FireDoneLighting(const engine::Vector3& fromPoint, const engine::Vector3& toPoint);
    void FireDoneMiniGrenades(const engine::Vector3& fromPoint, const engine::Vector3& toPoint);
    // Auto-aim shots are resolved by the auto-aim step, which is not built yet: they hit nothing.
    void FireDoneAutoAim(const engine::Vector3& fromPoint, const engine::Vector3& toPoint) {}
    void BulletHitZombie(GunType gunType, ZombiePartDetectOnHit* part, std::vector<engine::Ref<engine::GameObject>>* hitted,
                         int order, const engine::Vector3& pointHitFast, const engine::Vector3& toPoint,
                         const engine::Vector3& fromPoint, float trailSize);
    void BulletFreeHit(const BulletHit& hit, GunType gunType, float trailSize, float raycastLength, int order);
    void BulletFreeHit(const engine::Vector3& fromPoint, const engine::Vector3& direction, GunType gunType,
                       float trailSize, int order);
    void MiniGrenadesFreeHit(const engine::Vector3& fromPoint, const engine::Vector3& direction, GunType gunType,
                             float trailSize, int order);
    engine::Vector3 RandomPoint(const engine::Vector3& fromPoint, const engine::Vector3& toPoint, float angle);
    // Queues a trail end point in its pellet's slot, drawn on the next frame.
    void DrawBullet(const engine::Vector3& point, float trailSize, int order);
    void DrawBullwtDelay(const engine::Vector3& point, float trailSize);
    // The battle loading's warm-up shot: the weapon's look, no hits.
    void SimulateFireBtnOnClick();
    void SimulateFireDoneEvent() { ++simulatedFiresDone; }
    void SimulateBulletFreeHit(const engine::Vector3& fromPoint, const engine::Vector3& direction, GunType gunType,
                               float trailSize);
    void SimulateDrawBullet(const engine::Vector3& point, float trailSize);

    // ---- the weapon tells the screen -----------------------------------------------------
    // The cross for the weapon taken up: its row's layout, or none for auto-aim weapons.
    void UpdateGunType();
    void UpdatePicGun(int idGun);
    // The cross's arms at the weapon's spread.
    void UpdateTaget();

    // ---- bars, labels, buttons, alerts (MainUIEvent.cpp) ---------------------------------
    void SetProgressVisible(bool visible);
    void ActiveAlert(int times);
    void AlertFinishMove();
    void AlertFinishMove1();
    void AlertFinishMove2();
    void BeginDisableFireEffect();
    void DisableEffect();
    void DisableFireEffect();
    void BehitVenom();
    void BehitToad();
    void PlusTimeGift(float value);
    bool CountingTimeGift() const { return countingTimeGift; }
    void SetCountingTimeGift(bool value) { countingTimeGift = value; }
    void VisibleAll();
    // The button under the pointer.
    void OnClick();
    // The button of that name; a name not among the buttons does nothing.
    void OnButton(const std::string& name);
    void IGMBtnOnClick();
    void BtnPowOnClick();
    void ReloadBtnOnClick();
    void BtnBulletOnClick();
    void SwitchBtnOnClick();
    void AutoHideSlider(engine::UISlider* slider);
    void ProgressPowChange(engine::UISlider* slider);
    void RelaxGame();
    void NoticeEmptyCall() {}
    // The battle's total of kills is reached; the finisher is not built yet.
    void SetLastHit() { ++lastHits; }
    // Whether the last hit's slow motion runs; it never does until the slow motion is played.
    bool IsRunLastHit() const { return false; }

    // ---- firing state ----------------------------------------------------------------------
    bool isFireBtnPressed = false;
    bool isFireBtnHovered = false;
    engine::Ref<PlayerController> player;
    engine::Ref<ParticleEffects> particleEffects;
    std::vector<BulletHit> bulletHits;
    float countFireRate = 0.0f;
    eCountFireRate countFireRateState = eCountFireRate::End;
    bool tatBullet = true;
    const UpgradeWeaponRecord* gunConfigCur = nullptr;
    float randomRadius = 0.0f;
    float lenghtTest = 30.0f;
    float minRandRadius = 0.0f;
    engine::Tween tweenerMin;
    std::vector<engine::Ref<engine::GameObject>> listZBOBHitted;
    float dam = 0.0f;
    int64_t countFrameCheckShot = 0;
    engine::Vector3 dirNextPoint;
    // Hit effects asked per zombie root in the current shot or pellet.
    // The hit effects played this shot, by zombie; a few zombies a shot, so a list.
    std::vector<std::pair<const engine::GameObject*, int>> listPlayEff;
    // The shot's ray hits, in kept room.
    std::vector<engine::RaycastHit> rayHits;
    float lengthEff = 1.0f;
    float minLengthEff = 0.75f;
    std::vector<engine::Vector3> listPointTrail;
    float curSizeTrail = 0.0f;
    int64_t frameDrawBullet = -1;
    // Trails handed to the tracer, and the last one's end.
    int trailsDrawn = 0;
    engine::Vector3 lastTrailEnd;

    // ---- widgets, set with the template ----------------------------------------------------
    engine::Ref<engine::UILabel> alert;
    engine::Vector3 lastAlertLocalScale = engine::Vector3::one();
    engine::Ref<engine::UISlider> HP_Bar;
    engine::Ref<engine::UISlider> armorBar;
    engine::Tween tweenerScale;
    engine::Tween tweenerScale1;
    engine::Tween tweenerScale2;
    engine::Tween tweenerScale3;
    engine::Tween tweenerScale4;
    engine::Tween tweenerAlert;
    engine::Ref<engine::UISlider> missionProgress;
    engine::Ref<engine::GameObject> powPanel;
    engine::Ref<engine::UILabel> AllTimePow;
    engine::Vector3 lastLocalPowPanel;
    engine::Ref<engine::UISprite> powBar;
    engine::Ref<engine::GameObject> goPow;
    engine::Ref<engine::GameObject> powEffect;
    engine::Ref<engine::GameObject> thumbEffect;
    engine::Ref<engine::GameObject> powFireEffect;
    engine::Ref<engine::GameObject> thumbBarEffect;
    std::string effectBehitVenom;
    std::string effectBehitToad;
    bool startPow = false;
    engine::Ref<engine::GameObject> boss;
    engine::Ref<engine::UISlider> bossHP;
    engine::Ref<engine::UISlider> bossAP;
    TargetPanel targetPanel;
    engine::Ref<engine::UILabel> bulletNum;
    engine::Ref<engine::UILabel> txtAidKitCount;
    engine::Ref<engine::UILabel> txtGrenadesCount;
    engine::Ref<engine::GameObject> tweealphLowHPOB;
    engine::Ref<engine::GameObject> tweenLowHPTip;
    engine::Ref<engine::UISprite> gunPicIngame;
    engine::Ref<engine::GameObject> noticeEmpty;
    engine::Ref<engine::UILabel> noticeEmptyLb;
    engine::Ref<engine::GameObject> obSwitchDir;
    engine::Ref<engine::GameObject> cheatPanel;
    engine::Ref<engine::GameObject> posShowBuyBullet;
    engine::Ref<engine::GameObject> btnChangeGun;
    engine::Ref<OverHeatUIControl> overHeat;
    int dem = 0;
    float valueCurrentZombieDestroyed = 0.0f;
    float valueCurrentArmor = 0.0f;
    float valueCurrentPowDamage = 0.0f;
    float valueCurrentBossArmor = 0.0f;
    float valueCurrentBossHeath = 0.0f;
    float currentTimeGift = 0.0f;
    bool countingTimeGift = false;
    bool denTat = false;
    engine::Ref<engine::UISprite> spForeProgress;

    // What the battle flow asked last, and how often: the alert, the finisher, the splashes.
    bool progressVisible = true;
    int alertsShown = 0;
    int lastHits = 0;
    int inits = 0;
    int venomSplashes = 0;
    int effectsDisabled = 0;
    int toadSplashes = 0;
    int simulatedFires = 0;
    // What the weapon told it last: its picture's weapon, the cross's spread, and how often it
    // was taken up and fired a shot.
    int picGun = 0;
    float targetSize = 0.0f;
    int gunTypeUpdates = 0;
    int firesDone = 0;
    int simulatedFiresDone = 0;
    // Set-up has run.
    bool started = false;

private:
    GunController* Gun() const;
    // The hub's player when set-up has not cached it yet; false without one.
    bool CachePlayer();
    // Where the shot starts: the camera, or the player without one.
    engine::Vector3 EyePosition() const;
    engine::Vector3 MuzzlePosition() const;
    int PenetrationLimit() const;
    void Lightning(const engine::Vector3& from, const engine::Vector3& to);
    void AfterFreeHit(const engine::Vector3& point, GunType gunType, float trailSize, int order, bool dynamic);
    void UpdateHeldFire();
    void UpdateFireRate();
    void UpdateTrails();
    void UpdateMissionBar();
    void UpdateArmorBar();
    void UpdatePowMeter();
    void UpdateBossArmorBar();
    void UpdateBossHealthBar();
    void UpdateUserInterface();
    void UpdateBackKey();
    void StartAlertPulse();
    void SetAlertScale(const engine::Vector3& scale);
};

}  // namespace holdout
