#pragma once
// The resource paths of the sounds and pooled visual effects, by id.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct EffConfig {
    uint16_t id = 0;  // an EffectID or a weapon sound id
    std::string type;  // "eff": a pooled visual effect
    std::string path;
    std::string des;
    uint8_t num = 0;  // instances pre-created for an "eff" row

    static constexpr auto Columns() {
        using R = EffConfig;
        return std::tuple{
            Column("id", &R::id),
            Column("type", &R::type),
            Column("path", &R::path),
            Column("des", &R::des),
            Column("num", &R::num),
        };
    }
};

// The table reader is compiled once, in ConfigEff.cpp, not in every user.
extern template class GConfigDataTable<EffConfig>;

class ConfigEff : public GConfigDataTable<EffConfig> {
public:
    ConfigEff() : GConfigDataTable("ConfigEff") {}

    // The path of the row with that id; an empty text when none has it.
    std::string GetPathByName(int32_t id) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
