#include "game/content/effects/PlaceAmbience.h"

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "game/content/effects/Emitters.h"

namespace holdout::content {

namespace {

// Rising slowly and thinning out, as from a burning wreck.
constexpr EmitterLook kWreckSmoke{{0.6f, 0.58f, 0.56f, 0.6f}, {0.42f, 0.4f, 0.4f, 0.45f}, 0.9f, 0.8f, 3.5f, -0.06f, 15.0f, 12, 3.0f};
constexpr EmitterLook kWreckSparks{{1.0f, 0.85f, 0.4f, 1.0f}, {1.0f, 0.55f, 0.15f, 1.0f}, 0.05f, 3.5f, 0.8f, 0.5f, 35.0f, 24, 0.4f, true};
// Pale and quick, from a broken pipe.
constexpr EmitterLook kSteam{{0.85f, 0.88f, 0.9f, 0.45f}, {0.7f, 0.74f, 0.78f, 0.3f}, 0.5f, 1.8f, 1.6f, -0.1f, 12.0f, 16, 3.5f};

// An emitter that sprays `look.count` particles a second for as long as its object is active.
void AddStandingEmitter(engine::GameObject* group, const char* name, const EmitterLook& look,
                        const engine::Vector3& localPosition, const engine::Vector3& euler) {
    engine::ParticleSystem* emitter = AddEmitter(group, name, look, EmitterStart::OnActivation);
    emitter->SetLoop(true);
    emitter->SetDuration(1.0f);
    emitter->SetEmissionRate(static_cast<float>(look.count));
    emitter->transform().SetLocalPosition(localPosition);
    emitter->transform().SetLocalEulerAngles(euler);
    emitter->Play();
}

}  // namespace

void BuildPlaceAmbience(SceneID place) {
    if (place == SceneID::Bridge) {
        // A wreck smouldering between the covers, left of the player's view.
        engine::GameObject* group = engine::GameObject::Create("EF");
        group->transform().SetPosition({2.5f, 0.2f, -14.0f});
        AddStandingEmitter(group, "Smoke", kWreckSmoke, {0, 0, 0}, {-90, 0, 0});
        AddStandingEmitter(group, "Sparks", kWreckSparks, {0.4f, 0.3f, 0.2f}, {-70, 0, 0});
    } else if (place == SceneID::Subway_Station) {
        // Steam from a pipe along the wall on the player's left.
        engine::GameObject* group = engine::GameObject::Create("KhoiTest");
        group->transform().SetPosition({10.5f, 1.2f, -14.0f});
        AddStandingEmitter(group, "Steam", kSteam, {0, 0, 0}, {0, -90, 0});
    }
}

}  // namespace holdout::content
