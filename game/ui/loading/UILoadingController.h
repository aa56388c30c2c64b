#pragma once
// The progress panel of the loading screen and its tip panel.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/ui/loading/Loading.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace holdout {

struct ConfigLoadingTipRecord;

class LoadingTipCotroller : public engine::Behaviour {
public:
    // One picture a tip; position i belongs to the tip whose ID is i + 1.
    std::vector<engine::Ref<engine::GameObject>> tip;

    void MyEnable(const ConfigLoadingTipRecord& record);
    void MyDisable();
};

class UILoadingController : public engine::Behaviour {
public:
    // The panel's bar and labels; texts are what the labels show.
    float progress = 0.0f;
    std::string percent;
    std::string caption;
    std::string curLoadText;
    IProgressable* progressableObject = nullptr;
    ProgressableStatus curStatus = ProgressableStatus::Pending;
    std::function<void()> onDownloadFinished;
    engine::Ref<LoadingTipCotroller> loadingTipController;
    // The widgets that show the panel's values, when the scene gives them.
    engine::Ref<engine::UISprite> progressBar;
    engine::Ref<engine::UILabel> percentLabel;
    engine::Ref<engine::UILabel> captionLabel;
    engine::Ref<engine::UILabel> curLoadLabel;

    void SetObject(IProgressable* object);
    void UpdateAll() { UpdateProgress(); }
    void UpdateProgress();

private:
    void ShowValues();
};

}  // namespace holdout
