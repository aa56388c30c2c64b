// The particle number pop-up: which label and which digits each kind and value emit.

#include <string>
#include <vector>

#include "../engine/EngineFixture.h"
#include "engine/render/ParticleSystem.h"
#include "game/ui/battle/ParNumControler.h"

namespace holdout::testing {
namespace {

// Builds a pop-up whose emitters are all made here, so a test can tell what was emitted by looking
// at the particles each one holds.
class ParNumControlerTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* holder = engine::GameObject::Create("Popup");
        popup = holder->AddComponent<ParNumControler>();
        // Each emitter is stopped and emptied, so that the particles read later come from the
        // pop-up's own call and not from the system playing by itself.
        auto emitter = [&](const std::string& name) {
            engine::GameObject* made = engine::GameObject::Create(name);
            made->transform().SetParent(&holder->transform());
            auto* system = made->AddComponent<engine::ParticleSystem>();
            system->Stop();
            system->Clear();
            return system;
        };
        popup->multiKill = emitter("multiKill");
        popup->megaKill = emitter("megaKill");
        popup->subMoney = emitter("subMoney");
        popup->shotoffhat = emitter("shotoffhat");
        popup->shotoffshield = emitter("shotoffshield");
        for (int i = 0; i < 10; ++i) {
            popup->numParticles[static_cast<size_t>(i)] = emitter("digit" + std::to_string(i));
        }
        popup->Space = 2.0f;
    }

    // The digits emitted, thousands first, read from where each particle started.
    std::vector<int> Digits() const {
        // A place that got no digit stays -1, which makes a missing digit differ from an emitted
        // 0.
        std::vector<int> digits(4, -1);
        for (int d = 0; d < 10; ++d) {
            for (const engine::Particle& particle : popup->numParticles[static_cast<size_t>(d)]->particles()) {
                // Digits stand Space apart, so with a spacing of 2 the x positions 0, 2, 4 and 6
                // give places 0 to 3. Adding a half before the cut rounds to the nearest place.
                const int place = static_cast<int>(particle.position.x / popup->Space + 0.5f);
                if (place >= 0 && place < 4) {
                    digits[static_cast<size_t>(place)] = d;
                }
            }
        }
        return digits;
    }
    // The labels emitted, by emitter, with their sizes.
    std::vector<std::pair<std::string, float>> Labels() const {
        // The order is that of the emitter list below, not the order of emission.
        std::vector<std::pair<std::string, float>> labels;
        for (const auto& emitter : {popup->multiKill, popup->megaKill, popup->subMoney, popup->shotoffhat,
                                    popup->shotoffshield}) {
            for (const engine::Particle& particle : emitter->particles()) {
                labels.emplace_back(emitter->gameObject().name(), particle.startSize);
            }
        }
        return labels;
    }

    ParNumControler* popup = nullptr;
};

TEST_F(ParNumControlerTest, PlayEmitsTheLabelOfItsKindAndAllFourDigits) {
    struct Case {
        ePopup type;
        int value;
        std::vector<std::pair<std::string, float>> labels;
        std::vector<int> digits;
    };
    // The number is cut to its last four digits and padded with zeros: 12 gives 0012 and 123456
    // gives 3456. The sign of -250 is dropped. The last two kinds emit none of the five labels,
    // just digits.
    const std::vector<Case> cases{
        {ePopup::MegaKill, 12, {{"megaKill", 10.0f}}, {0, 0, 1, 2}},
        {ePopup::SubMoney, -250, {{"subMoney", 0.5f}}, {0, 2, 5, 0}},
        {ePopup::Fatal, 123456, {}, {3, 4, 5, 6}},
        {ePopup::HeadShort10, 50, {}, {0, 0, 5, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Run again for each case to get a new pop-up with empty emitters; otherwise the particles
        // of the case before would be counted too.
        SetUp();
        popup->Play(c.type, c.value);
        EXPECT_EQ(Labels(), c.labels);
        EXPECT_EQ(Digits(), c.digits);
    }
}

}  // namespace
}  // namespace holdout::testing
