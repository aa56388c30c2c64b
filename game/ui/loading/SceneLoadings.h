#pragma once
// The loadings of each scene: the first map load at start-up, later map loads from a battle,
// the battle load of each place and the fast login. Each step writes its caption under the
// progress bar; steps not listed do nothing.

#include <memory>

#include "game/ui/loading/Loading.h"

namespace holdout {

// Start-up to the map: effects and sounds, tables, animation data, zombie models and body
// parts, the game-service sign-in, then the map with the quests and achievements.
class FirstLoading : public Loading {
public:
    explicit FirstLoading(LoadingManager* owner);
    void Update(int step) override;

    static constexpr int kInitResourcesStep = 1;
    static constexpr int kConfigStep = 5;
    static constexpr int kSignInStep = 30;
    static constexpr int kLoadMapStep = 91;
    static constexpr int kSwitchMapStep = 98;

    // Only the zero-length tween of the first step writes it.
    float paramX = 0.0f;
};

// A battle back to the map: its pools emptied, the game saved, the animation data released.
class MapLoading : public Loading {
public:
    explicit MapLoading(LoadingManager* owner);
    void Update(int step) override;

    static constexpr int kZombiePoolClearStep = 1;
    static constexpr int kSaveStep = 4;
    static constexpr int kLoadMapStep = 50;
};

// The work every battle place shares: the battle prepared from its tables once its scene is
// there, the models of the zombie kinds it spawns loaded, and its first wave set off.
class BattleLoading : public Loading {
public:
    explicit BattleLoading(LoadingManager* owner);
    ~BattleLoading() override;
    void Update(int step) override;
    bool IsBattleLoading() const override { return true; }
    // The battle load has ended: time runs again and the player's gun fires once, so that
    // its first real shot does not wait on anything made at first use.
    void OnLoadedBattle();

    static constexpr int kClearFlagsStep = 1;
    static constexpr int kLoadPlaceStep = 50;
    static constexpr int kInitBattleDataStep = 60;
    static constexpr int kInitZombieWavesStep = 61;
    static constexpr int kClearZombiePrefabsStep = 71;
    static constexpr int kLoadZombiePrefabsStep = 90;
    static constexpr int kStartInitBattleStep = 91;
    static constexpr int kShowGuiCooldownStep = 92;

protected:
    // The place's own steps: its scene at step 50 and the scene's managers from step 95, then
    // the battle state at step 99.
    void UpdatePlace(int step, SceneID scene, const char* loadCaption);
};

class HospitalLoading : public BattleLoading {
public:
    using BattleLoading::BattleLoading;
    void Update(int step) override;
};

// On a weak device the bridge's smoke and sparks ("EF") stay off.
class BridgeLoading : public BattleLoading {
public:
    using BattleLoading::BattleLoading;
    void Update(int step) override;
};

// The prison has the troll's routes, set up whether or not the battle brings the troll.
class PrisonLoading : public BattleLoading {
public:
    using BattleLoading::BattleLoading;
    void Update(int step) override;
};

// On a weak device the station's steam ("KhoiTest") stays off.
class TrainStationLoading : public BattleLoading {
public:
    using BattleLoading::BattleLoading;
    void Update(int step) override;
};

class CityCornerLoading : public BattleLoading {
public:
    using BattleLoading::BattleLoading;
    void Update(int step) override;
};

// The place's own loading; none for a scene that is no battle place.
std::unique_ptr<BattleLoading> MakePlaceLoading(LoadingManager* owner, SceneID place);

// Start-up straight into a battle: the place loads early, the battle is prepared as a battle
// load does, and it begins without the touch-to-play hold.
class FastLoginLoading : public Loading {
public:
    FastLoginLoading(LoadingManager* owner, SceneID place);
    ~FastLoginLoading() override;
    void Update(int step) override;
    // The load is over: the battle begins without the touch-to-play hold.
    void OnLoadingEnd();

    static constexpr int kLoadSceneStep = 10;

private:
    SceneID target;
};

}  // namespace holdout
