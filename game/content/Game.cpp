#include "game/content/Game.h"

namespace holdout {

void InitGame() {}

void FillReport(nlohmann::ordered_json& report) {}

}  // namespace holdout
