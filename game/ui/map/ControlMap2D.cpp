#include "game/ui/map/ControlMap2D.h"

#include "game/ui/framework/GuiManager.h"
#include "game/ui/screens/OptionControllerController.h"

namespace holdout {

void ControlMap2D::Hide() { gameObject().SetActive(false); }

void ControlMap2D::OnOptionClick() {
    GuiManager* gui = GuiManager::instance();
    gui->Show(gui->optionControllerController.Get());
}

void ControlMap2D::OnDestroy() {
    if (mapControls) {
        engine::Object::Destroy(mapControls.Get());
    }
}

}  // namespace holdout
