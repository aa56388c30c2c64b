// The player in a battle place: standing points and steps, the turning of the view by a finger
// or the arrow keys, and where the hub puts the player.

#include <cmath>

#include "BattleFixture.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/resources/Templates.h"
#include "engine/tween/Tween.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigSceneRotate.h"
#include "game/content/player/PlayerContent.h"
#include "game/core/framework/KvDefine.h"
#include "game/enemies/TargetPositionZombie.h"
#include "game/player/controller/FireBtnEvent.h"
#include "game/player/controller/InputManager.h"
#include "game/player/controller/KvTouchAction.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/controller/PointStandOnScene.h"
#include "game/player/weapons/GunController.h"
#include "game/progression/cloud/DeviceInfo.h"
#include "game/ui/loading/LoadingManager.h"

namespace holdout::testing {
namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

// The signed turn from a to b in degrees, the shorter way.
float Turn(float a, float b) { return std::remainder(b - a, 360.0f); }

// Puts the player on the default standing point, facing yaw 180, with sensitivity 1 and a High
// device. Under those settings one pixel turns the view by 0.18 degrees, which the expected angles
// below build on. The tests read the turn the view is heading for from destinationRot, and the
// body's own rotation only where following is the subject.
class PlayerViewTest : public BattleTest {
protected:
    // The device level and the sensitivity are set before the place loads, so the player starts
    // with them. As in a battle, one frame lets the player start before Init, and the weapon is
    // fetched after that.
    void SetUp() override {
        BattleTest::SetUp();
        DeviceInfo::instance().SetPerformanceLevel(PerformanceLevel::High);
        hub->userData.sensitivity = 1.0f;
        LoadBattlePlace();
        player = hub->player.Get();
        ASSERT_NE(player, nullptr);
        grid = PlayerController::FindPointStandOnScene();
        ASSERT_NE(grid, nullptr);
        Frames(1);  // the player's first start
        player->Init();
        gun = player->gun.Get();
        ASSERT_NE(gun, nullptr);
    }
    // The device level lives in a shared instance and the curve test lowers it, so it is raised
    // again here.
    void TearDown() override {
        DeviceInfo::instance().SetPerformanceLevel(PerformanceLevel::High);
        BattleTest::TearDown();
    }

    // Reads the rotation the view is heading for, so a turn can be checked without waiting for the
    // body to follow.
    float TargetYaw() const { return player->destinationRot.eulerAngles().y; }
    // Look-up in degrees, up positive.
    float TargetPitch() const {
        // Euler angles come back from 0 to 360 with looking down positive. 10 degrees down reads
        // 10 and gives -10, and 10 degrees up reads 350 and gives 360 - 350 = 10.
        const float x = player->destinationRot.eulerAngles().x;
        return x <= 180.0f ? -x : 360.0f - x;
    }
    // Sets the current and the next state alike, so that no change of state is left waiting.
    void EnterActionPhase() {
        hub->gameCurState = GameState::GAME_STATE_ACTION_PHRASE;
        hub->gameNextState = GameState::GAME_STATE_ACTION_PHRASE;
    }
    // Jumps a running slide to its end. A step refused at the edge starts none, hence the check.
    void FinishSlides() {
        if (player->tweener.IsActive()) {
            player->tweener.Complete();
        }
    }

    PlayerController* player = nullptr;
    PointStandOnScene* grid = nullptr;
    GunController* gun = nullptr;
};

// ---- where the player stands ----------------------------------------------------------------

TEST_F(PlayerViewTest, TheHubPlacesThePlayerAtTheTargetPointWithItsRotation) {
    const engine::Transform& target = TargetPositionZombie::instance()->transform();
    EXPECT_EQ(player->transform().position(), target.position());
    EXPECT_NEAR(player->transform().localEulerAngles().y, 180.0f, 1e-3f);
    EXPECT_EQ(hub->inputManager->player.Get(), &player->gameObject());
    EXPECT_EQ(player->lineStand, 1);
    EXPECT_EQ(player->columStand, 1);
    EXPECT_EQ(grid->GetPosStandByIndex(1, 1), target.position()) << "the default point is the target point";
}

enum class Step { Foward, Back, Left, Right };

// Turns a table entry into the matching call, so that the cases can name a step as data.
void TakeStep(PlayerController& player, Step step) {
    switch (step) {
        case Step::Foward: player.StepFoward(); break;
        case Step::Back: player.StepBack(); break;
        case Step::Left: player.StepLeft(); break;
        case Step::Right: player.StepRight(); break;
    }
}

TEST_F(PlayerViewTest, StepsOffTheGridDoNothing) {
    struct Case {
        int line, colum;
        Step step;
        int lineAfter, columAfter;
    };
    const Case cases[] = {
        {0, 1, Step::Foward, 0, 1}, {2, 1, Step::Back, 2, 1}, {1, 0, Step::Left, 1, 0}, {1, 2, Step::Right, 1, 2},
        {1, 1, Step::Foward, 0, 1}, {1, 1, Step::Back, 2, 1}, {1, 1, Step::Left, 1, 0}, {1, 1, Step::Right, 1, 2},
    };
    // Lines and columns run from 0 to 2. Forward lowers the line and back raises it, left lowers
    // the column and right raises it. The first four cases stand at an edge and stay, the last
    // four leave the middle.
    for (const Case& c : cases) {
        player->SetDefaultStandPos(c.line, c.colum);
        TakeStep(*player, c.step);
        EXPECT_EQ(player->lineStand, c.lineAfter) << "from " << c.line << "," << c.colum;
        EXPECT_EQ(player->columStand, c.columAfter) << "from " << c.line << "," << c.colum;
        // Ends the slide here, so that it does not run on into the next case.
        FinishSlides();
    }
}

TEST_F(PlayerViewTest, ASecondStepSnapsToTheFirstSlidesEndAndSlidesOn) {
    player->StepFoward();
    // Five frames are too few for the first slide to finish, so the second step meets it under
    // way.
    Frames(5);
    player->StepLeft();
    EXPECT_EQ(player->transform().position(), grid->GetPosStandByIndex(0, 1)) << "the first slide completed";
    FinishSlides();
    EXPECT_EQ(player->transform().position(), grid->GetPosStandByIndex(0, 0));
}

TEST_F(PlayerViewTest, ASlideKeepsTheHeightAndLastsTheDistanceOverThreeUnitsASecond) {
    // The point lies 1.25 higher than the player and 2 units away along z. Only the level distance
    // counts, 2 / 3 of a second; with the height it would be about 2.36 / 3.
    grid->gridPointStand[0][1]->SetPosition({0.0f, 1.5f, -2.0f});
    player->transform().SetPosition({0.0f, 0.25f, 0.0f});
    player->StepFoward();
    EXPECT_FLOAT_EQ(player->tweener.duration(), 2.0f / 3.0f);
    FinishSlides();
    EXPECT_EQ(player->transform().position(), Vector3(0.0f, 0.25f, -2.0f));
}

TEST_F(PlayerViewTest, WithoutStandingPointsStepsDoNothing) {
    engine::Object::DestroyImmediate(&grid->gameObject());
    // The player keeps its own reference to the grid, so that is dropped along with the object.
    // Otherwise the steps would not face a missing grid.
    player->pointStandOnScene.Reset();
    const Vector3 before = player->transform().position();
    player->StepFoward();
    player->StepRight();
    EXPECT_EQ(player->transform().position(), before);
    EXPECT_EQ(player->lineStand, 1);
    EXPECT_FALSE(player->tweener.IsActive());
}

TEST_F(PlayerViewTest, ReplayReturnsToTheDefaultPoint) {
    player->StepBack();
    FinishSlides();
    player->StepRight();
    FinishSlides();
    player->Replay();
    FinishSlides();
    EXPECT_EQ(player->lineStand, 1);
    EXPECT_EQ(player->columStand, 1);
    EXPECT_EQ(player->transform().position(), grid->GetPosStandByIndex(1, 1));
}

TEST_F(PlayerViewTest, EveryBattlePlaceStartsOnItsDefaultPointWithinItsLimitsAndClearOfProps) {
    ConfigManager& registry = ConfigManager::instance();
    // Walks the scene numbers from the first battle place to the last, so a place added between
    // the two is checked without a change here.
    for (int scene = static_cast<int>(SceneID::Hospital); scene <= static_cast<int>(SceneID::City_Corner); ++scene) {
        LoadBattlePlace(static_cast<SceneID>(scene));
        Frames(1);
        PointStandOnScene* place = PlayerController::FindPointStandOnScene();
        ASSERT_NE(place, nullptr) << "scene " << scene;
        EXPECT_EQ(place->GetPosStandByIndex(place->defaultLine, place->defaultColum),
                  TargetPositionZombie::instance()->transform().position())
            << "scene " << scene;
        const ConfigSceneRotateRecord* limits =
            registry.configSceneRotate->GetConfigSceneRotateRecordByIDScene(static_cast<uint16_t>(scene));
        ASSERT_NE(limits, nullptr) << "scene " << scene;
        // The limits must enclose the start yaw and stay within 0 to 360, so the allowed range
        // never crosses the point where the angle wraps.
        EXPECT_LE(0.0f, limits->minX);
        EXPECT_LT(limits->minX, content::kStartYawDegrees);
        EXPECT_LT(content::kStartYawDegrees, limits->maxX);
        EXPECT_LT(limits->maxX, 360.0f);
        // No cover within a body's width of a standing point.
        engine::Physics::SyncTransforms();
        for (const auto& point : place->arrPointStand) {
            const Vector3 at = point->position();
            // Spheres of radius 0.5 at these heights reach from 0 to 1.0 and from 0.8 to 1.8. They
            // overlap, so together they cover a standing body without a gap.
            for (const float height : {0.5f, 1.3f}) {
                for (const engine::Collider* cover : engine::Physics::OverlapSphere(
                         at + Vector3(0.0f, height, 0.0f), 0.5f, GlobalLayersMask::DynamicObjectMask)) {
                    // Adds a failure without stopping, so one run names all the props in the way.
                    ADD_FAILURE() << "scene " << scene << " point " << at.x << "," << at.z << " in "
                                  << cover->gameObject().name();
                }
            }
        }
    }
}

// ---- turning the view -----------------------------------------------------------------------

TEST_F(PlayerViewTest, TheCurvesTurnByTheFingersMovement) {
    struct Case {
        SmoothType curve;
        PerformanceLevel device;
        Vector2 delta;
        float turnDegrees;
    };
    // On a High device a pixel is worth 0.18 degrees, on Medium and Low 0.2. The second curve
    // halves the slow move, 0.9 to 0.45, and doubles the fast one, 3.6 to 7.2.
    const float linearAt5 = 5.0f * 0.18f;
    const float linearAt20 = 20.0f * 0.18f;
    const Case cases[] = {
        {SmoothType::SMOOTH_TYPE_1, PerformanceLevel::High, {10, 0}, 1.8f},
        {SmoothType::SMOOTH_TYPE_1, PerformanceLevel::Medium, {10, 0}, 2.0f},
        {SmoothType::SMOOTH_TYPE_NORMAL, PerformanceLevel::Low, {-10, 0}, -2.0f},
        {SmoothType::SMOOTH_TYPE_2, PerformanceLevel::High, {5, 0}, linearAt5 / 2.0f},
        {SmoothType::SMOOTH_TYPE_2, PerformanceLevel::High, {20, 0}, linearAt20 * 2.0f},
        {SmoothType::SMOOTH_TYPE_3, PerformanceLevel::High, {10, 0}, 1.8f},
    };
    for (const Case& c : cases) {
        DeviceInfo::instance().SetPerformanceLevel(c.device);
        // Every case turns from the same 180, so neither the turns of earlier cases nor the
        // scene's limits build up.
        player->destinationRot = engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
        player->UpdateCamera(c.delta, c.curve);
        EXPECT_NEAR(Turn(180.0f, TargetYaw()), c.turnDegrees, 1e-3f) << "curve " << static_cast<int>(c.curve);
    }
}

TEST_F(PlayerViewTest, LookUpStopsAtTheLimits) {
    // Fixed limits replace the scene's own, so the expected angles are known.
    player->minimumY = -80.0f;
    player->maximumY = 80.0f;
    // Each move asks for 50 x 0.18 = 9 degrees, so 100 of them ask for 900. The pitch has to stop
    // at 80 and not tip over.
    for (int i = 0; i < 100; ++i) {
        player->UpdateCamera({0, 50}, SmoothType::SMOOTH_TYPE_1);
    }
    EXPECT_NEAR(TargetPitch(), 80.0f, 1e-2f);
    // The way from 80 down to -80 is 160 degrees, and 200 moves ask for far more.
    for (int i = 0; i < 200; ++i) {
        player->UpdateCamera({0, -50}, SmoothType::SMOOTH_TYPE_1);
    }
    EXPECT_NEAR(TargetPitch(), -80.0f, 1e-2f);
}

TEST_F(PlayerViewTest, TurnsStopAtTheScenesLimits) {
    const ConfigSceneRotateRecord* limits =
        ConfigManager::instance().configSceneRotate->GetConfigSceneRotateRecordByIDScene(
            static_cast<uint16_t>(SceneID::Hospital));
    ASSERT_NE(limits, nullptr);
    EXPECT_FLOAT_EQ(player->maximumX, limits->maxX);
    // 900 degrees are more than two full turns, so a limit that the yaw could wrap past would show
    // up here.
    for (int i = 0; i < 100; ++i) {
        player->UpdateCamera({50, 0}, SmoothType::SMOOTH_TYPE_1);
    }
    EXPECT_NEAR(TargetYaw(), limits->maxX, 1e-2f);
    for (int i = 0; i < 100; ++i) {
        player->UpdateCamera({-50, 0}, SmoothType::SMOOTH_TYPE_1);
    }
    EXPECT_NEAR(TargetYaw(), limits->minX, 1e-2f);
}

TEST_F(PlayerViewTest, InPowerModeOrDeadNothingTurnsAndTheBodyStays) {
    for (const bool dead : {false, true}) {
        // The first pass is in power mode and alive, the second dead and out of it, so each state
        // has to block the turning by itself.
        player->pow = !dead;
        player->currentPlayerState =
            dead ? PlayerController::ePlayerState::Dead : PlayerController::ePlayerState::Nomal;
        const engine::Quaternion before = player->destinationRot;
        player->UpdateCamera({30, 0}, SmoothType::SMOOTH_TYPE_1);
        EXPECT_EQ(player->destinationRot, before);
        // Writes the target directly, past UpdateCamera, to show that the body's own following is
        // blocked too.
        player->destinationRot = engine::Quaternion::Euler(0.0f, 200.0f, 0.0f);
        Frames(10);
        EXPECT_NEAR(player->transform().eulerAngles().y, 180.0f, 1e-3f) << "the body did not follow";
        // Puts the target back, so that the second pass does not begin with a turn left to follow.
        player->destinationRot = before;
    }
}

TEST_F(PlayerViewTest, TheBodyFollowsTheView) {
    player->UpdateCamera({50, 0}, SmoothType::SMOOTH_TYPE_1);
    // 50 pixels set the target to 180 + 9 = 189. The body approaches it over frames, and 60 are
    // enough to come within a hundredth of a degree.
    Frames(60);
    EXPECT_NEAR(player->transform().eulerAngles().y, 189.0f, 1e-2f);
}

TEST_F(PlayerViewTest, OnlyFastTurnsCostAccuracy) {
    gun->alphaUpRadius = 10.0f;
    gun->maxAccuracy = 100;
    gun->curAccuracy = 0.0f;
    // 2 pixels are slow enough to cost nothing. The 3 pixels below are fast enough, and the
    // movement may be vertical.
    player->UpdateCamera({2, 0}, SmoothType::SMOOTH_TYPE_1);
    EXPECT_FALSE(gun->accuracyTweener.IsActive());
    player->UpdateCamera({0, 3}, SmoothType::SMOOTH_TYPE_1);
    ASSERT_TRUE(gun->accuracyTweener.IsActive());
    // The accuracy slides to its new value, so the slide is completed before the result is read.
    gun->accuracyTweener.Complete();
    EXPECT_FLOAT_EQ(gun->curAccuracy, 15.0f);
}

TEST_F(PlayerViewTest, UnLoadEndsTheTurningAndUnloadsTheWeapon) {
    player->UnLoad();
    Frames(1);
    // The turn is asked for after the unloading, and 30 frames give the body time to follow if it
    // still did.
    player->UpdateCamera({50, 0}, SmoothType::SMOOTH_TYPE_1);
    Frames(30);
    EXPECT_NEAR(player->transform().eulerAngles().y, 180.0f, 1e-3f);
    EXPECT_TRUE(gun->gunLoaderdic.empty());
    EXPECT_FALSE(gun->handModel->activeSelf());
}

// ---- fingers and keys -----------------------------------------------------------------------

class InputManagerTest : public PlayerViewTest {
protected:
    // The odd width makes the integer half, 640, differ from the exact 640.5, which the border
    // test relies on. Loading is marked as finished and the action phase entered, since fingers do
    // not steer without both.
    void SetUp() override {
        PlayerViewTest::SetUp();
        engine::Screen::SetResolution(1281, 720);
        LoadingManager::instance()->endLoading = true;
        EnterActionPhase();
        Frames(1);
    }
    void TearDown() override {
        // The resolution is shared by the process, so the default size is restored before the base
        // fixture is taken down.
        engine::Screen::SetResolution(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
        PlayerViewTest::TearDown();
    }
    // Measured from the start yaw of 180, to the right positive.
    float YawNow() const { return Turn(180.0f, TargetYaw()); }
    // The height stays at 300 throughout, so only the horizontal movement can turn the view.
    void Touch(int finger, TouchPhase phase, float x) {
        Input::FeedTouch(finger, phase, {x, 300.0f});
    }
};

TEST_F(InputManagerTest, TheFirstMovedFrameTurnsNothingThenByThePixelDifference) {
    Touch(0, TouchPhase::Began, 100);
    Frames(1);
    Touch(0, TouchPhase::Moved, 110);
    Frames(1);
    // The move from 100 to 110 only sets the point to measure from. The next one, from 110 to 130,
    // counts as 20 pixels and turns 3.6 degrees.
    EXPECT_NEAR(YawNow(), 0.0f, 1e-4f);
    Touch(0, TouchPhase::Moved, 130);
    Frames(1);
    EXPECT_NEAR(YawNow(), 20.0f * 0.18f, 1e-3f);
}

TEST_F(InputManagerTest, TheRightHalfNeverSteersButASecondFingerOnTheLeftDoes) {
    // 900 lies to the right of the middle at 640, so this finger must not turn anything, however
    // far it moves.
    Touch(0, TouchPhase::Began, 900);
    Frames(1);
    for (float x : {920.0f, 960.0f}) {
        Touch(0, TouchPhase::Moved, x);
        Frames(1);
    }
    EXPECT_NEAR(YawNow(), 0.0f, 1e-4f);
    Touch(1, TouchPhase::Began, 100);
    Frames(1);
    for (float x : {110.0f, 120.0f}) {
        // The right finger moves on by the same 10 pixels as the left one. A result of 10 and not
        // 20 shows that it adds nothing, even beside a steering finger.
        Touch(0, TouchPhase::Moved, x + 900.0f);
        Touch(1, TouchPhase::Moved, x);
        Frames(1);
    }
    EXPECT_NEAR(YawNow(), 10.0f * 0.18f, 1e-3f);
}

TEST_F(InputManagerTest, AFingerAtTheIntegerHalfWidthSteers) {
    Touch(0, TouchPhase::Began, 600);
    Frames(1);
    // 630 sets the point to measure from and 640 adds 10 pixels. If the border itself belonged to
    // the right half, the turn would be 0.
    for (float x : {630.0f, 640.0f}) {
        Touch(0, TouchPhase::Moved, x);
        Frames(1);
    }
    EXPECT_NEAR(YawNow(), 10.0f * 0.18f, 1e-3f) << "x 640 is the half of 1281 pixels";
}

TEST_F(InputManagerTest, NothingTurnsDuringLoadingOrOutsideTheActionPhase) {
    // The first pass is loading within the action phase, the second has finished loading but is in
    // another state. Either condition must stop the turning alone.
    for (const bool loading : {true, false}) {
        LoadingManager::instance()->endLoading = !loading;
        LoadingManager::instance()->loadScene = loading ? SceneID::Hospital : SceneID::End;
        hub->gameCurState = loading ? GameState::GAME_STATE_ACTION_PHRASE : GameState::GAME_STATE_IGM;
        hub->gameNextState = hub->gameCurState;
        Touch(0, TouchPhase::Began, 100);
        Frames(1);
        for (float x : {120.0f, 160.0f}) {
            Touch(0, TouchPhase::Moved, x);
            Frames(1);
        }
        // Lifts the finger, so that the second pass can begin a new touch with the same number.
        Touch(0, TouchPhase::Ended, 160);
        Frames(1);
        EXPECT_NEAR(YawNow(), 0.0f, 1e-4f) << (loading ? "loading" : "paused");
    }
}

TEST_F(InputManagerTest, AFullHorizontalAxisTurnsAsTwoPixels) {
    Input::FeedKey(engine::KeyCode::RightArrow, true);
    // The axis climbs towards 1 while the key is held, and 40 frames let it arrive. The yaw is
    // noted after that, so the climb is left out of the measured turn.
    Frames(40);
    const float before = TargetYaw();
    ASSERT_FLOAT_EQ(Input::GetAxis("Horizontal"), 1.0f);
    Frames(1);
    // One frame at full axis counts as 2 pixels, which makes 0.36 degrees.
    EXPECT_NEAR(Turn(before, TargetYaw()), 2.0f * 0.18f, 1e-3f);
}

// ---- the fire button and the banner ---------------------------------------------------------

class FireTarget : public engine::Behaviour {
public:
    // Registers the handler under the message's name, which is how the button's call reaches
    // OnFire.
    FireTarget() { OnMessage("OnFireBtnPressEvent", &FireTarget::OnFire); }
    void OnFire(bool pressed) { presses.push_back(pressed); }
    std::vector<bool> presses;
};

TEST_F(PlayerViewTest, TheFireButtonPassesPressAndReleaseToItsTarget) {
    auto* button = engine::GameObject::Create("FireBtn")->AddComponent<FireBtnEvent>();
    button->OnPress(true);  // no target: goes nowhere
    auto* target = engine::GameObject::Create("Handler")->AddComponent<FireTarget>();
    button->target = &target->gameObject();
    // Sent by name through the game object and not called directly, so the button's own
    // registration for OnPress is tested as well.
    button->gameObject().SendMessage("OnPress", true);
    button->gameObject().SendMessage("OnPress", false);
    EXPECT_EQ(target->presses, (std::vector<bool>{true, false}));
}

TEST_F(PlayerViewTest, TheBannerRunsItsActionOnceAndWithoutOneStaysShown) {
    engine::GameObject* banner = engine::Templates::Instantiate("Prefab/UI/KvTouchAction");
    ASSERT_NE(banner, nullptr);
    // The banner hides itself during its first frame, so that frame must pass before Show is
    // called.
    Frames(1);
    KvTouchAction* action = banner->GetComponent<KvTouchAction>();
    EXPECT_FALSE(banner->activeSelf()) << "starts hidden";
    // With no action to run, a touch leaves the banner open.
    action->Show("Tap", nullptr);
    action->OnTouch();
    EXPECT_TRUE(banner->activeSelf());
    int runs = 0;
    action->Show("Tap", [&runs] { ++runs; });
    EXPECT_EQ(action->txt->text(), "Tap");
    // With an action the touch runs it once, hides the banner and moves it back to its hidden
    // position.
    action->OnTouch();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(banner->activeSelf());
    EXPECT_EQ(banner->transform().localPosition(), KvTouchAction::hidePos);
}

}  // namespace
}  // namespace holdout::testing
