/*
 * Registers the builders of the walking zombies, of the limbs they drop and of the marker that
 * leads them. A body is described as coloured boxes placed in the rest frame; BodyMesh joins the
 * boxes that a variant keeps into one skinned mesh. MeshesOf makes all meshes of a model on first
 * demand and keeps them, and BuildWalker and BuildLimb hang them on a fresh skeleton. The order of
 * kMeshBones ties together bone weights, bind poses and bone paths, so all three must be read from
 * that one list.
 */
#include "game/content/enemies/ZombieTemplates.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"
#include "game/content/enemies/HumanoidSkeleton.h"
#include "game/core/framework/FastCollider.h"
#include "game/core/framework/GameStatic.h"
#include "game/core/framework/KvUtil.h"
#include "game/enemies/DropPart.h"
#include "game/enemies/SkinnedMeshPart.h"
#include "game/enemies/ZombieBone.h"
#include "game/enemies/ZombieKinds.h"
#include "game/enemies/ZombieModelData.h"
#include "game/enemies/ZombiePartDetectOnHit.h"
#include "game/enemies/ZombiePartModelData.h"
#include "game/enemies/ZombieWalk.h"

namespace holdout::content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Which part of the body a piece belongs to, so that a variant can leave it out.
enum class Limb { Body, Head, LeftArm, RightArm, LeftLeg, RightLeg, Count };

// A box of the body, fixed to one bone, placed in the body's rest frame (feet on the ground).
struct Piece {
    // Has to be one of kMeshBones, since BoneSlot sends any other name to the pelvis.
    const char* bone;
    Limb limb;
    // Measured from the body's root and not from the bone; the bind pose takes the bone's offset
    // out again.
    Vector3 center;
    Vector3 size;
    Color color;
};

// How a walker kind looks: its build and its clothes.
struct WalkerLook {
    ZombieModel model;
    Color skin;
    Color shirt;
    Color sleeve;
    Color pants;
    Color shoes;
    // Torso width and depth, limb thickness.
    float width;
    float depth;
    // Arm thickness in metres; AddSide makes the legs from it too, 0.06 wider.
    float limb;
    // A cap of this colour, or none when clear.
    Color cap;
};

// Only the alpha counts: BodyPieces adds a cap when it is above zero.
constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
constexpr Color kEyes{0.75f, 0.1f, 0.05f, 1.0f};

// RegisterZombieTemplates walks this table as well, so an entry here also registers a walker
// template for its model. Its limbs are registered from kLimbPaths.
const WalkerLook kLooks[] = {
    // The homeless walker: thin, in a ragged olive shirt and brown trousers.
    {ZombieModel::Homeless, {0.56f, 0.63f, 0.46f, 1}, {0.33f, 0.6f, 0.18f, 1}, {0.28f, 0.5f, 0.15f, 1},
     {0.36f, 0.25f, 0.14f, 1}, {0.18f, 0.14f, 0.1f, 1}, 0.3f, 0.19f, 0.08f, kClear},
    // The machinist: stocky, in orange overalls.
    {ZombieModel::Machinist, {0.62f, 0.56f, 0.46f, 1}, {1.0f, 0.5f, 0.05f, 1}, {1.0f, 0.5f, 0.05f, 1},
     {0.9f, 0.44f, 0.05f, 1}, {0.12f, 0.12f, 0.12f, 1}, 0.38f, 0.27f, 0.12f, kClear},
    // The policeman: broad, in a navy uniform and cap.
    {ZombieModel::Policeman, {0.5f, 0.56f, 0.57f, 1}, {0.15f, 0.25f, 0.75f, 1}, {0.15f, 0.25f, 0.75f, 1},
     {0.08f, 0.1f, 0.24f, 1}, {0.05f, 0.05f, 0.06f, 1}, 0.36f, 0.23f, 0.1f, {0.08f, 0.12f, 0.32f, 1}},
};

// A model without an entry gets the first look, the homeless walker's.
const WalkerLook& LookOf(ZombieModel model) {
    for (const WalkerLook& look : kLooks) {
        if (look.model == model) {
            return look;
        }
    }
    return kLooks[0];
}

// The bones a body's mesh follows, in the order of its bone slots.
constexpr const char* kMeshBones[] = {
    "Bip001 Pelvis",     "Bip001 Spine",      "Bip001 Spine1",    "Bip001 Spine2",   "Bip001 Neck",
    "Bip001 Head",       "Bip001 L UpperArm", "Bip001 L Forearm", "Bip001 L Hand",   "Bip001 R UpperArm",
    "Bip001 R Forearm",  "Bip001 R Hand",     "Bip001 L Thigh",   "Bip001 L Calf",   "Bip001 L Foot",
    "Bip001 R Thigh",    "Bip001 R Calf",     "Bip001 R Foot",
};

// A bone's place in the body's rest frame.
Vector3 RestPlace(std::string_view bone) {
    // Adds up the offsets from the bone to the root, which is enough because every bone rests
    // unrotated. For "Bip001 L Hand" x is -0.04 - 0.15 = -0.19, and y is 1.47 at the neck, less
    // 0.03, 0.28 and 0.25, which makes 0.91.
    Vector3 place = Vector3::zero();
    for (std::string_view at = bone; !at.empty();) {
        const HumanoidBone* found = nullptr;
        for (const HumanoidBone& entry : HumanoidBones()) {
            if (entry.name == at) {
                found = &entry;
                break;
            }
        }
        if (!found) {
            // An unknown name ends the walk with the sum so far, which is zero if the bone asked
            // for is itself unknown.
            break;
        }
        place = place + found->restPosition;
        at = found->parent;
    }
    return place;
}

// One side's arm and leg; side is -1 for the left (-x), 1 for the right.
void AddSide(std::vector<Piece>& pieces, const WalkerLook& look, float side) {
    const bool left = side < 0.0f;
    const Limb arm = left ? Limb::LeftArm : Limb::RightArm;
    const Limb leg = left ? Limb::LeftLeg : Limb::RightLeg;
    const char* upperArm = left ? "Bip001 L UpperArm" : "Bip001 R UpperArm";
    const char* foreArm = left ? "Bip001 L Forearm" : "Bip001 R Forearm";
    const char* hand = left ? "Bip001 L Hand" : "Bip001 R Hand";
    const char* thigh = left ? "Bip001 L Thigh" : "Bip001 R Thigh";
    const char* calf = left ? "Bip001 L Calf" : "Bip001 R Calf";
    const char* foot = left ? "Bip001 L Foot" : "Bip001 R Foot";
    // The joints come from the skeleton's table, so the boxes follow when a bone's rest offset
    // changes.
    const Vector3 shoulder = RestPlace(upperArm);
    const Vector3 elbow = RestPlace(foreArm);
    const Vector3 wrist = RestPlace(hand);
    const Vector3 hip = RestPlace(thigh);
    const Vector3 knee = RestPlace(calf);
    const Vector3 ankle = RestPlace(foot);
    const float t = look.limb;
    // The box runs from shoulder to elbow, 0.28 m, and 0.02 m beyond each end. Each box follows a
    // single bone, so this overlap helps to hide the gap when the elbow bends.
    pieces.push_back({upperArm, arm, (shoulder + elbow) * 0.5f, {t, shoulder.y - elbow.y + 0.04f, t}, look.sleeve});
    pieces.push_back({foreArm, arm, (elbow + wrist) * 0.5f, {t * 0.85f, elbow.y - wrist.y, t * 0.85f}, look.skin});
    // The box is 0.14 tall and its centre lies 0.07 below the wrist, so its top meets the
    // forearm's lower end.
    pieces.push_back({hand, arm, wrist + Vector3(0.0f, -0.07f, 0.01f), {0.07f, 0.14f, 0.06f}, look.skin});
    // Legs are thicker than arms: the homeless walker's 0.08 gives 0.14, the machinist's 0.12
    // gives 0.18.
    const float legWidth = 0.06f + t;
    pieces.push_back({thigh, leg, (hip + knee) * 0.5f, {legWidth, hip.y - knee.y + 0.04f, legWidth + 0.01f}, look.pants});
    pieces.push_back({calf, leg, (knee + ankle) * 0.5f, {legWidth * 0.85f, knee.y - ankle.y, legWidth * 0.9f}, look.pants});
    // Height 0.08 around y = 0.04 puts the sole at 0, on the ground. The shift of 0.05 along +z
    // leaves 0.075 behind the ankle and 0.175 in front of it.
    pieces.push_back({foot, leg, {ankle.x, 0.04f, ankle.z + 0.05f}, {0.11f, 0.08f, 0.25f}, look.shoes});
}

// Lists the boxes from the pelvis up, then the two sides. The torso boxes stack without gaps from
// spine to neck, and their heights come from the bones, while the look gives width and depth.
std::vector<Piece> BodyPieces(const WalkerLook& look) {
    std::vector<Piece> pieces;
    const Vector3 pelvis = RestPlace("Bip001 Pelvis");
    const Vector3 spine = RestPlace("Bip001 Spine");
    const Vector3 spine1 = RestPlace("Bip001 Spine1");
    const Vector3 spine2 = RestPlace("Bip001 Spine2");
    const Vector3 neck = RestPlace("Bip001 Neck");
    const Vector3 head = RestPlace("Bip001 Head");
    const Vector3 top = RestPlace("Bip001 HeadNub");
    const float w = look.width;
    const float d = look.depth;
    // Centred on the hips at 0.97 and 0.16 tall, so its top at 1.05 meets the lower end of the
    // next box.
    pieces.push_back({"Bip001 Pelvis", Limb::Body, pelvis, {w * 0.95f, 0.16f, d}, look.pants});
    pieces.push_back({"Bip001 Spine", Limb::Body, (spine + spine1) * 0.5f, {w * 0.92f, spine1.y - spine.y, d}, look.shirt});
    pieces.push_back({"Bip001 Spine1", Limb::Body, (spine1 + spine2) * 0.5f, {w, spine2.y - spine1.y, d * 1.04f}, look.shirt});
    pieces.push_back({"Bip001 Spine2", Limb::Body, (spine2 + neck) * 0.5f, {w * 1.08f, neck.y - spine2.y, d * 1.06f}, look.shirt});
    // Belongs to the head's limb though it has a bone of its own, so a variant without a head
    // loses the neck too.
    pieces.push_back({"Bip001 Neck", Limb::Head, (neck + head) * 0.5f, {0.09f, head.y - neck.y + 0.02f, 0.09f}, look.skin});
    const Vector3 face = (head + top) * 0.5f;
    const float headHeight = top.y - head.y;
    pieces.push_back({"Bip001 Head", Limb::Head, face, {0.19f, headHeight, 0.21f}, look.skin});
    for (float side : {-1.0f, 1.0f}) {
        // The head is 0.21 deep, so 0.105 is its front face; an eye box 0.01 deep centred there
        // stands out by 0.005 and is not buried in the skin.
        pieces.push_back({"Bip001 Head", Limb::Head, face + Vector3(0.045f * side, 0.02f, 0.105f), {0.04f, 0.025f, 0.01f}, kEyes});
    }
    if (look.cap.a > 0.0f) {
        // Reaches from 0.02 below the head's top to 0.04 above it, and is wider than the head, so
        // that the two surfaces do not coincide.
        pieces.push_back({"Bip001 Head", Limb::Head, {face.x, top.y + 0.01f, face.z}, {0.22f, 0.06f, 0.23f}, look.cap});
        // The peak, in front of the face along +z. Its colour is fixed and does not follow the
        // look.
        pieces.push_back({"Bip001 Head", Limb::Head, {face.x, top.y - 0.015f, face.z + 0.14f}, {0.2f, 0.015f, 0.08f},
                          {0.03f, 0.03f, 0.04f, 1}});
    }
    AddSide(pieces, look, -1.0f);
    AddSide(pieces, look, 1.0f);
    return pieces;
}

// The index into kMeshBones, which is what a vertex weight stores. An unknown bone falls to slot
// 0, the pelvis, without any error.
int BoneSlot(std::string_view bone) {
    for (size_t slot = 0; slot < std::size(kMeshBones); ++slot) {
        if (kMeshBones[slot] == bone) {
            return static_cast<int>(slot);
        }
    }
    return 0;
}

// The pieces whose limbs are kept, as one mesh skinned to kMeshBones; each face a shade of its
// colour so that the boxes read by their facets.
std::shared_ptr<engine::Mesh> BodyMesh(const std::vector<Piece>& pieces, const std::array<bool, 6>& kept,
                                       const std::string& name) {
    static constexpr float kShades[] = {1.0f, 0.86f, 0.93f, 0.78f, 1.06f, 0.9f};
    const std::shared_ptr<engine::Mesh>& box = engine::Primitives::Shared(engine::PrimitiveType::Box);
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Color> colors;
    std::vector<engine::BoneWeight> weights;
    std::vector<int> triangles;
    for (const Piece& piece : pieces) {
        // The array has one flag for each limb in the enum's order, without Count. A limb added to
        // the enum needs a larger array here and in KeptByStatus and MeshesOf.
        if (!kept[static_cast<size_t>(piece.limb)]) {
            continue;
        }
        // Taken before this piece's vertices are added: the box's own indices start at 0 and are
        // moved up by this much, so that each piece's triangles use its own vertices.
        const int first = static_cast<int>(positions.size());
        engine::BoneWeight weight;
        weight.boneIndex0 = BoneSlot(piece.bone);
        // One bone carries the full weight, so a box moves rigidly and does not bend at a joint.
        weight.weight0 = 1.0f;
        for (int i = 0; i < box->vertexCount(); ++i) {
            positions.push_back(Vector3::Scale(box->vertices()[static_cast<size_t>(i)], piece.size) + piece.center);
            // The normals need no correction for the uneven scale, since a box's normals lie along
            // the axes.
            normals.push_back(box->normals()[static_cast<size_t>(i)]);
            // The shade changes every four vertices: 0 to 3 take 1.0, 4 to 7 take 0.86, and from
            // 24 on it starts over. The factor 1.06 can lift a full colour channel above 1.
            const float shade = kShades[(i / 4) % 6];
            colors.emplace_back(piece.color.r * shade, piece.color.g * shade, piece.color.b * shade, 1.0f);
            weights.push_back(weight);
        }
        for (int index : box->triangles()) {
            triangles.push_back(first + index);
        }
    }
    std::vector<engine::Matrix4x4> bindposes;
    for (const char* bone : kMeshBones) {
        // The inverse of the bone's rest transform, a plain translation because bones rest
        // unrotated. At rest the bone's own place cancels it and the vertices stay where the
        // pieces put them. The slots follow kMeshBones, as in BoneSlot.
        bindposes.push_back(engine::Matrix4x4::Translate(RestPlace(bone) * -1.0f));
    }
    auto mesh = engine::Mesh::Create(name);
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetColors(std::move(colors));
    mesh->SetBoneWeights(std::move(weights));
    mesh->SetBindposes(std::move(bindposes));
    mesh->SetTriangles(std::move(triangles));
    // Must follow SetVertices; BuildLimb sizes its collider from these bounds.
    mesh->RecalculateBounds();
    return mesh;
}

// Which parts a variant keeps, by the lost parts the detectors name it after.
std::array<std::array<bool, 6>, static_cast<size_t>(ModelStatus::End)> KeptByStatus() {
    // Starts with nothing kept, so a status that no combination below reaches would get an empty
    // mesh.
    std::array<std::array<bool, 6>, static_cast<size_t>(ModelStatus::End)> kept{};
    const ZombiePart halves[] = {ZombiePart::Head, ZombiePart::LeftArmBelow, ZombiePart::RightArmBelow,
                                 ZombiePart::LeftLegBelow, ZombiePart::RightLegBelow};
    // Runs in step with the array above: entry i of both is the same loss. The arm and leg limbs
    // hold the upper pieces too, so a variant drops the whole arm or leg.
    const Limb limbs[] = {Limb::Head, Limb::LeftArm, Limb::RightArm, Limb::LeftLeg, Limb::RightLeg};
    // Each of the 32 values is one set of the five losses. 5 is binary 00101, bits 0 and 2, so the
    // head and the right arm are gone; 0 keeps the full body. The torso has no bit and stays in
    // every set.
    for (int lost = 0; lost < 32; ++lost) {
        int misspart = 0;
        std::array<bool, 6> keeps{true, true, true, true, true, true};
        for (int i = 0; i < 5; ++i) {
            if ((lost & (1 << i)) != 0) {
                misspart |= static_cast<int>(halves[i]);
                keeps[static_cast<size_t>(limbs[i])] = false;
            }
        }
        ModelStatus status = ModelStatus::Full;
        // Combinations that ModelStatusOf turns down have no variant and are passed over. If two
        // sets led to the same status, the later one would stand.
        if (ZombiePartDetectOnHit::ModelStatusOf(misspart, status)) {
            kept[static_cast<size_t>(status)] = keeps;
        }
    }
    return kept;
}

// A kind's body meshes, one a variant, and its material, made once per engine run.
struct WalkerMeshes {
    std::array<std::shared_ptr<engine::Mesh>, static_cast<size_t>(ModelStatus::End)> variants;
    // Indexed by Limb. The Body entry stays null, because the torso does not fall off.
    std::array<std::shared_ptr<engine::Mesh>, 6> limbs;
    std::shared_ptr<engine::Material> material;
};

// A map's entries stay in place when others are added, so the references that MeshesOf hands out
// remain good as more models are built.
GameStatic<std::map<ZombieModel, WalkerMeshes>> walkerMeshes{"content.walkerMeshes"};

const WalkerMeshes& MeshesOf(ZombieModel model) {
    auto& all = walkerMeshes.get();
    auto found = all.find(model);
    if (found != all.end()) {
        return found->second;
    }
    // Adds the entry under the model asked for, even when LookOf falls back to the homeless look.
    WalkerMeshes& made = all[model];
    const std::vector<Piece> pieces = BodyPieces(LookOf(model));
    const auto kept = KeptByStatus();
    for (size_t status = 0; status < made.variants.size(); ++status) {
        // The mesh carries the variant's name, and BuildWalker names the variant's child object
        // after it.
        const std::string name = ZombieModelData::GetMeshName(model, ModelLOD::Hi, static_cast<ModelStatus>(status));
        made.variants[status] = BodyMesh(pieces, kept[status], name);
    }
    // Begins at Head and so skips Body, which is the enum's first value.
    for (size_t limb = static_cast<size_t>(Limb::Head); limb < made.limbs.size(); ++limb) {
        // Just one flag is set, so BodyMesh yields that limb alone, still in the body's rest frame
        // and bound to the full bone list.
        std::array<bool, 6> only{};
        only[limb] = true;
        made.limbs[limb] = BodyMesh(pieces, only, "Limb");
    }
    // The battle places are dim and their sun lights the zombies' backs, so the bodies show
    // their own colours, shaded by face, and fade only into the fog.
    made.material = engine::Material::Create("Unlit");
    made.material->SetColor(Color::white());
    return made;
}

// Entry i is the path of bone slot i in the mesh; sorting or filtering this list would tie
// vertices to the wrong bones.
std::vector<std::string> MeshBonePaths() {
    std::vector<std::string> paths;
    for (const char* bone : kMeshBones) {
        paths.push_back(HumanoidBonePath(bone));
    }
    return paths;
}

// The child keeps its local placement, so it starts at the parent's origin.
GameObject* Child(GameObject* parent, const std::string& name) {
    GameObject* child = GameObject::Create(name);
    child->transform().SetParent(&parent->transform(), false);
    return child;
}

// A skinned mesh child bound to the skeleton below root.
GameObject* SkinnedChild(GameObject* parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                         const std::shared_ptr<engine::Material>& material, engine::Transform* root) {
    GameObject* object = Child(parent, name);
    auto* renderer = object->AddComponent<engine::SkinnedMeshRenderer>();
    renderer->SetSharedMesh(std::move(mesh));
    renderer->SetSharedMaterial(material);
    // The skeleton has to be below root by now, or there is no "Bip001" to find.
    renderer->SetRootBone(root->Find("Bip001"));
    auto* part = object->AddComponent<SkinnedMeshPart>();
    // Filled before the mapping call. The paths start below the body's root, which is the
    // transform handed to it.
    part->bonesName = MeshBonePaths();
    part->MapMeshToParentBones(root);
    return object;
}

// Degrees a second an explorer turns towards its travel.
constexpr float kExplorerTurnDegrees = 360.0f;

// The walker class that plays the model.
ZombieWalk* AddWalkerKind(GameObject* zombie, ZombieModel model) {
    // Machinist and policeman have classes of their own; the homeless walker and any further model
    // get the plain ZombieWalk.
    switch (model) {
        case ZombieModel::Machinist:
            return zombie->AddComponent<ZombieMachinist>();
        case ZombieModel::Policeman:
            return zombie->AddComponent<ZombiePoliceman>();
        default:
            return zombie->AddComponent<ZombieWalk>();
    }
}

// The order of steps matters: the skeleton comes before the skinned meshes and the colliders,
// which look up its bones. Meshes and the body material are shared by all walkers of the model,
// while the shadow's material is made anew for each.
GameObject* BuildWalker(ZombieModel model, const std::string& name) {
    const WalkerMeshes& meshes = MeshesOf(model);
    GameObject* zombie = GameObject::Create(name);
    zombie->SetLayer(static_cast<int>(KvLayer::Zombie));
    ZombieWalk* walker = AddWalkerKind(zombie, model);
    BuildHumanoidSkeleton(zombie);

    GameObject* shadow = engine::CreatePrimitive(engine::PrimitiveType::Cylinder, "Shadow");
    shadow->transform().SetParent(&zombie->transform(), false);
    // Squashes the cylinder into a thin disc at the feet.
    shadow->transform().SetLocalScale({0.7f, 0.002f, 0.6f});
    auto shade = engine::Material::Create("Transparent");
    shade->SetColor({0.0f, 0.0f, 0.0f, 0.45f});
    shadow->GetComponent<engine::MeshRenderer>()->SetSharedMaterial(shade);
    // The shadow is for show, so a collider that comes with the primitive is taken off before the
    // walker is handed out.
    if (auto* solid = shadow->GetComponent<engine::Collider>()) {
        engine::Object::DestroyImmediate(solid);
    }

    auto* own = zombie->AddComponent<engine::BoxCollider>();
    // Centred at 0.9 and 1.8 tall, the box spans the ground to just above the head, whose top
    // rests at about 1.75.
    own->SetSize({0.6f, 1.8f, 0.5f});
    own->SetCenter({0.0f, 0.9f, 0.0f});
    zombie->AddComponent<engine::Animation>()->SetPlayAutomatically(false);

    // Every variant, hidden until the zombie shows one.
    for (size_t status = 0; status < meshes.variants.size(); ++status) {
        GameObject* mesh = SkinnedChild(zombie, meshes.variants[status]->name(), meshes.variants[status],
                                        meshes.material, &zombie->transform());
        mesh->SetActive(false);
    }

    // Runs once the skeleton is complete. The head's FastCollider is looked up afterwards, so that
    // one added by this call is found.
    auto* colliders = zombie->AddComponent<FastCollider>();
    colliders->AddColliderFast();
    if (engine::Transform* head = zombie->transform().Find(ZombieBone::GetNameByBonePartName(BonePartName::Head))) {
        walker->headCollider = head->gameObject().GetComponent<FastCollider>();
    }
    return zombie;
}

// A limb that falls off: the skeleton, posed as the zombie's when it drops, and the limb's mesh.
GameObject* BuildLimb(ZombieModel model, Limb limb, const std::string& name) {
    // The limb must not be Body, whose mesh is null and would be read for its bounds below.
    const WalkerMeshes& meshes = MeshesOf(model);
    GameObject* root = GameObject::Create(name);
    GameObject* bones = BuildHumanoidSkeleton(root);
    GameObject* mesh = SkinnedChild(root, "Mesh", meshes.limbs[static_cast<size_t>(limb)], meshes.material,
                                    &root->transform());
    auto* drop = root->AddComponent<DropPart>();
    // Points to "Bip001", not to the limb's own root object.
    drop->root = &bones->transform();
    drop->meshRender = mesh->GetComponent<engine::SkinnedMeshRenderer>();
    // The mesh lies in the body's rest frame, so the box sits where the limb was on the body and
    // not at the root's origin. The homeless walker's arm spans y 0.77 to 1.46, so the box is 0.69
    // tall around 1.115.
    const engine::Bounds bounds = meshes.limbs[static_cast<size_t>(limb)]->bounds();
    auto* body = root->AddComponent<engine::BoxCollider>();
    body->SetCenter(bounds.center);
    body->SetSize(bounds.size());
    return root;
}

// Ties the part's name in the asset path to the limb that is drawn. HandL and HandR stand for the
// whole arm.
constexpr struct {
    Zombie5Part part;
    Limb limb;
} kLimbs[] = {{Zombie5Part::Head, Limb::Head},
              {Zombie5Part::HandL, Limb::LeftArm},
              {Zombie5Part::HandR, Limb::RightArm},
              {Zombie5Part::LegL, Limb::LeftLeg},
              {Zombie5Part::LegR, Limb::RightLeg}};

// Each path is a prefix that the part's name and "_Mesh_01" complete. Machinist and policeman
// share the file prefix, so their limbs have equal object names and only the folder tells the
// paths apart.
constexpr struct {
    ZombieModel model;
    const char* limbPath;
} kLimbPaths[] = {{ZombieModel::Homeless, "Zombies/ZombiePartAsset/Homeless/Zombie_0001_"},
                  {ZombieModel::Machinist, "Zombies/ZombiePartAsset/Machinist/Zombie_0002_"},
                  {ZombieModel::Policeman, "Zombies/ZombiePartAsset/Policeman/Zombie_0002_"}};

}  // namespace

// The plain shirt colour, without the shades that BodyMesh lays on the faces.
Color WalkerChestColor(ZombieModel model) { return LookOf(model).shirt; }

// Registers 19 templates: three walkers, five limbs for each of them, and the explorer. The
// walkers' and limbs' meshes are made by MeshesOf when a builder first runs, not by the
// registering itself.
void RegisterZombieTemplates() {
    for (const WalkerLook& look : kLooks) {
        const ZombieModel model = look.model;
        const std::string_view path = ZombieKinds::Of(model).templatePath;
        // The part after the last slash. A path without a slash would be kept whole, since npos +
        // 1 wraps to 0.
        const std::string name(path.substr(path.rfind('/') + 1));
        // Captures copies, because the builder outlives this turn of the loop.
        engine::Templates::Register(std::string(path), [model, name] { return BuildWalker(model, name); });
    }
    for (const auto& entry : kLimbPaths) {
        for (const auto& limb : kLimbs) {
            const std::string name =
                std::string(entry.limbPath).substr(std::string(entry.limbPath).rfind('/') + 1) +
                std::string(ZombiePartModelData::PartName(limb.part)) + "_Mesh_01";
            const std::string path = std::string(entry.limbPath) + std::string(ZombiePartModelData::PartName(limb.part)) +
                                     "_Mesh_01";
            engine::Templates::Register(path, [model = entry.model, part = limb.limb, name] {
                return BuildLimb(model, part, name);
            });
        }
    }
    // The marker a walker's agent moves: an agent and, for a standing walker, an obstacle.
    engine::Templates::Register("Prefab/Zombie/Explorer", [] {
        GameObject* explorer = GameObject::Create("Explorer");
        explorer->AddComponent<engine::NavMeshAgent>()->SetAngularSpeed(kExplorerTurnDegrees);
        // Off at first, so that a new explorer does not stand as an obstacle in its own agent's
        // way.
        explorer->AddComponent<engine::NavMeshObstacle>()->SetEnabled(false);
        return explorer;
    });
    // Plain until dead zombies dissolve.
    engine::Resources::Provide<engine::Material>(ZombieModelData::kDissolveMaterial, engine::Material::Create("Lit"));
}

}  // namespace holdout::content
