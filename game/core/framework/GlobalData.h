#pragma once
// Keeps named scene objects alive across scene loads and refuses a second object of the same name.

#include <map>
#include <string>

#include "engine/core/GameObject.h"

namespace holdout {

class GlobalData : public engine::Behaviour {
public:
    void Awake() override;
    // Forgets every registered name (the restart calls it after destroying everything).
    static void Clear();
    static bool IsRegistered(const std::string& name);

private:
    static std::map<std::string, engine::Ref<engine::GameObject>>& cache();
};

}  // namespace holdout
