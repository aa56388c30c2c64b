/*
 * Gives each row a joined text key after loading and finds rows by scanning for it.
 */
#include "game/config/tables/ConfigInfoZB.h"

namespace holdout {

template class GConfigDataTable<InfoZBConfig>;

void ConfigInfoZB::OnDataLoaded() {
    for (InfoZBConfig& row : *this) {
        // The numbers are joined without padding: TypeZombie 3, HaveHat 1 and HaveShield 0 give
        // "310".
        row.keyFind = std::to_string(row.TypeZombie) + std::to_string(row.HaveHat) + std::to_string(row.HaveShield);
    }
}

const InfoZBConfig* ConfigInfoZB::GetConfigByKeyFind(std::string_view keyFind) const {
    for (const InfoZBConfig& row : *this) {
        if (row.keyFind == keyFind) {
            return &row;
        }
    }
    return nullptr;
}

}  // namespace holdout
