#pragma once
// The battle's environment objects (props and effects placed around the scene).

#include "game/core/framework/SingletonMono.h"

namespace holdout {

class KvEnvironment : public SingletonMono<KvEnvironment> {
public:
    void DespawnAll() {}
};

}  // namespace holdout
