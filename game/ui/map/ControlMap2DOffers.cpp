// The map's offered missions: battles taken in order of the battle table, held back while
// their position is taken, easy ones first after a loss, and random draws by difficulty.

#include <algorithm>

#include "engine/core/Random.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigBattle.h"
#include "game/config/tables/ConfigBossOnMapByLevel.h"
#include "game/config/tables/ConfigIconOnMapUI.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/hub/KvSystem.h"
#include "game/ui/map/ControlMap2D.h"

namespace holdout {

namespace {

// Callers test the result for null; without the table an icon id falls back to 0.
const ConfigIconOnMapUI* Icons() {
    ConfigManager& registry = ConfigManager::instance();
    return registry.Filled(registry.configIconOnMapUI);
}

ConfigBattle* Battles() {
    ConfigManager& registry = ConfigManager::instance();
    return registry.Filled(registry.configBattle);
}

// Maps difficulty 1, 2 or 3 to a random icon from the matching pool. 0 means no icon, either
// because the table is absent or the difficulty is another number, and AddMissionV2 refuses a
// battle on it.
uint8_t IconForDifficulty(int difficultInfo) {
    const ConfigIconOnMapUI* icons = Icons();
    if (!icons) {
        return 0;
    }
    switch (difficultInfo) {
        case 1:
            return icons->GetRandomIDEasy();
        case 2:
            return icons->GetRandomIDMedium();
        case 3:
            return icons->GetRandomIDHard();
        default:
            return 0;
    }
}

// Only the table's own rows count in the walk: the endless battles past them would never run
// out.
bool IsListedBattle(int battleInfoID) {
    const ConfigBattle* battles = Battles();
    return battleInfoID > 0 && battles &&
           std::any_of(battles->records().begin(), battles->records().end(),
                       [&](const auto& row) { return row->battleInfoID == battleInfoID; });
}

}  // namespace

// Rebuilt from the stored missions just before a draw, so positions freed by a removed mission can
// be drawn again.
void ControlMap2D::RefreshCurPos() {
    listCurPos.clear();
    for (const auto& [key, mission] : KvSystem::instance()->userData.dicMission) {
        listCurPos.push_back(mission.idPosition);
    }
}

// A battle id of 0 means the draw found nothing, so callers pass their result on unchecked. Being
// static, it reaches the map through the instance and still stores the mission when no map exists;
// only the position list is then left alone.
void ControlMap2D::AddMissionToData(int battleInfoID, int iconID, int idPosition) {
    if (battleInfoID == 0) {
        return;
    }
    KvSystem* hub = KvSystem::instance();
    hub->AddMissionToData(battleInfoID, iconID, idPosition);
    if (ControlMap2D* map = instance.get().Get()) {
        map->listCurPos.push_back(idPosition);
    }
}

// Works in two phases. Waiting battles get the first chance, one per pass; what is still owed
// comes from walking the battle table onward from curIndexMission. With count 2 and battles 4 and
// 7 waiting, where only 7 has a free position, the first pass offers 7, the second finds nothing,
// and one mission is left for the walk. The easy priority lasts for one call and is cleared on
// both ways out.
void ControlMap2D::InitNewMissionV2(int count) {
    KvSystem* hub = KvSystem::instance();
    UserData& data = hub->userData;
    int offered = 0;
    for (int pass = 0; pass < count; ++pass) {
        for (auto it = data.listBattleWaitInit.begin(); it != data.listBattleWaitInit.end(); ++it) {
            if (AddMissionV2(*it)) {
                // Erasing invalidates the iterator, so the inner loop must end here; the next pass
                // starts again from the front of the list.
                data.listBattleWaitInit.erase(it);
                ++offered;
                break;
            }
        }
    }
    for (int left = count - offered; left > 0; --left) {
        while (true) {
            ++data.curIndexMission;
            if (!IsListedBattle(data.curIndexMission)) {
                // Steps back onto the last listed battle. Without this each call at the end of the
                // table would push the index one further, and rows added later could be skipped.
                --data.curIndexMission;
                isEasyPriority = false;
                return;
            }
            if (AddMissionV2(data.curIndexMission)) {
                break;
            }
            // The index has already moved past this battle, so it is queued here or it would not
            // come up again. While easy ones have priority, harder battles passed on the way land
            // here too.
            data.listBattleWaitInit.push_back(data.curIndexMission);
        }
    }
    isEasyPriority = false;
}

// Returns false, with nothing stored, when the battle is unknown, its position is taken, it has no
// icon, or easy ones have priority and its difficulty is not 1. InitNewMissionV2 relies on that to
// keep a refused battle waiting.
bool ControlMap2D::AddMissionV2(int idNewMission) {
    KvSystem* hub = KvSystem::instance();
    const BattleConfig* battle = hub->GetConfigByID(idNewMission);
    if (!battle) {
        return false;
    }
    for (const auto& [key, mission] : hub->userData.dicMission) {
        if (mission.idPosition == battle->idPosition) {
            return false;
        }
    }
    const uint8_t icon = IconForDifficulty(battle->difficultInfo);
    if (icon == 0) {
        return false;
    }
    if (isEasyPriority && battle->difficultInfo != 1) {
        return false;
    }
    AddMissionToData(idNewMission, icon, battle->idPosition);
    return true;
}

// Tops up only when between one and minMission missions are stored; an empty map is left as it is.
// The easy count must be taken before the loop, because InitNewMission reads it and raises it on
// the way.
void ControlMap2D::CheckInitNewMission() {
    const size_t stored = KvSystem::instance()->userData.dicMission.size();
    if (stored == 0 || static_cast<int>(stored) > minMission) {
        return;
    }
    countEasy = CountEasyMission();
    // A fresh generator, not the shared one; it seeds itself, from the run's seed when it has one.
    engine::SystemRandom fresh;
    const int k = fresh.Next(0, 3);
    // The bound is inclusive, so a drawn 0 still asks for one mission and a drawn 1 asks for two.
    for (int i = 0; i <= k; ++i) {
        InitNewMission();
    }
}

// Goes by the icon's type, not the battle's difficulty, and leaves the result in countEasy as well
// as returning it. A mission whose icon is not in the table is not counted.
int ControlMap2D::CountEasyMission() {
    const ConfigIconOnMapUI* icons = Icons();
    int count = 0;
    for (const auto& [key, mission] : KvSystem::instance()->userData.dicMission) {
        const IconOnMapUIConfig* icon = icons ? icons->GetConfigByID(mission.iconID) : nullptr;
        if (icon && icon->type == "E") {
            ++count;
        }
    }
    countEasy = count;
    return count;
}

// With minEasy at 1 and no easy mission stored, the first call draws an easy one and later calls
// in the same batch draw normal ones.
void ControlMap2D::InitNewMission() {
    const int level = KvSystem::instance()->level();
    if (countEasy >= minEasy) {
        InitNewNormalMission(level);
    } else {
        InitNewEasyMission(level);
        ++countEasy;
    }
}

// The draw gets the taken positions and writes the chosen battle's position into the local, which
// is then stored with it. The normal and hard versions follow the same steps with their own pools.
void ControlMap2D::InitNewEasyMission(int level) {
    RefreshCurPos();
    int position = 0;
    const int id = Battles() ? Battles()->GetRandomIDEasy(level, position, listCurPos) : 0;
    AddMissionToData(id, Icons() ? Icons()->GetRandomIDEasy() : 0, position);
}

void ControlMap2D::InitNewNormalMission(int level) {
    RefreshCurPos();
    int position = 0;
    const int id = Battles() ? Battles()->GetRandomIDMedium(level, position, listCurPos) : 0;
    AddMissionToData(id, Icons() ? Icons()->GetRandomIDMedium() : 0, position);
}

void ControlMap2D::InitNewHardMission(int level) {
    RefreshCurPos();
    int position = 0;
    const int id = Battles() ? Battles()->GetRandomIDHard(level, position, listCurPos) : 0;
    AddMissionToData(id, Icons() ? Icons()->GetRandomIDHard() : 0, position);
}

// Hands the draw only the current boss's position to avoid, not those of the stored missions, and
// takes its icon from the easy pool.
void ControlMap2D::InitNewBonusMission(int level) {
    KvSystem* hub = KvSystem::instance();
    listCurPosBoss.clear();
    ConfigManager& registry = ConfigManager::instance();
    const ConfigBossOnMapByLevel* bosses = registry.Filled(registry.configBossOnMapByLevel);
    const BossOnMapByLevelConfig* boss =
        bosses ? bosses->GetConfigByLevel(static_cast<uint8_t>(hub->userData.curLevelBossMission)) : nullptr;
    // The boss's position is reserved only once the player has reached its level, the same
    // condition under which InitNewBossMission would offer it.
    if (boss && hub->level() >= boss->levelPlayer) {
        if (const BattleConfig* battle = hub->GetConfigByID(boss->battleInfoID)) {
            listCurPosBoss.push_back(battle->idPosition);
        }
    }
    int position = 0;
    const int id = Battles() ? Battles()->GetRandomIDBonus(level, position, listCurPosBoss) : 0;
    AddMissionToData(id, Icons() ? Icons()->GetRandomIDEasy() : 0, position);
}

// Does nothing when the boss level has no row or the player is below its levelPlayer. The position
// comes from the battle's own row, with no check of what is stored there.
void ControlMap2D::InitNewBossMission(int curLevelBossMission) {
    KvSystem* hub = KvSystem::instance();
    ConfigManager& registry = ConfigManager::instance();
    const ConfigBossOnMapByLevel* bosses = registry.Filled(registry.configBossOnMapByLevel);
    const BossOnMapByLevelConfig* boss =
        bosses ? bosses->GetConfigByLevel(static_cast<uint8_t>(curLevelBossMission)) : nullptr;
    if (!boss || hub->level() < boss->levelPlayer) {
        return;
    }
    if (const BattleConfig* battle = hub->GetConfigByID(boss->battleInfoID)) {
        AddMissionToData(boss->battleInfoID, Icons() ? Icons()->GetRandomIDHard() : 0, battle->idPosition);
    }
}

// After two losses, swaps the first stored mission that is neither easy by icon nor a boss battle
// for an easy one at the same position. If none qualifies, the loss count stays and the next call
// tries again.
void ControlMap2D::CheckFixToEasyMission() {
    KvSystem* hub = KvSystem::instance();
    if (hub->countLose < 2) {
        return;
    }
    const ConfigIconOnMapUI* icons = Icons();
    for (const auto& [key, mission] : hub->userData.dicMission) {
        const IconOnMapUIConfig* icon = icons ? icons->GetConfigByID(mission.iconID) : nullptr;
        const BattleConfig* battle = hub->GetConfigByID(mission.battleInfoID);
        if (!icon || !battle || icon->type == "E" || battle->bossID != 0) {
            continue;
        }
        // Copied first, because mission refers to an entry that RemoveMission takes out. The
        // return below matters for the same reason: the loop must not go on over a changed
        // dictionary.
        const int position = mission.idPosition;
        hub->RemoveMission(position);
        ReplaceWithEasyMission(hub->level(), position);
        hub->countLose = 0;
        return;
    }
}

// The position the draw reports is dropped; the new battle is stored at idPosition, so it appears
// where the old one stood.
void ControlMap2D::ReplaceWithEasyMission(int level, int idPosition) {
    RefreshCurPos();
    int drawnPosition = 0;
    const int id = Battles() ? Battles()->GetRandomIDEasy(level, drawnPosition, listCurPos) : 0;
    AddMissionToData(id, Icons() ? Icons()->GetRandomIDEasy() : 0, idPosition);
}

// Acts after a single loss and judges by the battle's difficulty, so boss battles are not exempt.
// It adds no replacement itself: it queues the removed battle and sets the easy priority for the
// next InitNewMissionV2.
void ControlMap2D::CheckFixToEasyMissionV2() {
    KvSystem* hub = KvSystem::instance();
    if (hub->countLose < 1) {
        return;
    }
    UserData& data = hub->userData;
    const int count = static_cast<int>(data.dicMission.size());
    for (const auto& [key, mission] : data.dicMission) {
        const BattleConfig* battle = hub->GetConfigByID(mission.battleInfoID);
        if (!battle || battle->difficultInfo == 1) {
            continue;
        }
        const int battleId = mission.battleInfoID;
        hub->RemoveMission(mission.idPosition);
        data.listBattleWaitInit.push_back(battleId);
        // The count was taken before the removal: with three missions stored, 3 is recorded
        // although one has just gone.
        data.countBattleInit = count;
        isEasyPriority = true;
        hub->countLose = 0;
        return;
    }
}

// A battle counts as a bonus when its biasReward is anything but 1.
bool ControlMap2D::CheckHaveBonusMission() {
    KvSystem* hub = KvSystem::instance();
    for (const auto& [key, mission] : hub->userData.dicMission) {
        const BattleConfig* battle = hub->GetConfigByID(mission.battleInfoID);
        if (battle && battle->biasReward != 1) {
            return true;
        }
    }
    return false;
}

bool ControlMap2D::CheckHaveBossMission() {
    KvSystem* hub = KvSystem::instance();
    for (const auto& [key, mission] : hub->userData.dicMission) {
        const BattleConfig* battle = hub->GetConfigByID(mission.battleInfoID);
        if (battle && battle->bossID != 0) {
            return true;
        }
    }
    return false;
}

// True while the stored day number is behind today's; this only compares and does not update the
// stored day.
bool ControlMap2D::NeedBonusMissionToday() {
    return KvSystem::instance()->userData.dayHaveBonusMission < KvUtil::GetNumberOfDayFromMilestone();
}

void ControlMap2D::RemoveAllBonusMissionPlayed() {
    KvSystem* hub = KvSystem::instance();
    // Walks a copy, since RemoveMission changes the dictionary that would otherwise be iterated.
    const auto copy = hub->userData.dicMission;
    for (const auto& [key, mission] : copy) {
        if (mission.iconID == 255) {
            hub->RemoveMission(mission.idPosition);
        }
    }
}

}  // namespace holdout
