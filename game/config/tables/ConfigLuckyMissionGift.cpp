/*
 * Draws a list of lucky mission gifts in one pass over the rows in file order, each row visited
 * having its own chance. A kind is drawn at most once, and maxGiftsDrawn ends the pass early.
 */
#include "game/config/tables/ConfigLuckyMissionGift.h"

#include <algorithm>

#include "game/core/framework/SharedRandom.h"

namespace holdout {

template class GConfigDataTable<ConfigLuckyMissionGiftRecord>;

// ParseData runs on the copy instead of its results being copied, so a new member must be listed
// here or set by ParseData.
ConfigLuckyMissionGiftRecord::ConfigLuckyMissionGiftRecord(const ConfigLuckyMissionGiftRecord& other)
    : ID(other.ID),
      Type(other.Type),
      typeGift(other.typeGift),
      value(other.value),
      number(other.number),
      percent(other.percent) {
    ParseData();
}

void ConfigLuckyMissionGift::OnDataLoaded() {
    RebuildIndexField<uint8_t>("ID");
    for (ConfigLuckyMissionGiftRecord& row : *this) {
        row.ParseData();
    }
}

std::vector<ConfigLuckyMissionGiftRecord*> ConfigLuckyMissionGift::GetRandomListLuckyMissionGift() const {
    std::vector<ConfigLuckyMissionGiftRecord*> drawn;
    std::vector<eTypeLuckyGift> kindsDrawn;
    engine::SystemRandom& random = SharedRandom::Get();
    for (ConfigLuckyMissionGiftRecord& row : *this) {
        // Rolled even for a kind already taken, so passing over a row does not shift the rolls of
        // later ones.
        const int roll = random.Next() % 100;
        const bool kindTaken = std::find(kindsDrawn.begin(), kindsDrawn.end(), row.typeGift) != kindsDrawn.end();
        // A percent of 25 wins on rolls 0 to 24. The list stays empty when no row wins.
        if (row.percent > static_cast<float>(roll) && !kindTaken) {
            drawn.push_back(&row);
            kindsDrawn.push_back(row.typeGift);
        }
        if (drawn.size() >= maxGiftsDrawn) {
            break;
        }
    }
    return drawn;
}

}  // namespace holdout
