#pragma once
// The triangles a widget draws, in its own local units; its panel gathers them into meshes.

#include <vector>

#include "engine/math/Math.h"

namespace engine {

struct UIGeometry {
    std::vector<Vector3> positions;
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<int> indices;  // triangles, clockwise seen from the front

    void Clear() {
        positions.clear();
        uvs.clear();
        colors.clear();
        indices.clear();
    }
    bool empty() const { return indices.empty(); }

    // An axis-aligned quad from its minimum to its maximum corner.
    void AddQuad(Vector2 min, Vector2 max, Vector2 uvMin, Vector2 uvMax, const Color& color) {
        const int base = static_cast<int>(positions.size());
        positions.insert(positions.end(), {{min.x, min.y, 0.0f}, {min.x, max.y, 0.0f}, {max.x, max.y, 0.0f}, {max.x, min.y, 0.0f}});
        uvs.insert(uvs.end(), {{uvMin.x, uvMin.y}, {uvMin.x, uvMax.y}, {uvMax.x, uvMax.y}, {uvMax.x, uvMin.y}});
        colors.insert(colors.end(), 4, color);
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    void AddTriangle(Vector2 a, Vector2 b, Vector2 c, Vector2 uvA, Vector2 uvB, Vector2 uvC, const Color& color) {
        const int base = static_cast<int>(positions.size());
        positions.insert(positions.end(), {{a.x, a.y, 0.0f}, {b.x, b.y, 0.0f}, {c.x, c.y, 0.0f}});
        uvs.insert(uvs.end(), {uvA, uvB, uvC});
        colors.insert(colors.end(), 3, color);
        indices.insert(indices.end(), {base, base + 1, base + 2});
    }
};

}  // namespace engine
