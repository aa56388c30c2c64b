// The touch banner of a battle: a dimmed screen with a line of text; a touch anywhere runs
// the banner's action.

#include "game/player/controller/KvTouchAction.h"

#include "engine/ui/UISprite.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int kBannerDepth = 40;

// The whole screen takes the touch that runs the banner's action.
class TouchActionCover : public engine::Behaviour {
public:
    TouchActionCover() { OnMessage("OnClick", &TouchActionCover::OnClick); }
    void OnClick() { KvTouchAction::instance()->OnTouch(); }
};

}  // namespace

GameObject* BuildKvTouchAction() {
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

}  // namespace holdout::content
