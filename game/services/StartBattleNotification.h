#pragma once
// Starts a battle from the map, and takes a played bonus mission off the map once its battle
// scene has loaded.

#include "engine/core/GameObject.h"

namespace holdout {

class StartBattleNotification : public engine::Behaviour {
public:
    // The selected mission is a bonus mission when its battle pays by another factor than 1.
    void ShowMe();
    void LoadingSceneEnd();

    void Start() override;

    bool isBonusMission = false;
};

}  // namespace holdout
