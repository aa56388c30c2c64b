#pragma once
// The replay dialog: its "OKBtn" restarts the current battle in place. Nothing opens it.

#include <map>
#include <string>

#include "engine/core/GameObject.h"

namespace holdout {

class UIReplay : public engine::Behaviour {
public:
    void Init() {}
    void Show() { gameObject().SetActiveRecursively(true); }
    void OnClick(engine::GameObject* clicked);
    void ReplayClick();

    static const std::map<std::string, int>& Names();
};

}  // namespace holdout
