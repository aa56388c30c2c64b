/*
 * Turns the live particles of a ParticleSystem into one mesh of quads in world space.
 * AppendDrawItems finds the system on the same object, has BuildQuads refill the mesh for the
 * camera of the given draw list, and passes the mesh on with an identity matrix. The quads depend
 * on the camera, so they hold only for the list they were built for.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
std::shared_ptr<Texture2D> MakeSoftDisc() {
    constexpr int kSize = 32;
    std::vector<Color32> pixels(kSize * kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // Samples at pixel centres, mapped to -1..1: the first column lies at -0.96875.
            const float dx = (static_cast<float>(x) + 0.5f) / kSize * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / kSize * 2.0f - 1.0f;
            // Beyond the unit circle the clamp gives zero, so the corners are clear. Squaring
            // softens the falloff: halfway out, alpha is 63 of 255.
            const float fade = Mathf::Clamp01(1.0f - std::sqrt(dx * dx + dy * dy));
            pixels[static_cast<size_t>(y * kSize + x)] = {255, 255, 255, static_cast<uint8_t>(fade * fade * 255.0f)};
        }
    }
    auto texture = std::make_shared<Texture2D>(kSize, kSize, std::move(pixels));
    texture->SetName("Default-Particle");
    texture->SetWrapMode(TextureWrapMode::Clamp);
    return texture;
}
}  // namespace

// Built once on first use and shared, so a change to it shows on every renderer that still uses
// it.
const std::shared_ptr<Material>& ParticleSystemRenderer::DefaultMaterial() {
    static const std::shared_ptr<Material> material = [] {
        auto made = Material::Create("Transparent");
        made->SetName("Default-Particle");
        made->SetMainTexture(MakeSoftDisc());
        return made;
    }();
    return material;
}

ParticleSystemRenderer::ParticleSystemRenderer() { SetSharedMaterial(DefaultMaterial()); }

void ParticleSystemRenderer::BuildQuads(const ParticleSystem& ps, const DrawList& list) {
    const CameraDraw& camera = list.cameraDraw();
    const Transform& cameraTransform = camera.camera->transform();
    const Vector3 right = cameraTransform.right();
    const Vector3 up = cameraTransform.up();
    const Vector3 forward = cameraTransform.forward();
    const bool local = ps.simulationSpace() == ParticleSimulationSpace::Local;
    const Matrix4x4& toWorld = transform().localToWorldMatrix();
    const auto& particles = ps.particles();

    auto& vertices = quads.EditVertices();
    auto& uvs = quads.EditUV();
    auto& colors = quads.EditColors();
    auto& indices = quads.EditTriangles(0);
    vertices.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
    for (const Particle& p : particles) {
        const Vector3 center = local ? toWorld.MultiplyPoint3x4(p.position) : p.position;
        const float half = p.size * 0.5f;
        // These camera-facing axes stand unless the mode replaces them.
        Vector3 u = right * half;
        Vector3 v = up * half;
        switch (mode) {
            case ParticleRenderMode::Billboard: {
                // Turns both axes within the camera's plane. A positive angle turns the quad
                // clockwise on screen: at a quarter turn its up axis points right. The other modes
                // ignore rotation.
                const float c = std::cos(p.rotation);
                const float s = std::sin(p.rotation);
                u = (right * c - up * s) * half;
                v = (right * s + up * c) * half;
                break;
            }
            case ParticleRenderMode::Stretch: {
                const Vector3 velocity = local ? toWorld.MultiplyVector(p.velocity) : p.velocity;
                const float speed = velocity.magnitude();
                // A particle almost at rest has no direction to stretch along, so it stays a plain
                // billboard and the division by speed is avoided.
                if (speed > 1e-5f) {
                    const Vector3 along = velocity / speed;
                    // An orthographic camera sees every particle from the same direction; a
                    // perspective one needs the line from this particle to the camera.
                    const Vector3 toCamera = camera.camera->orthographic() ? -forward : camera.position - center;
                    const Vector3 side = Vector3::Cross(along, toCamera).normalized();
                    u = side * half;
                    // Half the length, as v runs from the centre: size 0.5, factors 2 and 0.1 and
                    // speed 4 give a length of 1.4, so 0.7.
                    v = along * ((p.size * lengthFactor + speed * velocityFactor) * 0.5f);
                }
                break;
            }
            case ParticleRenderMode::HorizontalBillboard:
                u = Vector3::right() * half;
                v = Vector3::forward() * half;
                break;
            case ParticleRenderMode::VerticalBillboard: {
                // Dropping the height from the camera's right keeps the quad upright, turning only
                // about the vertical.
                const Vector3 flatRight = Vector3(right.x, 0.0f, right.z).normalized();
                u = flatRight * half;
                v = Vector3::up() * half;
                break;
            }
        }
        // Taken before the corners are added: the third particle starts at 8 and uses 8, 9, 10 and
        // 8, 10, 11. Corners and texture coordinates share the same order.
        const int base = static_cast<int>(vertices.size());
        vertices.insert(vertices.end(), {center - u - v, center - u + v, center + u + v, center + u - v});
        uvs.insert(uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        colors.insert(colors.end(), {p.color, p.color, p.color, p.color});
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
}

void ParticleSystemRenderer::AppendDrawItems(DrawList& list) {
    if (!system) {
        system = GetComponent<ParticleSystem>();
    }
    if (!system || system->particleCount() == 0) {
        return;
    }
    BuildQuads(*system, list);
    // The corners are already in world space; the object's matrix would move local particles
    // twice.
    AddMeshItems(list, quads, Matrix4x4::identity(), transform().position());
}

}  // namespace engine
