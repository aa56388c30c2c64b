#pragma once
// Which levels of detail each zombie model has on this installation, the names of a model's
// mesh children, and the switch of a zombie to the meshes of a variant (the full body, or the
// body without some limbs). It also holds the material of a dissolving dead zombie.

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/framework/Singleton.h"
#include "game/core/hub/GameTypes.h"
#include "game/enemies/ZombieModel.h"

namespace engine {
class Material;
}

namespace holdout {

class ZombieBase;

class ZombieModelData : public Singleton<ZombieModelData> {
public:
    static constexpr const char* kDissolveMaterial = "Materials/Dissolve_TexturCoords";
    static constexpr size_t kModels = static_cast<size_t>(ZombieModel::Count);

    // Mesh-name prefix of each model.
    static const std::array<std::string_view, kModels> PREFIX;
    // Asset folder of each model and level (Hi, Med, Lo).
    static const std::array<std::array<std::string_view, 3>, kModels> FOLDER_NAMES;
    // Mesh-name suffix of each level.
    static constexpr std::array<std::string_view, 3> ZOMBIE_QUALITY{"H", "M", "L"};

    // Forgets every model's levels; the battle loadings start here.
    void Init() { availableLODs.clear(); }
    void InitMaterial();
    // The dissolve material, loaded on first use when missing.
    std::shared_ptr<engine::Material> _materialDissolve();
    // The first skinned mesh below the object dissolves.
    void ApplyDissolveMaterial(engine::GameObject* object);

    // The supported levels when every one of their folders exists, else the default levels.
    static std::vector<ModelLOD> CheckAvailableLODs(ZombieModel model);
    // Once per model: a second call keeps the first answer.
    void InitZombieModel(ZombieModel model);
    void InitZombie_Boomer() { InitZombieModel(ZombieModel::Boomer); }
    void InitZombie_Desmodus() { InitZombieModel(ZombieModel::Desmodus); }
    void InitZombie_Dog() { InitZombieModel(ZombieModel::Dog); }
    void InitZombie_Rocky() { InitZombieModel(ZombieModel::Rocky); }
    void InitZombie_Spider() { InitZombieModel(ZombieModel::CrawlCeiling); }
    void InitZombie_Toad() { InitZombieModel(ZombieModel::Toad); }
    void InitZombie_Troll() { InitZombieModel(ZombieModel::Troll); }

    // "{prefix}_{status, four digits}_{quality}", e.g. ZM_Cutoff_0000_H.
    static std::string GetMeshName(ZombieModel model, ModelLOD lod, ModelStatus status);
    bool SupportLOD(ZombieModel model, ModelLOD lod) const;
    // Hides the zombie's meshes and shows those of the variant, one per level of the model;
    // a model not initialised yet is initialised first.
    void ActivateModel(ZombieModel model, ModelStatus status, ZombieBase* zombie);

    std::map<ZombieModel, std::vector<ModelLOD>> availableLODs;
    std::shared_ptr<engine::Material> matDissolve;
    // The meshes being shown, reused by every switch.
    std::vector<engine::Ref<engine::GameObject>> skinnedMeshes;
};

}  // namespace holdout
