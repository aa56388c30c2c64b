#pragma once
// Named texts by a one-byte id. The shipped key table holds placeholders only: real service
// keys come from settings (see TapjoyKey), and its cells are never quoted in errors.

#include <cstdint>
#include <string>
#include <tuple>

#include "game/config/framework/GConfigDataTable.h"

namespace holdout {

struct KeyParam {
    uint8_t paramId = 0;
    std::string name;
    std::string key;

    static constexpr bool skipsCommentLines = true;
    static constexpr bool secretCells = true;

    static constexpr auto Columns() {
        using R = KeyParam;
        return std::tuple{
            Column("paramId", &R::paramId),
            Column("name", &R::name),
            Column("key", &R::key),
        };
    }
};

// The table reader is compiled once, in ConfigKey.cpp, not in every user.
extern template class GConfigDataTable<KeyParam>;

class ConfigKey : public GConfigDataTable<KeyParam> {
public:
    ConfigKey() : GConfigDataTable("ConfigKey") {}

    // The key text of the row; an empty text when no row has the id.
    std::string GetValue(uint8_t paramId) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
