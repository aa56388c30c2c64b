#pragma once
// The battle screen's radar: one marker for each zombie that the battle starts.
//
// Until the battle screen exists it keeps the zombies it would mark.

#include <vector>

#include "game/core/framework/SingletonMono.h"

namespace holdout {

class Rada : public SingletonMono<Rada> {
public:
    void CreateRadaEffect(engine::GameObject* zombie) { marked.emplace_back(zombie); }

    std::vector<engine::Ref<engine::GameObject>> marked;
};

}  // namespace holdout
