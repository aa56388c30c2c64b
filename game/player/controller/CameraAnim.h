#pragma once
// The camera's moves on strong events: a boss's blows and death, a grenade blast, the
// player's defeat, the troll's howl and attacks, a demonstration burst. Callers name a move;
// the clip it plays belongs to the animation player on the same object.

#include <map>
#include <string>

#include "engine/core/GameObject.h"

namespace holdout {

class CameraAnim : public engine::Behaviour {
public:
    enum class PosCamAnim {
        Center = 0,
        Left = 1,
        Right = 2,
        BossCenter = 3,
        BossLeft = 4,
        BossRight = 5,
        BossDead = 6,
        GrenadesExplosion = 7,
        PlayerLose = 8,
        phatTest = 9,
        Venom = 10,
        TrollHowl = 11,
        TrollAttack = 12,
        TrollPowAttack = 13,
    };

    // Nothing while the hub's camera moves are off; otherwise the default wrap mode, then the
    // move's clip when the move has one.
    void PlayCamAnim(PosCamAnim posBehit);
    // A clip of the moves is playing; other clips on the object do not count.
    bool isPlayingAnim() const;
    void SetAnimationSpeed(float speed);
    // The demonstration burst, whatever the hub's switch says.
    void SimulatePlayCamAnim();

    void Start() override;

    // Move key to clip name, filled at the first start.
    std::map<std::string, std::string, std::less<>> nameAnim;
    // The clips every move plays, in the order the moves name them.
    static constexpr const char* kClipNames[] = {
        "Z_Boss_0001_Attack_ThowStone_0001", "Z_Boss_0001_Attack_LHand_0001", "Z_Boss_0001_Attack_RHand_0001",
        "Cam_Z_Boss_0001_Die_0001",          "CamThrowGrenade_0001",          "Cam_PlayerLose_0001",
        "Cam_Guns_ManyBullet_Loop_0001",     "Cam_ZBoss02_Idle_0002",         "Cam_ZBoss02_Attack_0002",
        "Cam_ZBoss02_Attack_0001",
    };
};

}  // namespace holdout
