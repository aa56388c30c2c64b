#pragma once
// A limb that has fallen off: posed like the zombie's skeleton at the moment of the cut. Once
// dropped it falls, lies a while after it comes to rest, then sinks through the floor and is
// gone, as the dead do. At most a device class's cap of limbs lie at once: a limb beyond it
// sends the oldest sinking early. Its clock is the game's, so a paused battle keeps them.

#include <vector>

#include "engine/core/GameObject.h"

namespace engine {
class Collider;
class Rigidbody;
class SkinnedMeshRenderer;
}  // namespace engine

namespace holdout {

class DropPart : public engine::Behaviour {
public:
    enum class Stage { Template, Falling, Lying, Sinking };

    // Seconds lying once at rest, before it sinks.
    static constexpr float kLieSeconds = 4.0f;
    // A limb slower than this, in metres per second, for kStillSeconds is at rest.
    static constexpr float kRestSpeed = 0.05f;
    static constexpr float kStillSeconds = 0.3f;
    // A limb caught on something that never stops still lies after this long.
    static constexpr float kMostFallSeconds = 3.0f;
    // Sinking: its depth below where it lay, in metres, and how long it takes.
    static constexpr float kSinkMetres = 1.0f;
    static constexpr float kSinkSeconds = 2.0f;

    // Every object from root down takes the local pose of the object at the same path below parent.
    void MapToParentBones(engine::GameObject* parent);
    // Starts the limb's stay in the scene; beyond the cap, the oldest lying limb starts sinking.
    void Drop();

    Stage stage() const { return currentStage; }
    // The most limbs that fall or lie at once on this device's class.
    static int LimbCap();
    // Limbs dropped and not yet sinking.
    static int LyingCount();
    // Limbs dropped and not yet gone, sinking ones too.
    static int InSceneCount();

    void Update() override;
    void OnDestroy() override;

    engine::Ref<engine::SkinnedMeshRenderer> meshRender;
    // The top of the limb's own bones.
    engine::Ref<engine::Transform> root;

private:
    void UpdateFalling(float seconds);
    void StartSinking();
    void UpdateSinking(float seconds);

    Stage currentStage = Stage::Template;
    float stageSeconds = 0.0f;
    float stillSeconds = 0.0f;
    float sinkFromY = 0.0f;
    engine::Ref<engine::Rigidbody> body;
};

}  // namespace holdout
