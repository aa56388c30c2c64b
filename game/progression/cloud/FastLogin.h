#pragma once
// A scene setting that starts the game straight in a battle scene.

#include "game/core/framework/SingletonMono.h"
#include "game/core/hub/GameTypes.h"

namespace holdout {

class FastLogin : public SingletonMono<FastLogin> {
public:
    SceneID sceneID = SceneID::Splash;
};

}  // namespace holdout
