#pragma once
// The mesh cutter of the zombie models, as far as its part sets are known today: which of
// the six sub-meshes a model variant keeps.

#include "game/config/tables/CharactorPart.h"

namespace holdout {

class MeshDynamicCutting {
public:
    using charactorPart = holdout::charactorPart;
};

}  // namespace holdout
