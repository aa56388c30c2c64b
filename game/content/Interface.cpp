/*
 * Builds the interface's objects in code: the root with its camera, screen roots, labels, sliced
 * plates and buttons. The widget builders stack on one another: UiObject makes a positioned object
 * on the interface layer, AddLabel and AddPanel put a widget on it, and AddButton joins a plate, a
 * label and a click action. The localized variants then add a LocalizedLabel to the finished text.
 * A click arrives at the plate as the OnClick message, and ClickAction hands the plate's object to
 * the caller's function.
 */
#include "game/content/Interface.h"

#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/core/framework/GlobalData.h"
#include "game/ui/framework/LocalizedLabel.h"

namespace holdout::content {

using engine::GameObject;

namespace {

// Runs its action when its object is clicked.
class ClickAction : public engine::Behaviour {
public:
    explicit ClickAction(std::function<void(GameObject*)> action) : run(std::move(action)) {
        // Bound by the message's name, so the string must match the one sent for a click.
        OnMessage("OnClick", &ClickAction::OnClick);
    }
    void OnClick() {
        if (run) {
            // The action receives the clicked object, so one function can serve several buttons.
            // With an empty function the click does nothing.
            run(&gameObject());
        }
    }

private:
    std::function<void(GameObject*)> run;
};

}  // namespace

GameObject* InterfaceRoot() {
    // The root is recognised by its name alone: the first call builds it, later calls return the
    // same object. If it were renamed, the next call would build a second root and camera.
    if (GameObject* existing = GameObject::Find("UI Root")) {
        return existing;
    }
    engine::UIRoot* root = engine::UIRoot::CreateWithCamera("UI Root", kInterfaceLayer);
    // The tutorial finds the interface camera by this name.
    if (engine::Transform* camera = root->transform().Find("Camera")) {
        camera->gameObject().SetName("_UICamera");
    }
    root->gameObject().AddComponent<GlobalData>();
    return &root->gameObject();
}

GameObject* ScreenRoot(const std::string& name, int depth) {
    GameObject* root = GameObject::Create(name);
    root->SetLayer(kInterfaceLayer);
    MakePanel(root, depth);
    return root;
}

// Unlike UiObject this sets no layer, so a child meant to be drawn by the interface camera needs
// its layer set separately.
GameObject* Child(GameObject* parent, const std::string& name, bool active) {
    GameObject* child = GameObject::Create(name, active);
    child->transform().SetParent(&parent->transform(), false);
    return child;
}

GameObject* UiObject(GameObject* parent, const std::string& name, const engine::Vector3& position, bool active) {
    GameObject* object = GameObject::Create(name, active);
    object->SetLayer(kInterfaceLayer);
    object->transform().SetParent(&parent->transform(), false);
    // Set after the parent, so the position is counted from the parent's origin.
    object->transform().SetLocalPosition(position);
    return object;
}

void MakePanel(GameObject* object, int depth) {
    engine::UIPanel* panel = object->GetComponent<engine::UIPanel>();
    // An object keeps a single panel: a repeated call only changes its depth.
    if (!panel) {
        panel = object->AddComponent<engine::UIPanel>();
    }
    panel->SetDepth(depth);
}

engine::UILabel* AddLabel(GameObject* parent, const std::string& name, const std::string& text, int size,
                          const engine::Vector3& position, int depth) {
    auto* label = UiObject(parent, name, position)->AddComponent<engine::UILabel>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetDepth(depth);
    label->SetEffectStyle(engine::UILabel::Effect::Shadow);
    return label;
}

engine::UISprite* AddPanel(GameObject* parent, const std::string& name, const std::string& atlas,
                           const std::string& sprite, int width, int height, const engine::Vector3& position,
                           int depth) {
    auto* panel = UiObject(parent, name, position)->AddComponent<engine::UISprite>();
    panel->SetAtlas(atlas);
    panel->SetSpriteName(sprite);
    panel->SetType(engine::UISprite::Type::Sliced);
    panel->SetDimensions(width, height);
    panel->SetDepth(depth);
    return panel;
}

GameObject* AddButton(GameObject* parent, const std::string& name, const std::string& text, int width, int height,
                      const engine::Vector3& position, std::function<void(GameObject*)> onClick, int depth) {
    engine::UISprite* plate = AddPanel(parent, name, "ui_1103_Atlas", "button", width, height, position, depth);
    plate->AddHitBox();
    GameObject* object = &plate->gameObject();
    object->AddComponent<engine::UIButton>();
    object->AddComponent<ClickAction>(std::move(onClick));
    // The label lies one step above its plate, by default 2 over 1. A height of 50 gets font size
    // 28, a height of 49 gets 22. AddLocalizedButton looks this object up by the name Label.
    AddLabel(object, "Label", text, height >= 50 ? 28 : 22, engine::Vector3::zero(), depth + 1);
    return object;
}

engine::UILabel* AddLocalizedLabel(GameObject* parent, const std::string& name, const std::string& english, int size,
                                   const engine::Vector3& position, int depth) {
    engine::UILabel* label = AddLabel(parent, name, english, size, position, depth);
    // Refreshed at once, so the caller gets a label that has already been through its translation.
    label->gameObject().AddComponent<LocalizedLabel>(english)->Refresh();
    return label;
}

GameObject* AddLocalizedButton(GameObject* parent, const std::string& name, const std::string& english, int width,
                               int height, const engine::Vector3& position, std::function<void(GameObject*)> onClick,
                               int depth) {
    GameObject* button = AddButton(parent, name, english, width, height, position, std::move(onClick), depth);
    if (engine::Transform* label = button->transform().Find("Label")) {
        label->gameObject().AddComponent<LocalizedLabel>(english)->Refresh();
    }
    return button;
}

}  // namespace holdout::content
