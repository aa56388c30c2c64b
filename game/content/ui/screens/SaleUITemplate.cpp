// The sale dialog, until it is built: its root and its component.

#include "game/ui/screens/SaleUI.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildSaleUI() { return StandInScreen<SaleUI>("SaleUI"); }

}  // namespace holdout::content
