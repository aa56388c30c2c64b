/*
 * Draws a weapon's remaining heat and sells an immediate cool-down. The source is one stored text
 * per weapon, the moment it is cool again: SetData turns it into remaining seconds, and
 * RefreshView, driven by Update while isUpdateUI holds, counts them down and redraws. The battle
 * side is separate: GetDataIngame has to run first to fix the heats, and GetPercentDamageIngame
 * and RefreshInGame then take the heat from that snapshot. Paying writes the current moment to the
 * store and goes through SetData again, so the display follows the store and not the other way
 * round.
 */
#include "game/player/weapons/OverHeatUIControl.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/config/tables/ConfigWeapon.h"
#include "game/core/framework/GameStatic.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/framework/NoticeLog.h"
#include "game/core/hub/KvSystem.h"
#include "game/ui/framework/KvMessageBox.h"

namespace holdout {

namespace {
constexpr int kFullDamage = 100;
const engine::Color kStageGreen{0.0f, 1.0f, 0.0f, 1.0f};
const engine::Color kStageYellow{1.0f, 0.92156863f, 0.015686275f, 1.0f};
const engine::Color kStageRed{1.0f, 0.0f, 0.0f, 1.0f};

// The weapon's row at its level, when it can heat at all.
const UpgradeWeaponRecord* HeatRow(int idGun) {
    ConfigManager& config = ConfigManager::instance();
    ConfigUpgradeWeapon* table = config.Filled(config.configUpgradeItem);
    const UpgradeWeaponRecord* row =
        table ? table->GetConfigByIdLevel(idGun, OverHeatUIControl::GetLevelItem(idGun)) : nullptr;
    // A row that cannot heat is turned into null here, so callers need one null test before they
    // divide by its cooling time.
    return row && row->HasOverheat() ? row : nullptr;
}

// The stored moment the weapon is cool again; none without an entry that reads.
std::optional<int64_t> CoolMoment(int idGun) {
    const KvSystem* hub = KvSystem::FindInstance();
    const std::string* stored = hub ? hub->userData.inventoryOverHeat.Find(idGun) : nullptr;
    int64_t moment = 0;
    // Text that does not parse counts as no entry. SetData and GetDataIngame then take 0, a moment
    // long past, while CoolDownNow refuses to charge.
    if (!stored || !engine::text::TryParseInt64(*stored, moment)) {
        return std::nullopt;
    }
    return moment;
}

// The stage and damage percent of a heat in percent, cool without the hub.
int StageOfHeat(int idGun, float heatPercent, int& damagePercent) {
    // Set before the hub is looked up, so that without a hub the caller gets stage 0 together with
    // full damage.
    damagePercent = kFullDamage;
    KvSystem* hub = KvSystem::FindInstance();
    return hub ? hub->GetOverHeatLevel(idGun, damagePercent, heatPercent) : 0;
}
}  // namespace

int OverHeatUIControl::GetLevelItem(int idItem) {
    const KvSystem* hub = KvSystem::FindInstance();
    // Level 1 without a hub still lets HeatRow look up a row.
    return hub ? hub->GetLevelItem(idItem) : 1;
}

engine::Color OverHeatUIControl::StageColor(int stage, const engine::Color& current) const {
    switch (stage) {
        case 0: return kStageGreen;
        case 1: return kStageYellow;
        // Orange is a public field, unlike the three constants, so it can differ from one display
        // to the next.
        case 2: return colorOrange;
        case 3: return kStageRed;
        default: return current;
    }
}

int OverHeatUIControl::CoolDownPrice(int64_t secondsLeft, int32_t secondsToCool, uint32_t fullPrice) {
    int64_t price = fullPrice;
    // In whole numbers, so that a heat of exactly 30 % is not read as a hair below it.
    for (int64_t step = 10; step <= 100; step += 10) {
        price = step * fullPrice / 100;
        if (step * secondsToCool > secondsLeft * 100) {
            break;
        }
    }
    // The full price is unsigned 32 bit and may exceed what an int holds, so it is capped instead
    // of wrapping to a negative price.
    return static_cast<int>(std::min<int64_t>(price, std::numeric_limits<int32_t>::max()));
}

std::string OverHeatUIControl::ReductionText(int damagePercent) {
    if (damagePercent == kFullDamage) {
        return {};
    }
    return "-" + std::to_string(kFullDamage - damagePercent) + "% " + KvUtil::GetString(std::string("DMG"));
}

void OverHeatUIControl::SetData(int idGun) {
    idGunOH = idGun;
    upgradeWeaponRecord = HeatRow(idGun);
    // With no stored moment this is 0 minus the present time, which RefreshView raises to 0 and
    // draws as cool.
    timeRemainCoolDown = CoolMoment(idGun).value_or(0) - KvUtil::GetNumberOfSecondsFromMilestone();
    // Both are set before RefreshView. It clears isUpdateUI again for a cool weapon, which setting
    // the flag afterwards would undo, and -1 can never equal a remaining time, which is at least 0
    // by then, so the redraw is not skipped.
    isUpdateUI = true;
    lastTimeRemain = -1;
    RefreshView();
    ShowPicture();
}

void OverHeatUIControl::ShowPicture() {
    if (!picSprite) {
        return;
    }
    // Emptied first, so that a weapon without a config row does not keep the picture of the one
    // shown before.
    picSprite->SetSpriteName("Empty");
    ConfigManager& config = ConfigManager::instance();
    const ConfigWeapon* weapons = config.Filled(config.configItem);
    const ItemConfig* item = weapons ? weapons->GetConfigByID(idGunOH) : nullptr;
    if (!item) {
        return;
    }
    // A picture the atlas lacks keeps the empty one.
    const bool known = picSprite->atlas() && picSprite->atlas()->GetSprite(item->picName) != nullptr;
    if (known) {
        picSprite->SetSpriteName(item->picName);
        picSprite->MakePixelPerfect();
    }
    if (nameItem) {
        nameItem->SetText(KvUtil::GetString(item->idName));
    }
}

void OverHeatUIControl::RefreshView() {
    if (!upgradeWeaponRecord) {
        if (progressOH) {
            progressOH->transform().SetLocalScale({0.0f, 1.0f, 1.0f});
        }
        // Nothing of a weapon shown before stays: such a weapon is never hot. The battle bar's
        // text is the battle's, drawn by RefreshInGame only.
        if (timeLB) {
            timeLB->SetText({});
        }
        if (lbPercentDecr && !myProgress) {
            lbPercentDecr->SetText({});
        }
        if (goCD) {
            goCD->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        }
        isUpdateUI = false;
        return;
    }
    timePast += engine::Time::deltaTime();
    if (timePast > 1.0f) {
        // Subtracting keeps the fraction, so the countdown does not drift. One call takes off one
        // second at most: after a frame of 2.5 seconds, 1.5 stay in timePast and the next call
        // takes off another.
        timePast -= 1.0f;
        --timeRemainCoolDown;
    }
    if (timeRemainCoolDown < 1) {
        timeRemainCoolDown = 0;
        // Update stops calling from here on, but this call still goes on to draw the final 0 if 1
        // was shown before.
        isUpdateUI = false;
    }
    if (timeRemainCoolDown == lastTimeRemain) {
        return;
    }
    lastTimeRemain = timeRemainCoolDown;

    // Cleared here because the slider branch below returns before a reduction text is written.
    if (lbPercentDecr) {
        lbPercentDecr->SetText({});
    }
    if (timeLB) {
        timeLB->SetText(timeRemainCoolDown < 1 ? std::string() : KvUtil::TimeToString(static_cast<int>(timeRemainCoolDown)));
    }
    // A fraction, not a percent: 900 seconds left of 3600 give 0.25. The bar takes it as its
    // horizontal scale.
    const float heat =
        static_cast<float>(timeRemainCoolDown) / static_cast<float>(upgradeWeaponRecord->ThoiGianNguoiOH100);
    // Kept in the field because the message box shows it and CoolDownNow charges it.
    coolDownPrice = CoolDownPrice(timeRemainCoolDown, upgradeWeaponRecord->ThoiGianNguoiOH100,
                                  upgradeWeaponRecord->GiaSuaSungOH100);
    if (priceCD) {
        priceCD->SetText(KvUtil::GetStringFormatNum(coolDownPrice));
    }
    if (myProgress) {
        myProgress->SetValue(heat);
        return;
    }
    if (!progressOH) {
        return;
    }
    const engine::Vector3 scale{heat, 1.0f, 1.0f};
    progressOH->transform().SetLocalScale(scale);
    if (progressOHEff) {
        progressOHEff->transform().SetLocalScale(scale);
    }
    // Stays at full damage without a hub, which leaves the text empty and turns the button away.
    int damagePercent = kFullDamage;
    KvSystem* hub = KvSystem::FindInstance();
    const int stage = hub ? hub->GetOverHeatLevel(idGunOH, damagePercent) : 0;
    progressOH->SetColor(StageColor(stage, progressOH->color()));
    if (backBtnCoolDown) {
        // Read after SetColor, so the button takes the new stage colour while it keeps its own
        // transparency.
        const engine::Color& bar = progressOH->color();
        backBtnCoolDown->SetColor({bar.r, bar.g, bar.b, backBtnCoolDown->alpha()});
    }
    if (lbPercentDecr) {
        lbPercentDecr->SetText(ReductionText(damagePercent));
        if (goCD) {
            // Edge-on while cool: the button is out of sight without leaving the layout.
            goCD->transform().SetLocalEulerAngles({0.0f, damagePercent == kFullDamage ? 90.0f : 0.0f, 0.0f});
        }
    }
}

void OverHeatUIControl::OnCoolDownGunClick() {
    KvMessageBox* box = KvMessageBox::instance();
    const std::string caption = "Do you want to cool down";
    NoticeLog::Add(caption);
    // The display may be destroyed while the question is open. The reference then reads empty and
    // the answer only hides the box, where a plain this would dangle.
    const engine::Ref<OverHeatUIControl> self(this);
    box->Show(
        KvMessageType::QuestionBuyWithPrice, KvUtil::GetString(std::string("Notice")), KvUtil::GetString(caption),
        [self, box] {
            box->Hide();
            if (self) {
                // The price is read from the field again on confirming. If the countdown has
                // passed a ten percent step meanwhile, the lower price is charged.
                self->CoolDownNow();
            }
        },
        [box] { box->Hide(); }, ItemInfoShow(false), coolDownPrice, PriceType::PriceTypeGame, idGunOH);
}

void OverHeatUIControl::CoolDownNow() {
    KvSystem* hub = KvSystem::FindInstance();
    if (!hub) {
        return;
    }
    const int64_t now = KvUtil::GetNumberOfSecondsFromMilestone();
    // Read from the store again, since the weapon may have cooled while the question was open. In
    // that case the display is only refreshed and nothing is paid.
    const std::optional<int64_t> coolAt = CoolMoment(idGunOH);
    // Only heat that is left is worth paying for.
    if (!upgradeWeaponRecord || !coolAt || *coolAt - now <= 0) {
        SetData(idGunOH);
        return;
    }
    if (hub->gameMoney() < coolDownPrice) {
        // Opens the not-enough dialog only; the weapon stays hot.
        hub->AddGameMoney(-coolDownPrice);
        return;
    }
    hub->AddGameMoney(-coolDownPrice);
    // Cool again as of now, so the remaining time SetData works out is 0 or less. It has to be
    // stored before SetData, which reads it back.
    hub->userData.inventoryOverHeat.Set(idGunOH, std::to_string(now));
    SetData(idGunOH);
}

void OverHeatUIControl::GetDataIngame() {
    // A battle screen that outlives a battle must not carry the last battle's heat over.
    dicPercentProgress.clear();
    dicPercentDamage.clear();
    const KvSystem* hub = KvSystem::FindInstance();
    if (!hub) {
        return;
    }
    // One clock reading for the whole loop, so the equipped weapons are measured at the same
    // moment.
    const int64_t now = KvUtil::GetNumberOfSecondsFromMilestone();
    for (const auto& [slot, idGun] : hub->userData.equipedItems) {
        const UpgradeWeaponRecord* row = HeatRow(idGun);
        if (!row) {
            // A weapon that cannot heat gets no entry, and the readers below take a missing entry
            // as heat 0.
            continue;
        }
        int64_t remaining = CoolMoment(idGun).value_or(0) - now;
        if (remaining < 1) {
            remaining = 0;
        }
        dicPercentProgress[idGun] = static_cast<float>(remaining) / static_cast<float>(row->ThoiGianNguoiOH100);
    }
}

float OverHeatUIControl::GetPercentDamageIngame(int id) {
    // The first answer is kept until GetDataIngame clears the map, so later hits cost one lookup
    // and the factor cannot change in mid-battle.
    if (const auto cached = dicPercentDamage.find(id); cached != dicPercentDamage.end()) {
        return cached->second;
    }
    const auto progress = dicPercentProgress.find(id);
    // The map holds fractions while the stage lookup wants percent: 0.25 becomes 25. The damage
    // comes back in percent too, so 75 gives a factor of 0.75.
    const float heat = progress == dicPercentProgress.end() ? 0.0f : progress->second * 100.0f;
    int damagePercent = kFullDamage;
    StageOfHeat(id, heat, damagePercent);
    const float factor = static_cast<float>(damagePercent) / 100.0f;
    dicPercentDamage[id] = factor;
    return factor;
}

void OverHeatUIControl::RefreshInGame(int id) {
    idGunInGame = id;
    const auto progress = dicPercentProgress.find(id);
    const float value = progress == dicPercentProgress.end() ? 0.0f : progress->second;
    int damagePercent = kFullDamage;
    const int stage = StageOfHeat(id, value * 100.0f, damagePercent);
    if (myProgress) {
        myProgress->SetValue(value);
        if (engine::UIWidget* bar = myProgress->foreground()) {
            // Passing the bar's own colour lets a stage outside 0 to 3 leave it as it is.
            bar->SetColor(StageColor(stage, bar->color()));
        }
    }
    if (lbPercentDecr) {
        lbPercentDecr->SetText(ReductionText(damagePercent));
    }
}

namespace {
GameStatic<std::vector<engine::Ref<OverHeatUIControl>>> alive("OverHeatUIControl.alive");
}  // namespace

const std::vector<engine::Ref<OverHeatUIControl>>& OverHeatUIControl::Alive() { return alive.get(); }

void OverHeatUIControl::Awake() {
    // Drops the references of destroyed displays before adding this one, so the list does not grow
    // from scene to scene.
    std::erase_if(alive.get(), [](const engine::Ref<OverHeatUIControl>& display) { return !display; });
    alive->push_back(this);
}

void OverHeatUIControl::OnDestroy() {
    std::erase_if(alive.get(), [this](const engine::Ref<OverHeatUIControl>& display) {
        // Compares the pointer as well, because this display's own reference may still resolve
        // while it is being destroyed.
        return !display || display.Get() == this;
    });
}

void OverHeatUIControl::Start() {
    if (lbPercentDecr) {
        lbPercentDecr->SetText({});
    }
    // A weapon shown before the first frame is drawn again on it, with its text.
    lastTimeRemain = -1;
}

void OverHeatUIControl::OnEnable() {
    ConfigManager& config = ConfigManager::instance();
    // Does nothing until the upgrade table is loaded. After that, enabling reads the stored moment
    // again, which makes up for seconds not counted while the display was off.
    if (config.configUpgradeItem && config.configUpgradeItem->isLoaded()) {
        SetData(idGunOH);
    }
}

void OverHeatUIControl::OnApplicationPause(bool paused) {
    if (!paused) {
        // The countdown adds up frame times, which need not cover a pause, so on resuming it is
        // set from the clock again.
        SetData(idGunOH);
    }
}

void OverHeatUIControl::Update() {
    if (isUpdateUI) {
        RefreshView();
    }
}

}  // namespace holdout
