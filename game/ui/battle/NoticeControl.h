#pragma once
// The notice that the money for a purchase is short: shown by the screen manager, closed by
// its button. Its revive offer comes with the revive screen.

#include "engine/core/GameObject.h"

namespace engine {
class UILabel;
}

namespace holdout {

class NoticeControl : public engine::Behaviour {
public:
    // The notice's English text, as its label shows it in the player's language.
    static constexpr const char* kInfoText = "Not enough money!";

    void ShowMe() { gameObject().SetActiveRecursively(true); }
    void OnCloseClick() { gameObject().SetActiveRecursively(false); }

    engine::Ref<engine::UILabel> infolb;
};

}  // namespace holdout
