// Quests over a small quest table and rank table: the first hand-out, counting by object and
// mode, completion with its notice, rewards by rank, collection and the rank-up, repeating
// quests, the equipment reward and its pop-up, the replacement of a quest whose row left the
// table, and the banner's notices with the time each stays on show.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HubStartFixture.h"
#include "engine/ui/UILabel.h"
#include "game/config/tables/ConfigBattle.h"
#include "game/config/tables/ConfigQuest.h"
#include "game/core/data/BoostItems.h"
#include "game/core/battle/Gameplay.h"
#include "game/progression/quests/QuestData.h"
#include "game/progression/quests/QuestManager.h"
#include "game/services/KvNofitication.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/battle/ShotPopup.h"
#include "game/ui/battle/ShotPopupController.h"
#include "game/ui/framework/GuiManager.h"

namespace holdout::testing {
namespace {

// Names the 13 columns in the order in which `QuestRow` writes its cells. A column added or moved
// here needs the same change there.
const char* kQuestHeader =
    "questId\tdescId\tquestType\t_counter\tidObject\tidObjectName\tskull\tloop\tbattleSkip\tcostSkip\tidBoost\t"
    "iconBoost\tnumBoost";

// Builds one table line. The type is written as the number of its enum value, an `idObject` of -1
// stands for any object, and a `loop` other than 0 marks a repeating quest. The remaining cells
// are fixed, with `iconBoost` left empty.
std::string QuestRow(int id, QuestType type, int counter, int idObject, int skull, int loop = 0) {
    return std::to_string(id) + "\t6001\t" + std::to_string(static_cast<int>(type)) + "\t" + std::to_string(counter) +
           "\t" + std::to_string(idObject) + "\t0\t" + std::to_string(skull) + "\t" + std::to_string(loop) +
           "\t5\t4\t0\t\t0";
}

class QuestManagerTest : public HubStartTest {
protected:
    // The base set-up runs first because the quest manager is taken from the hub. Should the
    // manager be null, the fatal assertion ends the set-up and the test body does not run. The
    // handler counts completion events for the tests that check how often a quest reports itself
    // complete.
    void SetUp() override {
        HubStartTest::SetUp();
        quests = hub->questManager.Get();
        ASSERT_NE(quests, nullptr);
        hub->QuestComplete.Add(this, [this] { ++completions; });
    }

    void ProvideTables() override {
        HubStartTest::ProvideTables();
        // Quests 1 and 2 share a type so that the hand-out has a duplicate to pass over. Quest 6
        // is the only row with a `loop` value.
        ProvideTable("Config/Quest/ConfigQuest",
                     {kQuestHeader, QuestRow(1, QuestType::KillZombies, 10, -1, 4),
                      QuestRow(2, QuestType::KillZombies, 20, -1, 1), QuestRow(3, QuestType::Headshot, 5, -1, 3),
                      QuestRow(4, QuestType::GameMoney, 1000, -1, 1), QuestRow(5, QuestType::Combo, 5, -1, 1),
                      QuestRow(6, QuestType::ZombieArms, 10, -1, 1, 5)});
        // Rank 1: 1000 over 10 skulls; rank 2: 1000 over 3; later ranks grow from the last.
        ProvideTable("Config/Quest/ConfigQuestMission",
                     {"missionId\tnumberOfSkull\ttotalReward", "1\t10\t1000", "2\t3\t1000"});
        // The money columns are 0 for each rank, so a rank-up adds no cash of its own and the
        // collection test can expect exactly the quest's reward.
        ProvideTable("Config/ConfigLevelUp", {"level\tidNameRank\tgameMoney\tpayMoney\tboostID\ticonName\tboostNum",
                                              "1\t1\t0\t0\t0\t\t0", "2\t2\t0\t0\t0\t\t0", "3\t3\t0\t0\t0\t\t0"});
    }

    // Puts a quest straight into the player's active quests, without the hand-out and without
    // marking it as received. The id needs no row in the table, which lets tests use quests such
    // as 10 or 99.
    void Active(int id, QuestType type, int objective, int current, int idObject = -1) {
        hub->userData.questMissionData.Set(
            id, QuestData::createQuestData(id, type, objective, current, 0, idObject, 0, false, 0));
    }
    // Returns a reference into the player's record, so a test can also set a count through it. The
    // quest must be active.
    QuestData& Quest(int id) { return hub->userData.questMissionData.at(id); }
    // Counts the notices waiting in the banner, which is one shared instance.
    size_t Pending() const { return KvNofitication::instance()->dicMessage.size(); }

    QuestManager* quests = nullptr;
    int completions = 0;
};

// Walking the table in order gives quest 1, passes over quest 2, then takes 3 and 4, which fills
// the three places before quest 5 is reached.
TEST_F(QuestManagerTest, ANewPlayerGetsTheFirstThreeQuestsThatDoNotRepeatOneAnother) {
    quests->Init();
    EXPECT_EQ(hub->userData.questMissionData.Keys(), (std::vector<int32_t>{1, 3, 4}))
        << "quest 2 counts what quest 1 counts";
    for (const int id : {1, 3, 4}) {
        EXPECT_TRUE(hub->userData.questReceivedStatus.at(id)) << id;
    }
    // A quest that was passed over is not marked as received, so it can still be handed out later.
    EXPECT_FALSE(hub->userData.questReceivedStatus.at(2));
    EXPECT_EQ(hub->levelQuestMission(), 1);
    EXPECT_EQ(hub->level(), 1);
    // Rank 1 shares 1000 over 10 skulls, which is 100 a skull, and quest 1 is worth 4 skulls.
    EXPECT_EQ(Quest(1).rewardPaymentMoney, 400);
    EXPECT_EQ(Quest(3).counterObjective, 5);
    // The repeating quest is kept in a list of its own and is not among the first quests given.
    EXPECT_EQ(quests->listQuestLoop, (std::vector<int32_t>{6}));
}

TEST_F(QuestManagerTest, AQuestOfOneObjectCountsOnlyThatObjectAndAnyObjectCountsEvery) {
    Active(10, QuestType::KillingZombie_Type, 10, 0, -1);
    Active(11, QuestType::KillingZombie_Type, 10, 0, 7);
    const struct {
        int idObject;
        int anyAfter;
        int sevenAfter;
    } cases[] = {{-1, 1, 0}, {7, 2, 1}, {8, 3, 1}};
    // The counts build up over the cases: the quest for any object goes 1, 2, 3, while the quest
    // for object 7 moves only in the second case.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idObject);
        quests->Counter(QuestType::KillingZombie_Type, c.idObject);
        EXPECT_EQ(Quest(10).currCounter, c.anyAfter);
        EXPECT_EQ(Quest(11).currCounter, c.sevenAfter);
    }
}

// 900 and 500 would make 1400, so the count is held at the objective of 1000. The second call
// finds the quest complete and must not raise the event again.
TEST_F(QuestManagerTest, ACountThatPassesTheObjectStopsAtItWithOneNotice) {
    Active(4, QuestType::GameMoney, 1000, 900);
    quests->Counter(QuestType::GameMoney, -1, 500);
    EXPECT_EQ(Quest(4).currCounter, 1000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Pending(), 1u);
    quests->Counter(QuestType::GameMoney, -1, 500);
    EXPECT_EQ(completions, 1) << "a complete quest counts no more";
}

TEST_F(QuestManagerTest, SetModeReplacesTheCountAndAtMostModeCompletesTheLargerObjectives) {
    Active(5, QuestType::ConsWin, 5, 3);
    // The value passed is the new count and may be lower than the old one: 3 becomes 2, where
    // adding would have given 5 and completed the quest.
    quests->CheckProperty(QuestType::ConsWin, 2);
    EXPECT_EQ(Quest(5).currCounter, 2);
    Active(30, QuestType::WinWithXXBullet, 30, 0);
    Active(40, QuestType::WinWithXXBullet, 40, 0);
    Active(50, QuestType::WinWithXXBullet, 50, 0);
    // Here the value is compared with each objective: 40 completes the quests for 50 and 40, the
    // equal one included, but not the one for 30.
    quests->CheckProperty2(QuestType::WinWithXXBullet, 40);
    EXPECT_TRUE(Quest(50).isComplete());
    EXPECT_TRUE(Quest(40).isComplete());
    EXPECT_FALSE(Quest(30).isComplete());
}

TEST_F(QuestManagerTest, TheRewardIsTheRanksMoneySharedOverItsSkulls) {
    EXPECT_EQ(QuestData::RewardAtRank(1, 3), 300);
    // 1000 over 3 skulls is 333.33, and the fraction is dropped.
    EXPECT_EQ(QuestData::RewardAtRank(2, 1), 333);
}

// The order matters: `Init` hands out the quests and sets rank 1, then the skulls and the finished
// count are put in place, and only then is the quest collected.
TEST_F(QuestManagerTest, CollectingRaisesTheRankOnceAndPaysOnlyOnce) {
    quests->Init();
    // Quest 1 brings 4 skulls, making 12. Rank 1 takes 10 of them, so the player reaches rank 2
    // with 2 left over.
    hub->SetCurrSkull(8);
    Quest(1).currCounter = Quest(1).counterObjective;
    const int cashBefore = hub->userData.gameMoney;
    ASSERT_TRUE(quests->CollectQuest(1));
    EXPECT_EQ(hub->userData.gameMoney, cashBefore + 400);
    EXPECT_EQ(hub->levelQuestMission(), 2);
    EXPECT_EQ(hub->currSkull(), 2);
    // Rewards of quests still active are worked out again at the new rank: 1000 over 3 skulls,
    // times the 3 skulls of quest 3.
    EXPECT_EQ(Quest(3).rewardPaymentMoney, 1000) << "3 skulls of rank 2";
    EXPECT_EQ(Quest(4).currCounter, 400) << "the reward counts as cash gained";
    // A repeated collection still returns true, so the return value does not tell whether anything
    // was paid.
    ASSERT_TRUE(quests->CollectQuest(1));
    EXPECT_EQ(hub->userData.gameMoney, cashBefore + 400) << "a second collection pays nothing";
    EXPECT_EQ(hub->currSkull(), 2);
    EXPECT_FALSE(quests->CollectQuest(3)) << "incomplete";
}

TEST_F(QuestManagerTest, ARepeatingQuestComesBackWithItsObjectiveGrown) {
    quests->Init();
    // With each quest marked as received, only the repeating list is left to choose from. The
    // binding is a reference, so the flags change in the record itself.
    for (auto& [id, received] : hub->userData.questReceivedStatus) {
        received = true;
    }
    hub->userData.questLoopCount.Set(6, 1);
    const QuestRecord* next = quests->GetNextQuest();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->questId, 6);
    // `GetNextQuest` raises the repeat count itself, from 1 to 2. The quest data is created after
    // that call, and its objective has grown from the 10 in the row to 20.
    EXPECT_EQ(hub->userData.questLoopCount.at(6), 2);
    EXPECT_EQ(QuestData::createQuestData(6)->counterObjective, 20);
}

// `isMaxRank` stops the quest counts but not the reward for the hit, so each case expects one gift
// and one pop-up while both quests stay at 0.
TEST_F(QuestManagerTest, AKnockedOffHatOrShieldIsPaidAndShownAlsoAtTheHighestRank) {
    engine::GameObject* holder = engine::GameObject::Create("Gameplay");
    Gameplay* gameplay = holder->AddComponent<Gameplay>();
    GuiManager* gui = GuiManager::instance();
    ASSERT_TRUE(gui->mainUIController);
    // The battle screen has to be shown first, since the expected place of the pop-up is measured
    // from its `targetPanel.Center`.
    gui->Show("mainUIController");
    const MainUIEvent* screen = MainUIEvent::FindInstance();
    ASSERT_TRUE(screen && screen->targetPanel.Center);
    ShotPopup* popups = gui->shotPopupController->shotPopup.Get();
    hub->isMaxRank = true;
    Active(49, QuestType::ShotOffHat, 5, 0);
    Active(48, QuestType::ShotOffShield, 5, 0);
    const struct {
        QuestType type;
        uint16_t bias;
        bool doubleGold;
        int amount;
        // The first case pays the plain amount. The second multiplies it by the battle's bias of 3
        // and then by 2 for the double gold boost.
        ePopup popup;
    } cases[] = {{QuestType::ShotOffHat, 1, false, hub->shotOffHatGold, ePopup::ShotOffHat},
                 {QuestType::ShotOffShield, 3, true, hub->shotOffShieldGold * 3 * 2, ePopup::ShotOffShield}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        BattleConfig battle;
        battle.biasReward = c.bias;
        gameplay->currBattle = &battle;
        // A fresh reward list and a cleared pop-up list in each pass let the size checks count
        // what this one call added.
        gameplay->totalReward.emplace();
        hub->curBoostItemUsed[static_cast<size_t>(BoostItems::DoubleGold)] = c.doubleGold;
        popups->created.clear();
        quests->Counter(c.type);
        ASSERT_EQ(gameplay->totalReward->size(), 1u);
        EXPECT_EQ(gameplay->totalReward->front()->typeGift, eTypeLuckyGift::GameMoney);
        EXPECT_EQ(gameplay->totalReward->front()->number, c.amount);
        ASSERT_EQ(popups->created.size(), 1u);
        EXPECT_EQ(popups->created[0].value, c.popup);
        EXPECT_EQ(popups->created[0].number, c.amount);
        EXPECT_EQ(popups->created[0].pos, screen->targetPanel.Center->position() + engine::Vector3(0.63f, -0.1f, 0.0f));
        // `battle` lives only for this pass, so the pointer to it is cleared before it goes out of
        // scope.
        gameplay->currBattle = nullptr;
    }
    EXPECT_EQ(Quest(49).currCounter, 0) << "at the highest rank quests do not count";
    EXPECT_EQ(Quest(48).currCounter, 0);
}

// Quest 99 has no row in the table. Its place goes to quest 3, because quest 1 is already received
// and quest 2 has the same type as quest 1. Two saved quests remain two and are not filled up to
// three.
TEST_F(QuestManagerTest, ASavedQuestWhoseRowLeftIsReplacedOnceAfterTheWalk) {
    hub->userData.questReceivedStatus.Set(1, true);
    hub->userData.questReceivedStatus.Set(99, true);
    Active(99, QuestType::Reload, 5, 2);
    // Saved with an objective of 3 where the row says 10. `Init` takes the objective from the row
    // but keeps the player's count of 1.
    Active(1, QuestType::KillZombies, 3, 1);
    quests->Init();
    EXPECT_EQ(hub->userData.questMissionData.size(), 2u);
    EXPECT_FALSE(hub->userData.questMissionData.ContainsKey(99));
    EXPECT_TRUE(hub->userData.questMissionData.ContainsKey(3)) << "the first quest not like quest 1";
    EXPECT_TRUE(hub->userData.questReceivedStatus.at(3));
    EXPECT_EQ(Quest(1).counterObjective, 10) << "refreshed from its row";
    EXPECT_EQ(Quest(1).currCounter, 1);
}

// The three notices share a title, yet only the two from `ShowQuest` merge. The achievement waits
// its turn and appears once the quest notice has run out.
TEST_F(QuestManagerTest, TheBannerShowsOneNoticeOfAKeyWithTheLaterMessage) {
    KvNofitication* banner = KvNofitication::instance();
    banner->ShowQuest("Quest completed!", "first");
    banner->ShowQuest("Quest completed!", "second");
    banner->ShowAchi("Quest completed!", "achievement");
    Frames(1);
    EXPECT_TRUE(banner->isShow);
    EXPECT_EQ(banner->txtCaption->text(), "second");
    EXPECT_EQ(banner->txtTitle->color().g, 0.0f) << "quests are red";
    Frames(200);
    EXPECT_EQ(banner->txtCaption->text(), "achievement") << "another colour is another notice";
    EXPECT_EQ(banner->txtTitle->color().g, 1.0f) << "achievements are yellow";
    Frames(200);
    EXPECT_FALSE(banner->isShow);
    EXPECT_TRUE(banner->dicMessage.empty());
}

TEST_F(QuestManagerTest, PausedTimeHoldsTheNoticeOnShow) {
    KvNofitication* banner = KvNofitication::instance();
    banner->ShowQuest("Quest completed!", "held");
    Frames(1);
    engine::Time::SetTimeScale(0.0f);
    // This is twice the 200 frames that are enough below for the notice to end, so only the
    // stopped time scale can be keeping it on show.
    Frames(400);
    EXPECT_TRUE(banner->isShow);
    engine::Time::SetTimeScale(1.0f);
    Frames(200);
    EXPECT_FALSE(banner->isShow);
    ASSERT_EQ(banner->shownNotices.size(), 1u);
    // The record of shown notices joins title and caption with a colon and a space.
    EXPECT_EQ(banner->shownNotices[0].text, "Quest completed!: held");
    // The time on show is measured without the pause, and the tolerance of 0.02 seconds leaves
    // room for the notice ending on a whole frame.
    EXPECT_NEAR(KvNofitication::SecondsOnShow(banner->shownNotices[0]), KvNofitication::secondsOnShow, 0.02f)
        << "the paused frames do not count";
}

}  // namespace
}  // namespace holdout::testing
