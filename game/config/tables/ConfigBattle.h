#pragma once
// The battles that missions on the map start, and the template rows (negative ids) of endless battles.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct BattleConfig {
    int32_t battleInfoID = 0;
    uint8_t difficultInfo = 0;  // 1 easy, 2 medium, 3 hard
    uint8_t difficultByLevel = 0;
    uint8_t suggestGun = 0;
    uint8_t suggestGunLevel = 0;
    uint8_t idPosition = 0;  // a row of ConfigPosition
    int32_t gamemoney = 0;
    int32_t paymoney = 0;
    std::string type;  // "B": a boss mission
    uint8_t desID = 0;
    uint8_t id_NameIconMap = 0;
    uint16_t bossID = 0;
    std::string strSetZombie;
    int32_t missionID = 0;  // key of the ConfigMission rows
    float timeRelaxPerWave = 0.0f;  // seconds between waves
    std::string giftInWave;  // ";" list of wave numbers
    std::string numberGiftInWave;  // ";" list of gift counts
    std::map<int32_t, int32_t> dicNumberGiftInWave;
    int32_t powDamageReceived = 0;
    int32_t numberEnvironment = 0;
    uint16_t biasReward = 0;  // 1: regular; else a bonus multiplier
    float biasHealthZombie = 0.0f;
    int32_t lightmap = 0;
    int32_t minbattleonmap = 0;
    int32_t HealthStone = 0;
    uint16_t FuelDamage = 0;
    uint16_t IDZombiePreview = 0;

    static constexpr auto Columns() {
        using R = BattleConfig;
        return std::tuple{
            Column("battleInfoID", &R::battleInfoID),
            Column("difficultInfo", &R::difficultInfo).EmptyAs(0),
            Column("difficultByLevel", &R::difficultByLevel).EmptyAs(0),
            Column("suggestGun", &R::suggestGun).EmptyAs(0),
            Column("suggestGunLevel", &R::suggestGunLevel).EmptyAs(3),
            Column("idPosition", &R::idPosition).EmptyAs(0),
            Column("gamemoney", &R::gamemoney).EmptyAs(0),
            Column("paymoney", &R::paymoney).EmptyAs(0),
            Column("type", &R::type),
            Column("desID", &R::desID).EmptyAs(0),
            Column("id_NameIconMap", &R::id_NameIconMap).EmptyAs(0),
            Column("bossID", &R::bossID).EmptyAs(0),
            Column("strSetZombie", &R::strSetZombie),
            Column("missionID", &R::missionID).EmptyAs(0),
            Column("timeRelaxPerWave", &R::timeRelaxPerWave).EmptyAs(0),
            Column("giftInWave", &R::giftInWave),
            Column("numberGiftInWave", &R::numberGiftInWave),
            NotRead("dicNumberGiftInWave", &R::dicNumberGiftInWave),
            Column("powDamageReceived", &R::powDamageReceived).EmptyAs(0),
            Column("numberEnvironment", &R::numberEnvironment).EmptyAs(0),
            Column("biasReward", &R::biasReward).EmptyAs(0),
            Column("biasHealthZombie", &R::biasHealthZombie).EmptyAs(0),
            Column("lightmap", &R::lightmap).EmptyAs(0),
            Column("minbattleonmap", &R::minbattleonmap).EmptyAs(0),
            Column("HealthStone", &R::HealthStone).EmptyAs(0),
            Column("FuelDamage", &R::FuelDamage).EmptyAs(0),
            Column("IDZombiePreview", &R::IDZombiePreview).EmptyAs(0),
        };
    }
};

// The table reader is compiled once, in ConfigBattle.cpp, not in every user.
extern template class GConfigDataTable<BattleConfig>;

// Rows with a non-negative id are the battles of the map, numbered from 1; rows with a negative
// id are templates. A battle id past the listed ones is an endless battle: a copy of a random
// template, richer and tougher the further it lies past the last listed battle. Random choices
// draw from the hub's generator.
//
// At load each row's gift waves are read and its environment objects are capped by its scene;
// the position tables must be loaded first. A row with bad gift waves or an unknown position
// logs its own error and the other rows load as usual.
class ConfigBattle : public GConfigDataTable<BattleConfig> {
public:
    using RecordRefs = std::vector<BattleConfig*>;

    ConfigBattle() : GConfigDataTable("ConfigBattle") {}

    // The listed row, else the endless battle of that id (made once and kept); null for an id
    // that is neither, or when there is no template.
    BattleConfig* GetConfigByID(int32_t battleInfoID);

    // A random regular battle of the difficulty (1 easy, 2 medium, 3 hard) in the player's tier
    // (clamped to the highest tier), at a position not in listCurPos; idPos receives its
    // position. 0 and position 0, with an error logged, when there is none.
    int32_t GetRandomID(int level, int difficult, int& idPos, const std::vector<int>& listCurPos);
    int32_t GetRandomIDEasy(int level, int& idPos, const std::vector<int>& listCurPos) {
        return GetRandomID(level, 1, idPos, listCurPos);
    }
    int32_t GetRandomIDMedium(int level, int& idPos, const std::vector<int>& listCurPos) {
        return GetRandomID(level, 2, idPos, listCurPos);
    }
    int32_t GetRandomIDHard(int level, int& idPos, const std::vector<int>& listCurPos) {
        return GetRandomID(level, 3, idPos, listCurPos);
    }
    // The same over the tier's bonus battles, whatever their difficulty.
    int32_t GetRandomIDBonus(int level, int& idPos, const std::vector<int>& listCurPos);

    // Regular rows (biasReward 1) of exactly this tier and difficulty away from the positions,
    // in file order.
    RecordRefs GetListDifficultByLevel(int difficultByLevel, int difficultInfo,
                                       const std::vector<int>& listCurPos) const;
    // Bonus rows (biasReward other than 1) of exactly this tier away from the positions, in file
    // order; bonus battles match any difficulty, so difficultInfo does not filter.
    RecordRefs GetListDifficultByLevelBonus(int difficultByLevel, int difficultInfo,
                                            const std::vector<int>& listCurPos) const;
    // The highest tier of any row; 0 for an empty table.
    int GetMaxDifficultByLevel() const;
    // A random template row; null when there is none.
    BattleConfig* GetAutoInitBattle();

    // The highest tier, as found at load.
    int maxDifficuleByLevel() const { return maxTier; }

protected:
    void OnDataLoaded() override;

private:
    void ReadGiftWaves(BattleConfig& row) const;
    void CapEnvironment(BattleConfig& row) const;
    void LogRowError(const BattleConfig& row, const std::string& text) const;
    int32_t DrawCandidate(const RecordRefs& candidates, int level, int difficult, int& idPos);
    const RecordRefs& Templates();
    std::unique_ptr<BattleConfig> MakeEndlessBattle(int32_t battleInfoID);

    int maxTier = 0;
    // Number of listed battles (rows with a non-negative id); 0 until first needed.
    int tempCountMap = 0;
    RecordRefs listRanBattleInfinity;
    std::map<int32_t, std::unique_ptr<BattleConfig>> dicBattleInfoIDConfigEx;
};

}  // namespace holdout
