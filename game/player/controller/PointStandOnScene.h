#pragma once
// The grid of standing points of a battle scene, on the object "PositionCharaterStand". Line 0
// is the front line, column 0 the leftmost; the player starts on the default point.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"

namespace holdout {

class PointStandOnScene : public engine::Behaviour {
public:
    static constexpr const char* kObjectName = "PositionCharaterStand";

    // World position of a point; an index at or above its count is lowered to the last.
    engine::Vector3 GetPosStandByIndex(int line, int colum) const;
    // Puts the hub's player back on the default point's index.
    void Replay();

    // Builds the grid from the points as placed, row after row.
    void Start() override;

    std::vector<std::vector<engine::Ref<engine::Transform>>> gridPointStand;
    std::vector<engine::Ref<engine::Transform>> arrPointStand;
    engine::Ref<engine::Transform> pointStandDefault;
    int maxLine = 3;
    int maxColum = 3;
    int defaultLine = 1;
    int defaultColum = 1;

private:
    void BuildGrid();
};

}  // namespace holdout
