#pragma once
// The player in battle: where it stands on the scene's grid of standing points, the view that a
// finger turns within the scene's limits, and the body that follows that view every frame.
//
// Hit points, death and the abilities come with the player's health; until then whether the
// player is dead is set from outside.

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "game/config/tables/ConfigSkillSpAb.h"
#include "game/enemies/ZombieBase.h"

namespace engine {
class Camera;
}

namespace holdout {

class GunController;
class PointStandOnScene;

// An ability of the player with its table row.
struct SpAbFireEnvir {
    SkillSpAbConfig fireSpABConfig;
};

// How a finger's movement becomes a turn: linear, or flatter for small and steeper for large
// movements (2 and 3), all equal at the reference movement.
enum class SmoothType { SMOOTH_TYPE_NORMAL = 0, SMOOTH_TYPE_1 = 1, SMOOTH_TYPE_2 = 2, SMOOTH_TYPE_3 = 3 };

class PlayerController : public engine::Behaviour {
public:
    enum class ePlayerState { Nomal = 0, BeginImmortal = 1, Immortal = 2, Dead = 3 };

    // Prepares the player for a battle: the scene's view limits and standing points, and the
    // turning of the body towards the view.
    void Init();
    // Init, then back to the scene's starting point.
    void Replay();
    // Ends the turning of the body and unloads the weapon.
    void UnLoad();

    // Its hit points are gone; releases of zombies wait while it holds.
    bool isDead() const { return dead; }
    // The death has been dealt with (the revive offer or the result): no zombie starts any more.
    bool AlreadyDead() const { return alreadyDead; }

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
    void Start() override;

    // A zombie's attack lands. Until the player's health exists it only keeps the last hit.
    void BeHit(int dame, ZombieModel myModel, ZombieBase* attacker) {
        ++hitsTaken;
        lastHitDamage = dame;
        lastHitModel = myModel;
        lastAttacker = attacker;
    }

    int hitsTaken = 0;
    int lastHitDamage = 0;
    ZombieModel lastHitModel = ZombieModel::None;
    engine::Ref<ZombieBase> lastAttacker;
    // Set by the player's hit handling; tests set them directly.
    bool dead = false;
    bool alreadyDead = false;
    // The fire ability the fuel tanks of the battle scene set off.
    SpAbFireEnvir spAbFireEnvir;

    ePlayerState currentPlayerState = ePlayerState::Nomal;
    // Power mode: the view does not turn.
    bool pow = false;
    engine::Ref<GunController> gun;
    engine::Ref<engine::Camera> mainCamera;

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
    bool CanTurn() const { return !pow && currentPlayerState != ePlayerState::Dead; }
    void ApplySceneRotateLimits();
    // Looks the grid up when it is not known yet; false when the scene has none.
    bool HaveGrid();
    void StepTo(int line, int colum);
    engine::Routine AlwaysRotateObject();
};

}  // namespace holdout
