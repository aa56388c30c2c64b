/*
 * Builds the basic meshes in code and makes objects that show them. Each Make function fills a
 * Builder through helpers for faces, rings, caps and discs, then Finish moves the arrays into a
 * Mesh. The round shapes are wound without regard to which side is out, so they need FaceOutward
 * after their normals are set and before Finish. Shared keeps one mesh per type, and
 * CreatePrimitive attaches it with the common default material.
 */
#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

namespace {
// Collects a mesh as parallel arrays: position, normal and texture coordinate of a vertex share
// one index, so vertices should be added through Vertex. Finish moves the arrays out, which leaves
// the builder spent.
struct Builder {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<int> indices;

    int Vertex(const Vector3& p, const Vector3& n, const Vector2& uv) {
        positions.push_back(p);
        normals.push_back(n);
        uvs.push_back(uv);
        return static_cast<int>(positions.size()) - 1;
    }
    // Two triangles over a, b, c, d going round the quad.
    void Quad(int a, int b, int c, int d) {
        // Splits along the diagonal from a to c: corners 0, 1, 2, 3 become 0, 1, 2 and 0, 2, 3.
        indices.insert(indices.end(), {a, b, c, a, c, d});
    }
    // Flips any triangle whose front faces towards the inside, judged by the vertex normals.
    void FaceOutward() {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vector3& a = positions[static_cast<size_t>(indices[i])];
            const Vector3& b = positions[static_cast<size_t>(indices[i + 1])];
            const Vector3& c = positions[static_cast<size_t>(indices[i + 2])];
            const Vector3 outward = normals[static_cast<size_t>(indices[i])] + normals[static_cast<size_t>(indices[i + 1])] +
                                    normals[static_cast<size_t>(indices[i + 2])];
            // A front face has its cross product on the side of its normals; swapping two corners
            // turns it round. Triangles with no area, as at a sphere's poles, give about zero and
            // show nothing either way.
            if (Vector3::Dot(Vector3::Cross(b - a, c - a), outward) < 0.0f) {
                std::swap(indices[i + 1], indices[i + 2]);
            }
        }
    }
    std::shared_ptr<Mesh> Finish(std::string name) {
        auto mesh = Mesh::Create(std::move(name));
        mesh->SetVertices(std::move(positions));
        mesh->SetNormals(std::move(normals));
        mesh->SetUV(std::move(uvs));
        mesh->SetTriangles(std::move(indices));
        return mesh;
    }
};

// A face seen from outside: u to the viewer's right, v up; Cross(u, v) == -normal.
void AddFace(Builder& b, const Vector3& center, const Vector3& normal, const Vector3& up, const Vector2& half) {
    // The up vector must not be parallel to the normal, or this is zero and the face collapses.
    // For a face looking back with up as up, right is +x.
    const Vector3 right = Vector3::Cross(normal, up);
    const Vector3 u = right * half.x;
    const Vector3 v = up * half.y;
    // Every face gets four vertices of its own, so neighbouring faces share no normals and edges
    // stay hard. This corner order already winds the front along the normal.
    const int bl = b.Vertex(center - u - v, normal, {0.0f, 0.0f});
    const int tl = b.Vertex(center - u + v, normal, {0.0f, 1.0f});
    const int tr = b.Vertex(center + u + v, normal, {1.0f, 1.0f});
    const int br = b.Vertex(center + u - v, normal, {1.0f, 0.0f});
    b.Quad(bl, tl, tr, br);
}

// A ring of vertices at height y with radius r; the normal given per angle.
template <class NormalOf>
int Ring(Builder& b, int segments, float y, float r, float v, NormalOf normalOf) {
    const int first = static_cast<int>(b.positions.size());
    // One vertex more than there are segments: the last repeats the first position but has u = 1,
    // so the texture does not run backwards across the seam. Segments must be at least 1, as it
    // divides.
    for (int j = 0; j <= segments; ++j) {
        const float phi = Mathf::PI * 2.0f * static_cast<float>(j) / static_cast<float>(segments);
        const Vector3 p{std::cos(phi) * r, y, std::sin(phi) * r};
        b.Vertex(p, normalOf(phi), {static_cast<float>(j) / static_cast<float>(segments), v});
    }
    return first;
}

// Both rings must come from Ring with the same number of segments, since j + 1 reaches the extra
// seam vertex. Fronts face out only when the first ring really is the lower one.
void JoinRings(Builder& b, int lower, int upper, int segments) {
    for (int j = 0; j < segments; ++j) {
        b.Quad(lower + j, upper + j, upper + j + 1, lower + j + 1);
    }
}

// Rings of a sphere cap from the equator towards a pole, offset along y.
void Hemisphere(Builder& b, float radius, float centerY, int segments, int rings, bool top, float v0, float v1) {
    int previous = -1;
    for (int i = 0; i <= rings; ++i) {
        // From 0 at the equator to a quarter turn at the pole. Halfway, height and ring radius are
        // both about 0.707 of the radius, and v lies midway between v0 and v1.
        const float theta = Mathf::PI * 0.5f * static_cast<float>(i) / static_cast<float>(rings);
        const float y = std::sin(theta) * (top ? 1.0f : -1.0f);
        const float r = std::cos(theta);
        const float v = v0 + (v1 - v0) * static_cast<float>(i) / static_cast<float>(rings);
        const int ring = Ring(b, segments, centerY + y * radius, r * radius, v,
                              [&](float phi) { return Vector3(std::cos(phi) * r, y, std::sin(phi) * r); });
        // The first ring has nothing to join yet; -1 marks that.
        if (previous >= 0) {
            JoinRings(b, previous, ring, segments);
        }
        previous = ring;
    }
}

// Adds a fan round a centre vertex. The rim gets its own vertices with the flat normal, so the
// edge against a cylinder's side stays sharp.
void Disc(Builder& b, float radius, float y, int segments, const Vector3& normal) {
    const int center = b.Vertex({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    const int first = static_cast<int>(b.positions.size());
    for (int j = 0; j <= segments; ++j) {
        const float phi = Mathf::PI * 2.0f * static_cast<float>(j) / static_cast<float>(segments);
        b.Vertex({std::cos(phi) * radius, y, std::sin(phi) * radius}, normal,
                 {0.5f + std::cos(phi) * 0.5f, 0.5f + std::sin(phi) * 0.5f});
    }
    for (int j = 0; j < segments; ++j) {
        // This order faces down whatever the normal says, so an upward disc relies on FaceOutward
        // to turn it.
        b.indices.insert(b.indices.end(), {center, first + j, first + j + 1});
    }
}
}  // namespace

namespace Primitives {

std::shared_ptr<Mesh> MakeBox(const Vector3& size) {
    Builder b;
    const Vector3 h = size * 0.5f;
    AddFace(b, {0, 0, -h.z}, Vector3::back(), Vector3::up(), {h.x, h.y});
    AddFace(b, {0, 0, h.z}, Vector3::forward(), Vector3::up(), {h.x, h.y});
    // Half sizes follow the face's own right and up. On the left and right sides, right runs along
    // z, hence h.z first.
    AddFace(b, {-h.x, 0, 0}, Vector3::left(), Vector3::up(), {h.z, h.y});
    AddFace(b, {h.x, 0, 0}, Vector3::right(), Vector3::up(), {h.z, h.y});
    // Here the normal is up itself, so another axis has to serve as the face's up.
    AddFace(b, {0, h.y, 0}, Vector3::up(), Vector3::forward(), {h.x, h.z});
    AddFace(b, {0, -h.y, 0}, Vector3::down(), Vector3::back(), {h.x, h.z});
    return b.Finish("Cube");
}

std::shared_ptr<Mesh> MakeSphere(float radius, int segments, int rings) {
    Builder b;
    int previous = -1;
    for (int i = 0; i <= rings; ++i) {
        // Runs from the top pole down to the bottom one, with v falling from 1 to 0. JoinRings
        // therefore gets the higher ring first and winds the quads inwards, which FaceOutward puts
        // right.
        const float theta = Mathf::PI * static_cast<float>(i) / static_cast<float>(rings);
        const float y = std::cos(theta);
        const float r = std::sin(theta);
        const int ring = Ring(b, segments, y * radius, r * radius, 1.0f - static_cast<float>(i) / static_cast<float>(rings),
                              [&](float phi) { return Vector3(std::cos(phi) * r, y, std::sin(phi) * r).normalized(); });
        if (previous >= 0) {
            JoinRings(b, previous, ring, segments);
        }
        previous = ring;
    }
    // The poles' normals are exactly up and down.
    for (size_t j = 0; j <= static_cast<size_t>(segments); ++j) {
        // The first segments + 1 vertices are the top ring and the last ones the bottom ring, so
        // counting from both ends reaches the poles whatever the number of rings.
        b.normals[j] = Vector3::up();
        b.normals[b.normals.size() - 1 - j] = Vector3::down();
    }
    b.FaceOutward();
    return b.Finish("Sphere");
}

std::shared_ptr<Mesh> MakeCapsule(float radius, float height, int segments, int rings) {
    Builder b;
    // The height includes both caps: radius 0.5 and height 2 put the cap centres at 0.5 and -0.5.
    // A height below twice the radius gives a sphere rather than overlapping caps.
    const float half = Mathf::Max(height * 0.5f - radius, 0.0f);
    Hemisphere(b, radius, half, segments, rings, true, 0.75f, 1.0f);
    Hemisphere(b, radius, -half, segments, rings, false, 0.25f, 0.0f);
    // The side has rings of its own that repeat position, normal and v of the caps' equators, so
    // shading and texture run on across the joint.
    const int lower = Ring(b, segments, -half, radius, 0.25f,
                           [](float phi) { return Vector3(std::cos(phi), 0.0f, std::sin(phi)); });
    const int upper = Ring(b, segments, half, radius, 0.75f,
                           [](float phi) { return Vector3(std::cos(phi), 0.0f, std::sin(phi)); });
    JoinRings(b, lower, upper, segments);
    b.FaceOutward();
    return b.Finish("Capsule");
}

std::shared_ptr<Mesh> MakeCylinder(float radius, float height, int segments) {
    Builder b;
    const float half = height * 0.5f;
    const auto side = [](float phi) { return Vector3(std::cos(phi), 0.0f, std::sin(phi)); };
    // The side's normals point straight out and its v spans the whole height; the discs map the
    // texture afresh as a circle.
    const int lower = Ring(b, segments, -half, radius, 0.0f, side);
    const int upper = Ring(b, segments, half, radius, 1.0f, side);
    JoinRings(b, lower, upper, segments);
    Disc(b, radius, half, segments, Vector3::up());
    Disc(b, radius, -half, segments, Vector3::down());
    b.FaceOutward();
    return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> MakeQuad(const Vector2& size) {
    Builder b;
    // One face looking along -z, with no back side.
    AddFace(b, Vector3::zero(), Vector3::back(), Vector3::up(), size * 0.5f);
    return b.Finish("Quad");
}

std::shared_ptr<Mesh> MakePlane(const Vector2& size, int cells) {
    Builder b;
    // At least one cell, which also keeps the divisions below from dividing by zero.
    cells = std::max(cells, 1);
    for (int z = 0; z <= cells; ++z) {
        for (int x = 0; x <= cells; ++x) {
            const float u = static_cast<float>(x) / static_cast<float>(cells);
            const float v = static_cast<float>(z) / static_cast<float>(cells);
            b.Vertex({(u - 0.5f) * size.x, 0.0f, (v - 0.5f) * size.y}, Vector3::up(), {u, v});
        }
    }
    // Vertices in a row, one more than its cells, so adding row moves one step along z. With 10
    // cells, the cell at x = 2, z = 3 has corners 35, 46, 47 and 36.
    const int row = cells + 1;
    for (int z = 0; z < cells; ++z) {
        for (int x = 0; x < cells; ++x) {
            const int a = z * row + x;
            b.Quad(a, a + row, a + row + 1, a + 1);
        }
    }
    b.FaceOutward();
    return b.Finish("Plane");
}

// Makes each mesh on first request and returns the same one afterwards, so editing it changes
// every object that uses it. A new type needs a slot in the array, a case in the switch and a name
// in CreatePrimitive.
const std::shared_ptr<Mesh>& Shared(PrimitiveType type) {
    static std::shared_ptr<Mesh> meshes[6];
    auto& mesh = meshes[static_cast<int>(type)];
    if (!mesh) {
        switch (type) {
            case PrimitiveType::Box: mesh = MakeBox(); break;
            case PrimitiveType::Sphere: mesh = MakeSphere(); break;
            case PrimitiveType::Capsule: mesh = MakeCapsule(); break;
            case PrimitiveType::Cylinder: mesh = MakeCylinder(); break;
            case PrimitiveType::Quad: mesh = MakeQuad(); break;
            case PrimitiveType::Plane: mesh = MakePlane(); break;
        }
    }
    return mesh;
}

// One material for all primitives; to colour a single object, give it another material instead of
// changing this one.
const std::shared_ptr<Material>& DefaultMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto made = Material::Create("Lit");
        made->SetName("Default-Material");
        return made;
    }();
    return material;
}

}  // namespace Primitives

GameObject* CreatePrimitive(PrimitiveType type, std::string name) {
    // Indexed by the type's number, so the order must match PrimitiveType.
    static const char* const kNames[] = {"Cube", "Sphere", "Capsule", "Cylinder", "Quad", "Plane"};
    GameObject* object = GameObject::Create(name.empty() ? kNames[static_cast<int>(type)] : std::move(name));
    object->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::Shared(type));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(Primitives::DefaultMaterial());
    return object;
}

}  // namespace engine
