/*
 * Draws one clickable map point and turns a tap on it into a call on the map. SetUp stores the
 * action name in funcName, and that string then steers the rest: which handler OnClick looks up,
 * which hub event RegisterListener joins, what DetectNotificationShow counts and whether Update
 * runs the sale countdown. SetUp has to run before a click can do anything, because it sets both
 * the map and the name. The two counter labels carry the same text, and the pulse follows numR. A
 * small second class at the end opens the gift wheel through the GuiManager.
 */
#include "game/ui/map/ControlPointMap2D.h"

#include <functional>
#include <map>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "game/config/framework/ConfigManager.h"
#include "game/config/tables/ConfigAchievement.h"
#include "game/core/framework/KvUtil.h"
#include "game/core/hub/KvSystem.h"
#include "game/effects/SoundManager.h"
#include "game/progression/quests/KvAchievementManager.h"
#include "game/ui/framework/GuiManager.h"
#include "game/ui/map/ControlMap2D.h"
#include "game/ui/map/TimingGiftController.h"

namespace holdout {

namespace {

using Handler = std::function<void(ControlMap2D&, int)>;

// The map handlers a point's action may name; the icon table's action strings select one.
const std::map<std::string, Handler>& Handlers() {
    // Built once on the first call and then shared by OnClick and IsMapHandler, so a name that
    // passes the check is also one that a click can find. A new action needs an entry here and a
    // map method taking the mark's id.
    static const std::map<std::string, Handler> handlers{
        {"Battle", [](ControlMap2D& map, int id) { map.Battle(id); }},
        {"Battle2", [](ControlMap2D& map, int id) { map.Battle2(id); }},
        {"Shop", [](ControlMap2D& map, int id) { map.Shop(id); }},
        {"Quest", [](ControlMap2D& map, int id) { map.Quest(id); }},
        {"Achievement", [](ControlMap2D& map, int id) { map.Achievement(id); }},
        {"TimingGift", [](ControlMap2D& map, int id) { map.TimingGift(id); }},
        {"EventIconClick", [](ControlMap2D& map, int id) { map.EventIconClick(id); }},
        {"Payment", [](ControlMap2D& map, int id) { map.Payment(id); }},
        {"Lab", [](ControlMap2D& map, int id) { map.Lab(id); }},
        {"Setting", [](ControlMap2D& map, int id) { map.Setting(id); }},
        {"Underconstruction", [](ControlMap2D& map, int id) { map.Underconstruction(id); }},
        {"LeaderBoard", [](ControlMap2D& map, int id) { map.LeaderBoard(id); }},
        {"GiftCode", [](ControlMap2D& map, int id) { map.GiftCode(id); }},
    };
    return handlers;
}

const engine::Color kFreeColor{245 / 255.0f, 179 / 255.0f, 39 / 255.0f, 1.0f};
const engine::Color kCountdownColor{0.0f, 205 / 255.0f, 0.0f, 1.0f};

}  // namespace

// Matches the whole name, case included, unlike the substring tests for "Battle" and
// "Underconstruction" used for colours and sounds.
bool ControlPointMap2D::IsMapHandler(const std::string& name) { return Handlers().contains(name); }

void ControlPointMap2D::SetUp(const std::string& iconName, const std::string& nameMap, const std::string& funcName_,
                              int idMark_, ControlMap2D* scriptToInvoke_, const std::string& strMission,
                              int difficultInfo) {
    if (text) {
        text->SetText(nameMap);
        text->SetDepth(-1);
    }
    if (pic) {
        pic->SetSpriteName(iconName);
        pic->SetDepth(-1);
        // Resizing to the sprite's own pixels needs a sprite, so it is skipped when the name just
        // set gave none.
        if (pic->hasSprite()) {
            pic->MakePixelPerfect();
        }
    }
    scriptToInvoke = scriptToInvoke_;
    funcName = funcName_;
    idMark = idMark_;
    // A substring test, so "Battle" and "Battle2" both take this branch and keep goEff; the other
    // actions lose that effect object below.
    if (funcName.find("Battle") != std::string::npos) {
        if (text) {
            text->SetColor(iconName == "IconBattleBonus" ? bonusDiff : redDiff);
        }
    } else {
        if (text) {
            text->SetColor(funcName.find("Underconstruction") != std::string::npos ? ucDiff : orangeDiff);
        }
        if (goEff) {
            engine::Object::Destroy(goEff.Get());
        }
    }
    // A point shows either its place name or its mission: the mission labels are filled when
    // nameMap is empty and strMission is not. Otherwise both are blanked, so no text from the
    // prefab stays visible.
    if (nameMap.empty() && !strMission.empty()) {
        if (txtMission) {
            txtMission->SetText("Mission");
        }
        if (nameMission) {
            nameMission->SetText(strMission);
        }
        // Both stay null for a difficulty outside 1 to 3, which leaves the icon and the label
        // colours as they were. Difficulty 2, for instance, swaps iconName's sprite for the medium
        // button and paints both mission labels orangeDiff.
        const char* icon = nullptr;
        const engine::Color* color = nullptr;
        switch (difficultInfo) {
            case 3:
                icon = "btn_battle_hard";
                color = &redDiff;
                break;
            case 2:
                icon = "btn_battle_medium";
                color = &orangeDiff;
                break;
            case 1:
                icon = "btn_battle_easy";
                color = &yellowDiff;
                break;
            default:
                break;
        }
        if (icon && pic) {
            pic->SetSpriteName(icon);
        }
        if (color) {
            if (txtMission) {
                txtMission->SetColor(*color);
            }
            if (nameMission) {
                nameMission->SetColor(*color);
            }
        }
    } else {
        if (txtMission) {
            txtMission->SetText("");
        }
        if (nameMission) {
            nameMission->SetText("");
        }
    }
    // Must come after funcName is stored, since the name decides which event is joined and what
    // the first count shows.
    RegisterListener();
    if (funcName != "TimingGift") {
        if (videoOb) {
            engine::Object::Destroy(videoOb.Get());
        }
    } else if (videoOb) {
        videoOb->transform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
    }
}

// A name without a handler is logged instead of called, and the click sound plays in either case.
void ControlPointMap2D::OnClick() {
    if (scriptToInvoke) {
        const auto found = Handlers().find(funcName);
        if (found == Handlers().end()) {
            engine::Log::Warning("The map has no action " + funcName);
        } else {
            found->second(*scriptToInvoke, idMark);
        }
    }
    SoundManager::instance()->PlayAudio2D(KvUtil::GetPathEffByID(
        funcName.find("Battle") != std::string::npos ? EffectID::ClickOk : EffectID::ClickNormal));
}

void ControlPointMap2D::RegisterListener() {
    KvSystem* hub = KvSystem::instance();
    if (funcName == "Achievement") {
        hub->AchievementComplete.Add(this, &ControlPointMap2D::DetectNotificationShow);
        listening = true;
    } else if (funcName == "Quest") {
        hub->QuestComplete.Add(this, &ControlPointMap2D::DetectNotificationShow);
        listening = true;
    } else if (funcName == "Shop") {
        hub->idGunSaleChange.Add(this, &ControlPointMap2D::DetectNotificationShow);
        listening = true;
    }
    // The events report later changes, so the count is also taken once here to show what was
    // already waiting when the point was set up.
    DetectNotificationShow();
}

void ControlPointMap2D::OnDestroy() {
    // FindInstance may give null when the hub is gone before this point. The handler is taken off
    // all three events without asking funcName which one was joined; listening tells that there
    // was one.
    if (KvSystem* hub = KvSystem::FindInstance(); hub && listening) {
        hub->AchievementComplete.Remove(this, &ControlPointMap2D::DetectNotificationShow);
        hub->QuestComplete.Remove(this, &ControlPointMap2D::DetectNotificationShow);
        hub->idGunSaleChange.Remove(this, &ControlPointMap2D::DetectNotificationShow);
    }
}

void ControlPointMap2D::SetText(const std::string& value, const engine::Color& color) {
    if (text) {
        text->SetText(value);
        text->SetColor(color);
    }
}

void ControlPointMap2D::Pulse(bool on) {
    for (engine::UITweener* tween : {tween1.Get(), tween2.Get()}) {
        if (tween) {
            tween->SetEnabled(on);
        }
    }
}

// Clears both labels first and refills them when there is something to report, so a count that
// dropped to zero disappears instead of showing "0". The closing Pulse reads numR's text back, so
// it has to stay last.
void ControlPointMap2D::DetectNotificationShow() {
    const auto showCount = [&](const std::string& value) {
        if (numR) {
            numR->SetText(value);
        }
        if (numY) {
            numY->SetText(value);
        }
    };
    showCount("");
    KvSystem* hub = KvSystem::instance();
    const UserData& data = hub->userData;
    if (funcName == "Achievement") {
        ConfigManager& registry = ConfigManager::instance();
        const ConfigAchievement* table = registry.Filled(registry.configAchievement);
        int count = 0;
        for (const auto& [type, value] : data.currAchievementData) {
            const AchievementRecord* current = KvAchievementManager::GetCurrAchievementByType(type);
            const AchievementRecord* record = current && table ? table->GetAchievement(current->achievementId) : nullptr;
            // Counts achievements whose goal is reached but whose id is not yet in listAchievedId.
            // With a _counter of 50, a value of 50 counts until that id is listed. Types with no
            // current achievement or no table row give a null record and are skipped.
            if (record && value >= record->_counter &&
                std::find(data.listAchievedId.begin(), data.listAchievedId.end(), record->achievementId) ==
                    data.listAchievedId.end()) {
                ++count;
            }
        }
        if (count > 0) {
            showCount(std::to_string(count));
        }
    } else if (funcName == "Quest") {
        int count = 0;
        for (const auto& [id, quest] : data.questMissionData) {
            // The goal must be reached, progress must have moved past oldCounter, and the reward
            // must be unclaimed. With an objective of 5 and currCounter 5, an oldCounter of 4
            // counts and an oldCounter of 5 does not.
            if (quest.currCounter >= quest.counterObjective && quest.oldCounter < quest.currCounter && !quest.rewarded) {
                ++count;
            }
        }
        if (count > 0) {
            showCount(std::to_string(count));
        }
    } else if (funcName == "Shop") {
        if (hub->idGunSale() != 0 && !hub->CheckHaveGun(hub->idGunSale())) {
            showCount("sale");
        }
    }
    Pulse(numR && !numR->text().empty());
}

void ControlPointMap2D::Update() {
    KvSystem* hub = KvSystem::instance();
    if (funcName == "Shop") {
        const int64_t now = KvUtil::GetNumberOfSecondsFromMilestone();
        const auto left = static_cast<int32_t>(hub->userData.timeSaleEnd - now);
        // The sale is over when no gun is on offer, the time has run out or the player owns the
        // gun. With timeSaleEnd 1000, a now of 940 shows 60 seconds, 1000 still shows zero, and
        // 1001 gives -1 and ends it.
        if (hub->idGunSale() == 0 || left < 0 || hub->CheckHaveGun(hub->idGunSale())) {
            if (numR) {
                numR->SetText("");
            }
            if (numY) {
                numY->SetText("");
            }
            Pulse(false);
            // This runs each frame, so the id is written just once, while it is still set; later
            // frames find 0 and skip it.
            if (hub->idGunSale() != 0) {
                hub->SetIdGunSale(0);
            }
            SetText(KvUtil::GetString(7), kFreeColor);
        } else {
            SetText(KvUtil::TimeToString(left), kCountdownColor);
        }
    }
    // The gift wheel's point reads the wheel's reels, which its screen does not keep yet.
}

void ContorlMap2::Start() {
    // A wheel assigned beforehand is kept; the GuiManager's controller is the fallback.
    if (!Ter) {
        Ter = GuiManager::instance()->timingGiftController.Get();
    }
}

void ContorlMap2::OpenTimeing() {
    // Ter is held as a plain Behaviour while Show takes a GuiController, so a null or a behaviour
    // of another kind opens nothing.
    if (auto* wheel = dynamic_cast<GuiController*>(Ter.Get())) {
        GuiManager::instance()->Show(wheel);
    }
}

}  // namespace holdout
