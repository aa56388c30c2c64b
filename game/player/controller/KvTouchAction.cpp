/*
 * Shows and hides the banner by moving it and switching its whole object tree, and raises the
 * stored action on a touch.
 */
#include "game/player/controller/KvTouchAction.h"

#include "engine/core/Log.h"

namespace holdout {

void KvTouchAction::Show(const std::string& text, std::function<void()> callback) {
    transform().SetLocalPosition(showPos);
    if (txt) {
        txt->SetText(text);
    }
    action.Clear();
    if (callback) {
        action.Add(this, std::move(callback));
    }
    gameObject().SetActiveRecursively(true);
}

void KvTouchAction::Hide() {
    transform().SetLocalPosition(hidePos);
    gameObject().SetActiveRecursively(false);
}

void KvTouchAction::OnTouch() {
    engine::Log::Info("Here");
    if (action.empty()) {
        return;
    }
    // Hiding comes before the action, so an action that calls Show again leaves its new banner on
    // screen.
    Hide();
    action.Raise();
}

}  // namespace holdout
