// The zombie models' levels of detail by the installed folders, the mesh children's names,
// and the switch to a variant's meshes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../engine/EngineFixture.h"
#include "engine/resources/Resources.h"
#include "game/core/hub/KvSystem.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombieStandInKind.h"

namespace holdout {
namespace {

using engine::GameObject;

// The expected names show the pieces: status 17 is padded to 0017, and the level ends the name as
// H, M or L. The prefix belongs to the model and can be empty, as for Nurse, whose name then
// starts with the underscore.
TEST(ZombieModelDataNames, AMeshIsNamedByPrefixFourDigitsAndQuality) {
    const struct {
        ZombieModel model;
        ModelLOD lod;
        int status;
        const char* name;
    } cases[] = {
        {ZombieModel::Boomer, ModelLOD::Lo, 17, "Z_Bombmer_0017_L"},
        {ZombieModel::Homeless, ModelLOD::Hi, 0, "ZM_Cutoff_0000_H"},
        {ZombieModel::Policeman, ModelLOD::Med, 25, "Z_M_04_Cutoff_0025_M"},
        {ZombieModel::Nurse, ModelLOD::Hi, 3, "_0003_H"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ZombieModelData::GetMeshName(c.model, c.lod, static_cast<ModelStatus>(c.status)), c.name);
    }
}

class ZombieModelDataTest : public enginetest::EngineTest {
protected:
    // Points the resource root at a scratch tree in which Homeless has its plain folder and its _L
    // folder, while Machinist has the plain one alone. The plain folder stands for the Hi level,
    // so these two models give a complete and an incomplete set for {Hi, Lo}.
    void SetUp() override {
        EngineTest::SetUp();
        savedRoot = engine::Resources::Root();
        root = std::filesystem::temp_directory_path() / ("holdout-lods-" + std::to_string(::getpid()));
        // The process id keeps parallel runs apart, but ids are reused, so folders left under the
        // same name must go or they would count as installed levels.
        std::filesystem::remove_all(root);
        for (const char* folder : {"Homeless", "Homeless_L", "Machinist"}) {
            std::filesystem::create_directories(root / "Zombies/ZombieAsset" / folder);
        }
        engine::Resources::SetRoot(root);
    }
    // The root and the supported levels are shared by the whole process, so both are put back
    // here, or later tests would look into a deleted folder or inherit this test's levels.
    void TearDown() override {
        engine::Resources::SetRoot(savedRoot);
        std::filesystem::remove_all(root);
        KvSystem::supportedLODs = {};
        EngineTest::TearDown();
    }

    std::filesystem::path savedRoot;
    std::filesystem::path root;
};

// The check is all or nothing: a missing folder does not just drop its own level. With {Med, Lo}
// Homeless has its _L folder but no _M, and the answer is the default list, not {Lo}.
TEST_F(ZombieModelDataTest, OneMissingFolderGivesTheDefaultLevels) {
    KvSystem::supportedLODs = {ModelLOD::Hi, ModelLOD::Lo};
    EXPECT_EQ(ZombieModelData::CheckAvailableLODs(ZombieModel::Homeless), (std::vector<ModelLOD>{ModelLOD::Hi, ModelLOD::Lo}));
    EXPECT_EQ(ZombieModelData::CheckAvailableLODs(ZombieModel::Machinist), KvSystem::defaultLODs) << "Machinist_L missing";
    KvSystem::supportedLODs = {ModelLOD::Med, ModelLOD::Lo};
    EXPECT_EQ(ZombieModelData::CheckAvailableLODs(ZombieModel::Homeless), KvSystem::defaultLODs) << "Homeless_M missing";
    EXPECT_EQ(ZombieModelData::CheckAvailableLODs(ZombieModel::Nurse), KvSystem::defaultLODs) << "a model without folders";
}

TEST_F(ZombieModelDataTest, ASecondInitialisationKeepsTheFirst) {
    ZombieModelData& models = ZombieModelData::instance();
    models.Init();
    KvSystem::supportedLODs = {ModelLOD::Hi, ModelLOD::Lo};
    models.InitZombieModel(ZombieModel::Homeless);
    // The supported list changes between the two calls, so a second run that recomputed the levels
    // would be visible in the checks below.
    KvSystem::supportedLODs = {ModelLOD::Med};
    models.InitZombieModel(ZombieModel::Homeless);
    EXPECT_EQ(models.availableLODs[ZombieModel::Homeless], (std::vector<ModelLOD>{ModelLOD::Hi, ModelLOD::Lo}));
    EXPECT_TRUE(models.SupportLOD(ZombieModel::Homeless, ModelLOD::Lo));
    EXPECT_FALSE(models.SupportLOD(ZombieModel::Homeless, ModelLOD::Med));
    // Init on the shared instance clears what was loaded per model, so even Hi, supported a moment
    // ago, is unknown until the model is initialised again.
    models.Init();
    EXPECT_FALSE(models.SupportLOD(ZombieModel::Homeless, ModelLOD::Hi)) << "the loadings start afresh";
}

// A zombie with a child per level of the full body and of the head-less variant.
class MeshedZombie : public ZombieStandInKind {};

TEST_F(ZombieModelDataTest, AVariantShowsOneMeshPerLevelAndHidesTheLast) {
    KvSystem::supportedLODs = {ModelLOD::Hi, ModelLOD::Lo};
    GameObject* object = GameObject::Create("Zombie");
    auto* zombie = object->AddComponent<MeshedZombie>();
    zombie->model = ZombieModel::Homeless;
    for (ModelStatus status : {ModelStatus::Full, ModelStatus::Head}) {
        for (ModelLOD lod : {ModelLOD::Hi, ModelLOD::Med, ModelLOD::Lo}) {
            // Six children in all: 0000 for the full body and 0014 for the head-less one, each
            // with the endings H, M and L.
            GameObject* mesh = GameObject::Create(ZombieModelData::GetMeshName(ZombieModel::Homeless, lod, status));
            mesh->transform().SetParent(&object->transform(), false);
            // An offset of 3 makes it visible later that showing a mesh moves it back to the
            // zombie's origin.
            mesh->transform().SetLocalPosition({0, 3, 0});
        }
    }
    ZombieModelData& models = ZombieModelData::instance();
    models.Init();
    // With Hi and Lo supported, the Med children are removed and the others stay but are hidden,
    // so nothing shows until a variant is activated.
    zombie->InitMeshes();
    EXPECT_EQ(object->transform().Find("ZM_Cutoff_0000_M"), nullptr) << "an unused level goes";
    EXPECT_FALSE(object->transform().Find("ZM_Cutoff_0000_H")->gameObject().activeSelf());

    // Never initialised: the switch initialises the model first.
    models.ActivateModel(ZombieModel::Homeless, ModelStatus::Full, zombie);
    // One entry per supported level, in the order of the level list: Hi first, then Lo.
    ASSERT_EQ(zombie->skinnedMesh.size(), 2u);
    EXPECT_EQ(zombie->skinnedMesh[0]->name(), "ZM_Cutoff_0000_H");
    EXPECT_EQ(zombie->skinnedMesh[1]->name(), "ZM_Cutoff_0000_L");
    EXPECT_EQ(zombie->skinnedMesh[1]->transform().localPosition(), engine::Vector3::zero());
    models.ActivateModel(ZombieModel::Homeless, ModelStatus::Head, zombie);
    // The switch has to hide the meshes shown before it, or the full body would be drawn over the
    // head-less one.
    EXPECT_FALSE(object->transform().Find("ZM_Cutoff_0000_H")->gameObject().activeSelf());
    EXPECT_TRUE(object->transform().Find("ZM_Cutoff_0014_L")->gameObject().activeSelf());
    models.ActivateModel(ZombieModel::Homeless, ModelStatus::Legs, zombie);
    EXPECT_TRUE(zombie->skinnedMesh.empty()) << "no variant held: the last hidden, none shown";
    EXPECT_FALSE(object->transform().Find("ZM_Cutoff_0014_L")->gameObject().activeSelf());
}

}  // namespace
}  // namespace holdout
