/*
 * Registers the button's click message and passes each click on to the loading manager.
 */
#include "game/ui/loading/TouchToPlayButton.h"

#include "game/ui/loading/LoadingManager.h"

namespace holdout {

TouchToPlayButton::TouchToPlayButton() { OnMessage("OnClick", &TouchToPlayButton::OnClick); }

void TouchToPlayButton::OnClick() { LoadingManager::instance()->OnTouchToPlay(); }

}  // namespace holdout
