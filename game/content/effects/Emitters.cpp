/*
 * Turns an EmitterLook into a configured, non-looping particle system on a child object of its
 * own. EmissionSeconds picks how long emission lasts, and both AddEmitter and EmitterSeconds go
 * through it, so an emitter's real length and the length reported for it stay in step. Size, speed
 * and lifetime become ranges around or below the look's values, so the particles of one burst
 * differ.
 */
#include "game/content/effects/Emitters.h"

#include <functional>

#include "engine/render/ParticleSystemRenderer.h"

namespace holdout::content {

namespace {

constexpr float kBurstSeconds = 0.05f;
constexpr float kSpraySeconds = 0.3f;

float EmissionSeconds(EmitterStart start) { return start == EmitterStart::OnActivation ? kBurstSeconds : kSpraySeconds; }

}  // namespace

engine::ParticleSystem* AddEmitter(engine::GameObject* parent, const std::string& name, const EmitterLook& look,
                                   EmitterStart start) {
    // Set up inactive, so that an emitter told when to burst does not start on its own.
    engine::GameObject* object = engine::GameObject::Create(name, false);
    object->transform().SetParent(&parent->transform(), false);
    auto* emitter = object->AddComponent<engine::ParticleSystem>();
    const float seconds = EmissionSeconds(start);
    emitter->SetLoop(false);
    emitter->SetDuration(seconds);
    // The rate makes one duration yield look.count particles: 8 on activation is 8 / 0.05 = 160 a
    // second, 8 when told about 27 a second over 0.3 s.
    emitter->SetEmissionRate(static_cast<float>(look.count) / seconds);
    emitter->SetPlayOnAwake(start == EmitterStart::OnActivation);
    emitter->SetStartColor({look.from, look.to});
    emitter->SetStartSize({look.size * 0.7f, look.size * 1.3f});
    emitter->SetStartSpeed({look.speed * 0.6f, look.speed});
    emitter->SetStartLifetime({look.lifetime * 0.7f, look.lifetime});
    emitter->SetGravityModifier(look.gravity);
    // Particles stay where they were born when the effect moves on to the next hit.
    emitter->SetSimulationSpace(engine::ParticleSimulationSpace::World);
    if (look.spreadDegrees >= 90.0f) {
        emitter->SetShape(engine::ParticleShape::Sphere);
        emitter->SetShapeRadius(look.size);
    } else {
        emitter->SetShape(engine::ParticleShape::Cone);
        emitter->SetShapeAngle(look.spreadDegrees);
        emitter->SetShapeRadius(look.size * 0.5f);
    }
    emitter->SetSizeOverLifetime(1.0f, look.sizeAtDeath);
    emitter->SetColorOverLifetime(engine::Color::white(), {1.0f, 1.0f, 1.0f, 0.0f});
    // Emitters of equal name get equal seeds, whatever their parent.
    emitter->SetRandomSeed(static_cast<uint32_t>(std::hash<std::string>()(name)));
    auto* renderer = object->FindOrAddComponent<engine::ParticleSystemRenderer>();
    if (look.stretch) {
        renderer->SetRenderMode(engine::ParticleRenderMode::Stretch);
    }
    object->SetActive(true);
    return emitter;
}

// Counts the longest case, a particle born as emission ends that lives the full lifetime: the
// default look on activation gives 0.05 + 0.5 = 0.55 s.
float EmitterSeconds(const EmitterLook& look, EmitterStart start) { return EmissionSeconds(start) + look.lifetime; }

}  // namespace holdout::content
