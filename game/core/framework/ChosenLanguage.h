#pragma once
// The languages of the texts, and the one the player's texts show in, for the tables and the
// toolbox. Texts stay in English until the player has left the start menu (or while no hub
// has filled the slot).

#include <optional>

#include "engine/core/GameObject.h"

namespace holdout {

// The languages of the texts; the value is also the column a text table answers in.
enum class Country_Use_Lang {
    None = 0,
    US = 1,
    DE = 2,
    FR = 3,
    IT = 4,
    ES = 5,
    RU = 6,
    KR = 7,
    JP = 8,
    TH = 9,
    VN = 10,
    CNS = 11,
    CNT = 12,
    BRA_POR = 13,
    TUR = 14,
    Count = 15,
};

class ChosenLanguage {
public:
    // Asks the hub that filled the slot; none while its start menu still shows.
    using Reader = std::optional<Country_Use_Lang> (*)(const engine::Behaviour& hub);

    // The language the texts show in; none means the English wording.
    static std::optional<Country_Use_Lang> Current() {
        const engine::Behaviour* hub = hubObject.Get();
        return hub && reader ? reader(*hub) : std::nullopt;
    }
    // The hub fills the slot when it wakes; the first hub keeps it.
    static void Fill(engine::Behaviour& hub, Reader read) {
        if (!hubObject) {
            hubObject = &hub;
            reader = read;
        }
    }

private:
    static inline engine::Ref<engine::Behaviour> hubObject;
    static inline Reader reader = nullptr;
};

}  // namespace holdout
