#pragma once
// The one modal message box: a title, a caption and up to two buttons bound to actions.

#include <functional>
#include <string>

#include "game/core/framework/SingletonMono.h"

namespace engine {
class UILabel;
}

namespace holdout {

enum class KvMessageType { Information = 1, Question = 2, OKBtnOnly = 3, Blank = 4, QuestionBuyWithPrice = 5 };

class KvMessageBox : public SingletonMono<KvMessageBox> {
public:
    void Show(KvMessageType type, const std::string& title, const std::string& caption,
              std::function<void()> yesAction = {}, std::function<void()> noAction = {});
    void Hide();
    // The buttons, as a tap on them runs them.
    void PressYes();
    void PressNo();

    // The widgets that show it, when the scene gives them.
    engine::Ref<engine::UILabel> titleLabel;
    engine::Ref<engine::UILabel> captionLabel;
    engine::Ref<engine::GameObject> yesButton;
    engine::Ref<engine::GameObject> noButton;
    engine::Ref<engine::GameObject> okButton;

    bool isShowing = false;
    KvMessageType type = KvMessageType::Information;
    std::string title;
    std::string caption;

private:
    std::function<void()> yes;
    std::function<void()> no;
};

}  // namespace holdout
