#pragma once
// A zombie's animation state machine: the state manager sets its named variables and listens
// to the states it enters.
//
// Until the data-driven machine exists it plays nothing: it keeps the variables it is given,
// the appearance asked and the speed factor, and tests raise its state changes themselves.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace holdout {

// The animation family of a zombie: which clips, states and transitions it plays.
enum class AnimGlobalState : int32_t {
    Walk = 0,
    Crawl = 1,
    BringShield = 2,
    Fly = 3,
    CrawlCeiling = 4,
    Boss = 5,
    Dog = 6,
    Desmodus = 7,
    Boomer = 8,
    Troll = 9,
    Toad = 10,
};

enum class AnimAppearType : int32_t { None = 0, ClimbUp = 1, CreepOut = 2, FallDown = 3, JumpLeft = 4, JumpRight = 5 };

// The animation state a machine entered, as its state-change handlers get it.
struct AnimationInfo {
    std::string stateName;
    // Playback speed of the state's clip at the change.
    float speed = 1.0f;

    bool IsName(std::string_view name) const { return stateName == name; }
};

class AnimationManager {
public:
    AnimationManager(AnimGlobalState family, engine::GameObject* owner);

    // Binds the machine again to a reused zombie.
    void Reset(AnimGlobalState family, engine::GameObject* owner);
    void Deactive();
    void InitAppearState(AnimAppearType apType);
    void SetAnimationSpeed(float speed) { curAnimSpeed = speed; }
    // One frame of the machine.
    void Update() { ++updates; }

    void SetInteger(const std::string& name, int value) { intVar[name] = value; }
    void SetFloat(const std::string& name, float value) { floatVar[name] = value; }
    // Zero for a name never set.
    int GetInteger(const std::string& name) const;
    float GetFloat(const std::string& name) const;

    AnimGlobalState globalSate;
    engine::Ref<engine::GameObject> owner;
    float curAnimSpeed = 1.0f;
    bool isSetDefaultState = false;
    AnimAppearType appearState = AnimAppearType::None;
    bool isDeactivated = false;
    int updates = 0;
    std::map<std::string, int, std::less<>> intVar;
    std::map<std::string, float, std::less<>> floatVar;

    engine::Event<const AnimationInfo&, const AnimationInfo&> OnStateChanged;
};

}  // namespace holdout
