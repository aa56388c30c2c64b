#pragma once
// The loadings of each scene: the first map load, later map loads, each battle place and the
// fast login. Each loads its scene early and asks the hub for the next state at its end.

#include "game/ui/loading/Loading.h"

namespace holdout {

class SceneLoading : public Loading {
public:
    SceneLoading(LoadingManager* owner, SceneID target, int requestStep);
    void Update(int step) override;

    // The step that asks the engine for the scene, and the one that requests the next state.
    static constexpr int kLoadSceneStep = 10;

protected:
    virtual void RequestNextState() = 0;
    SceneID target;

private:
    int requestStep;
};

class FirstLoading : public SceneLoading {
public:
    explicit FirstLoading(LoadingManager* owner) : SceneLoading(owner, SceneID::Map, 99) {}
    // First every effect and sound is made ready, so that no battle loads any; the quests are
    // prepared once the tables and the player's record are there.
    void Update(int step) override;

    static constexpr int kInitResourcesStep = 1;
    static constexpr int kInitQuestsStep = 98;

protected:
    void RequestNextState() override;
};

class MapLoading : public SceneLoading {
public:
    explicit MapLoading(LoadingManager* owner) : SceneLoading(owner, SceneID::Map, 99) {}
    // First the zombies of the battle left behind go.
    void Update(int step) override;

    static constexpr int kZombiePoolClearStep = 1;

protected:
    void RequestNextState() override;
};

// The work of a battle load once its scene is there: the battle is prepared, its zombie
// templates loaded, its slots filled and its first wave set off.
class BattleSceneLoading : public SceneLoading {
public:
    BattleSceneLoading(LoadingManager* owner, SceneID place) : SceneLoading(owner, place, 99) {}
    void Update(int step) override;

    static constexpr int kClearFlagsStep = 1;
    static constexpr int kInitBattleDataStep = 60;
    static constexpr int kInitZombieWavesStep = 61;
    static constexpr int kClearZombiePrefabsStep = 71;
    static constexpr int kLoadZombiePrefabsStep = 90;
    static constexpr int kStartInitBattleStep = 91;
    static constexpr int kShowGuiCooldownStep = 92;
};

class BattleLoading : public BattleSceneLoading {
public:
    BattleLoading(LoadingManager* owner, SceneID place);
    ~BattleLoading() override;
    bool IsBattleLoading() const override { return true; }
    // The loaded battle begins: time runs again.
    void OnLoadedBattle();

protected:
    void RequestNextState() override;
};

class FastLoginLoading : public BattleSceneLoading {
public:
    FastLoginLoading(LoadingManager* owner, SceneID place);
    ~FastLoginLoading() override;
    // The load is over: the battle begins without the touch-to-play hold.
    void OnLoadingEnd();

protected:
    void RequestNextState() override;
};

}  // namespace holdout
