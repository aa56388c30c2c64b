// The hub's armour operations: the first armour's grant, the repair and upgrade prices, the
// gauge's colour, and the repair and upgrade with their confirmation boxes.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigPlayerArmor.h"
#include "game/config/tables/ConfigResourceString.h"
#include "game/config/tables/ConfigUpgradeArmor.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/framework/NoticeLog.h"
#include "game/core/hub/KvSystem.h"
#include "game/progression/quests/QuestManager.h"
#include "game/services/TrackingManager.h"
#include "game/ui/framework/KvMessageBox.h"

namespace holdout {

using engine::Log;

namespace {
// Grants the first armour, and prices, repairs and upgrades the one being worn. ArmourRow looks up
// the config row, WornArmor pairs it with the player's entry in userData.armor, and the price,
// colour and repair methods work on that pair. A repair or upgrade takes two steps: the first
// method checks and asks through Ask, then its OK counterpart runs on yes and checks again before
// it takes money and changes the armour. Both OK methods raise ArmorItemChange once the new values
// are stored, and then tell the quest counter and the tracking if these are present.
constexpr int kConfirmTitle = 3005;
constexpr int kAskUpgrade = 3007;
constexpr int kRefusalTitle = 3009;
constexpr int kCannotUpgrade = 3010;
constexpr int kNeedsNoRepair = 3011;
constexpr int kNotEnoughMoney = 3012;
constexpr int kAskRepair = 3013;
// Opaque white as 0xRRGGBBAA.
constexpr int32_t kWhiteGauge = -1;

// The load check looks at the upgrade table, although the player armour table is what comes back.
// Callers must handle null.
const ConfigPlayerArmor* ArmourTable() {
    ConfigManager& config = ConfigManager::instance();
    if (!config.configUpgradeArmor || !config.configUpgradeArmor->isLoaded()) {
        config.Init();
    }
    return config.Filled(config.configPlayerArmor);
}

const ConfigPlayerArmorRecord* ArmourRow(int32_t id) {
    const ConfigPlayerArmor* table = ArmourTable();
    return table ? table->GetConfigPlayerRecordByID(id) : nullptr;
}

// The box of a text of the language table; the run report lists its English wording.
void ShowBox(KvMessageType type, int title, int text, KvMessageBox::Action yes = {}, KvMessageBox::Action no = {}) {
    ConfigManager& config = ConfigManager::instance();
    const ConfigResourceString* texts = config.Filled(config.configResourceString);
    const ResourceStringConfig* row = texts ? texts->GetConfigByID(text) : nullptr;
    // A text without a row is logged by its id, for example "E:3010".
    NoticeLog::Add(row ? row->English : "E:" + std::to_string(text));
    KvMessageBox::instance()->Show(type, KvUtil::GetString(title), KvUtil::GetString(text), std::move(yes),
                                   std::move(no));
}

// Both answers close the box. On yes the action runs first and the hide follows, so an action
// passed here should not put up a message of its own in the same shared box.
void Ask(int text, std::function<void()> onYes) {
    KvMessageBox* box = KvMessageBox::instance();
    ShowBox(
        KvMessageType::Question, kConfirmTitle, text,
        [box, onYes = std::move(onYes)] {
            onYes();
            box->Hide();
        },
        [box] { box->Hide(); });
}
}  // namespace

// Returns the worn armour only together with its config row: a non-null result means row is set
// too, so callers test just the result. The pointer leads to the player's own entry, and the OK
// methods change level and durability through it.
InfoArmor* KvSystem::WornArmor(const ConfigPlayerArmorRecord*& row) {
    row = nullptr;
    InfoArmor* worn = userData.armor.Find(userData.curArmor);
    if (!worn) {
        return nullptr;
    }
    row = ArmourRow(userData.curArmor);
    return row ? worn : nullptr;
}

// Grants one armour at most, the first row of the table, and only to a player who owns none and
// has reached Default_LevelGetArmor. SetLevel calls this on every level change, so if the table is
// absent the grant is tried again at the next one.
void KvSystem::AddArmor() {
    if (userData.armor.Count() > 0 || userData.level < DataPlayerDefault::Default_LevelGetArmor) {
        return;
    }
    const ConfigPlayerArmor* table = ArmourTable();
    if (!table) {
        return;
    }
    for (const auto& row : table->GetAllConfigRecord()) {
        if (userData.armor.ContainsKey(row->ID)) {
            continue;
        }
        Log::Info("AddArmor " + std::to_string(row->ID));
        InfoArmor armour;
        armour.level = 1;
        // The new armour starts with the full points of level 1.
        armour.durability = row->GetTotalArmor(1);
        userData.armor.Set(row->ID, armour);
        // The armour is stored and worn before the event, so a listener already finds it through
        // WornArmor.
        userData.curArmor = row->ID;
        ArmorItemChange.Raise();
        return;
    }
}

int KvSystem::GetCurArmorPriceRepair() {
    const ConfigPlayerArmorRecord* row = nullptr;
    const InfoArmor* worn = WornArmor(row);
    return worn ? row->GoldRepair(worn->durability, worn->level) : 0;
}

// The returned 0 cannot tell a missing price from a free upgrade; priceType can. It stays Unknown
// when no armour is worn or its level has no upgrade row, and UpgradeCurrentArmorOK stops on that.
int KvSystem::GetCurArmorPriceUpgrade(PriceType& priceType) {
    priceType = PriceType::Unknown;
    const ConfigPlayerArmorRecord* row = nullptr;
    const InfoArmor* worn = WornArmor(row);
    const ConfigUpgradeArmorRecord* upgrade = worn ? row->GetInfoUpgradeArmor(worn->level) : nullptr;
    if (!upgrade) {
        return 0;
    }
    // A 0 in the table means game money; any other value is charged in pay money.
    priceType = upgrade->priceType == 0 ? PriceType::PriceTypeGame : PriceType::PriceTypePay;
    return upgrade->price;
}

// Fills text with "durability/total" and returns a colour running from red when empty to white
// when full. Without worn armour the text is empty and the gauge white.
int32_t KvSystem::GetColorArmor(std::string& text) {
    text.clear();
    const ConfigPlayerArmorRecord* row = nullptr;
    const InfoArmor* worn = WornArmor(row);
    if (!worn) {
        return kWhiteGauge;
    }
    const int32_t total = row->GetTotalArmor(worn->level);
    text = std::to_string(worn->durability) + "/" + std::to_string(total);
    // A level without points has nothing to lose: a full gauge.
    if (total == 0) {
        return kWhiteGauge;
    }
    // In 64 bits: points above the total must not overflow the conversion.
    const auto g = static_cast<uint32_t>(static_cast<int64_t>(
                       static_cast<float>(worn->durability) / static_cast<float>(total) * 255.0f)) &
                   0xFFu;
    // Red and alpha stay at 255 while green and blue share g. With 50 of 100 points, 127.5 is cut
    // to 127 (0x7F), which gives 0xFF7F7FFF; with 0 points it is plain red, 0xFF0000FF.
    return static_cast<int32_t>(0xFF0000FFu | (g << 16) | (g << 8));
}

void KvSystem::RepairCurrentArmor() {
    const ConfigPlayerArmorRecord* row = nullptr;
    const InfoArmor* worn = WornArmor(row);
    if (!worn) {
        return;
    }
    // The price depends on the current durability as well as the level, so it is worked out anew
    // on each call.
    const int price = row->GoldRepair(worn->durability, worn->level);
    const bool affordable = gameMoney() >= price;
    if (affordable && worn->durability < row->GetTotalArmor(worn->level)) {
        Ask(kAskRepair, [this] { RepairCurrentArmorOK(); });
        return;
    }
    // Money is judged first: a player who cannot pay is told so even if the armour needs no
    // repair.
    ShowBox(KvMessageType::Information, kRefusalTitle, affordable ? kNeedsNoRepair : kNotEnoughMoney);
    Log::Info("Cant RepairCurrentArmor");
}

void KvSystem::RepairCurrentArmorOK() {
    const ConfigPlayerArmorRecord* row = nullptr;
    InfoArmor* worn = WornArmor(row);
    if (!worn) {
        return;
    }
    const int price = row->GoldRepair(worn->durability, worn->level);
    const int32_t total = row->GetTotalArmor(worn->level);
    // The balance and the armour can have changed while the question was open, so both conditions
    // are tested again. Leaving here keeps AddGameMoney from refusing the spend while the repair
    // goes on regardless.
    if (gameMoney() < price || worn->durability >= total) {
        return;
    }
    Log::Info("RepairCurrentArmor");
    AddGameMoney(-price);
    // Kept for the tracking call below, because the next line overwrites it.
    const int32_t before = worn->durability;
    worn->durability = total;
    ArmorItemChange.Raise();
    if (questManager) {
        questManager->Counter(QuestType::RepairArmor);
    }
    if (trackingManager) {
        trackingManager->ArmorRepaired(before, *worn, price, PriceType::PriceTypeGame);
    }
}

void KvSystem::UpgradeCurrentArmor() {
    int refusal = kNotEnoughMoney;
    const InfoArmor* worn = userData.armor.Find(userData.curArmor);
    if (worn) {
        const ConfigPlayerArmorRecord* row = ArmourRow(userData.curArmor);
        if (!row) {
            return;
        }
        if (row->CanUpgrade(worn->level)) {
            Ask(kAskUpgrade, [this] { UpgradeCurrentArmorOK(); });
            return;
        }
        // When CanUpgrade refuses below the top level, the box blames the money; at the top level
        // it says that no upgrade is possible.
        refusal = worn->level < row->GetMaxLevelUpgrade() ? kNotEnoughMoney : kCannotUpgrade;
    }
    ShowBox(KvMessageType::Information, kRefusalTitle, refusal);
}

void KvSystem::UpgradeCurrentArmorOK() {
    PriceType kind = PriceType::Unknown;
    const int price = GetCurArmorPriceUpgrade(kind);
    const ConfigPlayerArmorRecord* row = nullptr;
    InfoArmor* worn = WornArmor(row);
    // The test of worn must come before row is used, since row is null whenever WornArmor fails.
    if (kind == PriceType::Unknown || !worn || worn->level >= row->GetMaxLevelUpgrade()) {
        return;
    }
    // The balance may have changed since the question: a spend it no longer covers only
    // opens the not-enough dialog, and the armour stays as it was.
    const bool inGold = kind == PriceType::PriceTypePay;
    // Taken before the spend, because the spend itself lowers the balance: with 100 held and a
    // price of 100, a test made afterwards would compare 0 with 100 and withhold a paid upgrade.
    const bool covered = (inGold ? payMoney() : gameMoney()) >= price;
    if (inGold) {
        AddPayMoney(-price);
    } else {
        AddGameMoney(-price);
    }
    if (!covered) {
        return;
    }
    const int32_t level = worn->level + 1;
    Log::Info("Upgrade level :" + std::to_string(level));
    worn->level = level;
    // An upgrade also refills the armour, to the total of the new level.
    worn->durability = row->GetTotalArmor(level);
    ArmorItemChange.Raise();
    if (questManager) {
        questManager->Counter(QuestType::UpgradeArmor);
    }
    if (trackingManager) {
        trackingManager->ArmorUpgraded(*worn, price, kind);
    }
}

}  // namespace holdout
