#pragma once
// One weapon's heat as the player sees it. In the shop and equipment lists it counts the
// cooling time down each second, fills and colours a bar by heat stage, shows the damage lost
// and the price of cooling at once, which the player may pay in cash. In battle one instance
// fixes, at the start, the heat of every equipped weapon and the damage factor each hit uses;
// its bar and reduction text show the current weapon's heat as the battle began.
//
// Every widget reference may be absent; what is absent is not drawn.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {
class GameObject;
class UILabel;
class UISlider;
class UISprite;
}  // namespace engine

namespace holdout {

struct UpgradeWeaponRecord;

class OverHeatUIControl : public engine::Behaviour {
public:
    // Shows that weapon, its countdown started afresh from the stored moment.
    void SetData(int idGun);
    void ForceRefreshView() { SetData(idGunOH); }
    // Counts down and redraws when the remaining seconds changed.
    void RefreshView();
    // The cool-now button: asks to pay coolDownPrice in cash.
    void OnCoolDownGunClick();
    // Battle start: the heat left of every equipped weapon, fixed for the battle.
    void GetDataIngame();
    // The damage factor of a weapon in this battle, 1.0 for a cool one; fixed on first use.
    float GetPercentDamageIngame(int id);
    // The battle bar and reduction text of the weapon just made current.
    void RefreshInGame(int idGunOH);
    // The owned level, or 1 when the weapon is not owned.
    static int GetLevelItem(int idItem);

    // The colour of a heat stage; stages past red keep the current colour.
    engine::Color StageColor(int stage, const engine::Color& current) const;
    // The price of cooling at once: the share of the full price of the next whole ten percent
    // above the heat left, all of it from 90 % on.
    static int CoolDownPrice(int64_t secondsLeft, int32_t secondsToCool, uint32_t fullPrice);
    // "-25% DMG" for 75 % damage; empty at full damage.
    static std::string ReductionText(int damagePercent);

    // Every display alive, in the order they woke: the run report lists those shown without
    // walking the scene. Destroyed ones read as empty until the next wakes.
    static const std::vector<engine::Ref<OverHeatUIControl>>& Alive();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<engine::UISprite> progressOH;
    engine::Ref<engine::UISprite> progressOHEff;
    engine::Ref<engine::UILabel> timeLB;
    engine::Ref<engine::GameObject> goCD;
    engine::Ref<engine::UILabel> priceCD;
    engine::Ref<engine::UISlider> myProgress;
    engine::Ref<engine::UISprite> backBtnCoolDown;
    engine::Ref<engine::UISprite> picSprite;
    engine::Ref<engine::UILabel> nameItem;
    engine::Ref<engine::UILabel> lbPercentDecr;

    int idGunOH = 0;
    int coolDownPrice = 0;
    // Only a row that can heat: a row without both overheat counts shows as cool.
    const UpgradeWeaponRecord* upgradeWeaponRecord = nullptr;
    int64_t timeRemainCoolDown = 0;
    float timePast = 0.0f;
    bool isUpdateUI = false;
    int64_t lastTimeRemain = -1;
    engine::Color colorOrange{1.0f, 0.5019608f, 0.0f, 1.0f};
    std::map<int, float> dicPercentProgress;
    std::map<int, float> dicPercentDamage;
    // The battle bar's weapon, 0 before the first.
    int idGunInGame = 0;

private:
    void ShowPicture();
    void CoolDownNow();
};

}  // namespace holdout
