#include "game/content/player/PlayerContent.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Templates.h"
#include "engine/ui/UISprite.h"
#include "game/content/Interface.h"
#include "game/enemies/TargetPositionZombie.h"
#include "game/player/controller/InputManager.h"
#include "game/player/controller/KvTouchAction.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/controller/PointStandOnScene.h"
#include "game/player/weapons/GunController.h"

namespace holdout::content {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kEyeHeight = 1.7f;
constexpr float kFieldOfViewDegrees = 55.0f;
constexpr int kBannerDepth = 40;

// The camera sees the place's fog colour where nothing is drawn, so the far end fades.
GameObject* BuildPlayer() {
    GameObject* root = GameObject::Create("Player");
    root->AddComponent<PlayerController>();
    Child(root, "gun")->AddComponent<GunController>();
    GameObject* eye = Child(root, "Main Camera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    eye->transform().SetLocalPosition({0.0f, kEyeHeight, 0.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(engine::RenderSettings::fogColor());
    camera->SetFieldOfView(kFieldOfViewDegrees);
    camera->SetCullingMask(~(1 << kInterfaceLayer));
    return root;
}

// The whole screen takes the touch that runs the banner's action.
class TouchActionCover : public engine::Behaviour {
public:
    TouchActionCover() { OnMessage("OnClick", &TouchActionCover::OnClick); }
    void OnClick() { KvTouchAction::instance()->OnTouch(); }
};

GameObject* BuildTouchAction() {
    GameObject* root = GameObject::Create("KvTouchAction");
    root->SetLayer(kInterfaceLayer);
    MakePanel(root, kBannerDepth);
    auto* banner = root->AddComponent<KvTouchAction>();
    engine::UISprite* cover = AddPanel(root, "Cover", "ui_1103_Atlas", "white", 1920, 1080, Vector3::zero());
    cover->SetColor({0.0f, 0.0f, 0.0f, 0.55f});
    cover->AddHitBox();
    cover->gameObject().AddComponent<TouchActionCover>();
    banner->txt = AddLabel(root, "Text", "", 40, Vector3::zero(), 1);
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
    engine::Templates::Register("Prefab/UI/KvTouchAction", BuildTouchAction);
}

void BuildBattlePlayer(int sceneIndex) {
    GameObject* target = GameObject::Create("TargetPositionZombie");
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
    grid->pointStandDefault = grid->arrPointStand[static_cast<size_t>(grid->defaultLine * grid->maxColum +
                                                                     grid->defaultColum)];
}

}  // namespace holdout::content
