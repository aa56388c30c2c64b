#pragma once
// The environment flash of a battle place: its particle systems take the weapon's colour.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"

namespace engine {
class ParticleSystem;
}

namespace holdout {

class EnviromenSplashSetColor : public engine::Behaviour {
public:
    struct particleColor {
        engine::Ref<engine::ParticleSystem> SplashParticle;
        std::vector<engine::Color> Color1;  // one colour a colour index
    };

    // Records without a colour at that index keep theirs.
    void SetColor(int index);

    std::vector<particleColor> ParticlesColor;
};

}  // namespace holdout
