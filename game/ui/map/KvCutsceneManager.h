#pragma once
// A new player's first play, from the map scene: the starting cash, the tutorial marked done
// on the first map load, and (once the tutorial's steps exist) the tutorial battle.

#include "engine/core/GameObject.h"

namespace holdout {

class KvCutsceneManager : public engine::Behaviour {
public:
    static constexpr int kStartingCash = 7000;

    void LoadingSceneEnd();

    void Start() override;
    void OnDestroy() override;

private:
    bool subscribed = false;
};

}  // namespace holdout
