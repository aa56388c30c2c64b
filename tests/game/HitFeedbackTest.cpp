// What a hit the player survives shows: the mark at the edge the attacker stands on, shaped by
// its limb; the splashes; the camera's moves, which the hub can switch off.

#include <cmath>

#include "BattleFixture.h"
#include "ZombieTestKind.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/ParticleSystem.h"
#include "game/config/tables/ConfigZombie.h"
#include "game/player/controller/CameraAnim.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/battle/PlayerBehit.h"
#include "game/ui/battle/PlayerBehitController.h"

namespace holdout::testing {
namespace {

using engine::Vector3;
using Pos = CameraAnim::PosCamAnim;

// An attacker of the kind its record names, its walking machine bound at once.
class FeedbackAttacker : public ZombieBase {
public:
    void CacheStateManager() override { SetStateManager<WalkMachine>(); }
    ZombieModel ZOMBIE_TYPE() const override { return zombieModel(); }
};

// Each test sets up an attacker, or none, sends one hit through the player, then reads the outcome
// from three places: the overlay's three particle marks, the camera's Animation component and the
// splash counters of MainUIEvent.
class HitFeedbackTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        LoadBattlePlace();
        player = hub->player.Get();
        ASSERT_NE(player, nullptr);
        Frames(1);
        player->Init();
        // With the player at the origin and unrotated, a point in the player's frame has the same
        // numbers in the world, so x = -2 is plainly on the left.
        player->transform().SetPosition(Vector3::zero());
        player->transform().SetRotation(engine::Quaternion::identity());
        GuiManager* gui = GuiManager::instance();
        // A controller that GuiManager already holds is kept; one is added only when there is
        // none.
        if (!gui->playerBehitController) {
            gui->playerBehitController =
                engine::GameObject::Create("playerBehitController")->AddComponent<PlayerBehitController>();
        }
        gui->Show("playerBehitController");
        // The overlay is fetched after Show, and every helper below dereferences it, so a null
        // here ends the set-up.
        overlay = gui->playerBehitController->playerBehit.Get();
        ASSERT_NE(overlay, nullptr);
        Frames(1);
    }

    // A zombie of that kind at that point in the player's frame (+x is the player's right).
    ZombieBase* Attacker(ZombieModel kind, const Vector3& at, AnimAttackType limb) {
        // The fixture owns the record and the zombie keeps only a raw pointer to it. Holding it by
        // unique_ptr keeps its address fixed when the vector grows with a later attacker.
        records.push_back(std::make_unique<ZombieRecord>());
        records.back()->zombieType = static_cast<uint16_t>(kind);
        auto* zombie = engine::GameObject::Create("Attacker")->AddComponent<FeedbackAttacker>();
        zombie->zombieConfig = records.back().get();
        // The state manager has to be bound before the limb and animation info are written through
        // it below.
        zombie->CacheStateManager();
        // Standing on both legs; a leg shot to nothing makes it a crawler.
        zombie->curLLegHP = zombie->curRLegHP = 100;
        zombie->transform().SetPosition(player->transform().TransformPoint(at));
        zombie->stateManager()->attackType = limb;
        zombie->stateManager()->currentAnimationInfo = AnimationInfo{};
        return zombie;
    }
    // Health goes back to 100 before each hit, so the damage of 5 never adds up over a test. The
    // model argument counts only when the attacker is null; otherwise the attacker's own model is
    // passed.
    void Hit(ZombieBase* attacker, ZombieModel model = ZombieModel::None) {
        player->SetCurHP(100);
        player->BeHit(5, attacker ? attacker->zombieModel() : model, attacker);
    }
    // The mark that played last, and where.
    engine::ParticleSystem* Playing() const {
        // The first playing mark in the order par1, par2, par3 wins, so a mark left over from an
        // earlier hit could hide the new one. Call StopMarks between hits whose results must be
        // told apart.
        for (engine::ParticleSystem* mark : {overlay->par1.Get(), overlay->par2.Get(), overlay->par3.Get()}) {
            if (mark->isPlaying()) {
                return mark;
            }
        }
        return nullptr;
    }
    // On each axis the mark may sit exactly on the anchor or exactly one unit below it. With the
    // anchor at (10, 4), a mark at (9, 4) passes and one at (11, 4) fails; z is not looked at.
    bool AtEdge(const engine::ParticleSystem* mark, const engine::Transform* anchor) const {
        const Vector3 offset = mark->transform().localPosition() - anchor->localPosition();
        return (offset.x == 0.0f || offset.x == -1.0f) && (offset.y == 0.0f || offset.y == -1.0f);
    }
    void StopMarks() {
        for (engine::ParticleSystem* mark : {overlay->par1.Get(), overlay->par2.Get(), overlay->par3.Get()}) {
            mark->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        }
    }
    // Asks about one named clip, whereas isPlayingAnim on the camera answers for any of its moves.
    bool Moving(const char* clip) const {
        return player->cameraAnim->GetComponent<engine::Animation>()->IsPlaying(clip);
    }

    PlayerController* player = nullptr;
    PlayerBehit* overlay = nullptr;
    std::vector<std::unique_ptr<ZombieRecord>> records;
};

TEST_F(HitFeedbackTest, AWalkerOnTheLeftClawsTheLeftEdgeTurnedByItsLimbAndAtTheBottomOnceItCrawls) {
    ZombieBase* walker = Attacker(ZombieModel::Homeless, {-2.0f, 0.0f, 1.0f}, AnimAttackType::LeftHandUp);
    Hit(walker);
    ASSERT_EQ(Playing(), overlay->par1.Get());
    EXPECT_TRUE(AtEdge(overlay->par1.Get(), overlay->transLeft.Get()));
    // The start rotation is in radians: -90 degrees times 0.01745329 is about -1.5708.
    EXPECT_NEAR(overlay->par1->startRotation().min, -90.0f * 0.01745329f, 1e-5f);
    EXPECT_FLOAT_EQ(overlay->par1->startSize().min, overlay->ParSize);

    StopMarks();
    // One leg at zero is enough, as the right one still has 100. Position and limb stay the same,
    // so the change of edge comes from the leg alone.
    walker->curLLegHP = 0;
    Hit(walker);
    ASSERT_EQ(Playing(), overlay->par1.Get());
    EXPECT_TRUE(AtEdge(overlay->par1.Get(), overlay->transBottom.Get()));
}

TEST_F(HitFeedbackTest, TheAttackersKindChoosesTheMarkTheSplashOrTheCameraMove) {
    struct Case {
        ZombieModel kind;
        float x;
        AnimAttackType limb;
        int mark;  // 1 to 3, or 0 for none
        ePlayerBehit edge;
        const char* move;  // or none
        int venom;
    };
    // The two Troll rows share mark and edge, but only the raised right hand moves the camera. In
    // the Boomer row the edge is a filler, since mark 0 skips the edge check.
    const Case cases[] = {
        {ZombieModel::Rocky, 3.0f, AnimAttackType::RightHandDown, 1, ePlayerBehit::Right, "Z_Boss_0001_Attack_RHand_0001", 0},
        {ZombieModel::Troll, -1.0f, AnimAttackType::Head, 3, ePlayerBehit::Top, nullptr, 0},
        {ZombieModel::Troll, 1.0f, AnimAttackType::RightHandUp, 3, ePlayerBehit::Top, "Cam_ZBoss02_Attack_0002", 0},
        {ZombieModel::Dog, 1.0f, AnimAttackType::Head, 2, ePlayerBehit::Bottom, nullptr, 0},
        {ZombieModel::FlyHead, 1.0f, AnimAttackType::None, 3, ePlayerBehit::Top, nullptr, 0},
        {ZombieModel::Boomer, 1.0f, AnimAttackType::LeftHandDown, 0, ePlayerBehit::Top, nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        StopMarks();
        // A move started by the previous row, such as Rocky's, would otherwise still be playing
        // when a row without a move is checked.
        player->cameraAnim->GetComponent<engine::Animation>()->Stop();
        // The counter runs on across the rows, so each row compares the difference.
        const int venomBefore = MainUIEvent::instance()->venomSplashes;
        Hit(Attacker(c.kind, {c.x, 0.0f, 1.0f}, c.limb));
        // Indexed by the mark number; slot 0 is null, which is also what Playing returns when no
        // mark plays.
        engine::ParticleSystem* marks[] = {nullptr, overlay->par1.Get(), overlay->par2.Get(), overlay->par3.Get()};
        EXPECT_EQ(Playing(), marks[c.mark]);
        // The order must follow the numeric values of ePlayerBehit, because the edge is cast
        // straight to an index.
        const engine::Transform* anchors[] = {overlay->transBottom.Get(), overlay->transLeft.Get(),
                                              overlay->transRight.Get(), overlay->transTop.Get()};
        if (c.mark != 0) {
            EXPECT_TRUE(AtEdge(marks[c.mark], anchors[static_cast<int>(c.edge)]));
        }
        if (c.move) {
            EXPECT_TRUE(Moving(c.move));
        } else {
            EXPECT_FALSE(player->cameraAnim->isPlayingAnim());
        }
        EXPECT_EQ(MainUIEvent::instance()->venomSplashes - venomBefore, c.venom);
    }
}

TEST_F(HitFeedbackTest, AThrownObjectMarksByTheThrowersKind) {
    // With no attacker there is no position or limb to go by. Rocky's thrown hit gives the third
    // mark at the top, while its hand in the table above gives the first mark at the right.
    Hit(nullptr, ZombieModel::Rocky);
    EXPECT_EQ(Playing(), overlay->par3.Get());
    EXPECT_TRUE(AtEdge(overlay->par3.Get(), overlay->transTop.Get()));
    EXPECT_TRUE(Moving("Z_Boss_0001_Attack_ThowStone_0001"));

    StopMarks();
    Hit(nullptr, ZombieModel::Venom);
    Hit(nullptr, ZombieModel::Dog);
    EXPECT_EQ(Playing(), nullptr);
    // Read as a total, so the counter has to start this test at zero. The two hits together add
    // exactly one.
    EXPECT_EQ(MainUIEvent::instance()->venomSplashes, 1);
    Hit(nullptr, ZombieModel::Toad);
    EXPECT_EQ(MainUIEvent::instance()->toadSplashes, 1);
}

TEST_F(HitFeedbackTest, CameraMovesPlayOnlyWhenSwitchedOnAndOnlyTheMovesCount) {
    engine::Animation* clips = player->cameraAnim->GetComponent<engine::Animation>();
    // Checked first, so that a camera standing still further down cannot be put down to a missing
    // clip.
    for (const char* move : CameraAnim::kClipNames) {
        ASSERT_NE(clips->GetClip(move), nullptr) << "every move has its shipped clip: " << move;
    }
    hub->cameraAnim = false;
    // Loop serves as a tell-tale: a call that gets through sets the wrap mode to Default, so
    // finding Loop afterwards shows the switched-off call touched nothing.
    clips->SetWrapMode(engine::WrapMode::Loop);
    player->CameraBossDead();
    EXPECT_FALSE(player->cameraAnim->isPlayingAnim());
    EXPECT_EQ(clips->wrapMode(), engine::WrapMode::Loop) << "left alone";

    hub->cameraAnim = true;
    // These two values get as far as resetting the wrap mode but start no clip.
    for (const Pos quiet : {Pos::Venom, Pos::Center}) {
        clips->SetWrapMode(engine::WrapMode::Loop);
        player->cameraAnim->PlayCamAnim(quiet);
        EXPECT_EQ(clips->wrapMode(), engine::WrapMode::Default);
        EXPECT_FALSE(player->cameraAnim->isPlayingAnim());
    }
    // A clip outside the camera's own moves plays on the same component and must not count as one.
    clips->AddClip(std::make_shared<engine::AnimationClip>("Other"), "Other");
    clips->Play("Other");
    EXPECT_FALSE(player->cameraAnim->isPlayingAnim());
    player->CameraGrenadesExplose();
    EXPECT_TRUE(Moving("CamThrowGrenade_0001"));
    EXPECT_TRUE(player->cameraAnim->isPlayingAnim());
    player->cameraAnim->SetAnimationSpeed(0.02f);
    EXPECT_FLOAT_EQ(clips->GetState("CamThrowGrenade_0001")->speed(), 0.02f);
}

TEST_F(HitFeedbackTest, TheOverlayIsMadeOnceAndPutInPlaceOnEveryShow) {
    GuiManager* gui = GuiManager::instance();
    engine::GameObject* made = gui->playerBehitController->guiObject.Get();
    // Moved off its place first, so that the zero position below can only come from the second
    // Show.
    overlay->transform().SetLocalPosition({5.0f, 5.0f, 0.0f});
    gui->Show("playerBehitController");
    EXPECT_EQ(gui->playerBehitController->guiObject.Get(), made);
    EXPECT_EQ(overlay->transform().localPosition(), Vector3::zero());
}

}  // namespace
}  // namespace holdout::testing
