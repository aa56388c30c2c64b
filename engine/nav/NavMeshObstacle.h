#pragma once
// An upright cylinder on the navigation mesh that agents steer round and never enter. It
// does not cut the mesh, so paths still run through it; avoidance takes them round.

#include "engine/core/Component.h"

namespace engine {

class NavMeshObstacle : public Behaviour {
public:
    ~NavMeshObstacle() override;

    float radius() const { return obstacleRadius; }
    void SetRadius(float value) { obstacleRadius = value; }
    float height() const { return obstacleHeight; }
    void SetHeight(float value) { obstacleHeight = value; }

    void OnEnable() override;
    void OnDisable() override;

private:
    bool registered = false;
    float obstacleRadius = 0.5f;
    float obstacleHeight = 2.0f;
};

}  // namespace engine
