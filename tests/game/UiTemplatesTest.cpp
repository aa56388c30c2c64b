// The one list of interface templates: each path is registered once and builds the screen it
// names.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../engine/EngineFixture.h"
#include "engine/resources/Templates.h"
#include "engine/ui/UISprite.h"
#include "game/content/ui/UiTemplates.h"
#include "game/core/framework/GlobalData.h"

namespace holdout {
namespace {

class UiTemplatesTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GlobalData::Clear();
    }
};

TEST_F(UiTemplatesTest, EachPathIsListedOnceRegisteredAndBuildsTheScreenItNames) {
    content::RegisterUiTemplates();
    std::set<std::string> seen;
    for (const content::UiTemplate& entry : content::UiTemplates()) {
        const std::string path(entry.path);
        SCOPED_TRACE(path);
        EXPECT_TRUE(seen.insert(path).second);
        EXPECT_EQ(path.rfind("Prefab/UI/", 0), 0u);
        EXPECT_TRUE(engine::Templates::Has(path));
        engine::GameObject* screen = content::PlaceUi(path);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->name(), path.substr(path.rfind('/') + 1));
    }
    EXPECT_EQ(content::PlaceUi("Prefab/UI/NoSuchScreen"), nullptr);
}

// A sprite whose name its atlas lacks draws nothing, and still takes touches if it has a box.
TEST_F(UiTemplatesTest, EverySpriteATemplateBuildsNamesAPictureOfItsAtlas) {
    content::RegisterUiTemplates();
    for (const content::UiTemplate& entry : content::UiTemplates()) {
        engine::GameObject* screen = content::PlaceUi(std::string(entry.path));
        ASSERT_NE(screen, nullptr) << entry.path;
        for (const engine::UISprite* sprite : screen->GetComponentsInChildren<engine::UISprite>(true)) {
            if (!sprite->atlas() || sprite->spriteName().empty()) {
                continue;
            }
            EXPECT_TRUE(sprite->atlas()->HasSprite(sprite->spriteName()))
                << entry.path << ": " << sprite->gameObject().name() << " asks for " << sprite->spriteName();
        }
    }
}

}  // namespace
}  // namespace holdout
