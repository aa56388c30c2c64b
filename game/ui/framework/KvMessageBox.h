#pragma once
// The one modal message box: it asks (yes and no, or a price to pay) and informs (OK, a back
// button, or no button while the game works), with an optional item card. The answer buttons
// run the caller's actions and never hide the box: the actions do.

#include <functional>
#include <string>

#include "game/config/tables/PriceType.h"
#include "game/core/framework/SingletonMono.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace holdout {

enum class KvMessageType { Information = 1, Question = 2, OKBtnOnly = 3, Blank = 4, QuestionBuyWithPrice = 5 };

// The item card of a box: an icon, a name, an amount and a price.
struct ItemInfoShow {
    ItemInfoShow() = default;
    explicit ItemInfoShow(bool show) : isShow(show) {}

    bool isShow = false;
    std::string nameIcon;
    std::string nameItem;
    int amount = 0;
    std::string strX;
    int price = 0;
    PriceType priceType = PriceType::Unknown;
};

class KvMessageBox : public SingletonMono<KvMessageBox> {
public:
    using Action = std::function<void()>;

    void Show(KvMessageType type, const std::string& title, const std::string& caption, Action yesAction = {},
              Action noAction = {});
    void Show(KvMessageType type, const std::string& title, const std::string& caption, Action yesAction,
              Action noAction, const ItemInfoShow& itemInfoShow);
    // A QuestionBuyWithPrice box also shows the price, its currency and the weapon's name.
    void Show(KvMessageType type, const std::string& title, const std::string& caption, Action yesAction,
              Action noAction, const ItemInfoShow& itemInfoShow, int priceQuestion, PriceType priceTypeQuestion,
              int idGun);
    // Moves the box out of view and switches it off.
    void Hide();
    void Init() {}

    // The buttons.
    void OnBtnBack() { Hide(); }
    void OnBtnNo();
    void OnBtnYes();
    void OnBtnOK() { OnBtnYes(); }

    void Start() override;

    engine::Ref<engine::UILabel> txtTitle;
    engine::Ref<engine::UILabel> txtCaption;
    engine::Ref<engine::GameObject> btnBack;
    engine::Ref<engine::GameObject> GroupYesNo;
    engine::Ref<engine::GameObject> GroupOK;
    engine::Ref<engine::GameObject> mainUI;
    engine::Ref<engine::GameObject> goItemShow;
    engine::Ref<engine::GameObject> GroupPrice;
    engine::Ref<engine::UILabel> lbNameWithThe;
    engine::Ref<engine::UILabel> lbOHCaption;
    engine::Ref<engine::UILabel> priceLBQuestion;
    engine::Ref<engine::UISprite> iconPayMoney;
    engine::Ref<engine::UISprite> iconGameMoney;
    engine::Ref<engine::UISprite> Icon;
    engine::Ref<engine::UILabel> lbInfo;
    engine::Ref<engine::UILabel> lbNameItem;
    engine::Ref<engine::UILabel> lbAmount;
    engine::Ref<engine::UILabel> lbAmountX;
    engine::Ref<engine::UILabel> lbX;
    engine::Ref<engine::UILabel> lbPrice;
    engine::Ref<engine::UISprite> iconMoney;
    Action NoAction;
    Action YesAction;

    // What the box shows now, for readers that do not look at its widgets.
    bool isShowing = false;
    KvMessageType type = KvMessageType::Information;
    std::string title;
    std::string caption;

private:
    void ShowButtons(KvMessageType boxType);
    void ShowPrice(int priceQuestion, PriceType priceTypeQuestion, int idGun, const std::string& boxCaption);
    void ShowItem(const ItemInfoShow& item, const std::string& boxCaption);

    // Shown at least once: the box then never hides itself before its first frame.
    bool everShown = false;
};

}  // namespace holdout
