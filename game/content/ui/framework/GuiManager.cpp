// The screen manager, kept through scene loads, with the object that locks every control.

#include "game/ui/framework/GuiManager.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"
#include "game/core/framework/GlobalData.h"

namespace holdout::content {

using engine::GameObject;

GameObject* BuildGuiManager() {
    GameObject* object = GameObject::Create("GuiManager");
    object->AddComponent<GlobalData>();
    auto* gui = object->AddComponent<GuiManager>();
    gui->lockAllControl = Child(object, "LockAllControl");
    return object;
}

}  // namespace holdout::content
