// The hub's progress records: the missions on the map and the redeemed gift codes.

#include <algorithm>
#include <cstdint>

#include "engine/core/Log.h"
#include "game/core/data/SaveEncoding.h"
#include "game/core/hub/KvSystem.h"

namespace holdout {

namespace {
// The rating request follows these battles until the player has rated.
constexpr int32_t kRatingBattles[] = {8, 13, 19};
// The mark of a played bonus mission.
constexpr uint8_t kPlayedBonusIcon = 255;
// AddUsedGiftCode drops the oldest codes to stay within this number.
constexpr size_t kMaxUsedGiftCodes = 100;
}  // namespace

void KvSystem::AddMissionToData(int battleInfoID, int iconID, int idPosition) {
    // Battle id 0 means there is no mission to add.
    if (battleInfoID == 0) {
        return;
    }
    MisssionInfo mission;
    mission.battleInfoID = battleInfoID;
    mission.iconID = static_cast<uint8_t>(iconID);
    mission.idPosition = static_cast<uint8_t>(idPosition);
    // Missions are keyed by position, so a new one replaces the mission already there. The list of
    // positions gets each position once.
    userData.dicMission.Set(mission.idPosition, mission);
    if (std::find(listCurPosMission.begin(), listCurPosMission.end(), mission.idPosition) == listCurPosMission.end()) {
        listCurPosMission.push_back(mission.idPosition);
    }
    if (std::find(std::begin(kRatingBattles), std::end(kRatingBattles), battleInfoID) != std::end(kRatingBattles)) {
        // Other battles leave the flag as it is; one of the listed battles also turns it off once
        // the player has rated.
        isShowRate = !userData.isRate5OK;
    }
}

void KvSystem::RemoveMission(int idPosition) {
    const MisssionInfo* found = userData.dicMission.Find(idPosition);
    if (!found) {
        return;
    }
    // The mission is copied because the pointer leads into the map entry that Remove deletes
    // below.
    const MisssionInfo mission = *found;
    userData.dataPreviewZombie += userData.dataPreviewZombieTemp;
    if (IsBossMission(mission)) {
        userData.curLevelBossMission += 1;
    }
    std::erase(listCurPosMission, static_cast<int>(mission.idPosition));
    userData.dicMission.Remove(idPosition);
}

void KvSystem::RemoveAfterEndMission(int idPosition) {
    // The mission stays on the map with only its icon changed; RemoveMission is what takes it off.
    if (MisssionInfo* mission = userData.dicMission.Find(idPosition)) {
        mission->iconID = kPlayedBonusIcon;
    }
}

// This is the compact form. The local save writes missions with EncodeMissions instead, so the two
// texts are not interchangeable.
void KvSystem::FillDataMissionToString(std::string& out, const SaveEncoding::MissionMap& missions) {
    out = SaveEncoding::EncodeCompactMissions(missions);
}

void KvSystem::FillDataMissionToDic(const std::string& compact, SaveEncoding::MissionMap& missions) {
    SaveEncoding::DecodeCompactMissions(compact, missions);
}

void KvSystem::AddUsedGiftCode(const std::string& code) {
    // A code of other characters can never be a valid one.
    if (!SaveEncoding::IsSafeName(code)) {
        engine::Log::Warning("A gift code that is refused: \"" + SaveEncoding::Printable(code, 80) + "\"");
        return;
    }
    std::vector<std::string>& codes = userData.usedGiftCode;
    if (codes.size() >= kMaxUsedGiftCodes) {
        // Room is made before the new code is added: 100 codes are cut to the newest 99, and 150
        // loaded codes lose their first 51. The list then ends at 100.
        codes.erase(codes.begin(), codes.end() - (kMaxUsedGiftCodes - 1));
    }
    codes.push_back(code);
}

// The match is exact, so letter case counts.
bool KvSystem::CheckUsedGiftCode(const std::string& code) const {
    const std::vector<std::string>& codes = userData.usedGiftCode;
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace holdout
