// The message box of the first scene: the buttons each kind shows, actions that the buttons
// run but never hide the box, the price line and the item card.

#include <gtest/gtest.h>

#include <string>

#include "HubStartFixture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/ui/framework/KvMessageBox.h"

namespace holdout {
namespace {

// These tests drive the message box by calling Show and the button handlers directly, then read
// its widgets back as text, sprite names and active flags. The fixture starts the hub, lets one
// frame pass and only then takes the single shared box, so that start-up work is over before a
// test shows anything. Several tests call Show more than once on that same box, because texts,
// icons and actions of an earlier call must not leak into the next one.
class MessageBoxTest : public testing::HubStartTest {
protected:
    void SetUp() override {
        HubStartTest::SetUp();
        // The first scene's objects start in the frame after the one that built them.
        Frames(1);
        box = KvMessageBox::instance();
    }

    // The row with id 1 holds a different word for each language, so a text taken from the wrong
    // column shows up at once. The purchase test picks German and looks for "Die".
    void ProvideTables() override {
        HubStartTest::ProvideTables();
        testing::ProvideTable("Config/LocalizeStaticText/ConfigLocalizeStatic",
                              {"id\tEnglish\tGerman\tRussian\tFrench\tItalian\tJapanese\tTChinese\tSChinese\tSpanish\t"
                               "Thai\tKorean\tVietnamese\tPortuguese\tTurkish",
                               "1\tThe\tDie\tR\tF\tI\tJ\tT\tS\tE\tH\tK\tV\tP\tU"});
    }

    // This reads the object's own switch and ignores its parents, so the answer does not depend on
    // whether the whole box is visible.
    bool Active(const engine::Ref<engine::GameObject>& object) const { return object->activeSelf(); }

    KvMessageBox* box = nullptr;
};

TEST_F(MessageBoxTest, EachKindShowsItsButtons) {
    const struct {
        KvMessageType type;
        bool back;
        bool yesNo;
        bool ok;
    } cases[] = {
        {KvMessageType::Information, true, false, false},
        {KvMessageType::Question, false, true, false},
        {KvMessageType::OKBtnOnly, false, false, true},
        {KvMessageType::Blank, false, false, false},
        {KvMessageType::QuestionBuyWithPrice, false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        box->Show(c.type, "Title", "Caption");
        EXPECT_TRUE(box->isShowing);
        EXPECT_TRUE(box->mainUI->activeInHierarchy());
        // Showing and hiding work in two ways at once: the main object is switched, and the box
        // itself moves between y 0 and y 99999. Both must be kept in step.
        EXPECT_EQ(box->transform().localPosition().y, 0.0f);
        EXPECT_EQ(Active(box->btnBack), c.back);
        EXPECT_EQ(Active(box->GroupYesNo), c.yesNo);
        EXPECT_EQ(Active(box->GroupOK), c.ok);
        // A purchase question uses the same yes and no group as a plain question. The price group
        // is what tells the two apart.
        EXPECT_EQ(Active(box->GroupPrice), c.type == KvMessageType::QuestionBuyWithPrice);
        // Hiding after each kind makes the next Show start from the hidden state, so its position
        // and active flags cannot be left over from the case before.
        box->Hide();
        EXPECT_FALSE(box->mainUI->activeInHierarchy());
        EXPECT_EQ(box->transform().localPosition().y, 99999.0f);
    }
}

TEST_F(MessageBoxTest, YesRunsItsActionAndTheBoxStaysUntilTheActionHidesIt) {
    int yes = 0;
    int no = 0;
    // The first pair of actions adds 1 and the second adds 10, so the totals tell which pair ran:
    // 1 from the first yes, then 11 after the second.
    box->Show(KvMessageType::Question, "Quit", "Really?", [&] { ++yes; }, [&] { ++no; });
    box->OnBtnYes();
    EXPECT_EQ(yes, 1);
    EXPECT_TRUE(box->isShowing);
    EXPECT_TRUE(box->mainUI->activeInHierarchy());
    box->Show(KvMessageType::Question, "Again", "Sure?", [&] { yes += 10; }, [&] {
        no += 10;
        box->Hide();
    });
    box->OnBtnNo();
    // The no action has already hidden the box here, yet yes still runs its action and lifts the
    // count from 1 to 11. Hiding does not drop the stored actions.
    box->OnBtnYes();
    EXPECT_EQ(no, 10) << "a second show replaces both actions";
    EXPECT_EQ(yes, 11);
    EXPECT_FALSE(box->isShowing);

    box->Show(KvMessageType::OKBtnOnly, "Notice", "Done.");
    box->OnBtnOK();
    EXPECT_EQ(yes, 11) << "a box shown without actions runs none";
    // The check below follows both presses, so it proves that the box is gone after OK and back,
    // not which of the two hid it.
    box->OnBtnBack();
    EXPECT_FALSE(box->isShowing);
}

TEST_F(MessageBoxTest, APurchaseQuestionMovesTheCaptionIntoThePriceLineInThePlayersLanguage) {
    // The flag is set to false beforehand so that the check after Show can tell whether the box
    // put back the value it found.
    hub->isClickPlay = false;
    hub->SetLangUseByCountry(static_cast<int>(Country_Use_Lang::DE));
    box->Show(KvMessageType::QuestionBuyWithPrice, "Cool down", "Cool the gun now?", {}, {}, ItemInfoShow(false), 300,
              PriceType::PriceTypeGame, 999);
    EXPECT_FALSE(hub->isClickPlay) << "restored after the box filled its texts";
    EXPECT_EQ(box->txtCaption->text(), "");
    EXPECT_EQ(box->lbOHCaption->text(), "Cool the gun now?");
    EXPECT_EQ(box->priceLBQuestion->text(), "300");
    // The word for "the" comes from the German column, while the second pair of colour marks stays
    // in the text around an empty name.
    EXPECT_EQ(box->lbNameWithThe->text(), "[ffffff]Die  [ffbf3a][ffffff]") << "no record: no weapon name";
    EXPECT_TRUE(box->iconGameMoney->gameObject().activeSelf());
    EXPECT_FALSE(box->iconPayMoney->gameObject().activeSelf());

    // The same box now asks for the other currency: one icon must come on and the one from the
    // call before must go off.
    box->Show(KvMessageType::QuestionBuyWithPrice, "Cool down", "Pay in gold?", {}, {}, ItemInfoShow(false), 5,
              PriceType::PriceTypePay, 999);
    EXPECT_TRUE(box->iconPayMoney->gameObject().activeSelf());
    EXPECT_FALSE(box->iconGameMoney->gameObject().activeSelf());

    box->Show(KvMessageType::Information, "Notice", "Plain.");
    EXPECT_EQ(box->txtCaption->text(), "Plain.");
    EXPECT_FALSE(Active(box->GroupPrice));
}

TEST_F(MessageBoxTest, TheItemCardTakesTheCaptionAndShowsTheAmountWithOrWithoutItsMark) {
    // True asks for the item card. The purchase test passes false and shows no card data of its
    // own.
    ItemInfoShow item(true);
    item.nameIcon = "ItemGra";
    item.nameItem = "Grenade";
    item.amount = 3;
    item.price = 1500;
    item.priceType = PriceType::PriceTypeGame;
    box->Show(KvMessageType::Question, "Buy", "Throw it at a crowd.", {}, {}, item);
    EXPECT_TRUE(Active(box->goItemShow));
    EXPECT_EQ(box->txtCaption->text(), "");
    EXPECT_EQ(box->lbInfo->text(), "Throw it at a crowd.");
    EXPECT_EQ(box->Icon->spriteName(), "ItemGra");
    EXPECT_EQ(box->lbNameItem->text(), "Grenade");
    EXPECT_EQ(box->lbPrice->text(), "1500");
    EXPECT_EQ(box->iconMoney->spriteName(), "Icon_Money0");
    EXPECT_EQ(box->lbAmount->text(), "3");
    EXPECT_EQ(box->lbAmountX->text(), "");

    // With a mark set, the amount moves from the plain label to the one beside the mark, and the
    // plain label is emptied so that the 3 does not appear twice.
    item.strX = "x";
    item.priceType = PriceType::PriceTypePay;
    box->Show(KvMessageType::Question, "Buy", "Again.", {}, {}, item);
    EXPECT_EQ(box->lbAmount->text(), "");
    EXPECT_EQ(box->lbAmountX->text(), "3");
    EXPECT_EQ(box->lbX->text(), "x");
    EXPECT_EQ(box->iconMoney->spriteName(), "Icon_Gold0");

    // Without an item the card goes away and its description is cleared too, so the text of the
    // last purchase cannot return with a later card.
    box->Show(KvMessageType::Question, "Buy", "No card.");
    EXPECT_FALSE(Active(box->goItemShow));
    EXPECT_EQ(box->lbInfo->text(), "");
}

TEST_F(MessageBoxTest, UnshownTheBoxIsHiddenAfterStartUpButABoxShownDuringTheStartUpLoadStays) {
    EXPECT_FALSE(box->isShowing);
    EXPECT_FALSE(box->mainUI->activeInHierarchy()) << "nothing showed it: hidden before its first frame";

    // A box made and shown in one frame, as the damaged-save notice is during the start-up load.
    box->gameObject().SetActive(false);
    // This box is a bare component, so its main object has to be assigned by hand before Show
    // switches it on. No frame runs in between, which means Show comes before the component's
    // start.
    auto* early = engine::GameObject::Create("EarlyBox")->AddComponent<KvMessageBox>();
    early->mainUI = engine::GameObject::Create("EarlyMain");
    early->Show(KvMessageType::OKBtnOnly, "Notice", "Your saved progress could not be read.");
    Frames(2);
    EXPECT_TRUE(early->isShowing);
    EXPECT_TRUE(early->mainUI->activeSelf());
}

}  // namespace
}  // namespace holdout
