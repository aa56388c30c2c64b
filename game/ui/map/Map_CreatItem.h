#pragma once
// The mission picker of the map: ten mission buttons a page over missions 1 to 200, locked
// beyond the player's current mission, and the decoration switch of the map.

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class UILabel;
}

namespace holdout {

class ControlMap2D;

class Map_Item : public engine::Behaviour {
public:
    // A locked mission opens too: the lock is only shown.
    void SelectGameObject(engine::GameObject* obj);
    void Strat() {}

    int Index = 20;
    int PageNum = 0;
    bool Locked = false;
    int CurIndex = 0;
    engine::Ref<engine::GameObject> LockedSprite;
    engine::Ref<engine::GameObject> UnlockSprite;
    engine::Ref<engine::UILabel> CheckOutPoint_Label;
    engine::Ref<ControlMap2D> ControlMap2D_;
};

class Map_CreatItem : public engine::Behaviour {
public:
    static constexpr int kButtons = 10;
    static constexpr int kPages = 20;

    void RefreshUI();
    void Press_Left();
    void Press_Right();
    void Invok();

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    // The button template; destroyed once the ten buttons are made.
    engine::Ref<engine::GameObject> Pre;
    int curCheckPoint = 0;
    int curpage = 1;
    std::vector<engine::Ref<engine::GameObject>> PreList;

private:
    void Renumber();
};

class OBMapStaterM : public engine::Behaviour {
public:
    void OnEnable() override;

    engine::Ref<engine::GameObject> Old;
    engine::Ref<engine::GameObject> New1;
    engine::Ref<engine::GameObject> New2;
};

}  // namespace holdout
