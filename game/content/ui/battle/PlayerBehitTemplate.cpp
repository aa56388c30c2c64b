// The hit overlay over the battle: an anchor at each screen edge and the three marks, claws
// (dark red streaks), a bite (a red ring of drops) and a splat (a brown blot). One unit of the
// overlay is 60 interface pixels, so a mark scattered by a unit stays near its edge.

#include "game/ui/battle/PlayerBehit.h"

#include <string>

#include "engine/render/ParticleSystem.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kPixelsPerUnit = 60.0f;
// In world units, drawn by the interface camera: a screen is 2 units high.
constexpr float kMarkSize = 0.45f;
constexpr float kMarkSeconds = 0.9f;

engine::Transform* Anchor(GameObject* overlay, const std::string& name, const Vector3& at) {
    return &UiObject(overlay, name, at)->transform();
}

struct MarkLook {
    Color color;
    int particles;
    float spread;      // radius of the shape, world units
    float sizeAtDeath;  // multiplier over the mark's life
};

engine::ParticleSystem* AddMark(GameObject* overlay, const std::string& name, const MarkLook& look) {
    GameObject* object = UiObject(overlay, name, Vector3::zero());
    auto* mark = object->AddComponent<engine::ParticleSystem>();
    mark->SetPlayOnAwake(false);
    mark->SetLoop(false);
    mark->SetDuration(0.05f);
    mark->SetEmissionRate(static_cast<float>(look.particles) / 0.05f);
    mark->SetMaxParticles(look.particles);
    mark->SetStartLifetime(kMarkSeconds);
    mark->SetStartSpeed(0.0f);
    mark->SetShape(engine::ParticleShape::Sphere);
    mark->SetShapeRadius(look.spread);
    mark->SetStartColor(look.color);
    mark->SetSizeOverLifetime(1.0f, look.sizeAtDeath);
    mark->SetColorOverLifetime(Color::white(), Color(1.0f, 1.0f, 1.0f, 0.0f));
    mark->SetUseUnscaledTime(true);
    return mark;
}

}  // namespace

GameObject* BuildPlayerBehit() {
    GameObject* object = UiObject(InterfaceRoot(), "PlayerBehit", Vector3::zero());
    object->transform().SetLocalScale(Vector3(kPixelsPerUnit, kPixelsPerUnit, kPixelsPerUnit));
    auto* overlay = object->AddComponent<PlayerBehit>();
    overlay->ParSize = kMarkSize;
    // Scatter goes left and down, so the right and top anchors sit a unit further in.
    overlay->transBottom = Anchor(object, "Bottom", {0.5f, -4.5f, 0.0f});
    overlay->transLeft = Anchor(object, "Left", {-8.0f, 0.5f, 0.0f});
    overlay->transRight = Anchor(object, "Right", {9.0f, 0.5f, 0.0f});
    overlay->transTop = Anchor(object, "Top", {0.5f, 5.0f, 0.0f});
    overlay->transCenter = Anchor(object, "Center", Vector3::zero());
    overlay->par1 = AddMark(object, "Claws", {Color(0.55f, 0.02f, 0.02f, 0.9f), 3, 0.12f, 1.3f});
    overlay->par2 = AddMark(object, "Bite", {Color(0.85f, 0.05f, 0.05f, 0.85f), 6, 0.2f, 0.8f});
    overlay->par3 = AddMark(object, "Splat", {Color(0.4f, 0.18f, 0.05f, 0.9f), 4, 0.08f, 1.6f});
    return object;
}

}  // namespace holdout::content
