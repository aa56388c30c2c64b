#pragma once
// Lays its children out in cells, row by row (or column by column), from its own origin:
// x grows right, y grows down.

#include "engine/core/Component.h"

namespace engine {

class UIGrid : public Behaviour {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement = Arrangement::Horizontal;
    // Cells in a line before the next line starts; 0 puts all in one line.
    int maxPerLine = 0;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    // Children in order of name instead of their order under the grid.
    bool sorted = false;
    // Inactive children take no cell.
    bool hideInactive = true;
    // Set to lay the children out again at the next update.
    bool repositionNow = false;

    // Places every child now.
    void Reposition();

    void Start() override;
    void Update() override;
};

}  // namespace engine
