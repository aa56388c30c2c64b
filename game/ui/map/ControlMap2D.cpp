/*
 * Runs the map screen: it shows money and level, places battle and fixed icons on numbered
 * positions, and turns clicks into screens to open. Start subscribes to the hub's and the loading
 * manager's events, and from then on changes of money, level or missions redraw the screen through
 * the handlers, most of it in Refresh. Scene loads drive its visibility: leaving for another scene
 * hides it, and arriving on the map refreshes and shows it. Many click handlers first ask
 * ClickAllowed, which drops clicks for some frames after a load. The hub holds the player's data;
 * this class keeps the icons made for it.
 */
#include "game/ui/map/ControlMap2D.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/Advertising.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Templates.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIViewport.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigBattle.h"
#include "game/config/tables/ConfigDefaultIcon.h"
#include "game/config/tables/ConfigIconOnMapUI.h"
#include "game/config/tables/ConfigMission.h"
#include "game/config/tables/ConfigPosition.h"
#include "game/config/tables/ConfigWeapon.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/hub/KvSystem.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/framework/KvMessageBox.h"
#include "game/ui/loading/LoadingManager.h"
#include "game/ui/map/BoTextureDu.h"
#include "game/ui/map/ControlMission.h"
#include "game/ui/map/ControlPointMap2D.h"
#include "game/ui/map/ControlResult.h"
#include "game/ui/screens/DailyBonusGuiController.h"
#include "game/ui/screens/GiftCodeController.h"
#include "game/ui/screens/GuiAchievementEventController.h"
#include "game/ui/map/TimingGiftController.h"
#include "game/ui/screens/GuiQuestEvent.h"
#include "game/ui/screens/KvTutorialManager.h"
#include "game/ui/screens/OptionControllerController.h"
#include "game/ui/screens/SaleUIController.h"

namespace holdout {

using engine::Log;

namespace {

// Frames after a map load during which clicks are dropped.
constexpr int64_t kClickDelayFrames = 10;
// Gold is the hub's payMoney and cash its gameMoney, as the GoldValue and CashValue labels show.
constexpr int kVideoGold = 5;
constexpr int kVideoCash = 10000;
constexpr float kMissionPointScale = 1.41f;

}  // namespace

// Falls back to making a bare object when no map screen holds the slot. Such an object has no
// widgets assigned, which is why the methods test their references before use.
ControlMap2D* ControlMap2D::Instance() {
    engine::Ref<ControlMap2D>& held = instance.get();
    if (!held) {
        engine::GameObject* made = engine::GameObject::Create("ControlMap2D");
        held = made->AddComponent<ControlMap2D>();
    }
    return held.Get();
}

// The first map screen to wake keeps the slot; a later one leaves it alone.
void ControlMap2D::Awake() {
    if (!instance.get()) {
        instance = engine::Ref<ControlMap2D>(this);
    }
}

void ControlMap2D::Start() {
    AddCallBack();
    Refresh();
}

// Undoes AddCallBack, so a handler added there needs its removal here, or the event would keep
// calling a destroyed object. FindInstance may give null, in which case that side is skipped. The
// slot is cleared only by its holder, so destroying a second map screen leaves the first in place.
void ControlMap2D::OnDestroy() {
    if (KvSystem* hub = KvSystem::FindInstance(); hub && subscribed) {
        hub->GamemoneyChange.Remove(this, &ControlMap2D::GameMoneyChange);
        hub->PaymoneyChange.Remove(this, &ControlMap2D::PayMoneyChange);
        hub->LevelChange.Remove(this, &ControlMap2D::LevelChange);
        hub->DicMissionChange.Remove(this, &ControlMap2D::DicMissionChange);
    }
    if (LoadingManager* loading = LoadingManager::FindInstance(); loading && subscribed) {
        loading->LoadingSceneStart.Remove(this, &ControlMap2D::LoadingSceneStart);
        loading->LoadingSceneEnd.Remove(this, &ControlMap2D::LoadingSceneEnd);
    }
    if (instance.get().Get() == this) {
        instance = engine::Ref<ControlMap2D>();
    }
}

// The comparison is strict: a load that ends at frame 500 sets countFrameClick to 510, so clicks
// count again from frame 511.
bool ControlMap2D::ClickAllowed() const { return countFrameClick < engine::Time::frameCount(); }

// Each handler is removed before it is added, so a second call does not subscribe it twice and a
// change is still handled once.
void ControlMap2D::AddCallBack() {
    KvSystem* hub = KvSystem::instance();
    hub->GamemoneyChange.Remove(this, &ControlMap2D::GameMoneyChange);
    hub->GamemoneyChange.Add(this, &ControlMap2D::GameMoneyChange);
    hub->PaymoneyChange.Remove(this, &ControlMap2D::PayMoneyChange);
    hub->PaymoneyChange.Add(this, &ControlMap2D::PayMoneyChange);
    hub->LevelChange.Remove(this, &ControlMap2D::LevelChange);
    hub->LevelChange.Add(this, &ControlMap2D::LevelChange);
    hub->DicMissionChange.Remove(this, &ControlMap2D::DicMissionChange);
    hub->DicMissionChange.Add(this, &ControlMap2D::DicMissionChange);
    LoadingManager* loading = LoadingManager::instance();
    loading->LoadingSceneStart.Remove(this, &ControlMap2D::LoadingSceneStart);
    loading->LoadingSceneStart.Add(this, &ControlMap2D::LoadingSceneStart);
    loading->LoadingSceneEnd.Remove(this, &ControlMap2D::LoadingSceneEnd);
    loading->LoadingSceneEnd.Add(this, &ControlMap2D::LoadingSceneEnd);
    subscribed = true;
}

// ---- handlers ------------------------------------------------------------------------------

void ControlMap2D::Battle(int idMark) {
    if (!ClickAllowed()) {
        return;
    }
    if (controlMission) {
        controlMission->ShowMissionInfo(idMark);
    }
    // The battle counters are static and would carry over from the last battle, so they start
    // again from zero here, even when there is no mission panel to show.
    ControlResult::headShots = 0;
    ControlResult::headShotContinuously = 0;
    ControlResult::zombieKilled = 0;
}

void ControlMap2D::Battle2(int idMark) {
    if (!ClickAllowed()) {
        return;
    }
    // Stored after the click test, so a dropped click leaves the earlier LevelId in place.
    engine::PlayerPrefs::SetInt("LevelId", idMark);
    Battle(idMark);
}

void ControlMap2D::Achievement(int) {
    if (ClickAllowed()) {
        GuiManager* gui = GuiManager::instance();
        gui->Show(gui->guiAchievementEventController.Get());
    }
}

void ControlMap2D::AchievementOpen() {
    if (!ClickAllowed()) {
        return;
    }
    // The map object is hidden before the screen opens. Achievement repeats the click test, which
    // still passes because the frame has not changed.
    GuiManager* gui = GuiManager::instance();
    if (gui->mapGO) {
        gui->mapGO->SetActive(false);
    }
    Log::Info("打开成就界面");
    Achievement(0);
}

void ControlMap2D::Quest(int) {
    if (ClickAllowed() && guiQuestEvent) {
        guiQuestEvent->ShowQuest();
    }
}

void ControlMap2D::QuestOpen() {
    engine::PlayerPrefs::SetInt("QuestOpen", 1);
    Quest(0);
}

void ControlMap2D::LevelInfoClick() {
    if (!KvTutorialManager::isTutorialPlay) {
        Quest(0);
    }
}

void ControlMap2D::MissionOpen() {}

void ControlMap2D::Shop(int) {
    // The shop is not built yet: the sale weapon or the whole shop would open here.
    if (ClickAllowed()) {
        Log::Info("The shop opens on weapon " + std::to_string(KvSystem::instance()->idGunSale()));
    }
}

void ControlMap2D::ShopOpen() {
    if (!ClickAllowed()) {
        return;
    }
    if (GuiManager* gui = GuiManager::instance(); gui->mapGO) {
        gui->mapGO->SetActive(false);
    }
    Shop(0);
}

void ControlMap2D::TimingGift(int) {
    if (ClickAllowed()) {
        GuiManager* gui = GuiManager::instance();
        gui->Show(gui->timingGiftController.Get());
    }
}

void ControlMap2D::EventIconClick(int) {
    if (ClickAllowed()) {
        Log::Info("The event screen opens");
    }
}

void ControlMap2D::GiftCode(int) {
    GuiManager* gui = GuiManager::instance();
    gui->Show(gui->giftCodeGuiController.Get());
}

void ControlMap2D::OptionBtnClick() {
    if (!ClickAllowed() || KvTutorialManager::isTutorialPlay) {
        return;
    }
    GuiManager* gui = GuiManager::instance();
    gui->Show(gui->optionControllerController.Get());
}

void ControlMap2D::FreeCashOpen() {
    if (!ClickAllowed() || KvTutorialManager::isTutorialPlay) {
        return;
    }
    // The video can end after this map screen is gone, so the callback holds a Ref and tests it
    // instead of using this. A video not watched to its end pays nothing.
    const engine::Ref<ControlMap2D> self(this);
    engine::Platform::rewardedVideo().Show([self](engine::VideoResult result) {
        if (result == engine::VideoResult::Finished && self) {
            self->AD_Addmoney();
        }
    });
}

// Pays both currencies at once: 12 gold and 3000 cash become 17 gold and 13000 cash.
void ControlMap2D::AD_Addmoney() {
    KvSystem* hub = KvSystem::instance();
    hub->SetPayMoney(hub->payMoney() + kVideoGold);
    hub->SetGameMoney(hub->gameMoney() + kVideoCash);
}

void ControlMap2D::Payment(int) {
    // The payment screen is not built yet.
    if (ClickAllowed()) {
        Log::Info("The payment screen opens");
    }
}

void ControlMap2D::PaymentOpen() {
    engine::PlayerPrefs::SetInt("spYellow", 1);
    if (!ClickAllowed()) {
        return;
    }
    if (GuiManager* gui = GuiManager::instance(); gui->mapGO) {
        gui->mapGO->SetActive(false);
    }
    Payment(0);
}

void ControlMap2D::AddMoreClickCash() {
    if (!KvTutorialManager::isTutorialPlay) {
        Payment(0);
    }
}

void ControlMap2D::AddMoreClickGold() {
    if (!KvTutorialManager::isTutorialPlay) {
        Payment(0);
    }
}

void ControlMap2D::Underconstruction(int) {
    if (ClickAllowed()) {
        KvMessageBox::instance()->Show(KvMessageType::Information, "", "Mission is under construction");
    }
}

void ControlMap2D::ZoomMe(float zoom) {
    if (viewPortCamera) {
        viewPortCamera->SetFullSize(zoom);
    }
}

// ---- showing and refreshing ------------------------------------------------------------------

void ControlMap2D::Show() {
    KvSystem::instance()->subMapState = SubMapState::MAP_STATE_NONE;
    gameObject().SetActive(true);
    Refresh();
}

void ControlMap2D::Hide() {
    if (KvSystem* hub = KvSystem::FindInstance()) {
        hub->subMapState = SubMapState::MAP_STATE_NONE;
    }
    gameObject().SetActive(false);
}

void ControlMap2D::GameMoneyChange() {
    if (CashValue) {
        CashValue->SetText(KvUtil::GetStringFormatNum(KvSystem::instance()->gameMoney()));
    }
    if (lbOfferWallGold) {
        lbOfferWallGold->SetText("");
    }
}

void ControlMap2D::PayMoneyChange() {
    if (GoldValue) {
        GoldValue->SetText(KvUtil::GetStringFormatNum(KvSystem::instance()->payMoney()));
    }
}

void ControlMap2D::LevelChange() {
    if (lblevel) {
        lblevel->SetText(KvUtil::GetStringFormatNum(KvSystem::instance()->level()));
    }
    Refresh();
}

void ControlMap2D::DicMissionChange() {
    Refresh();
    Show();
}

void ControlMap2D::Refresh() {
    ConfigManager& registry = ConfigManager::instance();
    if (!registry.configBattle || registry.configBattle->records().empty()) {
        registry.Filled(registry.configBattle);
    }
    addAutoNodeTuto = false;
    GameMoneyChange();
    PayMoneyChange();
    if (lblevel) {
        lblevel->SetText(KvUtil::GetStringFormatNum(KvSystem::instance()->level()));
    }
    minEasy = 1;
    minMission = 2;
    countEasy = 0;
    KvSystem* hub = KvSystem::instance();
    const int wanted = hub->userData.countBattleInit;
    const int stored = static_cast<int>(hub->userData.dicMission.size());
    // With no battles wanted and none stored there is nothing to draw. The return also skips the
    // icon clearing and the sale check below, so the count of losses is kept.
    if (wanted < 1 && stored < 1) {
        return;
    }
    // Asks for the shortfall alone: with 6 wanted and 4 stored, 2 new missions. A surplus is left
    // as it is.
    if (stored < wanted) {
        InitNewMissionV2(wanted - stored);
    }
    InitIconMission();
    // From the fifth counted loss a sale is either ended or offered: a running sale weapon is
    // cleared to 0, otherwise a weapon is sought from the next level up, so level 7 searches from
    // 8. The count restarts in both cases.
    if (hub->countLoseToSale >= 5) {
        if (hub->idGunSale() != 0) {
            hub->SetIdGunSale(0);
        } else {
            ShowSaleGun(hub->level() + 1);
        }
        hub->countLoseToSale = 0;
    }
}

// Offers the first recommended weapon the player lacks, going up from the given level to the
// highest unlock level. From 8 with a highest of 10 it tries 8, 9 and 10 and shows nothing if the
// player has them all. From 12 the loop does not run, and the whole weapon list is walked instead,
// with the sale screen called for each weapon not yet had.
void ControlMap2D::ShowSaleGun(int level) {
    ConfigManager& registry = ConfigManager::instance();
    const ConfigWeapon* weapons = registry.Filled(registry.configItem);
    if (!weapons) {
        return;
    }
    KvSystem* hub = KvSystem::instance();
    GuiManager* gui = GuiManager::instance();
    auto* sale = gui->saleUIController.Get();
    const int highest = weapons->GetMaxLevelUnlock();
    for (int from = level; from <= highest; ++from) {
        int id = 0;
        weapons->GetNextNameGunpicGunRecommend(from, id);
        if (!hub->CheckHaveGun(id)) {
            gui->Show(sale, {id});
            return;
        }
    }
    if (level <= highest) {
        return;
    }
    for (const auto& item : weapons->GetAllConfig()) {
        if (!hub->CheckHaveGun(item->idItem)) {
            gui->Show(sale, {item->idItem});
        }
    }
}

// Clears the mission points made so far. The fixed icons are not in this list, so they survive a
// refresh.
void ControlMap2D::InitIconMission() {
    for (engine::Ref<engine::GameObject>& point : listGoIconMission) {
        if (point) {
            engine::Object::Destroy(point.Get());
        }
    }
    listGoIconMission.clear();
    if (goUnderconstruction) {
        // A flat marker turned 90 degrees around y stands edge-on to a viewer looking along z. It
        // is therefore out of sight while missions exist and faces the viewer when there are none.
        const bool any = !KvSystem::instance()->userData.dicMission.empty();
        goUnderconstruction->transform().SetLocalEulerAngles({0.0f, any ? 90.0f : 0.0f, 0.0f});
    }
}

namespace {

// Position objects are children named by their number, so 7 looks up the child "7". Null means
// there is no list or no such child.
engine::Transform* PositionObject(engine::GameObject* list, int pos) {
    return list ? list->transform().Find(std::to_string(pos)) : nullptr;
}

}  // namespace

// Places one battle's point and tells whether it was made. The tables and the place are checked
// before anything is instantiated, so a failed call leaves no half-made object. The table's Pos,
// not idPosition, names the child to hang it on. Both icon and position IDs are narrowed to eight
// bits, so they must lie in 0 to 255; 256 would be looked up as 0.
bool ControlMap2D::AddMissionIconOnMap(int battleInfoID, int iconID, int idPosition) {
    ConfigManager& registry = ConfigManager::instance();
    const BattleConfig* battle = KvSystem::instance()->GetConfigByID(battleInfoID);
    const ConfigIconOnMapUI* icons = registry.Filled(registry.configIconOnMapUI);
    const ConfigPosition* positions = registry.Filled(registry.configPosition);
    const IconOnMapUIConfig* icon = icons ? icons->GetConfigByID(static_cast<uint8_t>(iconID)) : nullptr;
    const PositionConfig* position = positions ? positions->GetConfigByID(static_cast<uint8_t>(idPosition)) : nullptr;
    if (!battle || !icon || !position) {
        return false;
    }
    engine::Transform* place = PositionObject(obListPos.Get(), position->Pos);
    if (!place) {
        return false;
    }
    const ConfigMission* missions = registry.Filled(registry.configMission);
    // A battle with biasReward 1 needs a record for its mission; other values skip this check and
    // get the bonus icon below.
    if (battle->biasReward == 1 && !(missions && missions->GetConfigByMission(battle->missionID))) {
        return false;
    }
    engine::GameObject* made = engine::Templates::Instantiate(kPointPath);
    if (!made) {
        return false;
    }
    // Recorded so that the next InitIconMission destroys it.
    listGoIconMission.emplace_back(made);
    made->transform().SetParent(place, false);
    made->transform().SetLocalPosition(engine::Vector3::zero());
    if (auto* point = made->GetComponent<ControlPointMap2D>()) {
        point->SetUp(battle->biasReward != 1 ? "IconBattleBonus" : icon->iconName, KvUtil::GetString(battle->id_NameIconMap),
                     icon->funcAction, idPosition, this, std::to_string(battleInfoID), battle->difficultInfo);
    }
    made->transform().SetLocalScale({kMissionPointScale, kMissionPointScale, 1.0f});
    if (!addAutoNodeTuto && battle->bossID == 0) {
        // The tutorial's marker on the first boss-free point; the tutorial nodes are not built yet.
        addAutoNodeTuto = true;
    }
    return true;
}

void ControlMap2D::InitIconDefault() {
    ConfigManager& registry = ConfigManager::instance();
    if (const ConfigDefaultIcon* defaults = registry.Filled(registry.configDefaultIcon)) {
        for (const auto& record : defaults->GetAllConfig()) {
            AddDefaultIconOnMap(*record);
        }
    }
}

// Places one fixed icon, or nothing when its icon record or place is missing. It is not entered in
// listGoIconMission, so calling this again for the same record adds a second icon.
void ControlMap2D::AddDefaultIconOnMap(const DefaultIconConfig& record) {
    ConfigManager& registry = ConfigManager::instance();
    const ConfigIconOnMapUI* icons = registry.Filled(registry.configIconOnMapUI);
    const ConfigPosition* positions = registry.Filled(registry.configPosition);
    const IconOnMapUIConfig* icon = icons ? icons->GetConfigByID(record.iconID) : nullptr;
    const PositionConfig* position = positions ? positions->GetConfigByID(record.idPosition) : nullptr;
    engine::Transform* place = position ? PositionObject(obListPos.Get(), position->Pos) : nullptr;
    if (!icon || !place) {
        return;
    }
    engine::GameObject* made = engine::Templates::Instantiate(kPointPath);
    if (!made) {
        return;
    }
    made->transform().SetParent(place, false);
    made->transform().SetLocalPosition(engine::Vector3::zero());
    if (auto* point = made->GetComponent<ControlPointMap2D>()) {
        point->SetUp(icon->iconName, KvUtil::GetString(record.nameMapID), icon->funcAction, 0, this, "", 0);
    }
    // The viewport's size is read once, as the icon is made; without a viewport the scale is 1.
    const float f = viewPortCamera ? viewPortCamera->fullSize() : 1.0f;
    made->transform().SetLocalScale({f, f, 1.0f});
    if (icon->funcAction == "Underconstruction") {
        // Kept for InitIconMission, which turns it in or out of sight.
        goUnderconstruction = made;
    } else if (icon->funcAction == "LeaderBoard") {
        made->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    }
}

// ---- scene loads ---------------------------------------------------------------------------

void ControlMap2D::LoadingSceneStart() {
    // A reload of the map itself leaves the screen up.
    if (LoadingManager::instance()->GetLoadingScene() != SceneID::Map) {
        Hide();
    }
}

void ControlMap2D::LoadingSceneEnd() {
    countFrameClick = engine::Time::frameCount() + kClickDelayFrames;
    KvSystem* hub = KvSystem::instance();
    hub->listBtnBack.clear();
    // On the map the screen is rebuilt and the daily bonus opens. In other scenes the map's large
    // textures are released instead, a second later and only if botexture allows unloading.
    if (hub->curSceneID == SceneID::Map) {
        Refresh();
        Show();
        GuiManager* gui = GuiManager::instance();
        gui->Show(gui->dailyBonusGuiController.Get());
    } else if (botexture) {
        botexture->boTexture1();
    }
}

}  // namespace holdout
