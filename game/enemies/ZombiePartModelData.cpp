/*
 * Builds a table of limb templates per zombie model and makes fallen limbs from it. The three Init
 * methods each pass a path prefix to LoadLimbs, which fills modelData. LoadModel reads that table
 * through GetMesh, so a model whose Init has not run yields no limb.
 */
#include "game/enemies/ZombiePartModelData.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/resources/Templates.h"
#include "game/core/framework/KvUtil.h"
#include "game/enemies/DropPart.h"
#include "game/enemies/ZombieBase.h"

namespace holdout {

std::string_view ZombiePartModelData::PartName(Zombie5Part part) {
    switch (part) {
        case Zombie5Part::Head:
            return "Head";
        case Zombie5Part::HandL:
            return "HandL";
        case Zombie5Part::HandR:
            return "HandR";
        case Zombie5Part::LegL:
            return "LegL";
        case Zombie5Part::LegR:
            return "LegR";
        case Zombie5Part::End:
            break;
    }
    return {};
}

// Each path is the prefix, the part name and a fixed ending: for Homeless and HandL it is
// "Zombies/ZombiePartAsset/Homeless/Zombie_0001_HandL_Mesh_01". The part names are therefore tied
// to the asset names.
void ZombiePartModelData::LoadLimbs(ZombieModel model, std::string_view pathStart) {
    std::map<Zombie5Part, engine::Ref<engine::GameObject>> limbs;
    for (int part = static_cast<int>(Zombie5Part::Head); part < static_cast<int>(Zombie5Part::End); ++part) {
        const auto limb = static_cast<Zombie5Part>(part);
        const std::string path = std::string(pathStart) + std::string(PartName(limb)) + "_Mesh_01";
        limbs[limb] = engine::Templates::LoadTemplate(path);
    }
    // Replaces the model's whole set, so loading a model again does not mix old and new limbs.
    modelData[model] = std::move(limbs);
}

void ZombiePartModelData::InitHomeless() {
    LoadLimbs(ZombieModel::Homeless, "Zombies/ZombiePartAsset/Homeless/Zombie_0001_");
}

void ZombiePartModelData::InitMachinist() {
    LoadLimbs(ZombieModel::Machinist, "Zombies/ZombiePartAsset/Machinist/Zombie_0002_");
}

void ZombiePartModelData::InitPoliceman() {
    LoadLimbs(ZombieModel::Policeman, "Zombies/ZombiePartAsset/Policeman/Zombie_0002_");
}

engine::GameObject* ZombiePartModelData::GetMesh(ZombieModel model, Zombie5Part part) const {
    const auto limbs = modelData.find(model);
    if (limbs == modelData.end()) {
        return nullptr;
    }
    const auto limb = limbs->second.find(part);
    return limb == limbs->second.end() ? nullptr : limb->second.Get();
}

void ZombiePartModelData::LoadModel(ZombieModel zombieModel, Zombie5Part modelStatus, ZombieBase* zombie,
                                    engine::GameObject*& partObj) {
    // Cleared first, so every early return below hands the caller null instead of a stale object.
    partObj = nullptr;
    engine::GameObject* limbTemplate = GetMesh(zombieModel, modelStatus);
    if (!limbTemplate) {
        engine::Log::Warning("Mesh null");
        return;
    }
    if (!zombie) {
        return;
    }
    engine::GameObject* limb = engine::Templates::Instantiate(limbTemplate);
    if (!limb) {
        return;
    }
    limb->SetLayerRecursively(static_cast<int>(KvLayer::ZombiePart));
    // Placed at the zombie before the bones are mapped; a limb without a DropPart simply stays at
    // this spot.
    limb->transform().SetPosition(zombie->transform().position());
    // The limb takes the zombie's pose before Drop starts its fall.
    if (auto* drop = limb->GetComponent<DropPart>()) {
        drop->MapToParentBones(&zombie->gameObject());
        drop->Drop();
    }
    partObj = limb;
}

}  // namespace holdout
