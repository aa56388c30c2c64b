// The narrow slots through which the tables read the hub: the first hub to fill a slot is
// read while its object lives; without it readers get the slot's spare.

#include <gtest/gtest.h>

#include "../engine/EngineFixture.h"
#include "game/core/framework/ChosenLanguage.h"
#include "game/core/framework/HubSlot.h"

namespace holdout {
namespace {

// Holds a single number, so a test can tell the copies apart: the spare is marked with 5, while
// the tally of a new hub starts at 0.
struct Tally {
    int count = 0;
};

class FakeHub : public engine::Behaviour {
public:
    Tally tally;
    bool leftStartMenu = false;
    // Offers this hub to both slots. The readers capture nothing and get the hub back as a
    // Behaviour; their static_cast is unchecked, so they may only be paired with a FakeHub.
    void Fill() {
        HubSlot<Tally>::Fill(*this, [](engine::Behaviour& hub) -> Tally& { return static_cast<FakeHub&>(hub).tally; });
        ChosenLanguage::Fill(*this, [](const engine::Behaviour& hub) -> std::optional<Country_Use_Lang> {
            return static_cast<const FakeHub&>(hub).leftStartMenu ? std::optional(Country_Use_Lang::JP) : std::nullopt;
        });
    }
};

using HubSlotTest = enginetest::EngineTest;

TEST_F(HubSlotTest, TheFirstHubIsReadWhileItLivesThenTheSpare) {
    // No hub exists yet, so the 5 lands in the spare, where the last check expects to find it
    // again.
    HubSlot<Tally>::Get().count = 5;
    EXPECT_FALSE(HubSlot<Tally>::IsFilled());
    auto* first = engine::GameObject::Create("Hub")->AddComponent<FakeHub>();
    auto* second = engine::GameObject::Create("Other")->AddComponent<FakeHub>();
    first->Fill();
    second->Fill();
    HubSlot<Tally>::Get().count += 1;
    EXPECT_EQ(first->tally.count, 1);
    EXPECT_EQ(second->tally.count, 0) << "the first hub keeps the slot";

    // The second hub is still alive and has called Fill, yet the slot does not pass to it: a Fill
    // that came too late is not remembered.
    engine::Object::DestroyImmediate(&first->gameObject());
    EXPECT_FALSE(HubSlot<Tally>::IsFilled());
    EXPECT_EQ(HubSlot<Tally>::Get().count, 5) << "the spare again";
}

TEST_F(HubSlotTest, TextsStayEnglishUntilTheHubTellsALanguage) {
    EXPECT_EQ(ChosenLanguage::Current(), std::nullopt) << "no hub";
    auto* hub = engine::GameObject::Create("Hub")->AddComponent<FakeHub>();
    hub->Fill();
    EXPECT_EQ(ChosenLanguage::Current(), std::nullopt);
    // The reader runs at every call of Current, so the changed flag shows at once, without another
    // Fill.
    hub->leftStartMenu = true;
    EXPECT_EQ(ChosenLanguage::Current(), Country_Use_Lang::JP);
}

}  // namespace
}  // namespace holdout
