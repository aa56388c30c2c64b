#pragma once
// The zombie viewer until it is built: with nothing to preview it closes at once and tells the loading that the battle may begin.

#include <vector>

#include "engine/core/GameObject.h"
#include "game/ui/screens/PreviewZBInfo.h"

namespace holdout {

class UiZombie3D : public engine::Behaviour {
public:
    void Show(const std::vector<PreviewZBInfo>& list);
    void Hide() { ++hides; }

    int shows = 0;
    int hides = 0;
};

}  // namespace holdout
