#pragma once
// The logo screen of the first scene: the publisher's logo, then the developer's, each for a
// while, with the start menu hidden behind them; then the start menu in the player's language.
// The logos begin once a first launch's title card has ended.

#include <memory>

#include "engine/core/GameObject.h"

namespace engine {
struct Sprite;
class SpriteRenderer;
}  // namespace engine

namespace holdout {

class LogoController : public engine::Behaviour {
public:
    enum class MyStep { ShowPublisher = 0, ShowDeveloper = 1, Done = 2 };

    // Either may be left unset: that logo is skipped.
    std::shared_ptr<engine::Sprite> publisher;
    std::shared_ptr<engine::Sprite> developer;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    float timeShowPerLogo = 1.5f;
    MyStep currentStep = MyStep::ShowPublisher;
    float currentTime = 0.0f;

    // The start menu is hidden from the frame the logo screen is made, so that it never shows
    // before the logos.
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Shows the logo until its time is up, then moves to `next`; a missing logo moves at once.
    void ShowLogo(const std::shared_ptr<engine::Sprite>& logo, MyStep next);
    void ShowStartMenu();
};

}  // namespace holdout
