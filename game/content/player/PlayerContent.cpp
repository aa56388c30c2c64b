/*
 * Makes the player object and the player's share of a battle place. RegisterPlayerTemplates hands
 * BuildPlayer to Templates together with the weapon templates, and BuildPlayer hangs gun, shaking
 * camera and effects under one root and stores the links in PlayerController. BuildBattlePlayer
 * works on the place instead: it adds the zombies' target, the input manager and markers at the
 * points StandPointsOf returns. The gun and the camera sit under separate children of the root, so
 * what the shake does to the view doesn't move the weapon.
 */
#include "game/content/player/PlayerContent.h"

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Templates.h"
#include "game/content/Interface.h"
#include "game/content/player/WeaponModels.h"
#include "game/enemies/TargetPositionZombie.h"
#include "game/player/controller/ArmorController.h"
#include "game/player/controller/CameraAnim.h"
#include "game/player/controller/InputManager.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/controller/PointStandOnScene.h"
#include "game/player/weapons/GunController.h"

namespace holdout::content {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kEyeHeight = 1.7f;
constexpr float kFieldOfViewDegrees = 55.0f;
constexpr float kNearClip = 0.03f;

// The camera's moves swing this object, so the view's own turning stays the player's.
CameraAnim* AddCameraShake(GameObject* shake) {
    auto* clips = shake->AddComponent<engine::Animation>();
    for (const char* clipName : CameraAnim::kClipNames) {
        // A clip that fails to load is skipped, so the shake object still gets its Animation and
        // CameraAnim, only without that move.
        if (auto clip = engine::AnimationClip::Load(std::string("Anim/Camera/") + clipName)) {
            clips->AddClip(std::move(clip), clipName);
        }
    }
    return shake->AddComponent<CameraAnim>();
}

// The lightning ability's flashes, left where they struck.
engine::ParticleSystem* AddLightningShow(GameObject* root) {
    auto* flashes = Child(root, "lightningShow")->AddComponent<engine::ParticleSystem>();
    flashes->SetPlayOnAwake(false);
    flashes->SetLoop(false);
    flashes->SetDuration(0.3f);
    flashes->SetStartLifetime(engine::MinMaxFloat(0.1f, 0.25f));
    // With no speed, a flash stays where it appears inside the 1.5 m sphere. One run gives about
    // 24 of them: 80 a second for 0.3 seconds.
    flashes->SetStartSpeed(0.0f);
    flashes->SetStartSize(engine::MinMaxFloat(0.2f, 0.6f));
    flashes->SetStartColor(engine::Color(0.7f, 0.85f, 1.0f, 1.0f));
    flashes->SetEmissionRate(80.0f);
    flashes->SetShape(engine::ParticleShape::Sphere);
    flashes->SetShapeRadius(1.5f);
    return flashes;
}

// The camera sees the place's fog colour where nothing is drawn, so the far end fades.
GameObject* BuildPlayer() {
    GameObject* root = GameObject::Create("Player");
    auto* player = root->AddComponent<PlayerController>();
    player->armor = root->AddComponent<ArmorController>();
    player->hand = &Child(root, "hand")->transform();
    player->lightningShow = AddLightningShow(root);
    GameObject* gun = Child(root, "gun");
    gun->transform().SetLocalPosition({0.0f, kEyeHeight, 0.0f});
    // GunController has to be on the gun before BuildWeaponHands runs, because that function
    // fetches it and fills in its fields.
    gun->AddComponent<GunController>();
    GameObject* shake = Child(root, "CameraShake");
    shake->transform().SetLocalPosition({0.0f, kEyeHeight, 0.0f});
    // This also puts the Animation on the shake object. BuildWeaponHands looks it up there, so the
    // two calls can't change places.
    player->cameraAnim = AddCameraShake(shake);
    BuildWeaponHands(gun, shake);
    GameObject* eye = Child(shake, "Main Camera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    // The fog colour is read once, when this builder runs, so the place's RenderSettings must be
    // set by then.
    camera->SetBackgroundColor(engine::RenderSettings::fogColor());
    camera->SetFieldOfView(kFieldOfViewDegrees);
    // The weapon in the hands is a few centimetres in front of the eye.
    camera->SetNearClipPlane(kNearClip);
    // Draws all layers except the interface's.
    camera->SetCullingMask(~(1 << kInterfaceLayer));
    return root;
}

}  // namespace

StandPoints StandPointsOf(int sceneIndex) {
    // Every place keeps its cover props beyond z = -4.5 and its pillars beyond x = 6.7, so one
    // grid two units apart round the origin stands clear in all of them.
    (void)sceneIndex;
    StandPoints points{};
    for (int line = 0; line < 3; ++line) {
        for (int colum = 0; colum < 3; ++colum) {
            points[static_cast<size_t>(line * 3 + colum)] =
                Vector3(2.0f - 2.0f * static_cast<float>(colum), 0.0f, -2.0f + 2.0f * static_cast<float>(line));
        }
    }
    return points;
}

void RegisterPlayerTemplates() {
    engine::Templates::Register("Prefab/Player/Player", BuildPlayer);
    RegisterWeaponTemplates();
}

void BuildBattlePlayer(int sceneIndex) {
    GameObject* target = GameObject::Create("TargetPositionZombie");
    // Turned to the same yaw the player starts with, so it faces -z.
    target->transform().SetLocalEulerAngles({0.0f, kStartYawDegrees, 0.0f});
    target->AddComponent<TargetPositionZombie>();

    GameObject::Create("InputManager")->AddComponent<InputManager>();

    GameObject* stand = GameObject::Create(PointStandOnScene::kObjectName);
    auto* grid = stand->AddComponent<PointStandOnScene>();
    int index = 0;
    for (const Vector3& point : StandPointsOf(sceneIndex)) {
        GameObject* marker = Child(stand, "PointStand" + std::to_string(index++));
        marker->transform().SetPosition(point);
        grid->arrPointStand.emplace_back(&marker->transform());
    }
    // The lookup uses the same line-by-line order as StandPointsOf, which holds only while
    // maxColum equals the 3 used there. It has to follow the loop, as the array is filled there.
    grid->pointStandDefault = grid->arrPointStand[static_cast<size_t>(grid->defaultLine * grid->maxColum +
                                                                     grid->defaultColum)];
}

}  // namespace holdout::content
