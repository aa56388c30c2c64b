// The end of a battle: the revive offer's countdown, purchase and refusal, the notice's revive,
// the result screen's timeline, bookings, money shares and grants, its closing, and the zombie
// model quality dialog.

#include <cmath>

#include "BattleFixture.h"
#include "engine/core/Log.h"
#include "game/config/framework/ConfigManager.h"
#include "engine/platform/Advertising.h"
#include "engine/platform/GameServices.h"
#include "engine/resources/Templates.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/GunController.h"
#include "game/services/TrackingManager.h"
#include "game/ui/battle/GuiSpawnZombieController.h"
#include "game/ui/battle/GuiSpawnZombieEvent.h"
#include "game/ui/battle/NoticeControl.h"
#include "game/ui/battle/UIResultControl.h"
#include "game/ui/map/ControlResult.h"
#include "game/ui/screens/ReviveUI.h"
#include "game/ui/screens/ReviveUIController.h"

namespace holdout::testing {
namespace {

using Record = ConfigLuckyMissionGiftRecord;

// Plays the end of a battle through its screens: a deadly hit opens the revive offer, which leads
// either back into the battle or to the result screen, and that screen grants the rewards and
// closes towards the map. Each test starts in a begun three-wave battle with empty balances and
// moves time on by running frames. Results are read from the hub, the screens and the recording
// platform services. Some state sits in statics of ControlResult and ReviveUI, which outlive a
// screen, so the fixtures reset it between tests.
std::shared_ptr<Record> Reward(eTypeLuckyGift type, int value, int number) {
    auto made = std::make_shared<Record>();
    made->Type = static_cast<uint8_t>(type);
    made->typeGift = type;
    // The column is one byte wide, so a value above 255 would be cut by the cast.
    made->value = static_cast<uint8_t>(value);
    made->number = number;
    return made;
}

class BattleEndTest : public BattleTest {
protected:
    // The order matters: the player is taken from the hub after the battle place has loaded, and
    // the balances are cleared last, after the first frame, so that the tests can compare exact
    // sums.
    void SetUp() override {
        BattleTest::SetUp();
        ControlResult::zombieKilled = 0;
        ControlResult::headShots = 0;
        PrepareBattle(kThreeWaveBattle);
        player = hub->player.Get();
        ASSERT_NE(player, nullptr);
        BeginBattle();
        Frames(1);
        hub->userData.gameMoney = 0;
        hub->userData.payMoney = 0;
        hub->userData.grenadesCount = 0;
    }
    void TearDown() override {
        // The base fixture resets isNeedPauseZB but not this flag, which would otherwise reach the
        // next test.
        ReviveUI::isUsingRevive = false;
        BattleTest::TearDown();
    }
    void ProvideTables() override {
        BattleTest::ProvideTables();
        // No lucky bonus unless a test provides one.
        ProvideTable("Config/Map/ConfigLuckyMissionGift", {"ID\tType\tvalue\tnumber\tpercent"});
    }

    // Counts 60 frames to the second. Rounding keeps a product that falls just below a whole
    // number from losing a frame: 0.55 s is 33 frames.
    static void Seconds(BattleEndTest& test, double seconds) { test.Frames(static_cast<int>(std::lround(seconds * 60.0))); }
    void Wait(double seconds) { Seconds(*this, seconds); }

    ControlResult* ShowResult(bool won) {
        // The outcome is set before the screen opens, because the win or loss banner is already
        // chosen when Show returns.
        hub->SetIsWin(won);
        GuiManager::instance()->Show("uiResultControl");
        return GuiManager::instance()->uiResultControl->controlResult.Get();
    }
    // The result screen opened and run until its main panel and lists are done.
    ControlResult* FinishedResult(bool won) {
        ControlResult* result = ShowResult(won);
        // The panel opens at 5 s and a win's continue control follows 3.5 s later, so 9 s cover
        // both outcomes with half a second to spare.
        Wait(5.0 + 4.0);
        return result;
    }
    static std::string Value(const engine::Ref<engine::GameObject>& slot) {
        return slot->transform().Find("value")->gameObject().GetComponent<engine::UILabel>()->text();
    }
    static std::string Icon(const engine::Ref<engine::GameObject>& slot) {
        return slot->transform().Find("icon")->gameObject().GetComponent<engine::UISprite>()->spriteName();
    }
    ReviveUI* Offer() { return GuiManager::instance()->reviveUIController->reviveUI.Get(); }
    // A single blow far above the player's health, with no attacking zombie given. Health stops at
    // 0 and does not go negative.
    void Die() { player->BeHit(100000, ZombieModel::Homeless, nullptr); }
    int EndMissions(const std::string& result) const {
        int count = 0;
        for (const auto& [name, values] : analytics->events) {
            // The name is compared first, so at() is asked only of EndMission events; it would
            // throw on an event without a Result.
            count += name == "EndMission" && values.at("Result") == result ? 1 : 0;
        }
        return count;
    }

    // Set once in SetUp. It is not refreshed when a test calls PrepareBattle again, so such a test
    // has to take the player from the hub anew.
    PlayerController* player = nullptr;
};

// ---- the revive offer ---------------------------------------------------------------------

TEST_F(BattleEndTest, TheOfferRunsOutAfterTenSecondsAndLosesTheBattleOnce) {
    Die();
    ReviveUI* offer = Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_TRUE(ReviveUI::isNeedPauseZB.get());
    EXPECT_TRUE(hub->isGameAskRevive);
    Wait(5.0);
    // The time left is set to exactly half of the ten seconds, and the next frame runs with a time
    // step of 0, so the bar is redrawn without the clock moving: 642 x 5 / 10 = 321.
    offer->currTime = 5.0f;
    Frames(1, 0.0);
    EXPECT_EQ(offer->timeBack->width(), 321) << "halfway the bar is half of 642 pixels";
    EXPECT_FALSE(ResultShown());
    Wait(5.1);
    EXPECT_FALSE(GuiManager::instance()->IsShowing("reviveUIController"));
    EXPECT_TRUE(ResultShown());
    EXPECT_EQ(EndMissions("LOST"), 1);
    EXPECT_TRUE(ReviveUI::isNeedPauseZB.get()) << "the zombies stay frozen until the result closes";
    Wait(3.0);
    EXPECT_EQ(EndMissions("LOST"), 1);
    // The same screen opens no second offer.
    offer->Show();
    EXPECT_FALSE(offer->isCheckAutoDie);
}

TEST_F(BattleEndTest, BuyingWithTooLittleGoldShowsTheNoticeAndTakesNothing) {
    // One short of the revive's price of 10.
    hub->userData.payMoney = 9;
    Die();
    Offer()->OkClick();
    const engine::Ref<NoticeControl>& notice = GuiManager::noticeControl.get();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->gameObject().activeInHierarchy());
    EXPECT_FALSE(notice->btnRevive->activeSelf()) << "a video revive waits for the advertising front";
    EXPECT_EQ(hub->payMoney(), 9);
    EXPECT_TRUE(GuiManager::instance()->IsShowing("reviveUIController"));
    // Longer than the whole ten-second countdown, so a clock still running behind the notice would
    // have lost the battle by now.
    Wait(12.0);
    EXPECT_FALSE(ResultShown()) << "the offer waits without its countdown";

    // The revive's handler plays a video; only a watched one revives.
    auto& video = engine::Platform::Use<engine::RecordingRewardedVideo>();
    video.answer = engine::VideoResult::Skipped;
    // The handler is called directly, since the button itself is hidden. A skipped video must
    // leave the player dead and the offer open.
    notice->OnReviveClick();
    Frames(2);
    EXPECT_EQ(player->curHP(), 0);
    video.answer = engine::VideoResult::Finished;
    notice->OnReviveClick();
    Frames(2);
    EXPECT_EQ(player->curHP(), player->maxHP());
    EXPECT_FALSE(GuiManager::instance()->IsShowing("reviveUIController"));
    EXPECT_FALSE(ReviveUI::isNeedPauseZB.get());
    EXPECT_EQ(hub->payMoney(), 9);
}

TEST_F(BattleEndTest, APaidReviveTakesThePriceRevivesAndResumesTheZombies) {
    // Exactly the price, so the purchase has to succeed and leave 0.
    hub->userData.payMoney = 10;
    Wait(3.0);
    Die();
    // The offer's pause reaches the zombies as beingSlow; the purchase has to clear it on them as
    // well as the shared isNeedPauseZB flag.
    for (ZombieBase* zombie : Alive()) {
        EXPECT_TRUE(zombie->beingSlow);
    }
    Offer()->OkClick();
    EXPECT_EQ(hub->payMoney(), 0);
    EXPECT_EQ(player->curHP(), player->maxHP());
    EXPECT_FALSE(ReviveUI::isNeedPauseZB.get());
    EXPECT_FALSE(ReviveUI::isUsingRevive.get());
    EXPECT_FALSE(GuiManager::instance()->IsShowing("reviveUIController"));
    for (ZombieBase* zombie : Alive()) {
        EXPECT_FALSE(zombie->beingSlow);
    }
    // After a purchase the same screen offers again at the next death.
    Die();
    EXPECT_TRUE(Offer()->isCheckAutoDie);
}

TEST_F(BattleEndTest, TheNoticeOfAFailedAmmunitionPurchaseShowsNoReviveButton) {
    hub->ShowNotice();
    const engine::Ref<NoticeControl>& notice = GuiManager::noticeControl.get();
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->gameObject().activeInHierarchy());
    EXPECT_FALSE(notice->btnRevive->activeSelf());
    // This notice was opened with no revive offer behind it, so even a direct call of the handler
    // must not bring up the revive screen.
    notice->OnReviveClick();
    Frames(3);
    EXPECT_FALSE(GuiManager::instance()->IsShowing("reviveUIController"));
}

TEST_F(BattleEndTest, ThePriceIsWrittenWithThousandsSeparated) {
    Die();
    ReviveUI* offer = Offer();
    for (const auto& [price, shown] : {std::pair{10, "10"}, std::pair{1000, "1,000"}}) {
        offer->price = price;
        // The label is written from the price by this call, so it has to follow each change of the
        // price.
        offer->CalculateRevive();
        EXPECT_EQ(offer->priceSP->text(), shown);
    }
}

// ---- the result screen --------------------------------------------------------------------

TEST_F(BattleEndTest, TheLossShareMultipliesBeforeItDivides) {
    // The arithmetic is in whole numbers: 7 of 10 kills at 50 % of 100 give 100 x 50 x 7 / (100 x
    // 10) = 35, whereas dividing 7 by 10 first would give 0. A total of 0 gives 0 instead of a
    // division by zero, and 70000 comes back as 4464, its low 16 bits.
    struct Case {
        int amount, percent, killed, total, share;
    };
    for (const Case& c : {Case{100, 50, 5, 10, 25}, Case{100, 50, 7, 10, 35}, Case{100, 0, 10, 10, 0},
                          Case{100, 50, 5, 0, 0}, Case{70000, 100, 1, 1, 70000 - 65536}}) {
        EXPECT_EQ(ControlResult::LossShare(c.amount, c.percent, c.killed, c.total), c.share)
            << c.amount << " " << c.percent << " " << c.killed << "/" << c.total;
    }
}

TEST_F(BattleEndTest, TheTimelineOpensThePanelCountsAndShowsTheContinueControl) {
    // The rewards and the kill count are put in place before the screen opens. For a consumable,
    // value 0 means grenades and value 1 aid kits.
    gameplay->AddTotalReward(Reward(eTypeLuckyGift::Consumable, 0, 7));
    gameplay->AddTotalReward(Reward(eTypeLuckyGift::Consumable, 1, 12));
    ControlResult::zombieKilled = 40;
    ControlResult* result = ShowResult(false);
    EXPECT_TRUE(result->goLos->activeSelf());
    EXPECT_FALSE(result->goWin->activeSelf());
    // This wait and the 0.15 s one after it straddle the panel's opening at 5 s; battleResult
    // stays empty until then.
    Wait(4.9);
    EXPECT_FALSE(result->goMain->activeSelf());
    EXPECT_EQ(ControlResult::battleResult.get(), "");
    Wait(0.15);
    EXPECT_TRUE(result->goMain->activeSelf());
    EXPECT_EQ(ControlResult::battleResult.get(), "lost");
    EXPECT_EQ(result->lbtitle->text(), "Mission Failed");
    Wait(0.4);
    EXPECT_EQ(result->lbZBKill->text(), "0") << "kills count from 0.5 s";
    // Now 6.1 s after opening, or 1.1 s into the panel, by which time the count has reached its
    // end.
    Wait(0.65);
    EXPECT_EQ(result->lbZBKill->text(), "40");
    // Without item drops the total reward comes at 1.5 s: the 7 grenades written at once, the
    // 12 aid kits counted up over half a second.
    Wait(0.55);
    EXPECT_EQ(Value(result->listLuckyItem[0]), "7") << "the cash and gold of 0 take no slot";
    EXPECT_EQ(Icon(result->listLuckyItem[0]), "ItemGra");
    EXPECT_TRUE(result->listLuckyItem[1]->activeSelf());
    // The count is still running here, so the test only asks that it has not reached 12 yet.
    EXPECT_NE(Value(result->listLuckyItem[1]), "12");
    Wait(0.6);
    EXPECT_EQ(Value(result->listLuckyItem[1]), "12");
    EXPECT_EQ(Icon(result->listLuckyItem[1]), "ItemAID");
    EXPECT_FALSE(result->goBtnQuit->activeSelf());
    Wait(0.3);
    EXPECT_TRUE(result->goBtnQuit->activeSelf()) << "2.5 s after a loss's panel";
    EXPECT_FALSE(result->listLuckyItem[2]->activeSelf());
}

// The two checks fall at 8.45 s and 8.55 s, on either side of 5 + 3.5 s.
TEST_F(BattleEndTest, AWinShowsTheContinueControlAfterThreeAndAHalfSeconds) {
    ControlResult* result = ShowResult(true);
    EXPECT_TRUE(result->goWin->activeSelf());
    Wait(5.05);
    EXPECT_EQ(result->lbtitle->text(), "Mission Completed");
    Wait(3.4);
    EXPECT_FALSE(result->goBtnQuit->activeSelf());
    Wait(0.1);
    EXPECT_TRUE(result->goBtnQuit->activeSelf());
}

// A loss keeps 30 % of the money, rounded down: 30 of 100 cash, and 7 of 25 gold, where the exact
// share is 7.5. The 3 grenades are not reduced.
TEST_F(BattleEndTest, ALossGrantsItsShareOfTheMoneyAndTheItemsInFull) {
    gameplay->AddTotalReward(Reward(eTypeLuckyGift::GameMoney, 0, 100));
    gameplay->AddTotalReward(Reward(eTypeLuckyGift::PayMoney, 0, 25));
    gameplay->AddTotalReward(Reward(eTypeLuckyGift::Consumable, 0, 3));
    const int lose = hub->countLose, sale = hub->countLoseToSale, ad = hub->countLoseToAd;
    // Starts above 0 so that the reset of the winning streak by the loss can be seen.
    hub->consWin = 4;
    ControlResult* result = FinishedResult(false);
    EXPECT_EQ(hub->userData.gameMoney, 30);
    EXPECT_EQ(hub->userData.payMoney, 7);
    EXPECT_EQ(player->grenadesCount(), 3);
    EXPECT_EQ(Value(result->listLuckyItem[0]), "30");
    EXPECT_EQ(Value(result->listLuckyItem[1]), "7");
    EXPECT_EQ(ControlResult::grantedCash.get(), 30);
    EXPECT_EQ(ControlResult::grantedGold.get(), 7);
    EXPECT_EQ(hub->countLose, lose + 1);
    EXPECT_EQ(hub->countLoseToSale, sale + 1);
    EXPECT_EQ(hub->countLoseToAd, ad + 1);
    EXPECT_EQ(hub->consWin, 0);
    // The battle's own money joined the list as two records of 0 (the default share is 0).
    EXPECT_EQ(gameplay->totalReward->size(), 3u);
    // A loss unlocks nothing, so the current mission is still the first.
    EXPECT_EQ(hub->CurMis(), 1);
}

TEST_F(BattleEndTest, AWinGrantsTheRecordsMoneyOnceDoubledWithTheBoostAndUnlocksTheNextMission) {
    for (const bool doubled : {false, true}) {
        SCOPED_TRACE(doubled);
        // Each pass loads the place afresh and clears the cash, so the second sum does not build
        // on the first. The battle row grants 400, and the boost in slot 4 makes it 800.
        PrepareBattle(kThreeWaveBattle);
        hub->userData.gameMoney = 0;
        hub->curBoostItemUsed[4] = doubled;
        // Progress moves only when the battle won is the current one. The first pass wins battle 1
        // and unlocks 2, so the second has to select 2, replacing the battle PrepareBattle chose;
        // its row grants 400 as well.
        hub->curMissionSelect = hub->CurMis();
        const int mission = hub->CurMis();
        ControlResult* result = FinishedResult(true);
        EXPECT_EQ(hub->userData.gameMoney, doubled ? 800 : 400);
        EXPECT_EQ(ControlResult::grantedCash.get(), doubled ? 800 : 400) << "each result counts its own grant";
        EXPECT_EQ(ControlResult::grantedGold.get(), 0);
        EXPECT_EQ(hub->CurMis(), mission + 1);
        EXPECT_EQ(Icon(result->listLuckyItem[0]), "Icon_Money0");
        Wait(3.0);
        EXPECT_EQ(hub->userData.gameMoney, doubled ? 800 : 400) << "granted once";
        GuiManager::instance()->Hide("uiResultControl");
        // Hiding alone would keep the finished screen; it is destroyed so that the next pass
        // builds a new one with its timeline at the start.
        GuiManager::instance()->uiResultControl->DestroyThisUI();
    }
}

// Battle 1 is won while mission 5 is current, so the win must neither advance the progress nor set
// it back to 2.
TEST_F(BattleEndTest, WinningAnOlderMissionKeepsTheProgress) {
    hub->SetCurMis(5);
    hub->curMissionSelect = kThreeWaveBattle;
    FinishedResult(true);
    EXPECT_EQ(hub->CurMis(), 5);
}

TEST_F(BattleEndTest, ALuckyBonusDrawnWithTheSeededGeneratorJoinsItsEntry) {
    ProvideTable("Config/Map/ConfigLuckyMissionGift", {"ID\tType\tvalue\tnumber\tpercent", "1\t0\t0\t50\t100"});
    // Drops the table held by ConfigManager so that the rows provided just above are the ones
    // loaded. The 50 cash then joins the battle's 400.
    ConfigManager::instance().configLuckyMissionGift.reset();
    FinishedResult(true);
    EXPECT_EQ(hub->userData.gameMoney, 450);
}

TEST_F(BattleEndTest, AMissingBattleRecordStopsThePanelAndGrantsNothing) {
    // The battle table has no row with this id, so the result screen finds no record to pay from,
    // although the battle counts as won.
    hub->curMissionSelect = -7;
    ControlResult* result = FinishedResult(true);
    EXPECT_EQ(result->lbtitle->text(), "Mission Failed");
    EXPECT_EQ(hub->userData.gameMoney, 0);
    EXPECT_FALSE(result->goBtnQuit->activeSelf());
}

TEST_F(BattleEndTest, TwoTouchesToContinueCloseOnceAndReportTheScoreOnlyWhenSignedIn) {
    auto& board = engine::Platform::Use<engine::RecordingLeaderboard>();
    auto& services = engine::Platform::Use<engine::RecordingGameServices>();
    services.signedIn = true;
    ControlResult* result = FinishedResult(true);
    const int played = hub->userData.playBatleTime;
    // Raised by hand, as after a refused revive, to show that closing the result lets the zombies
    // go again.
    ReviveUI::isNeedPauseZB = true;
    result->OnCloseClick();
    // The second touch must change nothing: one battle is added to the played count and one score
    // reaches the leaderboard.
    result->OnCloseClick();
    EXPECT_EQ(hub->userData.playBatleTime, played + 1);
    EXPECT_EQ(hub->gameNextState, GameState::GAME_STATE_LOADING_MAP);
    EXPECT_EQ(result->lbBtnQuit->text(), "Loading...");
    EXPECT_FALSE(ReviveUI::isNeedPauseZB.get());
    EXPECT_EQ(ControlResult::battleResult.get(), "");
    EXPECT_EQ(board.calls.size(), 1u);
}

// The parameters are signed in and cheating, in that order. Each case has just one reason to hold
// the score back: signed out without cheating, or cheating while signed in.
class NoScoreTest : public BattleEndTest, public ::testing::WithParamInterface<std::pair<bool, bool>> {};

TEST_P(NoScoreTest, NoScoreIsReportedWhenSignedOutOrCheating) {
    const auto [signedIn, cheat] = GetParam();
    auto& board = engine::Platform::Use<engine::RecordingLeaderboard>();
    engine::Platform::Use<engine::RecordingGameServices>().signedIn = signedIn;
    hub->isUseCheat = cheat;
    FinishedResult(true)->OnCloseClick();
    EXPECT_TRUE(board.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(SignedOutOrCheating, NoScoreTest,
                         ::testing::Values(std::pair{false, false}, std::pair{true, true}));

// ---- the zombie model quality dialog ------------------------------------------------------

TEST_F(BattleEndTest, TheQualityDialogReturnsToTheBattleOrStoresANewQuality) {
    hub->isUseCheat = true;
    GuiManager::instance()->Show("guiSpawnZombieController");
    Frames(1);
    GuiSpawnZombieEvent* dialog = GuiManager::instance()->guiSpawnZombieController->guiEvent.Get();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->cbHighPoly->activeSelf());
    engine::GameObject* ok = engine::GameObject::Create("BtnOK");
    // The dialog tells its controls apart by the object's name, so bare objects named BtnOK and
    // LowPoly stand for the touches. OK with the quality unchanged goes straight back to the
    // battle.
    dialog->OnClick(ok);
    EXPECT_EQ(hub->gameNextState, GameState::GAME_STATE_ACTION_PHRASE);
    EXPECT_TRUE(GuiManager::instance()->IsShowing("mainUIController"));

    GuiManager::instance()->Show("guiSpawnZombieController");
    dialog->OnClick(engine::GameObject::Create("LowPoly"));
    EXPECT_TRUE(dialog->cbLowPoly->activeSelf());
    EXPECT_FALSE(dialog->cbHighPoly->activeSelf());
    // The choice now differs from the quality in use, so the same OK stores it and leaves for the
    // map instead of resuming the battle.
    dialog->OnClick(ok);
    EXPECT_EQ(hub->zombieQuality(), ZombieQuality::Low);
    EXPECT_EQ(hub->gameNextState, GameState::GAME_STATE_LOADING_MAP);
}

TEST_F(BattleEndTest, TheBattlesEndScreensDrawEverySpriteTheyName) {
    for (const char* path : {"Prefab/UI/ControlResult", "Prefab/UI/ReviveUI", "Prefab/UI/GuiWaveCompleted"}) {
        SCOPED_TRACE(path);
        engine::GameObject* screen = engine::Templates::Instantiate(path);
        ASSERT_NE(screen, nullptr);
        // The argument true includes inactive children; without it, sprites on panels that start
        // hidden would go unchecked.
        for (const engine::UISprite* sprite : screen->GetComponentsInChildren<engine::UISprite>(true)) {
            EXPECT_TRUE(sprite->hasSprite()) << sprite->gameObject().name() << " names " << sprite->spriteName();
        }
        engine::Object::Destroy(screen);
    }
}

}  // namespace
}  // namespace holdout::testing
