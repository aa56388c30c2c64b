// The physics step with 40 ragdolls of 11 bones each (capsules, a box and a sphere, ten
// character joints), at 50 Hz: tumbling, and lying asleep on the ground.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr float kStep = 0.02f;
constexpr int kRagdolls = 40;
// At 0.02 s a step, 150 steps let the ragdolls fall and tumble for 3 s before they are lifted
// again.
constexpr int kStepsPerDrop = 150;

// Makes one bone as a rigid body under its parent. The position is in the parent's frame, since
// SetParent is told not to keep the world pose. A null connected body gives a bone without a
// joint, which is how the pelvis stays the free root of the ragdoll.
GameObject* Bone(const std::string& name, Transform* parent, Vector3 localPosition, Rigidbody* connected,
                 float mass) {
    GameObject* bone = GameObject::Create(name);
    bone->transform().SetParent(parent, false);
    bone->transform().SetLocalPosition(localPosition);
    bone->AddComponent<Rigidbody>()->SetMass(mass);
    if (connected) {
        auto* joint = bone->AddComponent<CharacterJoint>();
        joint->SetConnectedBody(connected);
        // The twist axis points down the bone, the same way Limb lays its capsule, so the 20
        // degree twist limits bound turning about the limb's own length.
        joint->SetAxis({0.0f, -1.0f, 0.0f});
        joint->SetSwingAxis({1.0f, 0.0f, 0.0f});
        joint->SetLowTwistLimit(-20.0f);
        joint->SetHighTwistLimit(20.0f);
        joint->SetSwing1Limit(60.0f);
        joint->SetSwing2Limit(20.0f);
    }
    return bone;
}

// Hangs the capsule below the bone's origin: a length of 0.3 puts the centre at y -0.15. The
// origin is then the limb's upper end, and turning the bone swings the limb from there.
void Limb(GameObject* bone, float length, float radius) {
    auto* capsule = bone->AddComponent<CapsuleCollider>();
    capsule->SetRadius(radius);
    capsule->SetHeight(length);
    capsule->SetCenter({0.0f, -0.5f * length, 0.0f});
}

// Pelvis, spine, head, two arms of two parts, two legs of two parts.
void Ragdoll(Transform* root) {
    // The pelvis has to be the root's first child, because Drop finds it with GetChild(0).
    GameObject* pelvis = Bone("Pelvis", root, Vector3::zero(), nullptr, 12.0f);
    pelvis->AddComponent<BoxCollider>()->SetSize({0.35f, 0.2f, 0.2f});
    Rigidbody* pelvisBody = pelvis->GetComponent<Rigidbody>();
    GameObject* spine = Bone("Spine", &pelvis->transform(), {0.0f, 0.45f, 0.0f}, pelvisBody, 15.0f);
    Limb(spine, 0.4f, 0.15f);
    Rigidbody* spineBody = spine->GetComponent<Rigidbody>();
    GameObject* head = Bone("Head", &spine->transform(), {0.0f, 0.25f, 0.0f}, spineBody, 5.0f);
    auto* skull = head->AddComponent<SphereCollider>();
    skull->SetRadius(0.12f);
    skull->SetCenter({0.0f, 0.1f, 0.0f});
    // The sign of side mirrors the x offsets. Each pass adds four bones, so two passes and the
    // three above make 11, all but the pelvis jointed.
    for (const float side : {-1.0f, 1.0f}) {
        GameObject* upperArm = Bone("UpperArm", &spine->transform(), {0.25f * side, 0.0f, 0.0f}, spineBody, 3.0f);
        Limb(upperArm, 0.3f, 0.05f);
        GameObject* foreArm = Bone("ForeArm", &upperArm->transform(), {0.0f, -0.32f, 0.0f},
                                   upperArm->GetComponent<Rigidbody>(), 2.0f);
        Limb(foreArm, 0.3f, 0.04f);
        GameObject* thigh = Bone("Thigh", &pelvis->transform(), {0.12f * side, -0.1f, 0.0f}, pelvisBody, 8.0f);
        Limb(thigh, 0.45f, 0.07f);
        GameObject* shin = Bone("Shin", &thigh->transform(), {0.0f, -0.47f, 0.0f}, thigh->GetComponent<Rigidbody>(),
                                5.0f);
        Limb(shin, 0.45f, 0.05f);
    }
}

// The ground box is 1 m thick and centred at y -0.5, so its top lies at y 0. The roots carry no
// body and stay put, which gives every drop the same starting places.
std::vector<Transform*> BuildScene() {
    Application::Reset();
    Time::SetFixedDeltaTime(kStep);
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<BoxCollider>()->SetSize({100.0f, 1.0f, 100.0f});
    std::vector<Transform*> roots;
    for (int i = 0; i < kRagdolls; ++i) {
        GameObject* root = GameObject::Create("Ragdoll");
        // Eight to a row, 2 m apart: ragdoll 10 stands at x -4, z 2. Its rotation is Euler(200,
        // 300, 0), so neighbours fall in different poses.
        root->transform().SetPosition({2.0f * static_cast<float>(i % 8) - 8.0f, 1.5f, 2.0f * static_cast<float>(i / 8)});
        root->transform().SetRotation(Quaternion::Euler(20.0f * static_cast<float>(i), 30.0f * static_cast<float>(i), 0.0f));
        Ragdoll(&root->transform());
        roots.push_back(&root->transform());
    }
    return roots;
}

// Moves only the pelvis back to its root, with a roll of 40 degrees times the index. The other
// bones are below it in the hierarchy and go along with it.
void Drop(const std::vector<Transform*>& roots) {
    for (size_t i = 0; i < roots.size(); ++i) {
        Transform* pelvis = roots[i]->GetChild(0);
        pelvis->SetLocalPosition(Vector3::zero());
        pelvis->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, 40.0f * static_cast<float>(i)));
        pelvis->GetComponent<Rigidbody>()->WakeUp();
    }
}

void BM_Physics40RagdollsTumbling(benchmark::State& state) {
    const std::vector<Transform*> roots = BuildScene();
    int steps = 0;
    for (auto _ : state) {
        // True on the first pass and then at steps 150, 300 and so on, so the bodies are dropped
        // before the first timed step.
        if (steps++ % kStepsPerDrop == 0) {
            state.PauseTiming();
            Drop(roots);
            // Called while the clock is stopped, so that handing the moved transforms to physics
            // is not counted in the step.
            Physics::SyncTransforms();
            state.ResumeTiming();
        }
        Physics::Simulate(kStep);
    }
    Application::Reset();
}
BENCHMARK(BM_Physics40RagdollsTumbling)->Unit(benchmark::kMicrosecond);

// Counts over the whole scene. The ground has no Rigidbody, so the highest result is 40 times 11,
// or 440.
int AwakeBodies() {
    int awake = 0;
    for (const Rigidbody* body : FindObjectsOfType<Rigidbody>()) {
        awake += body->IsSleeping() ? 0 : 1;
    }
    return awake;
}

void BM_Physics40RagdollsAtRest(benchmark::State& state) {
    BuildScene();
    // 600 steps are 12 s of simulated time, left untimed for the ragdolls to fall and settle.
    for (int i = 0; i < 600; ++i) {
        Physics::Simulate(kStep);
    }
    const int awakeAtStart = AwakeBodies();
    for (auto _ : state) {
        Physics::Simulate(kStep);
    }
    state.counters["awake_at_start"] = awakeAtStart;
    // Counted before the reset takes the scene away. Zero here and at the start tells that the
    // timed steps began and ended with every body asleep.
    state.counters["awake_at_end"] = AwakeBodies();
    Application::Reset();
}
BENCHMARK(BM_Physics40RagdollsAtRest)->Unit(benchmark::kMicrosecond);

}  // namespace
