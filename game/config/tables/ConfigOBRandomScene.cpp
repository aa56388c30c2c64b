/*
 * Picks a scene name by row position, not by tt; the empty check keeps the draw from indexing
 * nothing.
 */
#include "game/config/tables/ConfigOBRandomScene.h"

namespace holdout {

template class GConfigDataTable<OBRandomSceneConfig>;

void ConfigOBRandomScene::OnDataLoaded() { RebuildIndexField<int32_t>("tt"); }

std::string ConfigOBRandomScene::GetRandomName() {
    if (isEmpty()) {
        return {};
    }
    return records()[static_cast<size_t>(random.Next(0, count()))]->name;
}

}  // namespace holdout
