#pragma once
// The notice that the money for a purchase is short: shown by the screen manager, closed by
// its button. While a revive offer is being bought it also offers a revive for a watched video.

#include "engine/core/GameObject.h"

namespace engine {
class UILabel;
}

namespace holdout {

class NoticeControl : public engine::Behaviour {
public:
    // The notice's English text, as its label shows it in the player's language.
    static constexpr const char* kInfoText = "Not enough money!";

    // Shows the notice; its revive button only while a revive offer is open.
    void ShowMe();
    void OnCloseClick() { gameObject().SetActiveRecursively(false); }
    // The revive button: plays a rewarded video, and revives only when it was watched.
    void OnReviveClick();
    // Revives the player and closes the offer, without payment.
    void LookAD();
    static void ResumeAllZombie();
    void AD_NOMoney() {}

    engine::Ref<engine::UILabel> infolb;
    engine::Ref<engine::GameObject> btnRevive;
};

}  // namespace holdout
