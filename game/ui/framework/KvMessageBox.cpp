/*
 * Keeps one reusable box and refits it for each message. The shorter Show overloads fill in
 * defaults and end in the longest one, which undoes what Hide did, sets the buttons and texts and
 * stores the caller's callbacks for the button handlers. Since widgets keep their state between
 * boxes, a group that one message turns on has to be turned off or rewritten by the next.
 */
#include "game/ui/framework/KvMessageBox.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRefs.h"
#include "engine/ui/UISprite.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigWeapon.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/hub/KvSystem.h"

namespace holdout {

using engine::SetActive;
using engine::SetText;

namespace {

// The weapon's name in the player's language; empty without its record.
std::string WeaponName(int idGun) {
    const ConfigWeapon* weapons = ConfigManager::instance().configItem.get();
    const ItemConfig* record = weapons ? weapons->GetConfigByID(idGun) : nullptr;
    return record ? KvUtil::GetString(static_cast<int>(record->idName)) : std::string();
}

// Until the player has pressed play the texts read in English; the box's own texts follow
// the chosen language all the same.
class ClickPlayScope {
public:
    ClickPlayScope() : hub(KvSystem::FindInstance()) {
        if (hub) {
            // Play may already have been pressed, so the old value is kept; writing back a plain
            // false would undo that.
            old = hub->isClickPlay;
            hub->isClickPlay = true;
        }
    }
    ~ClickPlayScope() {
        if (hub) {
            hub->isClickPlay = old;
        }
    }
    ClickPlayScope(const ClickPlayScope&) = delete;
    ClickPlayScope& operator=(const ClickPlayScope&) = delete;

private:
    KvSystem* hub;
    bool old = false;
};

}  // namespace

void KvMessageBox::Start() {
    const KvSystem* hub = KvSystem::FindInstance();
    // Start can run after the first Show, and hiding unconditionally would close that box. A box
    // never shown also stays while isLoadData is set and isDataLoadOK is not.
    const bool loadingUnconfirmed = hub && hub->isLoadData && !hub->isDataLoadOK;
    if (!everShown && !loadingUnconfirmed) {
        Hide();
    }
}

void KvMessageBox::Show(KvMessageType boxType, const std::string& boxTitle, const std::string& boxCaption,
                        Action yesAction, Action noAction) {
    Show(boxType, boxTitle, boxCaption, std::move(yesAction), std::move(noAction), ItemInfoShow(false), 0,
         PriceType::Unknown, 0);
}

void KvMessageBox::Show(KvMessageType boxType, const std::string& boxTitle, const std::string& boxCaption,
                        Action yesAction, Action noAction, const ItemInfoShow& itemInfoShow) {
    Show(boxType, boxTitle, boxCaption, std::move(yesAction), std::move(noAction), itemInfoShow, 0,
         PriceType::Unknown, 0);
}

void KvMessageBox::Show(KvMessageType boxType, const std::string& boxTitle, const std::string& boxCaption,
                        Action yesAction, Action noAction, const ItemInfoShow& itemInfoShow, int priceQuestion,
                        PriceType priceTypeQuestion, int idGun) {
    // Has to outlive the ShowPrice call below, which looks up the weapon name and the article
    // while the flag is forced.
    const ClickPlayScope clickPlay;
    everShown = true;
    isShowing = true;
    type = boxType;
    if (engine::UIPanel* panel = gameObject().GetComponent<engine::UIPanel>()) {
        panel->SetEnabled(true);
    }
    gameObject().SetActive(true);
    if (mainUI) {
        mainUI->SetActiveRecursively(true);
    }
    const engine::Vector3 at = transform().localPosition();
    // Hide parks the box at y 99999, so x and y go back to 0 while z is kept.
    transform().SetLocalPosition({0.0f, 0.0f, at.z});
    SetActive(GroupPrice, false);

    std::string shownCaption = boxCaption;
    ShowButtons(boxType);
    if (boxType == KvMessageType::QuestionBuyWithPrice) {
        ShowPrice(priceQuestion, priceTypeQuestion, idGun, boxCaption);
        // ShowPrice has put this text in lbOHCaption, and keeping it here would show it twice. The
        // caption field therefore reads empty for a price box.
        shownCaption.clear();
    }
    // Replaced even when empty, so a button can't run an action left from the previous box.
    NoAction = std::move(noAction);
    YesAction = std::move(yesAction);
    title = boxTitle;
    caption = shownCaption;
    SetText(txtTitle, boxTitle);
    SetText(txtCaption, shownCaption);
    SetText(lbInfo, "");
    if (!itemInfoShow.isShow) {
        SetActive(goItemShow, false);
    } else {
        ShowItem(itemInfoShow, shownCaption);
    }
}

// Back button, yes and no, OK: which of the three a kind of box shows.
void KvMessageBox::ShowButtons(KvMessageType boxType) {
    bool back = false;
    bool yesNo = false;
    bool ok = false;
    switch (boxType) {
        case KvMessageType::Information:
            back = true;
            break;
        case KvMessageType::Question:
        case KvMessageType::QuestionBuyWithPrice:
            yesNo = true;
            break;
        case KvMessageType::OKBtnOnly:
            ok = true;
            break;
        case KvMessageType::Blank:
            break;
        default:
            // An unlisted value leaves the buttons as the previous box had them, whereas Blank
            // switches all three off.
            return;
    }
    SetActive(btnBack, back);
    SetActive(GroupYesNo, yesNo);
    SetActive(GroupOK, ok);
}

void KvMessageBox::ShowPrice(int priceQuestion, PriceType priceTypeQuestion, int idGun,
                             const std::string& boxCaption) {
    SetActive(GroupPrice, true);
    SetText(priceLBQuestion, std::to_string(priceQuestion));
    SetText(lbNameWithThe,
            "[ffffff]" + KvUtil::GetString(std::string("The")) + "  [ffbf3a]" + WeaponName(idGun) + "[ffffff]");
    // One currency icon shows: an earlier box may have hidden either.
    const bool inCash = priceTypeQuestion == PriceType::PriceTypeGame;
    // Any currency other than PriceTypeGame, Unknown included, shows iconPayMoney.
    if (iconPayMoney) {
        iconPayMoney->gameObject().SetActive(!inCash);
    }
    if (iconGameMoney) {
        iconGameMoney->gameObject().SetActive(inCash);
    }
    SetText(lbOHCaption, boxCaption);
}

void KvMessageBox::ShowItem(const ItemInfoShow& item, const std::string& boxCaption) {
    SetActive(goItemShow, true);
    // The text moves to lbInfo, and the caption field is emptied along with its label.
    SetText(txtCaption, "");
    caption.clear();
    SetText(lbInfo, boxCaption);
    if (Icon) {
        Icon->SetSpriteName(item.nameIcon);
        Icon->MakePixelPerfect();
    }
    SetText(lbNameItem, item.nameItem);
    SetText(lbPrice, std::to_string(item.price));
    if (iconMoney) {
        iconMoney->SetSpriteName(item.priceType == PriceType::PriceTypeGame ? "Icon_Money0" : "Icon_Gold0");
    }
    // The amount goes to one of two labels, and the other is blanked because it may hold an
    // earlier item's number. With amount 5 and strX "x", lbAmountX gets 5 and lbX gets "x"; with
    // strX empty, lbAmount gets 5.
    if (item.strX.empty()) {
        SetText(lbAmount, std::to_string(item.amount));
        SetText(lbAmountX, "");
        SetText(lbX, "");
    } else {
        SetText(lbAmount, "");
        SetText(lbAmountX, std::to_string(item.amount));
        SetText(lbX, item.strX);
    }
}

void KvMessageBox::Hide() {
    isShowing = false;
    const engine::Vector3 at = transform().localPosition();
    transform().SetLocalPosition({0.0f, 99999.0f, at.z});
    if (mainUI) {
        mainUI->SetActiveRecursively(false);
    }
}

void KvMessageBox::OnBtnNo() {
    // Runs a copy, because the action may open another box, and Show would then replace NoAction
    // while it is still executing. An empty action does nothing.
    if (Action action = NoAction) {
        action();
    }
}

void KvMessageBox::OnBtnYes() {
    // Copied for the same reason as in OnBtnNo; the OK button comes through here too.
    if (Action action = YesAction) {
        action();
    }
}

}  // namespace holdout
