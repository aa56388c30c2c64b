// The battle screen's set-up and frame, its bars and labels, its buttons, the wave alert and
// the power-mode effects.

#include "game/ui/battle/MainUIEvent.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRefs.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigSwitchDirection.h"
#include "game/config/tables/ConfigUpgradeWeapon.h"
#include "game/config/tables/ConfigWeapon.h"
#include "game/core/battle/Gameplay.h"
#include "game/core/data/DataPlayerDefault.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/EffectPoolManager.h"
#include "game/effects/ParticleEffects.h"
#include "game/effects/SoundManager.h"
#include "game/enemies/ZombieBase.h"
#include "game/enemies/ZombieBoss1.h"
#include "game/enemies/ZombieEffect.h"
#include "game/enemies/ZombieTroll.h"
#include "game/player/controller/ArmorController.h"
#include "game/player/controller/PlayerController.h"
#include "game/player/weapons/GunController.h"
#include "game/ui/battle/MainUIController.h"
#include "game/ui/framework/BuiltActions.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/screens/KvTutorialManager.h"

namespace holdout {

using engine::SetActive;
using engine::Vector3;

namespace {

// Hiding by scale leaves the object active, so a later tween can simply scale the power panel or
// the alert up again.
const Vector3 kHidden(MainUIEvent::kHiddenScale, MainUIEvent::kHiddenScale, MainUIEvent::kHiddenScale);
const Vector3 kAlertPeak(2.0f, 2.0f, 0.0f);

// A bar's foreground shows only while the value is not 0.
void ShowValue(const engine::Ref<engine::UISlider>& slider, float value) {
    if (!slider) {
        return;
    }
    slider->SetValue(value);
    if (engine::UIWidget* fore = slider->foreground()) {
        // The test is for exactly 0, so even a value of 0.001 keeps the foreground visible.
        fore->gameObject().SetActive(value != 0.0f);
    }
}

// The result may be null and callers must test it; the two boss bar methods do not, because Update
// calls them only after it has found a hub with a boss.
KvSystem* Hub() { return KvSystem::FindInstance(); }

// The weapon pictures are spread over the weapon atlases; the first that holds the sprite.
void UseAtlasHolding(engine::UISprite& sprite) {
    // The sprite name must be set before this call. An atlas that already holds it is kept; if
    // none in the list does, the search ends on the last one tried and only a log line tells of
    // it.
    if (sprite.hasSprite()) {
        return;
    }
    for (const char* atlas : {"uiAtlasGun1", "uiAtlasGun2", "uiAtlasGun3", "uiAtlasLoading1", "ui_1103_Atlas",
                              "ui_1103_Atlas_Big", "ui_1103_Atlas_Money", "Atlas1"}) {
        sprite.SetAtlas(atlas);
        if (sprite.hasSprite()) {
            return;
        }
    }
    engine::Log::Info("No sprite " + sprite.gameObject().name());
}

}  // namespace

// A name's position here is its code in OnButton's switch: "BtnPow" is 1, "ReloadBtn" is 18 and
// "SwitchBtn" is 27. Inserting, removing or moving a name shifts the codes after it, so the case
// numbers must be changed along with it.
const std::vector<std::string>& MainUIEvent::ButtonNames() {
    static const std::vector<std::string> names = {
        "BtnRepairArmor", "BtnPow",        "IGMBtn",           "FireBtn",           "DownBtn",        "UpBtn",
        "LeftBtn",        "RightBtn",      "SpAbFireBtn",      "SpAbIceBtn",        "SpAbLightningBtn", "BtnSpawnZombie",
        "BtnShowHideSetting", "BtnPlayerSetting", "BtnMovingSetting", "BtnCameraAnim", "BtnCheatPow",   "BtnCheatWin",
        "ReloadBtn",      "BtnMinus",      "BtnPlus",          "BtnChangeGun",      "BtnGrenades",    "BtnAidKit",
        "BtnBullet",      "BtnLight",      "BtnOffBullet",     "SwitchBtn"};
    return names;
}

// The handler is bound by its text name, so renaming the method alone does not change which
// message reaches it.
MainUIEvent::MainUIEvent() { OnMessage("OnFireBtnPressEvent", &MainUIEvent::OnFireBtnPressEvent); }

// Only logs and counts the call; the references are gathered and the panels hidden in Start.
void MainUIEvent::Init() {
    engine::Log::Info("Init");
    ++inits;
}

void MainUIEvent::Show() {
    // From zero the mission bar and the power meter climb again gradually. The armor bar only runs
    // down gradually, so it jumps straight to the current armor at its next update.
    valueCurrentZombieDestroyed = 0.0f;
    valueCurrentArmor = 0.0f;
    valueCurrentPowDamage = 0.0f;
}

void MainUIEvent::Start() {
    countFireRate = 0.0f;
    EffectPoolManager* effects = EffectPoolManager::instance();
    // An empty name means there is no such splash; BehitVenom makes the same test before it asks
    // the pool for one.
    if (!effectBehitVenom.empty()) {
        effects->InitEff(effectBehitVenom, 5);
    }
    if (!effectBehitToad.empty()) {
        effects->InitEff(effectBehitToad, 5);
    }
    isFireBtnPressed = false;
    KvSystem* hub = Hub();
    if (hub) {
        player = hub->player;
        if (const UpgradeWeaponRecord* equipped = hub->GetCurEquipedGun(DataPlayerDefault::Default_SlotEqui1)) {
            gunConfigCur = equipped;
        }
        // With one equipped item or none there is no other weapon to change to.
        if (hub->userData.equipedItems.size() <= 1) {
            SetActive(btnChangeGun, false);
        }
        ConfigManager& config = ConfigManager::instance();
        const ConfigSwitchDirection* directions = config.Filled(config.configSwitchDirection);
        // A scene without a row in the direction table has no heading to switch to, and
        // SwitchBtnOnClick would do nothing there, so its control is hidden.
        if (!directions || !directions->GetConfigByMapID(static_cast<int32_t>(hub->curSceneID))) {
            SetActive(obSwitchDir, false);
        }
    }
    if (powPanel) {
        lastLocalPowPanel = powPanel->transform().localPosition();
        powPanel->transform().SetLocalScale(kHidden);
    }
    startPow = false;
    SetActive(goPow, false);
    SetActive(powEffect, false);
    SetActive(powFireEffect, false);
    if (alert) {
        // The scale has to be read before the alert is hidden: StartAlertPulse goes back to it for
        // each swell, and a hidden scale saved here would be the starting size from then on.
        lastAlertLocalScale = alert->transform().localScale();
        SetAlertScale(kHidden);
    }
    countingTimeGift = true;
    if (engine::GameObject* holder = engine::GameObject::Find(ParticleEffects::kObjectName)) {
        particleEffects = holder->GetComponent<ParticleEffects>();
    }
    SetActive(cheatPanel, hub && hub->isUseCheat);
    ZombieEffect::instance();
    countFireRateState = eCountFireRate::End;
    if (overHeat) {
        overHeat->GetDataIngame();
    }
    started = true;
}

void MainUIEvent::Update() {
    // 1, 2: the damage-rate log and the finisher, not built yet.
    UpdateMissionBar();
    UpdateArmorBar();
    UpdatePowMeter();
    // 6: the auto-aim scan, not built yet.
    UpdateFireRate();
    KvSystem* hub = Hub();
    // The order matters: the health bar may clear the hub's boss once it has run empty, and the
    // armor bar reads the boss without a test, so the armor bar goes first.
    if (hub && hub->boss) {
        UpdateBossArmorBar();
        UpdateBossHealthBar();
    }
    UpdateUserInterface();
    UpdateHeldFire();
    UpdateTrails();
    // 12: the multi-kill checks, not built yet.
    UpdateBackKey();
}

// ---- bars

void MainUIEvent::UpdateMissionBar() {
    Gameplay* gameplay = Gameplay::FindInstance();
    // While the bar is hidden its count stands still, and it catches up from there once shown.
    if (!gameplay || !missionProgress || !missionProgress->gameObject().activeInHierarchy()) {
        return;
    }
    const auto destroyed = static_cast<float>(gameplay->currentZombieDestroyed());
    const auto total = static_cast<float>(gameplay->totalZombie());
    // The shown count climbs by a fifth of the total per second. With 50 zombies that is 10 a
    // second, so 5 new kills take half a second to appear. A step that passes the true count is
    // put back to it at the next update.
    if (valueCurrentZombieDestroyed < destroyed) {
        valueCurrentZombieDestroyed += engine::Time::deltaTime() * (total / 5.0f);
    } else {
        valueCurrentZombieDestroyed = destroyed;
    }
    // A battle without zombies would divide by zero, so the bar is left as it is.
    if (total != 0.0f) {
        missionProgress->SetValue(valueCurrentZombieDestroyed / total);
    }
}

void MainUIEvent::UpdateArmorBar() {
    if (!player || !player->armor) {
        return;
    }
    const auto current = static_cast<float>(player->armor->currentArmor);
    const auto total = static_cast<float>(player->armor->totalArmor);
    // The reverse of the mission bar: a loss runs down at a fifth of the full armor per second,
    // while a gain shows at once. With a total of 200 the rate is 40 a second, so a hit of 80
    // takes about two seconds to drain.
    if (valueCurrentArmor > current) {
        valueCurrentArmor -= engine::Time::deltaTime() * (total / 5.0f);
    } else {
        valueCurrentArmor = current;
    }
    ShowValue(armorBar, total == 0.0f ? 0.0f : valueCurrentArmor / total);
}

void MainUIEvent::UpdatePowMeter() {
    if (!player) {
        return;
    }
    Gameplay* gameplay = Gameplay::FindInstance();
    // In power mode the meter gives way to the remaining time. The early return also leaves
    // startPow waiting until the mode is over.
    if (player->pow) {
        if (gameplay && AllTimePow) {
            const float t = gameplay->timePow - gameplay->currentTimePow;
            AllTimePow->SetText(KvSystem::ParseMinute(t) + ":" + KvSystem::ParseSecond(t) + ":" +
                                KvSystem::ParseMilisecond(t));
        }
        return;
    }
    // Handled once, at the first update after the power button that finds power mode off: the
    // meter restarts from zero and the panel shrinks away.
    if (startPow) {
        startPow = false;
        valueCurrentPowDamage = 0.0f;
        tweenerScale.Complete();
        if (powPanel) {
            tweenerScale = engine::Tweens::Scale(&powPanel->transform(), kHidden, kPowSeconds).SetEase(engine::Ease::OutQuad);
        }
    }
    const auto taken = static_cast<float>(player->dameTake);
    // The step is the taken damage per second, so a climb from zero lasts about one second
    // whatever the amount.
    if (valueCurrentPowDamage < taken) {
        valueCurrentPowDamage += engine::Time::deltaTime() * taken;
    } else {
        valueCurrentPowDamage = taken;
    }
    const int received = gameplay ? gameplay->GetPowDamageReceived() : 0;
    if (!powBar) {
        return;
    }
    // Nothing received, or no running battle, empties the meter at once, and the thumb and glow
    // below are not touched.
    if (received == 0) {
        powBar->SetFillAmount(0.0f);
        return;
    }
    const float fill = valueCurrentPowDamage / static_cast<float>(player->maxHP() - received);
    powBar->SetFillAmount(fill);
    // The thumb travels round with the fill, a full circle for a full meter: a fill of 0.25 turns
    // it by 90 degrees.
    if (thumbBarEffect) {
        thumbBarEffect->transform().SetLocalEulerAngles(Vector3(0.0f, 0.0f, fill * 360.0f));
    }
    // This runs at every update while the meter is full and powed is false. The fill may exceed 1,
    // where 1.2 would give 432 degrees, so the thumb is set back to zero.
    if (fill >= 1.0f && !player->powed) {
        // The glow calls for the button: neither shows while power mode is not built.
        SetActive(goPow, BuiltActions::powerMode);
        SetActive(powEffect, BuiltActions::powerMode);
        SetActive(thumbBarEffect, true);
        if (thumbBarEffect) {
            thumbBarEffect->transform().SetLocalEulerAngles(Vector3::zero());
        }
        SetActive(thumbEffect, false);
    }
}

void MainUIEvent::UpdateBossArmorBar() {
    ZombieBase* bossZombie = Hub()->boss.Get();
    // The shown armor follows the boss only for these two kinds and only in the two armor states;
    // at other times the bar keeps the last figure it had.
    if ((dynamic_cast<ZombieBoss1*>(bossZombie) || dynamic_cast<ZombieTroll*>(bossZombie)) &&
        (bossZombie->currentBossState == eBossState::HaveArmor ||
         bossZombie->currentBossState == eBossState::RegenArmor)) {
        valueCurrentBossArmor = static_cast<float>(bossZombie->currentArmor);
    }
    ShowValue(bossAP, bossZombie->armor == 0 ? 0.0f : valueCurrentBossArmor / static_cast<float>(bossZombie->armor));
}

void MainUIEvent::UpdateBossHealthBar() {
    KvSystem* hub = Hub();
    ZombieBase* bossZombie = hub->boss.Get();
    const auto total = static_cast<float>(bossZombie->totalHP);
    const auto current = static_cast<float>(bossZombie->curTotalHP);
    // The bar drains at half the full health per second: a boss with 1000 that falls from 800 to
    // 300 needs one second. The test for a dead boss keeps the drain going down to zero whatever
    // its current health says.
    if ((bossZombie->isDead() && valueCurrentBossHeath > 0.0f) || valueCurrentBossHeath > current) {
        valueCurrentBossHeath -= engine::Time::deltaTime() * total * 0.5f;
    } else {
        valueCurrentBossHeath = current;
    }
    // The last drain step can pass below zero; clamping makes it exactly 0, which hides the
    // foreground and ends the bar below. The inner max keeps the upper bound from falling under
    // the lower one, as std::clamp requires.
    valueCurrentBossHeath = std::clamp(valueCurrentBossHeath, 0.0f, std::max(total, 0.0f));
    float value = 0.0f;
    if (total != 0.0f) {
        value = valueCurrentBossHeath / total;
        // The boss is let go only once its bar has run empty, so the fall can finish after the
        // death. From then on Update skips both boss bars until the hub has a boss again.
        if (value <= 0.0f) {
            hub->boss = nullptr;
        }
    }
    ShowValue(bossHP, value);
}

void MainUIEvent::UpdateUserInterface() {
    KvSystem* hub = Hub();
    Gameplay* gameplay = Gameplay::FindInstance();
    // The flag limits this block to updates after a health change. Without it the low-health
    // tweens would be rewound every frame and never get past their beginning.
    if (player && player->isChangeHP) {
        // The cast comes before the division, since dividing two whole numbers would give 0 for
        // anything below full health.
        const float share = player->maxHP() == 0 ? 0.0f : static_cast<float>(player->curHP()) / player->maxHP();
        ShowValue(HP_Bar, share);
        if (share <= kLowHealth) {
            if (gameplay) {
                gameplay->isPlayerLowHP = true;
            }
            SoundManager::instance()->UpdateSoundHPPlayer(share);
            if (tweealphLowHPOB) {
                tweealphLowHPOB->SetActive(true);
                // Each tween is enabled and rewound before it plays, so a further change while
                // health is low replays the warning from its start.
                for (engine::UITweener* tween : tweealphLowHPOB->GetComponentsInChildren<engine::UITweener>(true)) {
                    tween->SetEnabled(true);
                    tween->ResetToBeginning();
                    tween->PlayForward();
                }
            }
        } else {
            if (gameplay) {
                gameplay->isPlayerLowHP = false;
            }
            SetActive(tweenLowHPTip, false);
        }
        player->isChangeHP = false;
    }
    GunController* gun = player ? player->gun.Get() : nullptr;
    if (gun && hub && gun->isChangeBulletNum) {
        // Cleared before the rest because BtnBulletOnClick below sets it again; the next update
        // then writes the label with the reserve after the purchase. Clearing it at the end would
        // lose that request.
        gun->isChangeBulletNum = false;
        const int reserve = hub->GetCurBulletGun(gun->gunID);
        if (bulletNum) {
            bulletNum->SetText(std::to_string(gun->curBullet()) + "/" + std::to_string(reserve));
        }
        // The empty notice needs both the magazine and the reserve at zero. Even then automatic
        // buying is tried first, and the notice appears only if that is off or the hub says no
        // rounds can be bought.
        if (reserve > 0 || gun->curBullet() > 0) {
            SetActive(noticeEmpty, false);
        } else if (hub->userData.isAutoBuyAmmo && hub->CheckCanBuySomeBullet(gun->gunID)) {
            BtnBulletOnClick();
        } else {
            SetActive(noticeEmpty, true);
        }
        if (noticeEmptyLb) {
            noticeEmptyLb->SetText(KvUtil::GetString(std::string(hub->userData.isAutoBuyAmmo ? kAutoBuyOn : kAutoBuyOff)));
        }
    }
    if (player) {
        if (txtAidKitCount) {
            txtAidKitCount->SetText("x" + std::to_string(player->aidKitCount()));
        }
        if (txtGrenadesCount) {
            txtGrenadesCount->SetText("x" + std::to_string(player->grenadesCount()));
        }
        // The two counts are written at every update, so the flags are only cleared here, not
        // consulted.
        player->isChangeAidKitCount = false;
        player->isChangeGrenadesCount = false;
    }
}

void MainUIEvent::UpdateBackKey() {
    KvSystem* hub = Hub();
    if (!hub || !engine::Input::GetKeyDown(engine::Input::backKey)) {
        return;
    }
    // Only the battle screen's own handler: a holder made before the screen must not pause twice.
    const GuiManager* gui = GuiManager::FindInstance();
    if (!gui || !gui->mainUIController || gui->mainUIController->mainUIEvent.Get() != this) {
        return;
    }
    // Entries whose object is gone are dropped first; otherwise a closed dialog would keep the
    // list from being empty and the back key could not open the pause menu.
    std::erase_if(hub->listBtnBack, [](const engine::Ref<engine::GameObject>& entry) { return !entry; });
    if (hub->listBtnBack.empty() && hub->gameCurState == GameState::GAME_STATE_ACTION_PHRASE &&
        !KvTutorialManager::isTutorialPlay.get() && !hub->isGameEnded && !hub->endBattle && !hub->isGameAskRevive &&
        !hub->isOpenIntroNewZombie) {
        IGMBtnOnClick();
    }
}

// ---- calls from the battle and the weapon

void MainUIEvent::SetProgressVisible(bool visible) {
    // The mission bar and the boss group share the place by turns: showing one hides the other.
    progressVisible = visible;
    if (missionProgress) {
        missionProgress->gameObject().SetActive(visible);
    }
    SetActive(boss, !visible);
}

void MainUIEvent::SetAlertScale(const Vector3& scale) {
    if (alert) {
        alert->transform().SetLocalScale(scale);
    }
}

// Swells the alert the given number of times. ActiveAlert(3) sets dem to 3, and AlertFinishMove
// then sees 3, 2 and 1: the first two start another swell, the last hides the alert. A count of
// zero or less still gives one swell.
void MainUIEvent::ActiveAlert(int times) {
    dem = times;
    ++alertsShown;
    tweenerAlert.Complete();
    StartAlertPulse();
}

void MainUIEvent::StartAlertPulse() {
    // The previous swell left the alert at its peak, so each one starts again from the scale saved
    // in Start.
    SetAlertScale(lastAlertLocalScale);
    if (!alert) {
        return;
    }
    // The callback may run after this screen is gone; the reference is tested there so that it
    // then does nothing. The other tween callbacks in this class follow the same pattern.
    engine::Ref<MainUIEvent> self(this);
    // The power panel's scaling is kept in this handle too, so a later Complete on it acts on
    // whichever tween was stored last.
    tweenerScale = engine::Tweens::Scale(&alert->transform(), kAlertPeak, kAlertSeconds)
                       .SetEase(engine::Ease::OutSine)
                       .OnComplete([self] {
                           if (self) {
                               self->AlertFinishMove();
                           }
                       });
}

void MainUIEvent::AlertFinishMove() {
    // The count is taken before the decrement and captured by value, so the decision after the
    // hold rests on this swell, even if another ActiveAlert has changed dem by then.
    const int before = dem;
    dem -= 1;
    tweenerAlert.Complete();
    if (!alert) {
        return;
    }
    engine::Ref<MainUIEvent> self(this);
    // The hold is a tween to the scale it already has.
    tweenerAlert = engine::Tweens::Scale(&alert->transform(), kAlertPeak, kAlertSeconds).OnComplete([self, before] {
        if (!self) {
            return;
        }
        if (before >= 2) {
            self->AlertFinishMove1();
        } else {
            self->AlertFinishMove2();
        }
    });
}

void MainUIEvent::AlertFinishMove1() { StartAlertPulse(); }

void MainUIEvent::AlertFinishMove2() { SetAlertScale(kHidden); }

// Runs two tweens of equal length side by side: one shrinks the fire effect, the other only
// measures the time and then switches the effect off through DisableFireEffect. Without an effect
// the timer still runs and finds nothing to switch.
void MainUIEvent::BeginDisableFireEffect() {
    tweenerScale4.Complete();
    if (powFireEffect) {
        tweenerScale4 =
            engine::Tweens::Scale(&powFireEffect->transform(), kHidden, kPowSeconds).SetEase(engine::Ease::OutQuad);
    }
    tweenerScale3.Complete();
    engine::Ref<MainUIEvent> self(this);
    // The particle size of the fire effect is not animated by this engine; its fade is timed.
    tweenerScale3 = engine::Tweens::Value<float>([] { return 1.0f; }, [](float) {}, 0.0f, kPowSeconds)
                        .SetEase(engine::Ease::OutQuad)
                        .OnComplete([self] {
                            if (self) {
                                self->DisableFireEffect();
                            }
                        });
}

void MainUIEvent::DisableFireEffect() {
    if (powFireEffect) {
        powFireEffect->SetActiveRecursively(false);
    }
}

// Reached when the timer started by BtnPowOnClick runs out.
void MainUIEvent::DisableEffect() {
    ++effectsDisabled;
    SetActive(thumbBarEffect, false);
}

void MainUIEvent::BehitVenom() {
    // The hit is counted even when no effect is named or the pool has none to give.
    ++venomSplashes;
    if (effectBehitVenom.empty()) {
        return;
    }
    if (engine::GameObject* splash = EffectPoolManager::instance()->SpawnEff(effectBehitVenom)) {
        // Without a centre mark the splash stays where the pool put it.
        if (targetPanel.Center) {
            splash->transform().SetPosition(targetPanel.Center->position());
        }
    }
}

// Takes the same path as BehitVenom, with its own counter and effect name.
void MainUIEvent::BehitToad() {
    ++toadSplashes;
    if (effectBehitToad.empty()) {
        return;
    }
    if (engine::GameObject* splash = EffectPoolManager::instance()->SpawnEff(effectBehitToad)) {
        if (targetPanel.Center) {
            splash->transform().SetPosition(targetPanel.Center->position());
        }
    }
}

// Despite the name, the value is taken off: 10 less 4 leaves 6, and 3 less 5 leaves 0, since the
// result never goes below zero.
void MainUIEvent::PlusTimeGift(float value) { currentTimeGift = std::max(0.0f, currentTimeGift - value); }

// Despite the name, this scales the whole screen to zero; its active state is not changed.
void MainUIEvent::VisibleAll() { transform().SetLocalScale(Vector3::zero()); }

void MainUIEvent::UpdateGunType() {
    ++gunTypeUpdates;
    GunController* gun = Gun();
    if (!gun || !gun->gunConfig) {
        return;
    }
    // A weapon that aims by itself gets no target marks; for the others the marks follow the
    // weapon's row.
    if (gun->gunConfig->GetGunType() == GunType::AutoAim) {
        targetPanel.DisableAll();
    } else {
        targetPanel.SetTypeTarget(*gun->gunConfig);
    }
}

void MainUIEvent::UpdatePicGun(int idGun) {
    picGun = idGun;
    ConfigManager& config = ConfigManager::instance();
    const ConfigWeapon* weapons = config.Filled(config.configItem);
    const ItemConfig* item = weapons ? weapons->GetConfigByID(idGun) : nullptr;
    // An unknown id is remembered in picGun, but the picture and the overheat display stay as they
    // were.
    if (!item) {
        return;
    }
    if (gunPicIngame) {
        // The order is needed: the atlas search tests for the name just set, and the pixel size
        // can be taken only from the sprite that was found.
        gunPicIngame->SetSpriteName("ingame_" + item->picName);
        UseAtlasHolding(*gunPicIngame);
        gunPicIngame->MakePixelPerfect();
    }
    if (overHeat) {
        overHeat->RefreshInGame(idGun);
    }
}

void MainUIEvent::UpdateTaget() {
    KvSystem* hub = Hub();
    GunController* gun = Gun();
    if (!gun || (hub && hub->curSceneID == SceneID::Map)) {
        return;
    }
    const float move = gun->curRadius * 5.0f;
    // A NaN would pass on into the target marks, so this update is dropped, the last size stays
    // and the figures behind it are logged. An ordinary radius of 4 gives a move of 20.
    if (std::isnan(move)) {
        engine::Log::Error("Wrong calculation !!! " + std::to_string(gun->curAccuracy) + " : " +
                           std::to_string(gun->minAccuracy) + " : " + std::to_string(gun->maxAccuracy) + " : " +
                           std::to_string(gun->curRadius));
        return;
    }
    targetSize = move;
    targetPanel.UpdateAccuracy(move);
}

// ---- buttons

void MainUIEvent::OnClick() {
    // One handler serves all the buttons: the object under the pointer gives the name, and with
    // nothing there the click is ignored.
    if (engine::GameObject* hovered = engine::UICamera::hoveredObject()) {
        OnButton(hovered->name());
    }
}

void MainUIEvent::OnButton(const std::string& name) {
    // Built once, at the first call, from ButtonNames, so the lookup always agrees with that
    // list's order. A name not in it is ignored.
    static const std::unordered_map<std::string, int> codes = [] {
        std::unordered_map<std::string, int> built;
        built.reserve(28);
        const auto& names = ButtonNames();
        for (size_t i = 0; i < names.size(); ++i) {
            built.emplace(names[i], static_cast<int>(i));
        }
        return built;
    }();
    const auto found = codes.find(name);
    if (found == codes.end()) {
        return;
    }
    KvSystem* hub = Hub();
    GuiManager* gui = GuiManager::FindInstance();
    GunController* gun = Gun();
    // The debug buttons, and the debug effects of the direction buttons, act only with cheats on.
    const bool cheat = hub && hub->isUseCheat;
    // Swaps the battle interface for a debug screen and leaves the battle state. It captures
    // locals by reference, so it must not be kept beyond this call.
    auto openDebugScreen = [&](const char* controller) {
        if (!cheat || !gui || !hub) {
            return;
        }
        gui->Show(controller);
        gui->Hide("mainUIController");
        hub->SwitchState(GameState::GAME_STATE_IGM);
    };
    switch (found->second) {
        case 1: BtnPowOnClick(); break;
        case 2: IGMBtnOnClick(); break;
        case 4:
            if (player) {
                player->StepBack();
            }
            break;
        case 5:
            if (cheat) {
                // The flag cheat is true only when the hub exists, so the cheat branches use the
                // hub without testing it again.
                hub->ClearData();
            }
            if (player) {
                player->StepFoward();
            }
            break;
        case 6:
            // The debug effect comes in addition to the step: with cheats on, the same click also
            // moves the player.
            if (cheat && gui) {
                hub->SetIsWin(false);
                gui->Show("reviveUIController");
            }
            if (player) {
                player->StepLeft();
            }
            break;
        case 7:
            if (cheat && gui) {
                hub->SetIsWin(true);
                gui->Show("uiResultControl");
            }
            if (player) {
                player->StepRight();
            }
            break;
        case 8: engine::Log::Info("SpAbFireBtn"); engine::Log::Info("调用的是我"); break;
        case 9: engine::Log::Info("SpAbIceBtn"); break;
        case 10: engine::Log::Info("SpAbLightningBtn"); break;
        case 11: openDebugScreen("guiSpawnZombieController"); break;
        case 12: openDebugScreen("uiShowHideModelControl"); break;
        case 13: openDebugScreen("uiPlayerSettingController"); break;
        case 14: openDebugScreen("uiMovingSettingController"); break;
        case 15:
            if (cheat) {
                hub->cameraAnim = !hub->cameraAnim;
            }
            break;
        case 16:
            if (cheat && player) {
                // UpdatePowMeter lights the full-meter effects only while powed is false, so it is
                // cleared together with raising the damage that fills the meter.
                player->powed = false;
                player->dameTake = 100000;
                if (powBar) {
                    powBar->gameObject().SetActive(true);
                }
                SetActive(powEffect, true);
                SetActive(thumbEffect, false);
            }
            break;
        case 17:
            if (cheat && gui) {
                hub->SetIsWin(true);
                gui->Show("uiResultControl");
            }
            break;
        case 18: ReloadBtnOnClick(); break;
        case 19:
            if (cheat) {
                if (Gameplay* gameplay = Gameplay::FindInstance()) {
                    gameplay->RemoveZombie();
                }
            }
            break;
        case 21:
            if (gun) {
                gun->ChangeGun();
            }
            break;
        case 23:
            if (player) {
                player->UseAidKid();
            }
            break;
        case 24: BtnBulletOnClick(); break;
        case 25:
            if (cheat) {
                // The particles take the flag's old value: the click that turns denTat from false
                // to true switches them off.
                const bool was = denTat;
                denTat = !denTat;
                if (engine::GameObject* particles = engine::GameObject::Find("Env_Particles")) {
                    particles->SetActive(was);
                }
            }
            break;
        case 26: tatBullet = !tatBullet; break;
        case 27: SwitchBtnOnClick(); break;
        // 0 and 20 do nothing; 3 fires by its press events; 22's grenades are not built yet.
        default: break;
    }
}

void MainUIEvent::IGMBtnOnClick() {
    engine::Log::Info("弹出广告了");
    // The pause menu and the change of state do not depend on each other; each is skipped alone if
    // its manager does not exist. The back key comes through here as well.
    if (GuiManager* gui = GuiManager::FindInstance()) {
        gui->ShowPauseGame();
    }
    if (KvSystem* hub = Hub()) {
        hub->SwitchState(GameState::GAME_STATE_IGM);
    }
}

void MainUIEvent::BtnPowOnClick() {
    // The meter empties at once, while the counted damage behind it is reset later, when
    // UpdatePowMeter handles startPow.
    if (powBar) {
        powBar->SetFillAmount(0.0f);
    }
    // Slowing the zombies for power mode belongs to the battle's slow motion, not built yet.
    startPow = true;
    tweenerScale.Complete();
    if (powPanel) {
        powPanel->transform().SetLocalScale(kHidden);
        tweenerScale =
            engine::Tweens::Scale(&powPanel->transform(), Vector3::one(), kPowSeconds).SetEase(engine::Ease::OutQuad);
    }
    tweenerScale1.Complete();
    tweenerScale2.Complete();
    engine::Ref<MainUIEvent> self(this);
    // Nothing is animated here: the tween serves as a timer whose end calls DisableEffect after
    // kPowSeconds.
    tweenerScale2 = engine::Tweens::Value<float>([] { return 1.0f; }, [](float) {}, 0.0f, kPowSeconds)
                        .SetEase(engine::Ease::OutQuad)
                        .OnComplete([self] {
                            if (self) {
                                self->DisableEffect();
                            }
                        });
    if (powFireEffect) {
        powFireEffect->SetActive(true);
        // A shrink begun by BeginDisableFireEffect uses the same handle. It must end before the
        // scale is set, or it would go on pulling the effect back to its hidden size.
        tweenerScale4.Complete();
        powFireEffect->transform().SetLocalScale(kHidden);
        tweenerScale4 = engine::Tweens::Scale(&powFireEffect->transform(), Vector3::one(), kPowSeconds);
    }
    SetActive(goPow, false);
}

void MainUIEvent::ReloadBtnOnClick() {
    KvSystem* hub = Hub();
    GunController* gun = Gun();
    if (!gun) {
        return;
    }
    // With no reserve left and automatic buying on, rounds are bought first so that the reload has
    // something to load. Without a hub the weapon is simply told to reload.
    if (hub && hub->GetCurBulletGun(gun->gunID) < 1 && hub->userData.isAutoBuyAmmo &&
        hub->CheckCanBuySomeBullet(gun->gunID)) {
        BtnBulletOnClick();
    }
    gun->DoReload();
}

void MainUIEvent::BtnBulletOnClick() {
    KvSystem* hub = Hub();
    GunController* gun = Gun();
    if (!hub || !gun) {
        return;
    }
    // The purchase comes before the reload check so that the check sees the new reserve. The flag
    // in between makes UpdateUserInterface write the ammunition label again.
    hub->BuySomeBullet(gun->gunID);
    gun->isChangeBulletNum = true;
    gun->CheckAndReload();
}

void MainUIEvent::SwitchBtnOnClick() {
    KvSystem* hub = Hub();
    if (!hub || !player) {
        return;
    }
    ConfigManager& config = ConfigManager::instance();
    const ConfigSwitchDirection* directions = config.Filled(config.configSwitchDirection);
    const SwitchDirectionConfig* row =
        directions ? directions->GetConfigByMapID(static_cast<int32_t>(hub->curSceneID)) : nullptr;
    if (!row) {
        return;
    }
    // The row answers from the player's present heading and may have no target for it, in which
    // case the player keeps the direction.
    const std::optional<float> target = row->SwitchTarget(player->transform().localEulerAngles().y);
    if (!target) {
        return;
    }
    // Only the heading of the destination is replaced; its x and z angles are kept, and the
    // player's own rotation is not touched here.
    const Vector3 now = player->destinationRot.eulerAngles();
    player->destinationRot = engine::Quaternion::Euler(now.x, *target, now.z);
}

void MainUIEvent::AutoHideSlider(engine::UISlider* slider) {
    if (!slider || !slider->foreground()) {
        return;
    }
    // The value is cut to five decimal places before the test: 0.00002 still shows the foreground,
    // while 0.000005 becomes 0 and hides it.
    const bool show = static_cast<int64_t>(slider->value() * 100000.0f) != 0;
    slider->foreground()->gameObject().SetActiveRecursively(show);
}

void MainUIEvent::ProgressPowChange(engine::UISlider* slider) {
    if (slider && spForeProgress) {
        spForeProgress->SetFillAmount(slider->value());
    }
}

// Unlike SetProgressVisible, this hides the mission bar and the boss group together and leaves
// progressVisible as it was.
void MainUIEvent::RelaxGame() {
    tweenerScale.Complete();
    if (missionProgress) {
        missionProgress->gameObject().SetActive(false);
    }
    SetActive(boss, false);
}

}  // namespace holdout
