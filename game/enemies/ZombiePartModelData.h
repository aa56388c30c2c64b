#pragma once
// The templates of the limbs that fall off, for the three models that have them, loaded once
// at start-up and kept.

#include <map>
#include <string_view>

#include "engine/core/GameObject.h"
#include "game/core/framework/Singleton.h"
#include "game/enemies/ZombieModel.h"

namespace holdout {

class ZombieBase;

class ZombiePartModelData : public Singleton<ZombiePartModelData> {
public:
    void InitHomeless();
    void InitMachinist();
    void InitPoliceman();
    void Init() {}
    // The limb's template; none when the model has no limbs or the template is missing.
    engine::GameObject* GetMesh(ZombieModel model, Zombie5Part part) const;
    // A copy of the limb at the zombie, posed like its skeleton and dropped (it leaves the
    // scene on its own); none (and "Mesh null" in the log) without a template.
    void LoadModel(ZombieModel zombieModel, Zombie5Part modelStatus, ZombieBase* zombie, engine::GameObject*& partObj);

    static std::string_view PartName(Zombie5Part part);

    std::map<ZombieModel, std::map<Zombie5Part, engine::Ref<engine::GameObject>>> modelData;

private:
    void LoadLimbs(ZombieModel model, std::string_view pathStart);
};

}  // namespace holdout
