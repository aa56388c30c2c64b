/*
 * Keeps a wanted view and a wanted standing point and moves the body to them over the following
 * frames. UpdateCamera turns finger pixels into a clamped destinationRot, which AlwaysRotateObject
 * chases; the step methods change lineStand and columStand and slide the transform with a tween.
 * Start computes the factors that smooth types 2 and 3 need, and Init starts the chasing routine,
 * so the body does not follow the view before it. CanTurn holds back both halves of the turning
 * during power mode and death, and UnLoad ends the routine.
 */
#include "game/player/controller/PlayerController.h"

#include <cmath>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigSceneRotate.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/EffectPoolManager.h"
#include "game/player/controller/ArmorController.h"
#include "game/player/controller/PointStandOnScene.h"
#include "game/player/weapons/GunController.h"
#include "game/progression/cloud/DeviceInfo.h"

namespace holdout {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// The sensitivity setting's turn in degrees per pixel, lower on fast devices.
constexpr float kSensitivityHigh = 0.18f;
constexpr float kSensitivityOther = 0.2f;
// The body closes this share of the way to the view per second of game time.
constexpr float kFollowRatePerSecond = 17.5f;
// A turn by a movement longer than this, in pixels, costs accuracy in proportion.
constexpr float kSteadyMovePixels = 2.0f;
constexpr float kAccuracyLossPerPixel = 5.0f;

std::string VectorText(const Vector3& v) {
    return "(" + engine::text::FormatFixed(v.x, 1) + ", " + engine::text::FormatFixed(v.y, 1) + ", " +
           engine::text::FormatFixed(v.z, 1) + ")";
}

}  // namespace

// UpdateCamera fills and clears this list at each call; the reserved room spares an allocation
// while the finger moves.
PlayerController::PlayerController() { deltaPosList.reserve(4); }

PlayerController::~PlayerController() = default;

void PlayerController::Start() {
    mainCamera = engine::Camera::main();
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        // Keeps physics from turning the body, which would work against the view set by
        // AlwaysRotateObject.
        body->SetFreezeRotation(true);
    }
    if (!gun) {
        gun = GetComponentInChildren<GunController>(true);
    }
    MakeAbilities();
    // Scales the curves so that they meet the linear one at blX0 pixels. For 10 the factors are
    // 0.1 and about 0.178, and 10 * 10 * 0.1 gives 10 again. blX0 must not be 0, and a change
    // after the start has no effect on them.
    smoothConst[1] = 1.0f / std::fabs(blX0);
    smoothConst[2] = std::pow(std::fabs(blX0), -0.75f);
    destinationRot = Quaternion::Euler(transform().localEulerAngles());
}

// ---- the battle's life ---------------------------------------------------------------

void PlayerController::Init() {
    EffectPoolManager::instance()->InitEff(strExplosionMiniGrenades, kMiniGrenadeBlastsPooled);
    ApplySceneRotateLimits();
    level = 1;
    curXP = 0;
    name = "NotNameJet";
    RefreshHpAndMp();
    if (gun) {
        gun->Init(DataPlayerDefault::Default_SlotEqui1, true);
    }
    if (armor) {
        // Start loads the armour once; this loads it again for each battle, with the wear the
        // record holds by then.
        armor->Init();
    }
    regTimeCounter = engine::Clock::UtcNowTicks();
    pointStandOnScene = FindPointStandOnScene();
    // The lightning stays where it struck while the player turns.
    if (lightningShow) {
        lightningShow->transform().SetParent(nullptr, true);
    }
    dameTake = 0;
    // CanTurn refuses every turn while pow holds, so a flag left over from the last battle would
    // lock the view.
    pow = false;
    powed = false;
    // Must be true before the routine starts below, or its loop would end at the first check.
    canBeRotated = true;
    // The check spares building the text when debug messages are not wanted.
    if (engine::Log::DebugWanted()) {
        engine::Log::Debug("base.transform.localEulerAngles====" + VectorText(transform().localEulerAngles()));
    }
    // Makes the present facing the wanted one, so a replay does not go on turning towards the last
    // battle's view.
    destinationRot = Quaternion::Euler(transform().localEulerAngles());
    if (hand && DeviceInfo::instance().performanceLevel() == PerformanceLevel::Low) {
        if (auto* skin = hand->gameObject().GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
            if (auto material = skin->material()) {
                material->SetShader("Mobile/Diffuse");
            }
        }
    }
    StartRoutine(AlwaysRotateObject(), "AlwaysRotateObject");
}

void PlayerController::ApplySceneRotateLimits() {
    ConfigManager& registry = ConfigManager::instance();
    if (!registry.configSceneRotate) {
        registry.Init();
    }
    const KvSystem* hub = KvSystem::FindInstance();
    if (!hub || !registry.configSceneRotate) {
        // Without a hub, a table or a row for the scene, the limits stay as they are: the
        // defaults, or those of the scene applied before.
        return;
    }
    const ConfigSceneRotateRecord* record =
        registry.configSceneRotate->GetConfigSceneRotateRecordByIDScene(static_cast<uint16_t>(hub->curSceneID));
    if (record) {
        minimumX = record->minX;
        maximumX = record->maxX;
        minimumY = record->minY;
        maximumY = record->maxY;
    }
}

void PlayerController::Replay() {
    // Goes first because it looks up the grid used below. In a scene without a grid the player
    // stays where it is.
    Init();
    if (pointStandOnScene) {
        pointStandOnScene->Replay();
        UpdateMainPlayerStand(pointStandOnScene->GetPosStandByIndex(lineStand, columStand));
    }
}

void PlayerController::UnLoad() {
    // The turning routine sees this at its next check, one frame later at most, and ends.
    canBeRotated = false;
    if (gun) {
        gun->UnLoad();
    }
}

// ---- standing points -----------------------------------------------------------------

PointStandOnScene* PlayerController::FindPointStandOnScene() {
    const engine::GameObject* holder = engine::GameObject::Find(PointStandOnScene::kObjectName);
    return holder ? holder->GetComponent<PointStandOnScene>() : nullptr;
}

// Keeps the grid once found, so the search by name is repeated only while none is known.
bool PlayerController::HaveGrid() {
    if (!pointStandOnScene) {
        pointStandOnScene = FindPointStandOnScene();
    }
    return static_cast<bool>(pointStandOnScene);
}

// Callers must have checked HaveGrid and the range, as neither is checked here.
void PlayerController::StepTo(int line, int colum) {
    lineStand = line;
    columStand = colum;
    UpdateMainPlayerStand(pointStandOnScene->GetPosStandByIndex(lineStand, columStand));
}

void PlayerController::StepFoward() {
    if (HaveGrid() && lineStand - 1 >= 0) {
        StepTo(lineStand - 1, columStand);
    }
}

void PlayerController::StepBack() {
    if (HaveGrid() && lineStand + 1 < pointStandOnScene->maxLine) {
        StepTo(lineStand + 1, columStand);
    }
}

void PlayerController::StepLeft() {
    if (HaveGrid() && columStand - 1 >= 0) {
        StepTo(lineStand, columStand - 1);
    }
}

void PlayerController::StepRight() {
    if (HaveGrid() && columStand + 1 < pointStandOnScene->maxColum) {
        StepTo(lineStand, columStand + 1);
    }
}

void PlayerController::UpdateMainPlayerStand(const Vector3& target) {
    if (tweener.IsActive()) {
        // Finishes a slide still under way, so that two tweens never move the transform at once
        // and the new one starts from where the old one ended.
        tweener.Complete();
    }
    const Vector3 from = transform().position();
    // Keeps the player's own height; only x and z come from the standing point.
    const Vector3 destination(target.x, from.y, target.z);
    // Dividing by the speed keeps the pace equal for short and long slides: 6 units at 3 units per
    // second take 2 seconds.
    const float duration = Vector3::Distance(from, destination) / speedPlayerMove;
    tweener = engine::Tweens::Move(&transform(), destination, duration).SetEase(engine::Ease::Linear);
}

void PlayerController::SetDefaultStandPos(int lineD, int columD) {
    // Changes only the indices; the player moves when a later step or Replay uses them.
    lineStand = lineD;
    columStand = columD;
}

// ---- the view ------------------------------------------------------------------------

Vector2 PlayerController::GetAvarageDeltaPos(const std::vector<Vector2>& listIn) {
    // The result is the sum of the movements, and zero for an empty list.
    Vector2 sum = Vector2::zero();
    for (const Vector2& delta : listIn) {
        sum += delta;
    }
    return sum;
}

void PlayerController::UpdateCamera(Vector2 touchDeltaPosition, SmoothType smType) {
    if (!CanTurn()) {
        return;
    }
    deltaPosList.push_back(touchDeltaPosition);
    const Vector2 delta = GetAvarageDeltaPos(deltaPosList);
    deltaPosList.clear();
    const float a = delta.x;
    const float b = delta.y;
    const KvSystem* hub = KvSystem::FindInstance();
    // Without a hub the setting counts as 1, so 10 pixels turn the view by 1.8 degrees on a fast
    // device and by 2 on others.
    const float sensitivity = hub ? hub->userData.sensitivity : 1.0f;
    const float sens = sensitivity * (DeviceInfo::instance().performanceLevel() == PerformanceLevel::High
                                          ? kSensitivityHigh
                                          : kSensitivityOther);
    const Vector3 euler = destinationRot.eulerAngles();
    const float yaw = euler.y;
    // Euler angles read back as 0 to 360 with looking up near the top of the range, so this
    // restores a signed look-up angle: 350 becomes 10, and 20 becomes -20.
    const float pitch = euler.x <= 180.0f ? -euler.x : 360.0f - euler.x;
    switch (smType) {
        case SmoothType::SMOOTH_TYPE_NORMAL:
        case SmoothType::SMOOTH_TYPE_1:
            rotationX = yaw + a * sens;
            rotationY = pitch + b * sens;
            break;
        case SmoothType::SMOOTH_TYPE_2:
            // fabs keeps the sign of the movement, which a plain square would lose. At a sens of
            // 0.2, 10 pixels turn 2 degrees as in the linear case, 5 pixels 0.5 instead of 1, and
            // 20 pixels 8 instead of 4.
            rotationX = yaw + sens * a * std::fabs(a) * smoothConst[1];
            rotationY = pitch + sens * b * std::fabs(b) * smoothConst[1];
            break;
        case SmoothType::SMOOTH_TYPE_3:
            // A milder curve than type 2: at a sens of 0.2, 5 pixels turn about 0.6 degrees and 20
            // pixels about 6.7.
            rotationX = yaw + sens * a * std::pow(std::fabs(a), 0.75f) * smoothConst[2];
            rotationY = pitch + sens * b * std::pow(std::fabs(b), 0.75f) * smoothConst[2];
            break;
    }
    // Clamping before the view is stored means that travel past a limit is dropped, so the view
    // turns back as soon as the finger does.
    rotationX = engine::Mathf::Clamp(rotationX, minimumX, maximumX);
    rotationY = engine::Mathf::Clamp(rotationY, minimumY, maximumY);
    // The pitch is negated again here, the reverse of the reading above; the two signs must change
    // together.
    destinationRot = Quaternion::Euler(-rotationY, rotationX, 0.0f);
    const float moved = delta.magnitude();
    // The whole movement counts once it is over the limit, not just the excess: 2 pixels cost
    // nothing, 3 pixels cost 15. The loss goes to the gun of the hub's player.
    if (moved > kSteadyMovePixels && hub && hub->player && hub->player->gun) {
        hub->player->gun->DescreaseAccuracyMoving(moved * kAccuracyLossPerPixel);
    }
}

engine::Routine PlayerController::AlwaysRotateObject() {
    while (canBeRotated) {
        // The loop keeps running while turning is blocked, so the body follows again without a
        // restart once power mode or death is over.
        if (CanTurn()) {
            // Each frame closes a share of the remaining gap, so the turn slows down as it nears
            // the view. A frame of 1/60 second closes about 29 percent, and one of about 57 ms the
            // whole gap.
            transform().SetRotation(Quaternion::Lerp(transform().rotation(), destinationRot,
                                                     engine::Time::deltaTime() * kFollowRatePerSecond));
        }
        co_await engine::NextFrame();
    }
}

// ---- general moves -------------------------------------------------------------------

engine::Routine PlayerController::MoveObject(engine::Ref<engine::Transform> target, Vector3 from, Vector3 to,
                                             float time) {
    // The target is checked again each frame, since it may be destroyed during the move. time must
    // be above 0. Progress grows before the position is set: with a time of 2 and frames of 0.5
    // seconds, the steps are 0.25, 0.5, 0.75 and 1.
    for (float i = 0.0f; i < 1.0f && target; co_await engine::NextFrame()) {
        i += engine::Time::deltaTime() / time;
        target->SetPosition(Vector3::Lerp(from, to, i));
    }
}

engine::Routine PlayerController::RotateObject(engine::Ref<engine::Transform> target, Quaternion from,
                                               Quaternion to, float time) {
    for (float i = 0.0f; i < 1.0f && target; co_await engine::NextFrame()) {
        i += engine::Time::deltaTime() / time;
        // Slerp turns at an even rate along the shortest arc between the two rotations.
        target->SetRotation(Quaternion::Slerp(from, to, i));
    }
}

engine::Routine PlayerController::MoveAndRotateObject(engine::Ref<engine::Transform> target, Vector3 fromPosition,
                                                      Vector3 toPosition, Quaternion fromRotation,
                                                      Quaternion toRotation, float time) {
    for (float i = 0.0f; i < 1.0f && target; co_await engine::NextFrame()) {
        i += engine::Time::deltaTime() / time;
        // Position and rotation share one progress value, so both arrive in the same frame.
        target->SetPosition(Vector3::Lerp(fromPosition, toPosition, i));
        target->SetRotation(Quaternion::Slerp(fromRotation, toRotation, i));
    }
}

// ---- fog -----------------------------------------------------------------------------

void PlayerController::SetFogEffect(float fogDensity) {
    engine::RenderSettings::SetFog(true);
    engine::RenderSettings::SetFogColor(engine::Color::white());
    engine::RenderSettings::SetFogMode(engine::FogMode::ExponentialSquared);
    // Squared exponential fog is shaped by its density alone; the start and end distances set
    // below matter to linear fog.
    engine::RenderSettings::SetFogDensity(fogDensity);
    engine::RenderSettings::SetFogStartDistance(0.0f);
    engine::RenderSettings::SetFogEndDistance(100.0f);
}

// Only the switch is turned off; the colour, mode and density stay as last set.
void PlayerController::UnsetFogEffect() { engine::RenderSettings::SetFog(false); }

}  // namespace holdout
