#pragma once
// The kill-combo steps: texts, gold and announcer sounds.

#include <cstdint>
#include <string>
#include <tuple>
#include <memory>

#include "game/config/framework/GConfigDataTable.h"
#include "game/config/tables/EffectID.h"

namespace holdout {

// Rows are listed in ascending order of from.
struct ConfigComboRecord {
    uint8_t ID = 0;
    uint8_t from = 0;  // smallest kill count of the step
    std::string Description;  // empty: "KILLS"
    uint16_t gold = 0;
    uint16_t sound = 0;
    EffectID eSound{};  // sound as the enumeration

    static constexpr auto Columns() {
        using R = ConfigComboRecord;
        return std::tuple{
            Column("ID", &R::ID),
            Column("from", &R::from),
            Column("Description", &R::Description),
            Column("gold", &R::gold),
            Column("sound", &R::sound),
            NotRead("eSound", &R::eSound),
        };
    }
};

// The table reader is compiled once, in ConfigCombo.cpp, not in every user.
extern template class GConfigDataTable<ConfigComboRecord>;

class ConfigCombo : public GConfigDataTable<ConfigComboRecord> {
public:
    ConfigCombo() : GConfigDataTable("ConfigCombo") {}

    const RecordList& GetAll() const { return records(); }
    // A copy of the last step whose from is at most the kill count; null when none is.
    std::unique_ptr<ConfigComboRecord> GetGoldAtCombo(uint8_t combo) const;

protected:
    void OnDataLoaded() override;
};

}  // namespace holdout
