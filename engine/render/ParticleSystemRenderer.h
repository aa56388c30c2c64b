#pragma once
// Draws the particles of the ParticleSystem on its object as quads facing the camera, or
// stretched along their velocity.

#include <memory>

#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem;

enum class ParticleRenderMode { Billboard, Stretch, HorizontalBillboard, VerticalBillboard };

class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer();

    ParticleRenderMode renderMode() const { return mode; }
    void SetRenderMode(ParticleRenderMode value) { mode = value; }
    // Stretched particles are size × lengthScale + speed × velocityScale long.
    float lengthScale() const { return lengthFactor; }
    void SetLengthScale(float value) { lengthFactor = value; }
    float velocityScale() const { return velocityFactor; }
    void SetVelocityScale(float value) { velocityFactor = value; }

    // A soft white disc blended by alpha: what particles draw with unless given a material.
    static const std::shared_ptr<Material>& DefaultMaterial();

protected:
    void AppendDrawItems(DrawList& list) override;

private:
    void BuildQuads(const ParticleSystem& system, const DrawList& list);

    ParticleRenderMode mode = ParticleRenderMode::Billboard;
    float lengthFactor = 2.0f;
    float velocityFactor = 0.0f;
    Ref<ParticleSystem> system;
    Mesh quads{"Particles"};
};

}  // namespace engine
