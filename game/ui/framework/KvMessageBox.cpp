#include "game/ui/framework/KvMessageBox.h"

#include "engine/ui/UILabel.h"
#include "game/core/hub/KvSystem.h"

namespace holdout {

void KvMessageBox::Show(KvMessageType boxType, const std::string& boxTitle, const std::string& boxCaption,
                        std::function<void()> yesAction, std::function<void()> noAction) {
    KvSystem* hub = KvSystem::instance();
    const bool wasClickPlay = hub->isClickPlay;
    hub->isClickPlay = true;
    type = boxType;
    title = boxTitle;
    caption = boxCaption;
    yes = std::move(yesAction);
    no = std::move(noAction);
    hub->isClickPlay = wasClickPlay;
    isShowing = true;
    transform().SetLocalPosition(engine::Vector3::zero());
    gameObject().SetActive(true);
    if (titleLabel) {
        titleLabel->SetText(title);
    }
    if (captionLabel) {
        captionLabel->SetText(caption);
    }
    const bool question = boxType == KvMessageType::Question || boxType == KvMessageType::QuestionBuyWithPrice;
    const bool single = boxType == KvMessageType::OKBtnOnly || boxType == KvMessageType::Information;
    if (yesButton) {
        yesButton->SetActive(question);
    }
    if (noButton) {
        noButton->SetActive(question);
    }
    if (okButton) {
        okButton->SetActive(single);
    }
}

void KvMessageBox::Hide() {
    isShowing = false;
    transform().SetLocalPosition({0.0f, 99999.0f, 0.0f});
    gameObject().SetActive(false);
}

void KvMessageBox::PressYes() {
    if (auto action = yes) {
        action();
    }
}

void KvMessageBox::PressNo() {
    if (auto action = no) {
        action();
    }
}

}  // namespace holdout
