// The aiming cross: which parts a layout shows and fades, the pictures a weapon's row picks,
// and where the arms stand for a spread.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../engine/EngineFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/config/tables/ConfigWeapon.h"
#include "game/content/ui/UiTemplates.h"
#include "game/core/framework/GlobalData.h"
#include "game/ui/battle/MainUIEvent.h"
#include "game/ui/battle/TargetPanel.h"

namespace holdout {
namespace {

using engine::Vector3;
using Pos = TargetPanel::Pos;

// Exercises the aiming cross on a panel built by hand from nine plain sprites, then checks the
// shipped screen, weapon rows and atlases against what the panel needs. SetUp assigns the parts
// through Slot, while Active, Alpha and At read them back through the panel's own Part and Sprite,
// so a part looked up under the wrong name shows as a failure. Layout changes fade over several
// frames and are checked after Frames; positions and pictures change at once and are checked
// directly.
class TargetPanelTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Three pictures make 0 to 2 the valid indices for the rows below.
        panel.listSprite = {"pic0", "pic1", "pic2"};
        engine::GameObject* root = engine::GameObject::Create("Cross");
        for (int i = 0; i < TargetPanel::kParts; ++i) {
            engine::GameObject* part = engine::GameObject::Create("Part" + std::to_string(i));
            part->transform().SetParent(&root->transform(), false);
            // The name is not in listSprite, so a sprite that still says "own" was left untouched.
            part->AddComponent<engine::UISprite>()->SetSpriteName("own");
            // Slot returns a reference to the panel's field, so this assignment is what wires the
            // part in.
            Slot(static_cast<Pos>(i)) = &part->transform();
        }
    }
    engine::Ref<engine::Transform>& Slot(Pos pos) {
        switch (pos) {
            case Pos::Center: return panel.Center;
            case Pos::Up: return panel.Up;
            case Pos::Right: return panel.Right;
            case Pos::Down: return panel.Down;
            case Pos::Left: return panel.Left;
            case Pos::UpRight: return panel.UpRight;
            case Pos::DownRight: return panel.DownRight;
            case Pos::UpLeft: return panel.UpLeft;
            case Pos::DownLeft: return panel.DownLeft;
        }
        // Reached only for a value outside the nine names; the function has to return some
        // reference.
        return panel.Center;
    }
    bool Active(Pos pos) const { return panel.Part(pos)->gameObject().activeSelf(); }
    float Alpha(Pos pos) const { return panel.Sprite(pos)->alpha(); }
    Vector3 At(Pos pos) const { return panel.Part(pos)->localPosition(); }
    // Builds a row with resting distances of 20 for straight arms and 12 for diagonal ones. The
    // layout is a plain number so that a test can also pass one outside the enum.
    static UpgradeWeaponRecord Row(int layout, uint8_t center, uint8_t up, uint8_t upRight) {
        UpgradeWeaponRecord row;
        row.typeTarget = static_cast<eTypeTarget>(layout);
        row.spriteCenter = center;
        row.spriteUp = up;
        row.spriteUpRight = upRight;
        row.upLocalY = 20;
        row.upRightLocalY = 12;
        return row;
    }

    TargetPanel panel;
};

TEST_F(TargetPanelTest, TheSpreadMovesStraightArmsAlongAndDiagonalArmsByItOnEachAxis) {
    // The resting distances are set directly here, so the test needs no weapon row.
    panel.targetUpOgrinalPosition = 20.0f;
    panel.targetUpRightOgrinalPosition = 12.0f;
    for (float m : {0.0f, 7.5f}) {
        SCOPED_TRACE(m);
        panel.UpdateAccuracy(m);
        const float s = 20.0f + m;
        // The spread is added to each axis, not along the diagonal: 12 and 7.5 put the upper right
        // arm at (19.5, 19.5).
        const float d = 12.0f + m;
        EXPECT_EQ(At(Pos::Up), Vector3(0, s, 0));
        EXPECT_EQ(At(Pos::Down), Vector3(0, -s, 0));
        EXPECT_EQ(At(Pos::Left), Vector3(-s, 0, 0));
        EXPECT_EQ(At(Pos::Right), Vector3(s, 0, 0));
        EXPECT_EQ(At(Pos::UpRight), Vector3(d, d, 0));
        EXPECT_EQ(At(Pos::DownRight), Vector3(d, -d, 0));
        EXPECT_EQ(At(Pos::DownLeft), Vector3(-d, -d, 0));
        EXPECT_EQ(At(Pos::UpLeft), Vector3(-d, d, 0));
        // The centre stays put whatever the spread.
        EXPECT_EQ(At(Pos::Center), Vector3::zero());
    }
}

TEST_F(TargetPanelTest, EachLayoutShowsItsPartsAndOneOutsideTheListFadesThemAll) {
    // Character i of the string stands for part i: '1' is shown and '.' is hidden. The cases share
    // one panel, so each starts from the layout before it and tries parts both appearing and
    // going. Layout 9 is in no list and hides everything.
    const struct {
        int layout;
        const char* shown;  // one mark per Pos
    } cases[] = {{0, "11111...."}, {1, "1....1111"}, {2, ".1111...."}, {3, ".....1111"},
                 {4, ".11111111"}, {5, "111111111"}, {9, "........."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layout);
        panel.ChangeTypeTarget(static_cast<eTypeTarget>(c.layout));
        EXPECT_EQ(panel.currentTypeTarget, c.layout);
        // Forty frames let the fades finish; the next test shows that ten are not enough.
        Frames(40);
        for (int i = 0; i < TargetPanel::kParts; ++i) {
            const bool shown = c.shown[i] == '1';
            EXPECT_EQ(Active(static_cast<Pos>(i)), shown) << "part " << i;
            // A hidden part is judged by being inactive, so its alpha is not checked.
            if (shown) {
                EXPECT_FLOAT_EQ(Alpha(static_cast<Pos>(i)), 1.0f) << "part " << i;
            }
        }
    }
}

TEST_F(TargetPanelTest, APartShownDuringItsFadeOutEndsActiveAtFullAlpha) {
    panel.ChangeTypeTarget(eTypeTarget::Nine);
    Frames(40);
    // This layout drops the centre, which starts the fade-out that the next change interrupts.
    panel.ChangeTypeTarget(eTypeTarget::FourUp);
    Frames(10);
    EXPECT_LT(Alpha(Pos::Center), 1.0f) << "fading out";
    panel.ChangeTypeTarget(eTypeTarget::FiveUp);
    // Waits past the moment the interrupted fade would have ended. If its ending still ran, it
    // would switch the centre off after it had been shown again.
    Frames(40);
    EXPECT_TRUE(Active(Pos::Center));
    EXPECT_FLOAT_EQ(Alpha(Pos::Center), 1.0f);
}

TEST_F(TargetPanelTest, ARowPicksPicturesByIndexAndKeepsThemFor255AndForAnIndexBeyondTheList) {
    engine::LogCapture log;
    // 255 keeps the centre, 1 gives the straight arms pic1, and 7 lies beyond the three pictures,
    // so the diagonal arms keep theirs.
    panel.SetTypeTarget(Row(5, 255, 1, 7));
    EXPECT_EQ(panel.Sprite(Pos::Center)->spriteName(), "own");
    EXPECT_EQ(panel.Sprite(Pos::Left)->spriteName(), "pic1");
    EXPECT_EQ(panel.Sprite(Pos::UpLeft)->spriteName(), "own");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1u) << "logged once for the four diagonal arms";
    panel.SetTypeTarget(Row(5, 0, 255, 2));
    EXPECT_EQ(panel.Sprite(Pos::Center)->spriteName(), "pic0");
    // Keeping means the current picture, not the first one: Left holds pic1 from the row before,
    // not "own".
    EXPECT_EQ(panel.Sprite(Pos::Left)->spriteName(), "pic1");
    EXPECT_EQ(panel.Sprite(Pos::UpLeft)->spriteName(), "pic2");
}

TEST_F(TargetPanelTest, ApplyingAWeaponPutsTheArmsAtTheirRestingDistanceAtOnce) {
    panel.ChangeTypeTarget(eTypeTarget::Nine);
    Frames(40);
    panel.UpdateAccuracy(30.0f);
    // No frames pass after this call, so the arms must leave the spread of 30 within the call
    // itself.
    panel.SetTypeTarget(Row(5, 255, 255, 255));
    EXPECT_EQ(At(Pos::Up), Vector3(0, 20, 0));
    EXPECT_EQ(At(Pos::DownLeft), Vector3(-12, -12, 0));
    EXPECT_EQ(panel.targetUpOgrinalPosition, 20.0f);
    EXPECT_EQ(panel.targetUpRightOgrinalPosition, 12.0f);
}

TEST_F(TargetPanelTest, EveryShippedWeaponRowNamesAPictureTheBattleScreensCrossHas) {
    GlobalData::Clear();
    // The templates must be registered before PlaceUi can build the screen by its name.
    content::RegisterUiTemplates();
    engine::GameObject* screen = content::PlaceUi("Prefab/UI/MainUIEvent");
    ASSERT_NE(screen, nullptr);
    const TargetPanel& cross = screen->GetComponent<MainUIEvent>()->targetPanel;
    ConfigManager& config = ConfigManager::instance();
    config.Init();
    // Without rows the loop below would pass without checking anything.
    ASSERT_FALSE(config.configUpgradeItem->records().empty());
    for (const auto& row : config.configUpgradeItem->records()) {
        SCOPED_TRACE("weapon " + std::to_string(row->idItem) + " level " + std::to_string(row->level));
        for (uint8_t index : {row->spriteCenter, row->spriteUp, row->spriteUpRight}) {
            // An index is good if it is the keep value or falls inside the list of the real
            // screen's cross, not of the fixture's panel.
            EXPECT_TRUE(index == TargetPanel::kKeepSprite || index < cross.listSprite.size()) << int(index);
        }
    }
    for (int part = 0; part < TargetPanel::kParts; ++part) {
        // Also holds the shipped screen to having all nine parts assigned.
        EXPECT_NE(cross.Part(static_cast<Pos>(part)), nullptr) << part;
    }
}

TEST_F(TargetPanelTest, EveryShippedWeaponHasItsBattlePictureInAWeaponAtlas) {
    ConfigManager& config = ConfigManager::instance();
    config.Init();
    ASSERT_EQ(config.configItem->GetAllConfig().size(), 16u);
    for (const auto& weapon : config.configItem->GetAllConfig()) {
        const std::string sprite = "ingame_" + weapon->picName;
        int found = 0;
        for (const char* atlas : {"uiAtlasGun1", "uiAtlasGun2", "uiAtlasGun3"}) {
            const auto loaded = engine::UIAtlas::Load(atlas);
            // An atlas that does not load counts as not holding the picture.
            found += loaded && loaded->GetSprite(sprite) ? 1 : 0;
        }
        // Exactly one: 0 means the picture is missing, 2 or 3 that several atlases hold the same
        // name.
        EXPECT_EQ(found, 1) << sprite;
    }
}

}  // namespace
}  // namespace holdout
