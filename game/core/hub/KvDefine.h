#pragma once
// General limits and resource paths of the game.

namespace holdout {

class KvDefine {
public:
    static constexpr int defaultLanguage = 1;
    // Folders of the templates of zombies' hats and shields; the equipment row names the model.
    static constexpr const char* Hat_Equip_Path = "Prefab/Equipment/Hat/";
    static constexpr const char* Shield_Equip_Path = "Prefab/Equipment/Shield/";
    // A daily-bonus battle draws its mission id from this range, the upper end excluded.
    static constexpr int MIN_IDMISSION_DAILY_BONUS = 1000;
    static constexpr int MAX_IDMISSION_DAILY_BONUS = 1009;
    static constexpr int MAX_ZOMBIE = 15;
};

}  // namespace holdout
