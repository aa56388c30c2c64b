#pragma once
// The description texts of the zombie looks.

#include <cstdint>
#include <string>
#include <tuple>
#include <string_view>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct InfoZBConfig {
    uint8_t TypeZombie = 0;
    uint8_t HaveHat = 0;
    uint8_t HaveShield = 0;
    uint8_t IdString = 0;  // text id of the description
    std::string des;
    std::string keyFind;  // the search key, set after loading

    static constexpr auto Columns() {
        using R = InfoZBConfig;
        return std::tuple{
            Column("TypeZombie", &R::TypeZombie),
            Column("HaveHat", &R::HaveHat).EmptyAs(0),
            Column("HaveShield", &R::HaveShield).EmptyAs(0),
            Column("IdString", &R::IdString),
            Column("des", &R::des),
            NotRead("keyFind", &R::keyFind),
        };
    }
};

// The table reader is compiled once, in ConfigInfoZB.cpp, not in every user.
extern template class GConfigDataTable<InfoZBConfig>;

// Looks are found by keyFind: the digits of TypeZombie, HaveHat and HaveShield joined.
class ConfigInfoZB : public GConfigDataTable<InfoZBConfig> {
public:
    ConfigInfoZB() : GConfigDataTable("ConfigInfoZB") {}

    // The first row in file order with the key; null when none has it.
    const InfoZBConfig* GetConfigByKeyFind(std::string_view keyFind) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
