/*
 * Prepares the battle rows at load, draws random battles for the map and makes endless battles on
 * demand. OnDataLoaded builds the id index, reads gift waves, caps environment counts and stores
 * the highest tier, to which the random draws later clamp the player's level. GetConfigByID tries
 * the index first, then the endless battles already made, and last has MakeEndlessBattle copy a
 * random template. It counts the listed battles before that call, as MakeEndlessBattle measures
 * its distance from that count. Making an endless battle may also change the reward limit kept in
 * the shared KvSystem.
 */
#include "game/config/tables/ConfigBattle.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigEnvironmentPosition.h"
#include "game/config/tables/ConfigPosition.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/core/framework/SharedRandom.h"
#include "game/core/hub/KvSystem.h"

namespace holdout {

// Pairs with the extern declaration in the header; without it, users of the table would have no
// compiled reader to link to.
template class GConfigDataTable<BattleConfig>;

namespace {

// Any other biasReward makes a row a bonus battle, including the 0 that an empty cell gives.
constexpr uint16_t regularBias = 1;
// What a health bias at or below 0 becomes: the single-precision value nearest 2^31.
constexpr float unlimitedHealthBias = 2147483904.0f;

bool IsPositionIn(const std::vector<int>& positions, uint8_t idPosition) {
    return std::find(positions.begin(), positions.end(), idPosition) != positions.end();
}

// The parts of a ";" list as integers; an empty cell is an empty list.
std::vector<int32_t> ReadIntegerList(const std::string& cell, const char* what) {
    std::vector<int32_t> numbers;
    if (engine::text::TrimView(cell).empty()) {
        return numbers;
    }
    for (const std::string& part : engine::text::Split(cell, ';')) {
        int32_t number = 0;
        // One bad part rejects the whole list; ReadGiftWaves catches the exception and logs its
        // text.
        if (!engine::text::TryParseInt32(part, number)) {
            throw std::invalid_argument(std::string(what) + " \"" + part + "\" is not an integer");
        }
        numbers.push_back(number);
    }
    return numbers;
}

}  // namespace

void ConfigBattle::OnDataLoaded() {
    RebuildIndexField<int32_t>("battleInfoID");
    for (BattleConfig& row : *this) {
        ReadGiftWaves(row);
        CapEnvironment(row);
    }
    maxTier = GetMaxDifficultByLevel();
}

void ConfigBattle::LogRowError(const BattleConfig& row, const std::string& text) const {
    engine::Log::Error("Load Config " + name() + " Error = battle " + std::to_string(row.battleInfoID) + ": " +
                       text);
}

// Wave number to gift count; a wave without a count gets 0 and a repeated wave keeps the last.
// A row whose lists do not read has no gifts.
void ConfigBattle::ReadGiftWaves(BattleConfig& row) const {
    row.dicNumberGiftInWave.clear();
    try {
        // Both lists are read before the map is filled, so a bad count cannot leave half of the
        // waves behind.
        const std::vector<int32_t> waves = ReadIntegerList(row.giftInWave, "gift wave");
        const std::vector<int32_t> counts = ReadIntegerList(row.numberGiftInWave, "gift count");
        for (size_t i = 0; i < waves.size(); ++i) {
            // Waves "2;5;5" with counts "1;3" give 2 -> 1 and 5 -> 0: the second 5 has no count
            // and overwrites the 3. Counts beyond the last wave are ignored.
            row.dicNumberGiftInWave[waves[i]] = i < counts.size() ? counts[i] : 0;
        }
    } catch (const std::invalid_argument& error) {
        row.dicNumberGiftInWave.clear();
        LogRowError(row, error.what());
    }
}

// No more environment objects than the scene of the battle's position has places for.
void ConfigBattle::CapEnvironment(BattleConfig& row) const {
    const ConfigManager& registry = ConfigManager::instance();
    const PositionConfig* position =
        registry.configPosition ? registry.configPosition->GetConfigByID(row.idPosition) : nullptr;
    if (!position) {
        row.numberEnvironment = 0;
        LogRowError(row, "position " + std::to_string(row.idPosition) + " has no row");
        return;
    }
    const int places = registry.configEnvironmentPosition
                           ? registry.configEnvironmentPosition->GetMaxNumberEnvironmentInScence(position->idScene)
                           : 0;
    // A row asking for 12 objects in a scene with 8 places gets 8; without the environment table
    // places is 0, so at most 0 remain.
    row.numberEnvironment = std::min(row.numberEnvironment, places);
}

int ConfigBattle::GetMaxDifficultByLevel() const {
    int highest = 0;
    for (const BattleConfig& row : *this) {
        // The explicit int is needed because the tier is a uint8_t and std::max takes two values
        // of one type.
        highest = std::max<int>(highest, row.difficultByLevel);
    }
    return highest;
}

ConfigBattle::RecordRefs ConfigBattle::GetListDifficultByLevel(int difficultByLevel, int difficultInfo,
                                                               const std::vector<int>& listCurPos) const {
    RecordRefs rows;
    for (BattleConfig& row : *this) {
        if (row.difficultByLevel == difficultByLevel && row.difficultInfo == difficultInfo &&
            row.biasReward == regularBias && !IsPositionIn(listCurPos, row.idPosition)) {
            rows.push_back(&row);
        }
    }
    return rows;
}

ConfigBattle::RecordRefs ConfigBattle::GetListDifficultByLevelBonus(int difficultByLevel, int /*difficultInfo*/,
                                                                    const std::vector<int>& listCurPos) const {
    RecordRefs rows;
    for (BattleConfig& row : *this) {
        if (row.difficultByLevel == difficultByLevel && row.biasReward != regularBias &&
            !IsPositionIn(listCurPos, row.idPosition)) {
            rows.push_back(&row);
        }
    }
    return rows;
}

int32_t ConfigBattle::GetRandomID(int level, int difficult, int& idPos, const std::vector<int>& listCurPos) {
    // With a highest tier of 5, a level 9 player draws from tier 5. Only the upper end is clamped,
    // and the error log still shows the unclamped level.
    const int tier = std::min(level, maxTier);
    return DrawCandidate(GetListDifficultByLevel(tier, difficult, listCurPos), level, difficult, idPos);
}

int32_t ConfigBattle::GetRandomIDBonus(int level, int& idPos, const std::vector<int>& listCurPos) {
    const int tier = std::min(level, maxTier);
    return DrawCandidate(GetListDifficultByLevelBonus(tier, 0, listCurPos), level, 0, idPos);
}

int32_t ConfigBattle::DrawCandidate(const RecordRefs& candidates, int level, int difficult, int& idPos) {
    if (candidates.empty()) {
        idPos = 0;
        engine::Log::Error("Thieu config : level " + std::to_string(level) + " difficult " +
                           std::to_string(difficult));
        return 0;
    }
    // The list is known to be non-empty here, so the bound given to Next is at least 1.
    const int index = SharedRandom::Get().Next(static_cast<int>(candidates.size()));
    const BattleConfig& chosen = *candidates[static_cast<size_t>(index)];
    idPos = chosen.idPosition;
    return chosen.battleInfoID;
}

// The list is filled on first use and then kept; while there are no templates, each call scans the
// rows again.
const ConfigBattle::RecordRefs& ConfigBattle::Templates() {
    if (listRanBattleInfinity.empty()) {
        for (BattleConfig& row : *this) {
            if (row.battleInfoID < 0) {
                listRanBattleInfinity.push_back(&row);
            }
        }
    }
    return listRanBattleInfinity;
}

// The result is the table's own row, not a copy, so changing it would change the template for
// later endless battles.
BattleConfig* ConfigBattle::GetAutoInitBattle() {
    const RecordRefs& templates = Templates();
    if (templates.empty()) {
        return nullptr;
    }
    return templates[static_cast<size_t>(SharedRandom::Get().Next(static_cast<int>(templates.size())))];
}

BattleConfig* ConfigBattle::GetConfigByID(int32_t battleInfoID) {
    if (!IsFieldIndexed("battleInfoID")) {
        return nullptr;
    }
    if (BattleConfig* listed = FindRecordByIndex("battleInfoID", battleInfoID)) {
        return listed;
    }
    // A count of 0 means not yet counted. Template rows have negative ids and are left out.
    if (tempCountMap == 0) {
        tempCountMap = static_cast<int>(std::count_if(
            begin(), end(), [](const BattleConfig& row) { return row.battleInfoID >= 0; }));
    }
    // Only ids past the listed battles are endless: an id inside the list (0 among them) that
    // has no row is no battle at all.
    if (battleInfoID <= tempCountMap) {
        return nullptr;
    }
    // A kept battle is returned before any new draw, so asking for the same id again gives the
    // same template and values.
    if (const auto kept = dicBattleInfoIDConfigEx.find(battleInfoID); kept != dicBattleInfoIDConfigEx.end()) {
        return kept->second.get();
    }
    std::unique_ptr<BattleConfig> endless = MakeEndlessBattle(battleInfoID);
    // A failure is not stored, so a later call with this id tries again.
    if (!endless) {
        return nullptr;
    }
    // The map owns the battle through a unique_ptr, so the returned pointer stays valid when other
    // battles are added.
    return dicBattleInfoIDConfigEx.emplace(battleInfoID, std::move(endless)).first->second.get();
}

std::unique_ptr<BattleConfig> ConfigBattle::MakeEndlessBattle(int32_t battleInfoID) {
    BattleConfig* source = GetAutoInitBattle();
    if (!source) {
        return nullptr;
    }
    auto battle = std::make_unique<BattleConfig>(*source);
    // With 50 listed battles, id 53 lies 3 beyond. The 64-bit arithmetic keeps the money sum from
    // overflowing before it is cut to the int32_t range.
    const int64_t beyond = int64_t{battleInfoID} - tempCountMap;

    const int64_t money = battle->gamemoney + int64_t{DataPlayerDefault::GOLD_BATTLE_LOOP} * beyond;
    battle->gamemoney = static_cast<int32_t>(std::min<int64_t>(money, std::numeric_limits<int32_t>::max()));
    KvSystem& hub = *KvSystem::instance();
    // A limit of 0 counts as unset and takes this battle's money. The next step raises any limit
    // below MAX_GOLD_REWARD_IN_BATTLE to that value, so the cap on gamemoney must come after both.
    if (hub.moneyGameRewardLimit() == 0) {
        hub.SetMoneyGameRewardLimit(battle->gamemoney);
    }
    if (hub.moneyGameRewardLimit() < DataPlayerDefault::MAX_GOLD_REWARD_IN_BATTLE) {
        hub.SetMoneyGameRewardLimit(DataPlayerDefault::MAX_GOLD_REWARD_IN_BATTLE);
    }
    battle->gamemoney = std::min(battle->gamemoney, hub.moneyGameRewardLimit());

    // A template bias of 1.5 at 3 beyond becomes 4.5, while -5 at 3 beyond stays negative and is
    // replaced by the unlimited value.
    battle->biasHealthZombie += static_cast<float>(beyond);
    if (battle->biasHealthZombie <= 0.0f) {
        battle->biasHealthZombie = unlimitedHealthBias;
    }
    battle->battleInfoID = battleInfoID;
    return battle;
}

}  // namespace holdout
