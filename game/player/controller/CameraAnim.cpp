/*
 * Plays camera clips for named moves. A move is looked up in kMoves for its key, the key in
 * nameAnim for its clip, and the clip goes to the Animation on the same object. Start fills
 * nameAnim, so before it runs PlayCamAnim finds no clip and isPlayingAnim reports false.
 */
#include "game/player/controller/CameraAnim.h"

#include <array>
#include <string_view>

#include "engine/anim/Animation.h"
#include "game/core/hub/KvSystem.h"

namespace holdout {

namespace {

using Pos = CameraAnim::PosCamAnim;

struct Move {
    Pos pos;
    std::string_view key;
};
// Center, Left, Right and Venom have no key: they play nothing.
constexpr std::array<Move, 10> kMoves = {{
    {Pos::BossCenter, "RockyCenter"},
    {Pos::BossLeft, "RockyLeft"},
    {Pos::BossRight, "RockyRight"},
    {Pos::BossDead, "RockyDead"},
    {Pos::GrenadesExplosion, "GrenadeExplose"},
    {Pos::PlayerLose, "PlayerLose"},
    {Pos::phatTest, "PhatTest"},
    {Pos::TrollHowl, "TrollHowl"},
    {Pos::TrollAttack, "TrollAttack"},
    {Pos::TrollPowAttack, "TrollPowAttack"},
}};
// Checks only that the lengths match. The order matters as well, because Start pairs the lists by
// index: entry 6, phatTest, gets clip 6, Cam_Guns_ManyBullet_Loop_0001.
static_assert(kMoves.size() == std::size(CameraAnim::kClipNames));

constexpr std::string_view kPhatTestClip = "Cam_Guns_ManyBullet_Loop_0001";

}  // namespace

void CameraAnim::Start() {
    for (size_t i = 0; i < kMoves.size(); ++i) {
        // emplace keeps an entry that is already there, so a clip name put into the map before the
        // start is not replaced.
        nameAnim.emplace(std::string(kMoves[i].key), kClipNames[i]);
    }
}

void CameraAnim::PlayCamAnim(PosCamAnim posBehit) {
    if (!KvSystem::instance()->cameraAnim) {
        return;
    }
    engine::Animation* player = GetComponent<engine::Animation>();
    if (!player) {
        return;
    }
    player->SetWrapMode(engine::WrapMode::Default);
    for (const Move& move : kMoves) {
        if (move.pos == posBehit) {
            const auto clip = nameAnim.find(move.key);
            if (clip != nameAnim.end()) {
                player->Play(clip->second);
            }
            return;
        }
    }
}

bool CameraAnim::isPlayingAnim() const {
    const engine::Animation* player = GetComponent<engine::Animation>();
    if (!player) {
        return false;
    }
    // The check goes by clip name, so it also sees a clip of the moves that was started by
    // SimulatePlayCamAnim.
    for (const auto& [key, clip] : nameAnim) {
        if (player->IsPlaying(clip)) {
            return true;
        }
    }
    return false;
}

void CameraAnim::SetAnimationSpeed(float speed) {
    if (engine::Animation* player = GetComponent<engine::Animation>()) {
        // Sets the speed on every state of the player, including clips that belong to no move.
        for (engine::AnimationState* state : player->states()) {
            state->SetSpeed(speed);
        }
    }
}

void CameraAnim::SimulatePlayCamAnim() {
    if (engine::Animation* player = GetComponent<engine::Animation>()) {
        // Uses the clip name directly instead of nameAnim, so it works before Start has filled the
        // map.
        player->Play(kPhatTestClip);
    }
}

}  // namespace holdout
