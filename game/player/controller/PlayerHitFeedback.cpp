// What a hit the player survived shows: claw marks at the edge it came from, shaped by the
// attacking limb; splashes for spit and toxic blasts; camera swings for the bosses' blows.

#include "game/enemies/ZombieBase.h"
#include "game/player/controller/PlayerController.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/battle/PlayerBehit.h"
#include "game/ui/battle/PlayerBehitController.h"
#include "game/ui/framework/GuiManager.h"

namespace holdout {

namespace {

using Pos = CameraAnim::PosCamAnim;

// Does nothing while the controller or its mark object is absent, so callers need not test for the
// battle screen.
void Mark(ePlayerBehit edge, AnimAttackType limb) {
    const PlayerBehitController* controller = GuiManager::instance()->playerBehitController.Get();
    if (controller && controller->playerBehit) {
        controller->playerBehit->CreateBehitEffect(edge, limb);
    }
}

}  // namespace

void PlayerController::PlayCamAnim(Pos posBehit) {
    if (cameraAnim) {
        cameraAnim->PlayCamAnim(posBehit);
    }
}

void PlayerController::CameraBossDead() { PlayCamAnim(Pos::BossDead); }
void PlayerController::CameraGrenadesExplose() { PlayCamAnim(Pos::GrenadesExplosion); }
void PlayerController::CameraLose() { PlayCamAnim(Pos::PlayerLose); }

// Called by BeHit for a hit that did not kill. An attacker gives a side and a limb; without one
// only the model is known, so thrown hits use fixed edges.
void PlayerController::ShowBehitFeedback(ZombieModel myModel, ZombieBase* attacker) {
    if (attacker) {
        ShowAttackerFeedback(*attacker);
    } else {
        ShowThrownFeedback(myModel);
    }
}

void PlayerController::ShowAttackerFeedback(const ZombieBase& attacker) {
    const ZombieStateManager* machine = attacker.stateManager();
    // The limb counts only while the attacker has a current animation; otherwise None is passed on
    // to the mark.
    const AnimAttackType limb =
        machine && machine->currentAnimationInfo ? machine->attackType : AnimAttackType::None;
    // Negative: the attacker stands to the player's left.
    const float x = transform().InverseTransformPoint(attacker.transform().position()).x;
    switch (attacker.zombieModel()) {
        case ZombieModel::CrawlCeiling:
        case ZombieModel::FlyHead: Mark(ePlayerBehit::Top, limb); break;
        case ZombieModel::Rocky:
            // Exactly 0 counts as right, here and in ShowSideMark. Rocky gets both the swing and
            // the ordinary mark, so a crawling Rocky marks the bottom while the camera still
            // swings sideways.
            PlayCamAnim(x < 0.0f ? Pos::BossLeft : Pos::BossRight);
            ShowSideMark(attacker, x, limb);
            break;
        case ZombieModel::Dog: Mark(ePlayerBehit::Bottom, limb); break;
        case ZombieModel::Boomer: MainUIEvent::instance()->BehitVenom(); break;
        case ZombieModel::Troll:
            // Only the two right-hand blows swing the camera. The mark at the top is the same for
            // every limb.
            if (limb == AnimAttackType::RightHandDown) {
                PlayCamAnim(Pos::TrollPowAttack);
            } else if (limb == AnimAttackType::RightHandUp) {
                PlayCamAnim(Pos::TrollAttack);
            }
            Mark(ePlayerBehit::Top, AnimAttackType::None);
            break;
        case ZombieModel::Toad: MainUIEvent::instance()->BehitToad(); break;
        // Venom also lands here: with an attacker present its hit leaves a side mark, and only a
        // thrown one splashes.
        default: ShowSideMark(attacker, x, limb); break;
    }
}

void PlayerController::ShowSideMark(const ZombieBase& attacker, float x, AnimAttackType limb) {
    // Crawling is tested first: a crawler on the left still marks the bottom edge.
    if (attacker.isCrawl()) {
        Mark(ePlayerBehit::Bottom, limb);
    } else {
        Mark(x < 0.0f ? ePlayerBehit::Left : ePlayerBehit::Right, limb);
    }
}

void PlayerController::ShowThrownFeedback(ZombieModel myModel) {
    switch (myModel) {
        case ZombieModel::Homeless:
        case ZombieModel::FatDaddy:
        case ZombieModel::FatMommy:
        case ZombieModel::Thief:
        case ZombieModel::Plumber:
        case ZombieModel::CrawlCeiling:
        case ZombieModel::FlyHead:
        case ZombieModel::Nurse:
        case ZombieModel::Devil:
        case ZombieModel::HomelessJump:
        case ZombieModel::HomelessFastAppear: Mark(ePlayerBehit::Top, AnimAttackType::None); break;
        case ZombieModel::Rocky:
        case ZombieModel::Troll:
            // With no position to tell left from right, these two swing the camera by the centre
            // clip.
            Mark(ePlayerBehit::Top, AnimAttackType::None);
            PlayCamAnim(Pos::BossCenter);
            break;
        case ZombieModel::Venom:
        case ZombieModel::Boomer: MainUIEvent::instance()->BehitVenom(); break;
        case ZombieModel::Toad: MainUIEvent::instance()->BehitToad(); break;
        // Models not listed, such as Dog, show nothing without an attacker, though they do leave a
        // mark with one.
        default: break;
    }
}

}  // namespace holdout
