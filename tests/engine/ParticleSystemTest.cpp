/*
 * Drives particle systems through the frame loop and checks how many particles live, where they
 * are and which state the system reports. MakeSystem gives a known rate and lifetime and Frames
 * advances time by quarter seconds, so the expected counts follow by arithmetic. Emitting and
 * playing are separate states here: a stopped system goes on playing until its last particle is
 * gone.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "MathTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"

using namespace engine;
using namespace enginetest;
using mathtest::Near;

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    // Binary-exact steps: 8 a second over quarter-second frames emits exactly 2 a frame.
    static constexpr double kStep = 0.25;

    // The object is created inactive so that play on awake is already off when it is activated;
    // otherwise the system could start by itself. The lifetime of 10 seconds outlasts the runs of
    // frames, so particles expire only where a test sets a shorter life.
    static ParticleSystem* MakeSystem(const char* name, Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, false);
        if (parent) {
            object->transform().SetParent(parent);
        }
        auto* system = object->AddComponent<ParticleSystem>();
        system->SetPlayOnAwake(false);
        system->SetEmissionRate(8.0f);
        system->SetStartLifetime(10.0f);
        object->SetActive(true);
        return system;
    }
};

TEST_F(ParticleSystemTest, PlayStopAndClearReachChildSystems) {
    ParticleSystem* root = MakeSystem("Blast");
    ParticleSystem* sparks = MakeSystem("Sparks", &root->transform());
    ParticleSystem* smoke = MakeSystem("Smoke", &sparks->transform());
    EXPECT_TRUE(root->isStopped());

    root->Play();
    for (const ParticleSystem* system : {root, sparks, smoke}) {
        EXPECT_TRUE(system->isPlaying());
    }
    Frames(2, kStep);
    // Two frames of 2 particles. Smoke is a grandchild of the root, so Play must have passed
    // through Sparks to reach it.
    EXPECT_EQ(smoke->particleCount(), 4);

    root->Stop();
    Frames(2, kStep);
    for (const ParticleSystem* system : {root, sparks, smoke}) {
        EXPECT_FALSE(system->isEmitting());
        // Stopping lets the live particles finish their lives.
        EXPECT_TRUE(system->isPlaying());
        EXPECT_EQ(system->particleCount(), 4);
    }
    root->Clear();
    for (const ParticleSystem* system : {root, sparks, smoke}) {
        EXPECT_EQ(system->particleCount(), 0);
        EXPECT_FALSE(system->isPlaying());
    }

    // With false the call stays on this system and leaves the children stopped.
    root->Play(false);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_FALSE(sparks->isPlaying());
    // Starts Smoke too, so the clearing stop on the root has live systems to reach two levels
    // down.
    sparks->Play();
    root->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(smoke->isStopped());
    EXPECT_FALSE(root->IsAlive());
}

TEST_F(ParticleSystemTest, EmissionRunsInScaledTimeOnly) {
    ParticleSystem* system = MakeSystem("Rain");
    ParticleSystem* menu = MakeSystem("MenuGlow");
    menu->SetUseUnscaledTime(true);
    system->Play();
    menu->Play();
    Frames(4, kStep);
    EXPECT_EQ(system->particleCount(), 8);
    const Vector3 before = system->particles().front().position;

    Time::SetTimeScale(0.0f);
    Frames(10, kStep);
    EXPECT_EQ(system->particleCount(), 8);
    EXPECT_TRUE(Near(system->particles().front().position, before));
    // The unscaled system kept emitting while time stood still: 4 + 10 frames of 2 particles make
    // 28.
    EXPECT_EQ(menu->particleCount(), 28);
    // A direct emit needs no time to pass.
    system->Emit(3);
    EXPECT_EQ(system->particleCount(), 11);

    Time::SetTimeScale(0.5f);
    Frames(4, kStep);
    // At half speed 4 frames are 0.5 seconds of game time, which adds 4 particles to the 11.
    EXPECT_EQ(system->particleCount(), 15);
}

TEST_F(ParticleSystemTest, EmittedParticleKeepsItsValuesAndDiesAtTheEndOfItsLife) {
    ParticleSystem* glow = MakeSystem("BoltGlow");
    glow->SetSimulationSpace(ParticleSimulationSpace::World);
    // Flat from start to end, so ageing does not change the size given to Emit.
    glow->SetSizeOverLifetime(1.0f, 1.0f);
    glow->Emit({1, 2, 3}, {0, 4, 0}, 0.5f, 0.75f, Color::red());
    ASSERT_EQ(glow->particleCount(), 1);
    const Particle& p = glow->particles()[0];
    EXPECT_TRUE(Near(p.position, {1, 2, 3}));
    EXPECT_FLOAT_EQ(p.size, 0.5f);
    EXPECT_EQ(p.color, Color::red());
    // Emitting by hand does not start the system, yet the particle still moves and ages in the
    // frames below.
    EXPECT_FALSE(glow->isPlaying());

    Frames(1, kStep);
    ASSERT_EQ(glow->particleCount(), 1);
    // One frame moves it 4 × 0.25 = 1 up and takes its life from 0.75 to 0.5; two more frames use
    // up the rest.
    EXPECT_TRUE(Near(glow->particles()[0].position, {1, 3, 3}));
    EXPECT_FLOAT_EQ(glow->particles()[0].remainingLifetime, 0.5f);
    Frames(2, kStep);
    EXPECT_EQ(glow->particleCount(), 0);
}

TEST_F(ParticleSystemTest, OneShotStopsEmittingAfterItsDurationAndEndsWithItsLastParticle) {
    ParticleSystem* burst = MakeSystem("Burst");
    burst->SetLoop(false);
    burst->SetDuration(0.5f);
    burst->SetStartLifetime(1.0f);
    burst->Play();
    // Emission lasts 0.5 seconds, so the first 2 frames give 4 particles and the next 2 add none.
    // Two frames later the last of them has outlived its 1 second, and the system ends with it.
    Frames(4, kStep);
    EXPECT_EQ(burst->particleCount(), 4);
    EXPECT_FALSE(burst->isEmitting());
    EXPECT_TRUE(burst->isPlaying());
    Frames(2, kStep);
    EXPECT_EQ(burst->particleCount(), 0);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_TRUE(burst->isStopped());
}

TEST_F(ParticleSystemTest, ParticlesDrawThroughTheirRendererInItsSortingLayer) {
    GameObject::Create("Camera")->transform().SetPosition({0, 0, -10});
    Camera* camera = GameObject::Find("Camera")->AddComponent<Camera>();
    ParticleSystem* digits = MakeSystem("Digits");
    // MakeSystem adds no renderer, so this one must have come with the particle system.
    auto* renderer = digits->GetComponent<ParticleSystemRenderer>();
    ASSERT_NE(renderer, nullptr);
    renderer->SetSortingLayerName("Par");
    renderer->SetRenderMode(ParticleRenderMode::Stretch);
    renderer->SetLengthScale(4.0f);

    Frames(1, kStep);
    // With no live particles the renderer submits no item at all, not an empty mesh.
    EXPECT_TRUE(Graphics::lastFrame().For(camera)->items.empty());

    digits->Emit({0, 0, 0}, {1, 0, 0}, 1.0f, 5.0f, Color::white());
    digits->Emit({0, 0, 0}, {0, 0, 0}, 1.0f, 5.0f, Color::white());
    Frames(1, kStep);
    const auto& items = Graphics::lastFrame().For(camera)->items;
    // Both particles share one draw item, with 4 vertices for each.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].source, renderer);
    EXPECT_EQ(items[0].sortingLayerValue, 1);
    ASSERT_EQ(items[0].mesh->vertexCount(), 8);
    // The moving particle stretches along x to size × length scale; the still one stays square.
    const auto& v = items[0].mesh->vertices();
    // Vertices 0 to 3 belong to the moving particle, emitted first, and 4 to 7 to the still one.
    EXPECT_NEAR((v[2] - v[0]).x, 4.0f, 1e-4f);
    EXPECT_NEAR((v[6] - v[4]).x, 1.0f, 1e-4f);
}

}  // namespace
