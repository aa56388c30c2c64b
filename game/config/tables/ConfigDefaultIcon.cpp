#include "game/config/tables/ConfigDefaultIcon.h"

namespace holdout {

void ConfigDefaultIcon::OnDataLoaded() { RebuildIndexField<uint8_t>("id"); }

}  // namespace holdout
