/*
 * Maps each zombie model to its mesh names and asset folders, and switches a zombie to the meshes
 * of a body variant. ActivateModel is the main path: it makes sure the model's levels are known,
 * hides the meshes shown so far, then finds, binds and shows one mesh per level.
 * CheckAvailableLODs works the levels out, and availableLODs keeps them until Init clears it. The
 * dissolve material is loaded on demand and shared by the objects it is applied to.
 */
#include "game/enemies/ZombieModelData.h"

#include <cstdio>

#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "game/core/hub/KvSystem.h"
#include "game/enemies/SkinnedMeshPart.h"
#include "game/enemies/ZombieBase.h"

namespace holdout {

namespace {

using M = ZombieModel;

// A model not set here keeps an empty prefix, so its mesh names start with the underscore, as in
// "_0000_H".
constexpr std::array<std::string_view, ZombieModelData::kModels> Prefixes() {
    std::array<std::string_view, ZombieModelData::kModels> prefixes{};
    prefixes[static_cast<size_t>(M::Homeless)] = "ZM_Cutoff";
    prefixes[static_cast<size_t>(M::CrawlCeiling)] = "Zombie_0006_Mesh";
    prefixes[static_cast<size_t>(M::Rocky)] = "Z_Boss";
    prefixes[static_cast<size_t>(M::Dog)] = "Z_Dog00_00_Idle";
    prefixes[static_cast<size_t>(M::Machinist)] = "ZM002_Cutoff";
    prefixes[static_cast<size_t>(M::Desmodus)] = "Zombie_0006_Mesh";
    prefixes[static_cast<size_t>(M::Venom)] = "ZM003_Cutoff";
    prefixes[static_cast<size_t>(M::Policeman)] = "Z_M_04_Cutoff";
    prefixes[static_cast<size_t>(M::Boomer)] = "Z_Bombmer";
    prefixes[static_cast<size_t>(M::Troll)] = "Z_Troll";
    prefixes[static_cast<size_t>(M::Toad)] = "Z_Toad";
    return prefixes;
}

// The three names are indexed by ModelLOD and must follow its order. A model not set here has
// empty names, which CheckAvailableLODs treats as a missing folder.
constexpr std::array<std::array<std::string_view, 3>, ZombieModelData::kModels> Folders() {
    std::array<std::array<std::string_view, 3>, ZombieModelData::kModels> folders{};
    folders[static_cast<size_t>(M::Homeless)] = {"Homeless", "Homeless_M", "Homeless_L"};
    folders[static_cast<size_t>(M::CrawlCeiling)] = {"Spider", "Spider_M", "Spider_L"};
    folders[static_cast<size_t>(M::Rocky)] = {"Rocky", "Rocky_M", "Rocky_L"};
    folders[static_cast<size_t>(M::Dog)] = {"Dog", "Dog_M", "Dog_L"};
    folders[static_cast<size_t>(M::Machinist)] = {"Machinist", "Machinist_M", "Machinist_L"};
    folders[static_cast<size_t>(M::Desmodus)] = {"Desmodus", "Desmodus_M", "Desmodus_L"};
    // Venom's folders carry another model's name; M::FatDaddy itself has no entry in this table.
    folders[static_cast<size_t>(M::Venom)] = {"FatDaddy", "FatDaddy_M", "FatDaddy_L"};
    folders[static_cast<size_t>(M::Policeman)] = {"Policeman", "Policeman_M", "Policeman_L"};
    folders[static_cast<size_t>(M::Boomer)] = {"Boomer", "Boomer_M", "Boomer_L"};
    folders[static_cast<size_t>(M::Troll)] = {"Troll", "Troll_M", "Troll_L"};
    folders[static_cast<size_t>(M::Toad)] = {"Toad", "Toad_M", "Toad_L"};
    return folders;
}

// A value outside the table goes to slot 0, the None model, whose prefix and folders are empty.
size_t Slot(ZombieModel model) {
    const auto index = static_cast<size_t>(model);
    return index < ZombieModelData::kModels ? index : 0;
}

}  // namespace

// Both tables are built by constexpr functions, so they are ready before any dynamic initialiser
// of the program runs.
const std::array<std::string_view, ZombieModelData::kModels> ZombieModelData::PREFIX = Prefixes();
const std::array<std::array<std::string_view, 3>, ZombieModelData::kModels> ZombieModelData::FOLDER_NAMES = Folders();

void ZombieModelData::InitMaterial() { matDissolve = engine::Resources::Load<engine::Material>(kDissolveMaterial); }

// As long as matDissolve is empty, each call tries the load again; the result can still be null
// afterwards.
std::shared_ptr<engine::Material> ZombieModelData::_materialDissolve() {
    if (!matDissolve) {
        InitMaterial();
    }
    return matDissolve;
}

void ZombieModelData::ApplyDissolveMaterial(engine::GameObject* object) {
    if (!object) {
        return;
    }
    if (auto* renderer = object->GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
        renderer->SetSharedMaterial(_materialDissolve());
    }
}

std::vector<ModelLOD> ZombieModelData::CheckAvailableLODs(ZombieModel model) {
    const std::vector<ModelLOD>& supported = KvSystem::supportedLODs;
    for (ModelLOD level : supported) {
        const std::string_view folder = FOLDER_NAMES[Slot(model)][static_cast<size_t>(level)];
        if (folder.empty() || !engine::Resources::FolderExists("Zombies/ZombieAsset/" + std::string(folder))) {
            // One missing folder rejects the whole supported set, not just its own level: with Hi
            // and Lo supported and "Dog_L" absent, the dog gets the default levels even though
            // "Dog" exists.
            return KvSystem::defaultLODs;
        }
    }
    return supported;
}

void ZombieModelData::InitZombieModel(ZombieModel model) {
    if (!availableLODs.contains(model)) {
        availableLODs[model] = CheckAvailableLODs(model);
    }
}

std::string ZombieModelData::GetMeshName(ZombieModel model, ModelLOD lod, ModelStatus status) {
    // LeftLeg_Hands is 13 and becomes "0013", so the policeman's name at the first level is
    // "Z_M_04_Cutoff_0013_H". Sixteen bytes hold any 32-bit value with its sign and terminator.
    char number[16];
    std::snprintf(number, sizeof number, "%04d", static_cast<int>(status));
    return std::string(PREFIX[Slot(model)]) + "_" + number + "_" + std::string(ZOMBIE_QUALITY[static_cast<size_t>(lod)]);
}

bool ZombieModelData::SupportLOD(ZombieModel model, ModelLOD lod) const {
    const auto found = availableLODs.find(model);
    if (found == availableLODs.end()) {
        // A model that was never initialised counts as supporting no level; nothing is worked out
        // here.
        return false;
    }
    for (ModelLOD level : found->second) {
        if (level == lod) {
            return true;
        }
    }
    return false;
}

void ZombieModelData::ActivateModel(ZombieModel model, ModelStatus status, ZombieBase* zombie) {
    if (!zombie) {
        return;
    }
    InitZombieModel(model);
    skinnedMeshes.clear();
    // The old meshes are hidden before the search, because the new variant may use one of them
    // again and it must end up active.
    for (const engine::Ref<engine::GameObject>& mesh : zombie->skinnedMesh) {
        if (mesh) {
            mesh->SetActive(false);
        }
    }
    zombie->skinnedMesh.clear();
    for (ModelLOD level : availableLODs[model]) {
        engine::Transform* found = zombie->transform().Find(GetMeshName(model, level, status));
        if (!found) {
            // The request names only the status, not the level, so it is repeated for each level
            // whose mesh is not found. If it yields nothing, that level is skipped.
            found = zombie->GenerateMissingMesh(static_cast<int>(status));
        }
        if (!found) {
            continue;
        }
        found->SetLocalPosition(engine::Vector3::zero());
        if (auto* part = found->gameObject().GetComponent<SkinnedMeshPart>()) {
            part->MapMeshToParentBones(&zombie->transform());
        }
        skinnedMeshes.emplace_back(&found->gameObject());
        found->gameObject().SetActive(true);
    }
    if (!skinnedMeshes.empty()) {
        // The zombie gets its own copy of the list, since skinnedMeshes is cleared by the next
        // switch of any zombie. When nothing was found, the zombie's list stays empty and its old
        // meshes stay hidden.
        zombie->skinnedMesh = skinnedMeshes;
    }
}

}  // namespace holdout
