#pragma once
// A label whose text is an English wording shown in the player's language.

#include <string>

#include "engine/core/GameObject.h"

namespace holdout {

class LocalizedLabel : public engine::Behaviour {
public:
    explicit LocalizedLabel(std::string englishText) : english(std::move(englishText)) {}
    const std::string& key() const { return english; }
    // Sets the label on this object to the wording in the current language.
    void Refresh();

    // A label shown again reads in the language chosen meanwhile.
    void OnEnable() override { Refresh(); }

private:
    std::string english;
};

}  // namespace holdout
