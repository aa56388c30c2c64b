/*
 * Puts the obstacle in the crowd while enabled; the registered flag lets the destructor remove one
 * that was never disabled.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/nav/Crowd.h"

namespace engine {

NavMeshObstacle::~NavMeshObstacle() {
    if (registered) {
        Crowd::Get().RemoveObstacle(this);
    }
}

void NavMeshObstacle::OnEnable() {
    Crowd::Get().AddObstacle(this);
    registered = true;
}

void NavMeshObstacle::OnDisable() {
    Crowd::Get().RemoveObstacle(this);
    registered = false;
}

}  // namespace engine
