// The gift-code screen, until it is built: its root and its component.

#include "game/ui/screens/GiftCodeEvent.h"

#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

engine::GameObject* BuildGiftCodeEvent() { return StandInScreen<GiftCodeEvent>("GiftCodeEvent"); }

}  // namespace holdout::content
