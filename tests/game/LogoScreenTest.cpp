// The logo screen of the first start: the logos that are set, each for its time, then the start
// menu in the player's language; and the map's textures let go of during a battle.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HubStartFixture.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UILabel.h"
#include "game/ui/map/BoTextureDu.h"
#include "game/ui/screens/KvTutorialManager.h"
#include "game/ui/screens/LogoController.h"

namespace holdout::testing {
namespace {

// Two fixtures step components through hand-timed frames and check what is left visible or held
// after them. The first builds its own logo screen, advances the clock with Frames and reads
// either the menu's visibility or the sprite in the logo renderer. The second gives an unloader
// named textures and reads back which names its materials still hold. Both depend on the base
// fixture's SetUp having run first, and two of the tests tear down and set up again in mid-test to
// start from a fresh scene.
class LogoScreenTest : public HubStartTest {
protected:
    void SetUp() override {
        HubStartTest::SetUp();
        // The shipped screen has done its first frame: it hides the menu. It goes, and each
        // test starts its own.
        engine::GameObject* shipped = engine::GameObject::Find("LogoScreen");
        ASSERT_NE(shipped, nullptr);
        engine::Object::DestroyImmediate(shipped);
        // The tests tell the logos apart by comparing sprite pointers, so the two must be separate
        // objects even though they are the same size.
        publisherLogo = engine::Sprite::Create(engine::Texture2D::Create(8, 4));
        developerLogo = engine::Sprite::Create(engine::Texture2D::Create(8, 4));
    }

    LogoController* StartLogos(bool publisher, bool developer, float seconds) {
        // The screen is created inactive and switched on only after its fields are set, so the
        // controller cannot start with missing logos or the wrong time. Keep SetActive(true) as
        // the last step.
        engine::GameObject* screen = engine::GameObject::Create("TestLogos", false);
        auto* logos = screen->AddComponent<LogoController>();
        logos->spriteRenderer = engine::GameObject::Create("Logo")->AddComponent<engine::SpriteRenderer>();
        logos->publisher = publisher ? publisherLogo : nullptr;
        logos->developer = developer ? developerLogo : nullptr;
        logos->timeShowPerLogo = seconds;
        screen->SetActive(true);
        return logos;
    }
    bool MenuShown() const { return hub->goSuperMenu && hub->goSuperMenu->activeInHierarchy(); }

    std::shared_ptr<engine::Sprite> publisherLogo;
    std::shared_ptr<engine::Sprite> developerLogo;
};

TEST_F(LogoScreenTest, TheShippedStartHidesTheMenuBehindBothLogosForThreeSeconds) {
    // The fixture's SetUp has already destroyed the shipped screen. This takes that scene down and
    // runs only the base SetUp, which leaves the shipped screen in place. The framework's own
    // TearDown then matches this second SetUp.
    TearDown();
    HubStartTest::SetUp();
    const LogoController* logos = engine::FindObjectOfType<LogoController>();
    ASSERT_NE(logos, nullptr);
    ASSERT_NE(logos->publisher, nullptr);
    ASSERT_NE(logos->developer, nullptr);
    // The scene's first frame starts the screen.
    Frames(1);
    ASSERT_FALSE(MenuShown());
    // Starts at 1 because the frame run just above already had the menu hidden.
    int hiddenFrames = 1;
    // The limit of 400 frames, more than twice the expected 181, turns a menu that never appears
    // into a failed check instead of an endless loop.
    while (!MenuShown() && hiddenFrames < 400) {
        Frames(1);
        ++hiddenFrames;
    }
    // 1.5 s a logo at 60 frames a second, and the frame that shows the menu.
    EXPECT_NEAR(hiddenFrames, 181, 2);
    EXPECT_EQ(engine::GameObject::Find("LogoScreen"), nullptr) << "the logo screen is switched off";
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u);
}

// Per frame of 0.25 s, from the screen's first frame: the logo shown, or none once the menu is.
TEST_F(LogoScreenTest, EachSetLogoShowsForItsTimeAndAMissingOneIsSkippedWithoutWaiting) {
    struct Case {
        const char* name;
        bool publisher;
        bool developer;
        float seconds;
        // One entry for each 0.25 s frame, ending with the menu. At 0.5 s a logo fills two frames,
        // and at 0 s it still gets one. With no developer logo the publisher's sprite is expected
        // for a third frame before the menu.
        std::vector<const char*> frames;
    };
    const Case cases[] = {
        {"none set", false, false, 0.5f, {"menu"}},
        {"both, 0 s", true, true, 0.0f, {"publisher", "developer", "menu"}},
        {"both, 0.5 s", true, true, 0.5f, {"publisher", "publisher", "developer", "developer", "menu"}},
        {"no publisher", false, true, 0.5f, {"developer", "developer", "menu"}},
        {"no developer", true, false, 0.5f, {"publisher", "publisher", "publisher", "menu"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives each case the same start: the shipped screen hid the menu before it was destroyed,
        // so the first case would otherwise begin with it hidden.
        hub->goSuperMenu->SetActive(true);
        LogoController* logos = StartLogos(c.publisher, c.developer, c.seconds);
        std::vector<std::string> seen;
        // The expected length bounds the loop. A menu that comes early ends the list short and one
        // that comes late leaves a logo in the last place, so either way the comparison below
        // fails.
        for (size_t frame = 0; frame < c.frames.size(); ++frame) {
            Frames(1, 0.25);
            if (MenuShown()) {
                seen.push_back("menu");
                break;
            }
            const auto& shown = logos->spriteRenderer->sprite();
            seen.push_back(shown == publisherLogo ? "publisher" : shown == developerLogo ? "developer" : "nothing");
        }
        // The expected names are turned into std::string so that the text is compared and not the
        // pointers.
        EXPECT_EQ(seen, std::vector<std::string>(c.frames.begin(), c.frames.end()));
        EXPECT_FALSE(logos->gameObject().activeSelf()) << "the logo screen switches itself off";
    }
}

TEST_F(LogoScreenTest, TheMenuComesBackInThePlayersLanguage) {
    LogoController* logos = StartLogos(true, true, 0.5f);
    Frames(1, 0.25);
    ASSERT_FALSE(MenuShown());
    // The language changes while a logo still covers the menu, so the German label checked below
    // shows that the menu's text follows a change made after the screen started.
    hub->SetLangUseByCountry(static_cast<int>(Country_Use_Lang::DE));
    while (logos->gameObject().activeSelf()) {
        Frames(1, 0.25);
    }
    ASSERT_TRUE(MenuShown());
    const engine::Transform* play = hub->goSuperMenu->transform().Find("BtnPlay");
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->gameObject().GetComponentInChildren<engine::UILabel>()->text(), "Spielen");
}

class BoTextureDuTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The flag is static and outlives the fixture, so it is reset here and again in TearDown
        // to keep one test's tutorial setting out of the next.
        KvTutorialManager::isTutorialPlay = false;
        unloader = engine::GameObject::Create("Map")->AddComponent<BoTextureDu>();
        for (const char* name : {"Ui_Map1", "Ui_PicBoss", "Ui_Map2"}) {
            auto texture = engine::Texture2D::Create(4, 4);
            texture->SetName(name);
            auto material = engine::Material::Create("Unlit");
            material->SetMainTexture(texture);
            unloader->mapsMaterial.push_back(material);
        }
        // A slot left empty and a material without a texture are passed over.
        unloader->mapsMaterial.push_back(nullptr);
        unloader->mapsMaterial.push_back(engine::Material::Create("Unlit"));
        Frames(1);
    }
    void TearDown() override {
        KvTutorialManager::isTutorialPlay = false;
        EngineTest::TearDown();
    }
    // The names of the textures the materials still hold.
    std::vector<std::string> Held() const {
        // Names are collected in list order, so the tests can compare the whole vector and notice
        // a wrong texture as well as a wrong number of them.
        std::vector<std::string> names;
        for (const auto& material : unloader->mapsMaterial) {
            if (material && material->mainTexture()) {
                names.push_back(material->mainTexture()->name());
            }
        }
        return names;
    }

    BoTextureDu* unloader = nullptr;
};

TEST_F(BoTextureDuTest, TheTexturesGoASecondAfterTheBattleLoadAndTheTutorialsBossPictureStaysDuringIt) {
    struct Case {
        bool tutorial;
        std::vector<std::string> kept;
    };
    for (const Case& c : {Case{false, {}}, Case{true, {"Ui_PicBoss"}}}) {
        SCOPED_TRACE(c.tutorial ? "tutorial" : "no tutorial");
        // The first case empties the materials, so each case rebuilds the fixture. The flag has to
        // be set after SetUp, which puts it back to false.
        TearDown();
        SetUp();
        KvTutorialManager::isTutorialPlay = c.tutorial;
        unloader->boTexture1();
        // Nine frames make 0.9 s and two more make 1.1 s. Checking on either side of the second
        // avoids depending on how ten steps of 0.1 add up.
        Frames(9, 0.1);
        EXPECT_EQ(Held(), (std::vector<std::string>{"Ui_Map1", "Ui_PicBoss", "Ui_Map2"})) << "0.9 s";
        Frames(2, 0.1);
        EXPECT_EQ(Held(), c.kept) << "1.1 s";
    }
}

TEST_F(BoTextureDuTest, NothingGoesWhileReleasingIsNotAllowedAndListedTexturesComeBack) {
    unloader->enableUnload = false;
    unloader->boTexture1();
    // Three seconds, well past the one-second delay, so a release that was merely late would also
    // be caught.
    Frames(30, 0.1);
    EXPECT_EQ(Held(), (std::vector<std::string>{"Ui_Map1", "Ui_PicBoss", "Ui_Map2"}));

    // This copy of the pointer keeps the texture alive once its material lets go of it, so that it
    // can be handed back below.
    const std::shared_ptr<engine::Texture2D> first = unloader->mapsMaterial[0]->mainTexture();
    // Called directly, the release happens at once and empties the materials although enableUnload
    // is still false. The flag holds back the delayed path through boTexture1, not this call.
    unloader->botTextCommand();
    ASSERT_TRUE(Held().empty());
    unloader->mapNeedReload = {{unloader->mapsMaterial[0], first}, {unloader->mapsMaterial[1], nullptr}};
    unloader->reloadTextureWhenNeed();
    EXPECT_EQ(Held(), std::vector<std::string>{"Ui_Map1"}) << "an entry without a texture is passed over";
}

}  // namespace
}  // namespace holdout::testing
