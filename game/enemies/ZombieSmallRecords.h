#pragma once
// Small records and markers around the zombies: an area ability's reach of one zombie, the
// zombie-buff parameters, a cover object, and a hole the hole manager picks from.

#include <cstdint>

#include "engine/core/GameObject.h"
#include "game/enemies/ZombieBase.h"

namespace holdout {



struct ZombieSkillAffect {
    ZombieSkillAffect(float distance, ZombieBase* zombie) : distance(distance), zombie(zombie) {}
    float distance = 0.0f;
    engine::Ref<ZombieBase> zombie;
};

// Rows of the zombie-buff parameter table.
enum class ZombieBuffParamID : int32_t { AttackDistance = 1, Cooldown = 2, SpeedUp = 3, TimeEffective = 4 };

class ZombieBuffParam {
public:
    // Copied from the zombie-buff table once it is filled.
    static void LoadParam();

    static inline float BUFF_TIME_LENGTH = 0.0f;
    static inline float SPEED_UP = 0.0f;
    static inline float TIME_EFFECTIVE = 0.0f;
};

// Cover the zombies walk round; it sits on the default layer.
class ObstacleBase : public engine::Behaviour {
public:
    void Start() override;
};

enum class HoleType : int32_t { None = 0, Down = 1, Up = 2 };

class KvHole : public engine::Component {
public:
    HoleType holeType = HoleType::None;
};

}  // namespace holdout
