// Usage tracking's stop rules and purchase report, and the battle start from the map.

#include <gtest/gtest.h>

#include "HubStartFixture.h"
#include "engine/platform/Platform.h"
#include "game/services/FacebookEventManager.h"
#include "game/services/StartBattleNotification.h"
#include "game/services/TrackingManager.h"
#include "game/ui/loading/LoadingManager.h"

namespace holdout::testing {
namespace {

// Runs the hub's own tracking manager and checks where its effects land: the counters and flags in
// the player's userData, the Facebook event log and the events kept by a recording analytics
// service. The stop flag ties the tests together, since a purchase or StopTracking can set off the
// stop and later calls must then leave all three places alone. The last test leaves tracking aside
// and follows a bonus mission through the notification that starts a battle.
class TrackingTest : public HubStartTest {
protected:
    void SetUp() override {
        HubStartTest::SetUp();
        tracking = hub->trackingManager.Get();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to use
        // a null manager.
        ASSERT_NE(tracking, nullptr);
        // The recorder goes in after the hub is set up, so the tests count events on this service
        // alone.
        analytics = &engine::Platform::Use<engine::RecordingAnalytics>();
    }
    StoreItem Product(const char* suffix) const { return {tracking->storeId + "." + suffix}; }

    TrackingManager* tracking = nullptr;
    engine::RecordingAnalytics* analytics = nullptr;
};

TEST_F(TrackingTest, AFirstPurchaseOfThe100PackStopsTrackingYetIsStillReported) {
    // The log is reached through the class, not through an object of this fixture, so the test
    // counts from its present size instead of from zero.
    const size_t loggedBefore = FacebookEventManager::logged().size();
    tracking->EndIAPSession(PurchaseResult::SUCCEEDED, Product(TrackingManager::pack100Suffix), nullptr,
                            PaymentStore::GOOGLE_PLAY);
    EXPECT_TRUE(hub->userData.skipTracking);
    EXPECT_EQ(hub->userData.numberOf100Pack, 1);
    EXPECT_FALSE(hub->userData.isFirstIAPSession);
    ASSERT_EQ(FacebookEventManager::logged().size(), loggedBefore + 1);
    EXPECT_EQ(FacebookEventManager::logged().back().name, "First payment");
    // Taken after the first purchase, because that purchase may send events of its own; only the
    // later calls must add none.
    const size_t eventsAfterFirst = analytics->events.size();
    tracking->EndIAPSession(PurchaseResult::SUCCEEDED, Product(TrackingManager::pack50Suffix), nullptr,
                            PaymentStore::GOOGLE_PLAY);
    tracking->RankUp();
    EXPECT_EQ(hub->userData.numberOf50Pack, 0) << "nothing after the stop";
    EXPECT_EQ(FacebookEventManager::logged().size(), loggedBefore + 1);
    EXPECT_EQ(analytics->events.size(), eventsAfterFirst);
}

TEST_F(TrackingTest, AFailedOrCancelledPurchaseChangesNoCounter) {
    for (const PurchaseResult result : {PurchaseResult::FAILED, PurchaseResult::CANCELLED}) {
        tracking->EndIAPSession(result, Product(TrackingManager::pack100Suffix), nullptr, PaymentStore::GOOGLE_PLAY);
    }
    EXPECT_EQ(hub->userData.numberOf100Pack, 0);
    EXPECT_TRUE(hub->userData.isFirstIAPSession);
    EXPECT_FALSE(hub->userData.skipTracking);
}

TEST_F(TrackingTest, TheReportIsAJsonObjectOfItsElevenValuesInOrder) {
    // An ordered_json keeps its members in insertion order, whereas a plain nlohmann json would
    // sort the keys and hide a change of order. The time is above 2147483647, so a 32-bit value
    // could not hold it.
    const nlohmann::ordered_json report = TrackingManager::PurchaseReport("p", 4'102'444'800LL, 0.99, "id.001item");
    std::vector<std::string> keys;
    for (const auto& [key, value] : report.items()) {
        keys.push_back(key);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"Account", "xu_nap_ton", "xu_thuong_ton", "unix_time", "xu_nap_gd",
                                              "xu_thuong_gd", "ItemID", "Store", "gia_donvi", "Gross_revenue",
                                              "Net_revenue"}));
    EXPECT_EQ(report["unix_time"], 4'102'444'800LL) << "past 2038";
    EXPECT_EQ(report["Net_revenue"], "0.69");
    EXPECT_EQ(report["Store"], "Google");
}

TEST_F(TrackingTest, OnceStoppedOnlyTheIdStillActs) {
    tracking->StopTracking(StopTrackingReason::PAYMONEY_OVER_50K);
    // Counted after the first stop, so whatever that stop reports is allowed and a second stop
    // must add nothing.
    const size_t events = analytics->events.size();
    tracking->StopTracking(StopTrackingReason::GAMEMONEY_OVER_25M);
    tracking->StartMission();
    tracking->AidKitUsed();
    tracking->SetUserId("player-7");
    EXPECT_EQ(tracking->GetUserId(), "player-7");
    EXPECT_EQ(tracking->timesOfUsingAidKit, 0);
    EXPECT_EQ(analytics->events.size(), events);
}

TEST_F(TrackingTest, ABonusMissionIsMarkedAfterItsBattleLoadsNeverAfterTheMap) {
    auto* start = engine::GameObject::Create("Start")->AddComponent<StartBattleNotification>();
    Frames(1);
    start->isBonusMission = true;
    // The same notification gets the end of a load while the hub is on the map, with the bonus
    // flag already set; no mission may take the icon 255 from that.
    hub->curSceneID = SceneID::Map;
    start->LoadingSceneEnd();
    for (const auto& [position, mission] : hub->userData.dicMission) {
        EXPECT_NE(mission.iconID, 255) << "the map's load marks nothing";
    }
    hub->curMissionSelect = 0;
    start->ShowMe();
    EXPECT_FALSE(start->isBonusMission) << "no battle configuration: no bonus";
    EXPECT_EQ(hub->gameNextState, GameState::GAME_STATE_LOADING_SENCE);
}

}  // namespace
}  // namespace holdout::testing
