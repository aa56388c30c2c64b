/*
 * Emits a number's last four digits, and for some pop-up types a label, as single particles. Start
 * puts the money label and digit emitters in their drawing layer, and Play then works out the
 * positions and sends each digit to its own emitter.
 */
#include "game/ui/battle/ParNumControler.h"

#include <cstdlib>

#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"

namespace holdout {

namespace {

constexpr float kLabelScale = 10.0f;
constexpr float kMoneyLabelSize = 0.5f;
constexpr float kDigitScale = 0.7f;

void PutInLayer(const engine::Ref<engine::ParticleSystem>& emitter) {
    if (!emitter) {
        return;
    }
    if (auto* renderer = emitter->gameObject().GetComponent<engine::ParticleSystemRenderer>()) {
        renderer->SetSortingLayerName(ParNumControler::kLayer);
    }
}

}  // namespace

void ParNumControler::Start() {
    PutInLayer(subMoney);
    for (const auto& digit : numParticles) {
        PutInLayer(digit);
    }
}

void ParNumControler::EmitDigit(int digit, const engine::Vector3& at) {
    // Callers pass a remainder of ten, which keeps the index within the array; a digit without an
    // emitter is left out.
    if (const auto& emitter = numParticles[static_cast<size_t>(digit)]) {
        emitter->Emit(at, Velocity, ParSize * kDigitScale, Duration, ParColor);
    }
}

void ParNumControler::Play(ePopup type, int value) {
    // Taking the remainder before abs keeps its argument within four digits: -12345 becomes -2345,
    // then 2345.
    const int n = std::abs(value % 10000);
    charPos2.x = Space;
    charPos3.x = 2.0f * Space;
    charPos4.x = 3.0f * Space;
    engine::ParticleSystem* label = nullptr;
    switch (type) {
        case ePopup::MultiKill:
            label = multiKill.Get();
            break;
        case ePopup::MegaKill:
            label = megaKill.Get();
            break;
        case ePopup::SubMoney:
            label = subMoney.Get();
            break;
        case ePopup::ShotOffHat:
            label = shotoffhat.Get();
            break;
        case ePopup::ShotOffShield:
            label = shotoffshield.Get();
            break;
        default:
            break;
    }
    if (label) {
        const float size = type == ePopup::SubMoney ? kMoneyLabelSize : ParSize * kLabelScale;
        label->Emit(charPos1, Velocity, size, Duration, engine::Color::white());
    }
    // Leading zeros are emitted too, so 25 shows as 0025.
    EmitDigit(n % 10, charPos4);
    EmitDigit(n / 10 % 10, charPos3);
    EmitDigit(n / 100 % 10, charPos2);
    EmitDigit(n / 1000 % 10, charPos1);
}

}  // namespace holdout
