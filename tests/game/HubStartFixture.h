#pragma once
// The game's first scene started with the hub, over small tables provided by the test, so that
// the player's starting record and the texts do not depend on the shipped rows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../engine/EngineFixture.h"
#include "engine/core/Clock.h"
#include "engine/core/SceneLoader.h"
#include "engine/resources/Resources.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/content/Scenes.h"
#include "game/content/ui/UiTemplates.h"
#include "game/core/framework/GlobalData.h"
#include "game/core/hub/KvSystem.h"

namespace holdout::testing {

// Lines of a table text, the header first, cells separated by tabs.
inline void ProvideTable(std::string_view path, const std::vector<std::string>& lines) {
    auto asset = std::make_shared<engine::TextAsset>();
    for (const std::string& line : lines) {
        asset->text += line + "\n";
    }
    engine::Resources::Provide(path, asset);
}

inline const char* kWeaponHeader =
    "idItem\tidName\tlevelUnlock\tpicName\tmaxDMG\tmaxACC\tmaxCLIP\tprice\tpriceType\tpriceSale\tisDefault\tidDes\t"
    "priceUnlock\tpriceTypeUnlock";

// A weapon row with the given id, unlock level and default mark.
inline std::string WeaponRow(int id, int levelUnlock, int isDefault) {
    return std::to_string(id) + "\t1\t" + std::to_string(levelUnlock) + "\tgun_" + std::to_string(id) +
           "\t10\t10\t10\t100\t2\t70\t" + std::to_string(isDefault) + "\t1\t150\t2";
}

class HubStartTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GlobalData::Clear();
        engine::PlayerPrefs::OpenInMemory();
        // A returning player: no title card.
        engine::PlayerPrefs::SetInt("SessionId", 3);
        ProvideTables();
        content::RegisterUiTemplates();
        content::RegisterScenes();
        engine::SceneLoader::LoadScene(0);
        Frames(1);
        hub = KvSystem::instance();
    }

    void TearDown() override {
        EngineTest::TearDown();
        GlobalData::Clear();
        engine::PlayerPrefs::Close();
        engine::Clock::UseSystemClock();
        engine::Clock::ResetUtcOffset();
    }

    // Called before the hub starts; tables not provided are the shipped ones.
    virtual void ProvideTables() {
        ProvideTable("Config/AllItem/ConfigWeapon", {kWeaponHeader, WeaponRow(11, 1, 3), WeaponRow(12, 1, 2),
                                                     WeaponRow(13, 1, 1), WeaponRow(14, 3, 0), WeaponRow(15, 5, 0)});
        ProvideTable("Config/ConfigMoneyHeadShot",
                     {"ID\tfromRank\tgold", "1\t1\t2", "2\t5\t4", "3\t10\t6"});
    }

    KvSystem* hub = nullptr;
};

}  // namespace holdout::testing
