#pragma once
// A number of up to four digits, with an optional label, shown as particles that fly off: the
// battle's shot pop-ups and money changes use it.

#include <array>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {
class ParticleSystem;
}

namespace holdout {

enum class ePopup {
    HeadShort10 = 0,
    HeadShort20 = 1,
    Fatal = 2,
    MultiKill = 3,
    MegaKill = 4,
    SubMoney = 5,
    ShotOffHat = 6,
    ShotOffShield = 7,
    Count = 8
};

class ParNumControler : public engine::Behaviour {
public:
    // The drawing layer of the money label and the digits.
    static constexpr const char* kLayer = "Par";

    void Start() override;
    void Play(ePopup type, int value);

    engine::Ref<engine::ParticleSystem> multiKill;
    engine::Ref<engine::ParticleSystem> megaKill;
    engine::Ref<engine::ParticleSystem> subMoney;
    engine::Ref<engine::ParticleSystem> shotoffhat;
    engine::Ref<engine::ParticleSystem> shotoffshield;
    // Entries 0 to 9 emit the digits 0 to 9.
    std::array<engine::Ref<engine::ParticleSystem>, 11> numParticles;
    float Duration = 1.0f;
    float Space = 1.0f;
    float ParSize = 1.0f;
    engine::Color ParColor = engine::Color::white();
    engine::Vector3 Velocity{0.0f, 5.0f, 0.0f};
    engine::Vector3 charPos1;
    engine::Vector3 charPos2;
    engine::Vector3 charPos3;
    engine::Vector3 charPos4;

private:
    void EmitDigit(int digit, const engine::Vector3& at);
};

}  // namespace holdout
