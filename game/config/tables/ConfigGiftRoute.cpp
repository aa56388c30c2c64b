/*
 * Offers the gift routes as a map keyed by route number.
 */
#include "game/config/tables/ConfigGiftRoute.h"

namespace holdout {

template class GConfigDataTable<ConfigGiftRouteRecord>;

// Built anew on each call; its pointers lead into the table and must not outlive the rows.
std::optional<std::map<int32_t, const ConfigGiftRouteRecord*>> ConfigGiftRoute::GetDicRecord() const {
    if (isEmpty()) {
        return std::nullopt;
    }
    std::map<int32_t, const ConfigGiftRouteRecord*> routes;
    for (const ConfigGiftRouteRecord& row : *this) {
        routes.insert_or_assign(row.index, &row);
    }
    return routes;
}

}  // namespace holdout
