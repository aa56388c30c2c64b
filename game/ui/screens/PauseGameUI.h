#pragma once
// The pause screen of a battle: resume, the options screen, or leaving for the map without the
// battle's rewards; it also shows the build's version.

#include "engine/core/GameObject.h"
#include "game/config/framework/BuildConfig.h"
#include "game/ui/framework/KvMessageBox.h"

namespace engine {
class UILabel;
}  // namespace engine

namespace holdout {

class PauseGameUI : public engine::Behaviour {
public:
    // Brings the screen into view with its children and pauses the music.
    void Show();
    void Hide();

    void OnResumeClick();
    void OnSettingCLick();
    // Refused while the tutorial plays; otherwise asks before leaving.
    void OnExitClick();
    // The version labels from the build description "Version/Build".
    void InitVersion();

    void Start() override { InitVersion(); }

    engine::Ref<engine::UILabel> versionNumber;
    engine::Ref<engine::UILabel> buildNumber;
    BuildConfig buildConfig;

private:
    // Yes to the exit question: the battle ends without its rewards and the map loads.
    void ExitBattle();

    // The answers of the exit question, made once and handed to every question.
    KvMessageBox::Action yesAction;
    KvMessageBox::Action noAction;
};

}  // namespace holdout
