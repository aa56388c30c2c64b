#pragma once
// The screen that closes every battle: the win or loss banner, then the main panel with the
// counted kills and head shots, the picked-up items and the battle's total reward with its
// lucky bonus, which it grants; it books the battle into quests and achievements, advances the
// mission progress on a win, and on a touch saves and goes back to the map.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "game/core/framework/GameStatic.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

namespace holdout {

struct ConfigLuckyMissionGiftRecord;

class ControlResult : public engine::Behaviour {
public:
    // Reward icons by index.
    enum Icon { kIconGameMoney = 0, kIconPayMoney = 1, kIconGrenade = 2, kIconAidKit = 3 };

    void Init() {}
    void OnComplete() {}
    void Start() override;

    void ShowMe();
    void ShowMainResult();
    void OnCloseClick();
    // The counting's update: the label shows the counted value, thousands separated.
    void UpdateNumZBK_HS(engine::UILabel* label);

    engine::Routine OnCompleteAuto(float timeAlive, int idShow2);
    engine::Routine ShowBtnQuit(float time);
    engine::Routine RunLikeGameZBK_HS(float p, int numDes, engine::Ref<engine::UILabel> lbUI);
    engine::Routine ChaylbZBKill(float time);
    engine::Routine ChayHitShot(float time);
    engine::Routine CreateItemDrop(float time);
    engine::Routine CreateTotalReward(float time);

    // The battle money of a loss: the share of the kills, multiplied before it divides, kept
    // to the low 16 bits.
    static int LossShare(int amount, int percentGetMoneyLose, int killed, int total);

    engine::Ref<engine::UILabel> lbtitle;
    engine::Ref<engine::UILabel> lbLevel;
    engine::Ref<engine::UILabel> lbXp;
    engine::Ref<engine::UILabel> lbZBKill;
    engine::Ref<engine::UILabel> lbHS;
    std::vector<engine::Ref<engine::GameObject>> listLuckyItem;
    std::vector<engine::Ref<engine::GameObject>> listBonusItem;
    // Sprite names of the reward icons, by Icon.
    std::vector<std::string> sprites;

    static inline GameStatic<int> zombieKilled{"ControlResult.zombieKilled", 0};
    static inline GameStatic<int> headShots{"ControlResult.headShots", 0};
    static inline GameStatic<int> headShotContinuously{"ControlResult.headShotContinuously", 0};
    static inline GameStatic<std::map<int, int>> dicBulShtCo{"ControlResult.dicBulShtCo"};
    // What the run report shows: empty until the main panel opens, then "won" or "lost" until
    // the map loading starts.
    static inline GameStatic<std::string> battleResult{"ControlResult.battleResult"};
    // The cash and gold the reward list granted for the battle (0 until it does), kept until the
    // next battle's result opens; the run report shows them.
    static inline GameStatic<int> grantedCash{"ControlResult.grantedCash", 0};
    static inline GameStatic<int> grantedGold{"ControlResult.grantedGold", 0};

    engine::Ref<engine::GameObject> goMain;
    engine::Ref<engine::GameObject> goWin;
    engine::Ref<engine::GameObject> goLos;
    engine::Ref<engine::GameObject> luckyGO;
    engine::Ref<engine::GameObject> goBtnQuit;
    engine::Ref<engine::UILabel> lbBtnQuit;

    bool isClosing = false;
    int idShow = 0;
    bool isEndBattle = false;
    engine::Tween tweenNum;
    float tempNum = 0.0f;
    // The loss share's percentage; the player defaults' value unless a test sets another.
    int percentGetMoneyLose;

    ControlResult();

private:
    // The slot's label set to "0" and its icon, or nothing for a slot without them.
    static engine::UILabel* SlotLabel(engine::GameObject* slot);
    static engine::UISprite* SlotIcon(engine::GameObject* slot);
    void SetIcon(engine::UISprite* icon, const ConfigLuckyMissionGiftRecord& record);
    void ShowAmount(engine::GameObject* slot, engine::UILabel* label, int amount);
    // The player left for the map while the lists were filling.
    bool OnMap() const;
};

}  // namespace holdout
