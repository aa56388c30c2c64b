/*
 * Places the child transforms in cells at start, on request through repositionNow, or at a direct
 * Reposition call.
 */
#include "engine/ui/UIGrid.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

void UIGrid::Reposition() {
    std::vector<Transform*> cells;
    for (Transform* child : transform().Children()) {
        if (!hideInactive || child->gameObject().activeSelf()) {
            cells.push_back(child);
        }
    }
    if (sorted) {
        // Stable, so children with equal names keep their order under the grid.
        std::stable_sort(cells.begin(), cells.end(),
                         [](const Transform* a, const Transform* b) { return a->gameObject().name() < b->gameObject().name(); });
    }
    int x = 0;
    int y = 0;
    for (Transform* cell : cells) {
        const float z = cell->localPosition().z;
        // x counts along a line and y counts lines; Vertical swaps their axes. With 3 per line and
        // 200-unit cells, the sixth child has x 2, y 1: (400, -200) when Horizontal, (200, -400)
        // when Vertical.
        cell->SetLocalPosition(arrangement == Arrangement::Horizontal ? Vector3{cellWidth * x, -cellHeight * y, z}
                                                                      : Vector3{cellWidth * y, -cellHeight * x, z});
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
}

void UIGrid::Start() { Reposition(); }

void UIGrid::Update() {
    if (repositionNow) {
        repositionNow = false;
        Reposition();
    }
}

}  // namespace engine
