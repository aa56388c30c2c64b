/*
 * Checks mesh data from construction to skinning: winding and normals, rejected input, submeshes,
 * copies, built-in primitives and vertices driven by bones. A small hand-made quad serves the data
 * tests, and a two-bone leg serves the skinning test. Several checks turn on ownership: a
 * primitive's mesh is shared between objects, so editing through one object must not reach the
 * others. Expected positions follow from the bind pose recorded when the leg is built.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "MathTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/SkinnedMeshRenderer.h"

using namespace engine;
using namespace enginetest;
using mathtest::Near;

namespace {

using MeshTest = EngineTest;

// Corners 0 and 3 coincide, as do 2 and 4, so the two triangles share no vertex index. Each can
// then go into its own submesh.
std::shared_ptr<Mesh> TwoTriangleQuad() {
    auto mesh = Mesh::Create("New Quad");
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {1, 0, 0}});
    mesh->SetUV({{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}});
    mesh->SetTriangles({0, 1, 2, 3, 4, 5});
    return mesh;
}

TEST_F(MeshTest, ClockwiseTrianglesGetNormalsFacingTheViewer) {
    auto mesh = TwoTriangleQuad();
    // For the first triangle the edges are (0, 1, 0) and (1, 1, 0), and their cross product is (0,
    // 0, -1), which is back. Reversing the index order would flip it.
    mesh->RecalculateNormals();
    ASSERT_EQ(mesh->normals().size(), 6u);
    for (const Vector3& normal : mesh->normals()) {
        // Seen from -z (a camera looking along +z) the vertices run clockwise.
        EXPECT_TRUE(Near(normal, Vector3::back()));
    }
    EXPECT_TRUE(Near(mesh->bounds().center, {0.5f, 0.5f, 0}));
    EXPECT_TRUE(Near(mesh->bounds().size(), {1, 1, 0}));
}

TEST_F(MeshTest, BadArraysAndIndicesAreRefused) {
    auto mesh = TwoTriangleQuad();
    // Six vertices make 5 the last valid index. The next calls fail for other reasons: two indices
    // are not a whole triangle, submesh 1 does not exist yet, and one normal cannot serve six
    // vertices.
    EXPECT_THROW(mesh->SetTriangles({0, 1, 6}), std::out_of_range);
    EXPECT_THROW(mesh->SetTriangles({0, 1}), std::invalid_argument);
    EXPECT_THROW(mesh->SetTriangles({0, 1, 2}, 1), std::out_of_range);
    EXPECT_THROW(mesh->SetNormals({Vector3::up()}), std::invalid_argument);
    // A refused call must leave the earlier six indices in place, not a half-written list.
    EXPECT_EQ(mesh->GetTriangles(0).size(), 6u);
}

TEST_F(MeshTest, SubmeshesKeepTheirOwnTrianglesAndCopiesAreIndependent) {
    auto mesh = TwoTriangleQuad();
    mesh->SetSubMeshCount(2);
    // Submesh 1 is filled before submesh 0 on purpose: the joined list must follow submesh order,
    // not the order of the calls.
    mesh->SetTriangles({3, 4, 5}, 1);
    mesh->SetTriangles({0, 1, 2}, 0);
    EXPECT_EQ(mesh->triangles(), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    Mesh copy(*mesh);
    // Swapping two indices in the copy would show up in the original if they shared storage, and
    // the untouched submesh 1 shows that the copy took over all submeshes.
    copy.SetTriangles({0, 2, 1}, 0);
    copy.SetName("Copy");
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(copy.GetTriangles(1), (std::vector<int>{3, 4, 5}));
    EXPECT_EQ(mesh->name(), "New Quad");
    EXPECT_GT(copy.version(), 0u);
}

TEST_F(MeshTest, PrimitivesFaceOutwardAndHaveTheEditorSizes) {
    struct Case {
        PrimitiveType type;
        Vector3 size;
    };
    const Case cases[] = {
        {PrimitiveType::Box, {1, 1, 1}},      {PrimitiveType::Sphere, {1, 1, 1}},
        {PrimitiveType::Capsule, {1, 2, 1}},  {PrimitiveType::Cylinder, {1, 2, 1}},
        {PrimitiveType::Quad, {1, 1, 0}},     {PrimitiveType::Plane, {10, 0, 10}},
    };
    for (const Case& c : cases) {
        const Mesh& mesh = *Primitives::Shared(c.type);
        SCOPED_TRACE(mesh.name());
        EXPECT_TRUE(Near(mesh.bounds().size(), c.size, 1e-3f));
        EXPECT_TRUE(Near(mesh.bounds().center, Vector3::zero(), 1e-3f));
        const auto& v = mesh.vertices();
        const auto& n = mesh.normals();
        const std::vector<int> tris = mesh.triangles();
        ASSERT_FALSE(tris.empty());
        int inward = 0;
        for (size_t i = 0; i < tris.size(); i += 3) {
            // With clockwise winding this product points out of the face. The three vertex normals
            // are summed without averaging because only the sign of the dot product matters;
            // negative means that winding and normals disagree. Counting these reports one number
            // per shape instead of a failure per triangle.
            const Vector3 face = Vector3::Cross(v[tris[i + 1]] - v[tris[i]], v[tris[i + 2]] - v[tris[i]]);
            if (Vector3::Dot(face, n[tris[i]] + n[tris[i + 1]] + n[tris[i + 2]]) < 0.0f) {
                ++inward;
            }
        }
        EXPECT_EQ(inward, 0);
    }
    GameObject* box = CreatePrimitive(PrimitiveType::Box);
    EXPECT_EQ(box->name(), "Cube");
    // Pointer equality: a new primitive refers to the one shared mesh and material instead of
    // making copies.
    EXPECT_EQ(box->GetComponent<MeshFilter>()->sharedMesh(), Primitives::Shared(PrimitiveType::Box));
    EXPECT_EQ(box->GetComponent<MeshRenderer>()->sharedMaterial(), Primitives::DefaultMaterial());
}

TEST_F(MeshTest, FilterMeshIsAnOwnCopyMadeOnFirstAccess) {
    GameObject* object = CreatePrimitive(PrimitiveType::Quad);
    MeshFilter* filter = object->GetComponent<MeshFilter>();
    // Asking for mesh() replaces the shared mesh by a private copy, and the second call must
    // return that same copy or edits made through the first pointer would be lost.
    const std::shared_ptr<Mesh> own = filter->mesh();
    EXPECT_NE(own, Primitives::Shared(PrimitiveType::Quad));
    EXPECT_EQ(filter->mesh(), own);
    // Emptying the private copy is the harshest edit, and the shared quad must still have its four
    // vertices.
    own->SetVertices({});
    EXPECT_EQ(Primitives::Shared(PrimitiveType::Quad)->vertexCount(), 4);
}

// Two vertices, one on each bone of a skeleton that lives in another object tree.
struct SkinnedFixture {
    // Plain pointers into the scene, which owns the objects. The test destroys the knee, so this
    // pointer must not be used after that.
    Transform* hip;
    Transform* knee;
    SkinnedMeshRenderer* renderer;

    SkinnedFixture() {
        GameObject* skeleton = GameObject::Create("Skeleton");
        hip = &GameObject::Create("Hip")->transform();
        knee = &GameObject::Create("Knee")->transform();
        hip->SetParent(&skeleton->transform());
        knee->SetParent(hip);
        knee->SetLocalPosition({0, -1, 0});
        auto mesh = Mesh::Create("Leg");
        mesh->SetVertices({{0, 0, 0}, {0, -2, 0}, {0.1f, -2, 0}});
        mesh->SetTriangles({0, 1, 2});
        // boneIndex0 is left at its default and has to mean the first bone, the hip. Vertex 0 uses
        // this weight; vertices 1 and 2 follow the knee.
        BoneWeight onHip;
        onHip.weight0 = 1.0f;
        BoneWeight onKnee;
        onKnee.boneIndex0 = 1;
        onKnee.weight0 = 1.0f;
        mesh->SetBoneWeights({onHip, onKnee, onKnee});
        // Bind poses are the inverse bone matrices at this moment, so the knee must already be in
        // place. Their order has to match SetBones below, since vertex weights refer to both by
        // the same index.
        mesh->SetBindposes({hip->worldToLocalMatrix(), knee->worldToLocalMatrix()});
        GameObject* body = GameObject::Create("Body");
        renderer = body->AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(mesh);
        renderer->SetBones({hip, knee});
    }
};

TEST_F(MeshTest, SkinnedVerticesFollowBonesOfAnotherTree) {
    SkinnedFixture leg;
    Mesh baked;
    leg.renderer->BakeMesh(baked);
    // In the bind pose each bone cancels its own bind matrix, so vertices bake to where they were
    // authored.
    EXPECT_TRUE(Near(baked.vertices()[1], {0, -2, 0}));

    // Turning the knee -90 degrees about x swings the shin forward (towards +z); baked
    // vertices are in the renderer's space.
    leg.knee->SetLocalEulerAngles({-90, 0, 0});
    leg.renderer->transform().SetPosition({5, 0, 0});
    leg.renderer->BakeMesh(baked);
    EXPECT_TRUE(Near(baked.vertices()[0], {-5, 0, 0}));
    // In knee space vertex 1 is (0, -1, 0), which the turn takes to (0, 0, 1). Adding the knee at
    // (0, -1, 0) gives (0, -1, 1), and subtracting the renderer's x of 5 gives (-5, -1, 1).
    EXPECT_TRUE(Near(baked.vertices()[1], {-5, -1, 1}));

    Object::DestroyImmediate(&leg.knee->gameObject());
    // The renderer's entry must read as null once the bone is gone, keeping its slot so that later
    // indices would not shift.
    EXPECT_EQ(leg.renderer->bones()[1], nullptr);
    // A lost bone stands at the renderer.
    leg.renderer->BakeMesh(baked);
    // The bind pose still applies and takes (0, -2, 0) to (0, -1, 0) in knee space. With the
    // renderer standing in for the bone, that is already renderer space, so its offset of 5 does
    // not appear.
    EXPECT_TRUE(Near(baked.vertices()[1], {0, -1, 0}));
}

}  // namespace
