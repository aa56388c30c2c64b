#pragma once
// The battles that missions on the map start, and the template rows (negative ids) of endless battles.

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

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

class ConfigBattle : public GConfigDataTable<BattleConfig> {
public:
    ConfigBattle() : GConfigDataTable("ConfigBattle") {}
};

}  // namespace holdout
