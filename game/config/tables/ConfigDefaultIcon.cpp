/*
 * Indexes the default icons by id once the table has loaded.
 */
#include "game/config/tables/ConfigDefaultIcon.h"

namespace holdout {

template class GConfigDataTable<DefaultIconConfig>;

void ConfigDefaultIcon::OnDataLoaded() { RebuildIndexField<uint8_t>("id"); }

}  // namespace holdout
