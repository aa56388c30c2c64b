#include "game/content/player/WeaponModels.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/math/Mathf.h"
#include "engine/render/Light.h"
#include "engine/pool/Pool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/resources/Templates.h"
#include "game/content/Interface.h"
#include "game/content/Props.h"
#include "game/content/effects/Emitters.h"
#include "game/effects/EnviromenSplashSetColor.h"
#include "game/effects/GunShotEffects.h"
#include "game/player/weapons/GunAnimEvents.h"
#include "game/player/weapons/GunController.h"
#include "game/player/weapons/PosEffOnGun.h"

namespace holdout::content {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

namespace {

constexpr const char* kMyTrailPath = "Prefab/Effects/MyTrail";
constexpr const char* kSmokeTrailPath = "Prefab/Effects/SmokeTrail";
constexpr Vector3 kGripOffset{0.0f, 0.085f, 0.11f};

// A weapon's shape: its body, barrel and magazine, in metres, forward along +z.
struct Shape {
    const char* name;
    float bodyLength;
    float bodyHeight;
    float barrelLength;
    float barrelRadius;
    float magHeight;
    Color color;
    bool spinning;  // a rotary barrel cluster
};

constexpr Color kSteel{0.22f, 0.23f, 0.25f, 1.0f};
constexpr Color kWood{0.42f, 0.27f, 0.15f, 1.0f};
constexpr Color kOlive{0.3f, 0.33f, 0.22f, 1.0f};
constexpr Color kSand{0.6f, 0.52f, 0.36f, 1.0f};
constexpr Color kTech{0.2f, 0.35f, 0.5f, 1.0f};

constexpr std::array<Shape, 16> kShapes{{
    {"M1911", 0.16f, 0.05f, 0.03f, 0.008f, 0.05f, kSteel, false},
    {"Pump", 0.34f, 0.06f, 0.3f, 0.014f, 0.0f, kWood, false},
    {"Python", 0.14f, 0.05f, 0.1f, 0.01f, 0.0f, {0.5f, 0.5f, 0.52f, 1.0f}, false},
    {"MP5", 0.26f, 0.06f, 0.1f, 0.01f, 0.09f, kSteel, false},
    {"AK47", 0.36f, 0.06f, 0.18f, 0.01f, 0.1f, kWood, false},
    {"M4A1", 0.34f, 0.065f, 0.16f, 0.01f, 0.09f, kSand, false},
    {"SVD", 0.46f, 0.06f, 0.26f, 0.009f, 0.08f, kWood, false},
    {"M134", 0.34f, 0.1f, 0.34f, 0.035f, 0.12f, kSteel, true},
    {"SPAS12", 0.36f, 0.07f, 0.26f, 0.015f, 0.0f, {0.12f, 0.12f, 0.13f, 1.0f}, false},
    {"AA12", 0.34f, 0.08f, 0.18f, 0.016f, 0.1f, kOlive, false},
    {"M249", 0.4f, 0.08f, 0.22f, 0.012f, 0.1f, kOlive, false},
    {"Seeker", 0.3f, 0.08f, 0.14f, 0.02f, 0.06f, kTech, false},
    {"M32", 0.3f, 0.09f, 0.1f, 0.03f, 0.0f, kOlive, false},
    {"Tesla", 0.3f, 0.09f, 0.12f, 0.025f, 0.05f, {0.35f, 0.3f, 0.6f, 1.0f}, false},
    {"Judge", 0.15f, 0.055f, 0.09f, 0.012f, 0.0f, kSteel, false},
    {"SoundBreaker", 0.36f, 0.1f, 0.14f, 0.04f, 0.06f, {0.55f, 0.2f, 0.18f, 1.0f}, false},
}};

// A prop under a parent, at a local pose.
GameObject* Part(GameObject* parent, const std::string& name, PrimitiveType type, const Vector3& position,
                 const Vector3& scale, const Color& color, const Vector3& euler = Vector3::zero()) {
    GameObject* part = Prop(name, type, Vector3::zero(), scale, color);
    part->transform().SetParent(&parent->transform(), false);
    part->transform().SetLocalPosition(position);
    part->transform().SetLocalEulerAngles(euler);
    part->transform().SetLocalScale(scale);
    return part;
}

// Ring particles round the shock-wave weapon's muzzle, where the weapon looks for them.
void AddRings(GameObject* root, const Vector3& muzzle) {
    GameObject* point = Child(root, "Point001");
    point->transform().SetLocalPosition(muzzle);
    GameObject* dummy = Child(Child(point, "Point002"), "Dummy001");
    const EmitterLook look{{1.0f, 0.6f, 0.4f, 0.8f}, {1.0f, 0.3f, 0.2f, 0.6f}, 0.05f, 0.6f, 0.25f, 0.0f, 90.0f, 16, 2.0f};
    AddEmitter(dummy, "Rings", look, EmitterStart::WhenTold)->gameObject().AddComponent<EF_GunSoundRing_01>();
}

GameObject* BuildWeapon(const Shape& shape) {
    GameObject* root = GameObject::Create(shape.name);
    auto* events = root->AddComponent<GunAnimEvent>();
    GameObject* body = Part(root, "Body", PrimitiveType::Box, Vector3::zero(),
                            {0.045f, shape.bodyHeight, shape.bodyLength}, shape.color);
    events->gunMesh = body;
    Part(root, "Grip", PrimitiveType::Box, {0.0f, -shape.bodyHeight, -shape.bodyLength * 0.3f},
         {0.035f, shape.bodyHeight * 1.4f, 0.04f}, kSteel, {15.0f, 0.0f, 0.0f});
    const float front = shape.bodyLength * 0.5f;
    const float axisY = shape.bodyHeight * 0.2f;
    GameObject* barrel = Child(root, "Barrel");
    barrel->transform().SetLocalPosition({0.0f, axisY, front + shape.barrelLength * 0.5f});
    if (shape.spinning) {
        for (int i = 0; i < 6; ++i) {
            const float angle = static_cast<float>(i) * 60.0f * engine::Mathf::Deg2Rad;
            Part(barrel, "Tube" + std::to_string(i), PrimitiveType::Cylinder,
                 {std::cos(angle) * shape.barrelRadius, std::sin(angle) * shape.barrelRadius, 0.0f},
                 {0.014f, shape.barrelLength * 0.5f, 0.014f}, kSteel, {90.0f, 0.0f, 0.0f});
        }
    } else {
        Part(barrel, "Tube", PrimitiveType::Cylinder, Vector3::zero(),
             {shape.barrelRadius * 2.0f, shape.barrelLength * 0.5f, shape.barrelRadius * 2.0f}, kSteel,
             {90.0f, 0.0f, 0.0f});
    }
    GameObject* slot = Child(root, "MagSlot");
    slot->transform().SetLocalPosition({0.0f, -shape.bodyHeight * 0.5f, shape.bodyLength * 0.1f});
    GameObject* mag = Child(slot, "Mag");
    if (shape.magHeight > 0.0f) {
        Part(mag, "Box", PrimitiveType::Box, {0.0f, -shape.magHeight * 0.5f, 0.0f}, {0.03f, shape.magHeight, 0.05f},
             Color(0.15f, 0.15f, 0.16f, 1.0f));
    }
    GameObject* muzzle = Child(root, "Muzzle");
    muzzle->transform().SetLocalPosition({0.0f, axisY, front + shape.barrelLength});
    muzzle->AddComponent<PosEffOnGun>();
    if (std::string(shape.name) == "SoundBreaker") {
        AddRings(root, muzzle->transform().localPosition());
    }
    return root;
}

// One muzzle flash: a short burst of hot sparks, bigger for the heavier names.
engine::ParticleSystem* AddFlash(GameObject* muzzle, const std::string& name, const Color& color, float size) {
    const EmitterLook look{color, Color(1.0f, 1.0f, 0.9f, 1.0f), size, 0.8f, 0.05f, 0.0f, 25.0f, 6, 0.4f};
    return AddEmitter(muzzle, name, look, EmitterStart::WhenTold);
}

// The auto-aim weapon's homing trail and the shotgun's smoke, pooled in "TrailEffect".
GameObject* BuildMyTrail() {
    GameObject* root = GameObject::Create("MyTrail");
    const EmitterLook look{{1.0f, 0.85f, 0.5f, 1.0f}, {1.0f, 0.6f, 0.3f, 0.8f}, 0.05f, 0.0f, 0.25f, 0.0f, 0.0f, 20, 0.2f};
    engine::ParticleSystem* sparks = AddEmitter(root, "Sparks", look, EmitterStart::OnActivation);
    sparks->SetLoop(true);
    root->AddComponent<MyTrail>();
    return root;
}

GameObject* BuildSmokeTrail() {
    GameObject* root = GameObject::Create("SmokeTrail");
    const EmitterLook look{{0.7f, 0.7f, 0.72f, 0.5f}, {0.5f, 0.5f, 0.52f, 0.3f}, 0.12f, 0.2f, 0.6f, -0.05f, 20.0f, 12, 2.5f};
    AddEmitter(root, "Smoke", look, EmitterStart::OnActivation);
    root->AddComponent<SmokeTrail>();
    return root;
}

}  // namespace

void RegisterWeaponTemplates() {
    for (const Shape& shape : kShapes) {
        engine::Templates::Register(std::string("Prefab/Guns/") + shape.name, [&shape] { return BuildWeapon(shape); });
    }
    engine::Templates::Register(kMyTrailPath, BuildMyTrail);
    engine::Templates::Register(kSmokeTrailPath, BuildSmokeTrail);
}

void BuildWeaponPlaceParts() {
    engine::PoolManager::Create(GunController::kTrailPoolName);
    // The place lights up round the player with every shot, in the weapon's colour.
    GameObject* env = GameObject::Create(GunController::kEnvParticlesName, false);
    env->transform().SetPosition({0.0f, 1.4f, -1.2f});
    auto* splash = env->AddComponent<engine::ParticleSystem>();
    splash->SetPlayOnAwake(false);
    splash->SetLoop(false);
    splash->SetDuration(0.05f);
    splash->SetEmissionRate(160.0f);
    splash->SetStartLifetime({0.04f, 0.08f});
    splash->SetStartSpeed({0.5f, 1.5f});
    splash->SetStartSize({0.05f, 0.12f});
    splash->SetShape(engine::ParticleShape::Sphere);
    splash->SetShapeRadius(0.6f);
    splash->SetColorOverLifetime(Color::white(), {1.0f, 1.0f, 1.0f, 0.0f});
    env->FindOrAddComponent<engine::ParticleSystemRenderer>();
    auto* colours = env->AddComponent<EnviromenSplashSetColor>();
    colours->ParticlesColor.push_back({splash,
                                       {{1.0f, 0.8f, 0.45f, 0.6f},
                                        {0.7f, 0.85f, 1.0f, 0.6f},
                                        {0.6f, 1.0f, 0.7f, 0.6f},
                                        {1.0f, 0.5f, 0.4f, 0.6f}}});
    env->SetActive(true);
}

void BuildWeaponHands(GameObject* gunObject, GameObject* cameraShake) {
    auto* gun = gunObject->GetComponent<GunController>();
    GameObject* hand = Child(gunObject, "Hand");
    hand->AddComponent<HandAnimEvent>();
    gun->handModel = hand;
    // The clips swing the rig; the grip holds the weapon up and ahead, within the view.
    GameObject* rig = Child(Child(hand, "Rig"), "Grip");
    rig->transform().SetLocalPosition(kGripOffset);
    const Color skin{0.78f, 0.6f, 0.48f, 1.0f};
    const Color sleeve{0.18f, 0.22f, 0.2f, 1.0f};
    Part(rig, "ForearmRight", PrimitiveType::Box, {0.02f, -0.06f, -0.12f}, {0.05f, 0.05f, 0.22f}, sleeve,
         {-10.0f, 0.0f, 0.0f});
    Part(rig, "HandRight", PrimitiveType::Box, {0.0f, -0.04f, -0.03f}, {0.045f, 0.05f, 0.06f}, skin);
    Part(rig, "ForearmLeft", PrimitiveType::Box, {-0.07f, -0.07f, -0.02f}, {0.05f, 0.05f, 0.22f}, sleeve,
         {-10.0f, 25.0f, 0.0f});
    Part(rig, "HandLeft", PrimitiveType::Box, {-0.02f, -0.03f, 0.09f}, {0.045f, 0.045f, 0.06f}, skin);
    gun->gunModel = Child(rig, "GunHolder");
    GameObject* grenade = Part(rig, "Grenade", PrimitiveType::Sphere, {-0.02f, 0.0f, 0.05f}, {0.06f, 0.07f, 0.06f},
                               Color(0.25f, 0.3f, 0.18f, 1.0f));
    grenade->SetActive(false);
    gun->grenadeModel = grenade;

    GameObject* muzzle = Child(hand, "obFire");
    gun->obFire = muzzle;
    const Color hot{1.0f, 0.8f, 0.45f, 1.0f};
    gun->effectFire[0] = AddFlash(muzzle, "ef1", hot, 0.14f);
    gun->effectFire[1] = AddFlash(muzzle, "ef2", hot, 0.2f);
    gun->effectFire[2] = AddFlash(muzzle, "ef3", {1.0f, 0.65f, 0.3f, 1.0f}, 0.28f);
    gun->effectFire[3] = AddFlash(muzzle, "ef4", {1.0f, 0.9f, 0.7f, 1.0f}, 0.34f);
    GameObject* lightObject = Child(muzzle, "MuzzleLight");
    auto* light = lightObject->AddComponent<engine::Light>();
    light->SetType(engine::LightType::Point);
    light->SetColor(hot);
    light->SetIntensity(2.5f);
    light->SetRange(6.0f);
    light->SetEnabled(false);
    gun->lightEffect = light;
    auto* colours = gunObject->AddComponent<FlashLightColor>();
    colours->FlashLight = light;
    colours->FlashColor = {hot, {0.7f, 0.85f, 1.0f, 1.0f}, {0.6f, 1.0f, 0.7f, 1.0f}, {1.0f, 0.5f, 0.4f, 1.0f}};
    gun->flashLightColor = colours;
    gun->EffSoundGun = gunObject->AddComponent<TestFishEye>();
    gun->CameraAnimationShake = cameraShake ? cameraShake->GetComponent<engine::Animation>() : nullptr;
    gun->myTrail = kMyTrailPath;
    gun->smokeTrail = kSmokeTrailPath;
    gun->strEffectShockWave = "Effects/Guns/ShockWave";
    gun->strEffectLighting = "Effects/Skill/Lightning/Lightning_Chain";
}

}  // namespace holdout::content
