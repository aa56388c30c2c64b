// The message box over a dimmed screen that takes the touches behind it: a title, a caption,
// an item card, a price line, and a back button, yes and no, or a single OK.

#include "game/ui/framework/KvMessageBox.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/content/Interface.h"
#include "game/content/ui/UiTemplates.h"

namespace holdout::content {

using engine::GameObject;

namespace {

constexpr int kBoxPanelDepth = 110;
constexpr int kPlateWidth = 760;
constexpr int kPlateHeight = 400;
constexpr int kTextWidth = 680;
constexpr float kButtonsY = -140.0f;

void AddButtons(KvMessageBox* box, GameObject* main) {
    box->btnBack = AddLocalizedButton(main, "BtnBack", "Back", 220, 64, {0, kButtonsY, 0},
                                      [](GameObject*) { KvMessageBox::instance()->OnBtnBack(); }, 4);
    GameObject* yesNo = UiObject(main, "GroupYesNo", {0, kButtonsY, 0});
    AddLocalizedButton(yesNo, "BtnYes", "Yes", 220, 64, {-140, 0, 0},
                       [](GameObject*) { KvMessageBox::instance()->OnBtnYes(); }, 4);
    AddLocalizedButton(yesNo, "BtnNo", "No", 220, 64, {140, 0, 0},
                       [](GameObject*) { KvMessageBox::instance()->OnBtnNo(); }, 4);
    box->GroupYesNo = yesNo;
    GameObject* ok = UiObject(main, "GroupOK", {0, kButtonsY, 0});
    AddLocalizedButton(ok, "BtnOK", "OK", 220, 64, {0, 0, 0},
                       [](GameObject*) { KvMessageBox::instance()->OnBtnOK(); }, 4);
    box->GroupOK = ok;
}

// The card of one item: its icon, name and amount, what it is for, and its price.
void AddItemCard(KvMessageBox* box, GameObject* main) {
    GameObject* card = UiObject(main, "ItemShow", {0, 10, 0}, false);
    box->goItemShow = card;
    box->Icon = AddPanel(card, "Icon", "ui_1103_Atlas", "Empty", 96, 96, {-250, 10, 0}, 3);
    box->lbNameItem = AddLabel(card, "NameItem", "", 28, {40, 50, 0}, 5);
    box->lbAmount = AddLabel(card, "Amount", "", 26, {-250, -55, 0}, 5);
    box->lbX = AddLabel(card, "X", "", 26, {-270, -55, 0}, 5);
    box->lbAmountX = AddLabel(card, "AmountX", "", 26, {-230, -55, 0}, 5);
    engine::UILabel* info = AddLabel(card, "Info", "", 22, {40, 0, 0}, 5);
    info->SetLineWidth(440);
    box->lbInfo = info;
    box->iconMoney = AddPanel(card, "IconMoney", "ui_1103_Atlas", "Icon_Money0", 36, 36, {0, -55, 0}, 5);
    box->lbPrice = AddLabel(card, "Price", "", 26, {60, -55, 0}, 5);
}

// The price line of a purchase question: "The <weapon>", the question, and the price.
void AddPriceGroup(KvMessageBox* box, GameObject* main) {
    GameObject* price = UiObject(main, "GroupPrice", {0, 0, 0}, false);
    box->GroupPrice = price;
    box->lbNameWithThe = AddLabel(price, "NameWithThe", "", 28, {0, 70, 0}, 5);
    engine::UILabel* question = AddLabel(price, "OHCaption", "", 26, {0, 20, 0}, 5);
    question->SetLineWidth(kTextWidth);
    question->SetAlignment(engine::TextAlignment::Center);
    box->lbOHCaption = question;
    box->iconPayMoney = AddPanel(price, "IconPayMoney", "ui_1103_Atlas", "Icon_Gold0", 40, 40, {-50, -40, 0}, 5);
    box->iconGameMoney = AddPanel(price, "IconGameMoney", "ui_1103_Atlas", "Icon_Money0", 40, 40, {-50, -40, 0}, 5);
    box->priceLBQuestion = AddLabel(price, "PriceQuestion", "", 30, {20, -40, 0}, 5);
}

}  // namespace

GameObject* BuildKvMessageBox() {
    GameObject* object = UiObject(InterfaceRoot(), "KvMessageBox", {0, 0, 0});
    MakePanel(object, kBoxPanelDepth);
    auto* box = object->AddComponent<KvMessageBox>();
    GameObject* main = UiObject(object, "MainUI", {0, 0, 0});
    box->mainUI = main;
    // Dims the screen behind and keeps its buttons from the touches.
    engine::UISprite* dim = AddPanel(main, "Dim", "ui_1103_Atlas", "white", 8000, 8000, {0, 0, 0}, 0);
    dim->SetColor({0.0f, 0.0f, 0.0f, 0.7f});
    dim->AddHitBox();
    // Two translucent plates make one the menu does not show through.
    AddPanel(main, "PlateBack", "ui_1103_Atlas", "panel_dark", kPlateWidth, kPlateHeight, {0, 0, 0}, 1);
    AddPanel(main, "Plate", "ui_1103_Atlas", "panel_dark", kPlateWidth, kPlateHeight, {0, 0, 0}, 2);
    box->txtTitle = AddLabel(main, "Title", "", 34, {0, 150, 0}, 5);
    engine::UILabel* caption = AddLabel(main, "Caption", "", 26, {0, 40, 0}, 5);
    caption->SetLineWidth(kTextWidth);
    caption->SetAlignment(engine::TextAlignment::Center);
    box->txtCaption = caption;
    AddItemCard(box, main);
    AddPriceGroup(box, main);
    AddButtons(box, main);
    return object;
}

}  // namespace holdout::content
