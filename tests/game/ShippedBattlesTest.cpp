// Every battle of the shipped campaign prepares cleanly through the battle flow: its record,
// its mission's rows, its zombies and their pace, with kinds the zombie pool can make.

#include <gtest/gtest.h>

#include "HubStartFixture.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigBattle.h"
#include "game/core/battle/Gameplay.h"
#include "game/enemies/ZombiePoolManager.h"

namespace holdout::testing {
namespace {

using ShippedBattlesTest = HubStartTest;

TEST_F(ShippedBattlesTest, EveryMapBattleDailyBattleAndAnEndlessOnePreparesWithoutAFault) {
    engine::SceneLoader::LoadScene(static_cast<int>(SceneID::Hospital));
    Frames(1);
    Gameplay* gameplay = engine::FindObjectOfType<Gameplay>();
    ASSERT_NE(gameplay, nullptr);
    std::vector<int> battles;
    for (const BattleConfig& row : *ConfigManager::instance().configBattle) {
        // Rows without a positive id are left out, since the id is what selects a battle below.
        if (row.battleInfoID > 0) {
            battles.push_back(row.battleInfoID);
        }
    }
    ASSERT_GE(battles.size(), 200u);
    // A number well past the count of listed battles stands for the endless one: with 200 rows it
    // is 225.
    battles.push_back(static_cast<int>(battles.size()) + 25);
    for (const int battle : battles) {
        hub->curMissionSelect = battle;
        // The selection is set first and the battle's data comes before its waves, for every
        // battle on the same Gameplay object. Leftovers of one battle would therefore show up in
        // the next.
        gameplay->InitBattleData();
        gameplay->InitZombieWaves();
        ASSERT_NE(gameplay->currBattle, nullptr) << battle;
        EXPECT_GE(gameplay->numberWaveBattle, 1) << battle;
        EXPECT_FALSE(gameplay->listZombieBattle.empty()) << battle;
        for (const GPWave& wave : gameplay->gamePlayWaves) {
            EXPECT_GE(wave.totalAmountZombie, 1) << "battle " << battle << " has a wave without zombies";
            EXPECT_GE(wave.maxZombies, 1) << battle;
        }
        for (int kind = 0; kind < Gameplay::kKindSlots; ++kind) {
            // Only the kinds that this battle can send need a template, so unused slots are passed
            // over.
            if (gameplay->MaxZombieSpawnInBattle(kind) > 0) {
                EXPECT_FALSE(ZombiePoolManager::TemplatePath(static_cast<ZombieModel>(kind)).empty())
                    << "battle " << battle << " sends kind " << kind;
            }
        }
    }
    // Catches faults that are logged without failing a check above, in any of the battles or in
    // the scene load.
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
}  // namespace holdout::testing
