/*
 * Sets the scale of an interface's top object from the screen height, so that the widgets below it
 * can be laid out in virtual pixels. The setters end in UpdateScale and Update repeats it, so a
 * resized window is picked up without any notification. Enabled roots register themselves in one
 * shared list, and OnDisable takes them out again.
 */
#include "engine/ui/UIRoot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

std::vector<UIRoot*>& Roots() {
    static std::vector<UIRoot*> roots;
    return roots;
}

}  // namespace

UIRoot* UIRoot::CreateWithCamera(const std::string& name, int layer) {
    GameObject* rootObject = GameObject::Create(name);
    rootObject->SetLayer(layer);
    auto* root = rootObject->AddComponent<UIRoot>();
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->SetLayer(layer);
    cameraObject->transform().SetParent(&rootObject->transform(), false);
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(1.0f);
    // The camera sits at the root's origin, so the near plane lies behind it to keep widgets on
    // either side of the root's plane in view.
    camera->SetNearClipPlane(-10.0f);
    camera->SetFarClipPlane(10.0f);
    camera->SetClearFlags(CameraClearFlags::Depth);
    camera->SetDepth(1.0f);
    camera->SetCullingMask(1 << layer);
    cameraObject->AddComponent<UICamera>();
    return root;
}

const std::vector<UIRoot*>& UIRoot::list() { return Roots(); }

UIRoot* UIRoot::Of(const Transform& transform) { return transform.gameObject().GetComponentInParent<UIRoot>(); }

void UIRoot::SetScalingStyle(Scaling value) {
    scaling = value;
    UpdateScale();
}

void UIRoot::SetManualHeight(int value) {
    fixedHeight = std::max(1, value);
    UpdateScale();
}

void UIRoot::SetHeightLimits(int minimum, int maximum) {
    minHeight = std::max(1, minimum);
    // Raised to the minimum if lower, because std::clamp in activeHeight needs its bounds in
    // order.
    maxHeight = std::max(minHeight, maximum);
    UpdateScale();
}

int UIRoot::activeHeight() const {
    if (scaling == Scaling::FixedSize) {
        return fixedHeight;
    }
    return std::clamp(Screen::height(), minHeight, maxHeight);
}

Vector2 UIRoot::virtualSize() const {
    const float height = static_cast<float>(activeHeight());
    const float aspect = static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, Screen::height()));
    return {height * aspect, height};
}

float UIRoot::pixelSizeAdjustment() const {
    return static_cast<float>(activeHeight()) / static_cast<float>(std::max(1, Screen::height()));
}

Rect UIRoot::screenRect() const {
    const Vector2 size = virtualSize();
    return {-size.x * 0.5f, -size.y * 0.5f, size.x, size.y};
}

void UIRoot::UpdateScale() {
    // At a virtual height of 720 the scale is 2/720, so 720 units span the two world units of the
    // camera's view.
    const float scale = 2.0f / static_cast<float>(activeHeight());
    const Vector3 wanted{scale, scale, scale};
    // Update comes here every frame, so the transform is written only when the value differs.
    if (transform().localScale() != wanted) {
        transform().SetLocalScale(wanted);
    }
}

void UIRoot::Awake() { UISystem::Activate(); }

void UIRoot::OnEnable() {
    Roots().push_back(this);
    UpdateScale();
}

void UIRoot::Update() { UpdateScale(); }

void UIRoot::OnDisable() { std::erase(Roots(), this); }

}  // namespace engine
