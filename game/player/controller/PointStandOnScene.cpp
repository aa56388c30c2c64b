/*
 * Turns the flat list of standing points into a grid of lines and columns at Start, answers where
 * a cell lies, and writes the default cell's indices to the hub's player at Start and on Replay.
 */
#include "game/player/controller/PointStandOnScene.h"

#include <algorithm>

#include "game/core/hub/KvSystem.h"
#include "game/player/controller/PlayerController.h"

namespace holdout {

namespace {
void SetHubPlayerStand(int line, int colum) {
    KvSystem* hub = KvSystem::FindInstance();
    if (hub && hub->player) {
        hub->player->lineStand = line;
        hub->player->columStand = colum;
    }
}
}  // namespace

void PointStandOnScene::Start() {
    BuildGrid();
    SetHubPlayerStand(defaultLine, defaultColum);
}

void PointStandOnScene::BuildGrid() {
    gridPointStand.assign(static_cast<size_t>(std::max(0, maxLine)), {});
    for (int i = 0; i < maxLine; ++i) {
        auto& line = gridPointStand[static_cast<size_t>(i)];
        line.resize(static_cast<size_t>(std::max(0, maxColum)));
        for (int j = 0; j < maxColum; ++j) {
            // A grid larger than the points placed keeps empty cells; reading one throws.
            const size_t index = static_cast<size_t>(i * maxColum + j);
            if (index < arrPointStand.size()) {
                line[static_cast<size_t>(j)] = arrPointStand[index];
            }
        }
    }
}

engine::Vector3 PointStandOnScene::GetPosStandByIndex(int line, int colum) const {
    // Needs Start to have run, as the grid is empty before. A negative index is not raised: the
    // cast makes it huge and at() throws.
    const auto& row = gridPointStand.at(static_cast<size_t>(std::min(line, maxLine - 1)));
    return row.at(static_cast<size_t>(std::min(colum, maxColum - 1)))->position();
}

void PointStandOnScene::Replay() { SetHubPlayerStand(defaultLine, defaultColum); }

}  // namespace holdout
