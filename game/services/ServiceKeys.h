#pragma once
// Keys of outside services never ship with the game: the key table holds placeholders, and
// the real values are settings of the installation, read from the environment
// (HOLDOUT_KEY_<row>) or else from keys.json in the data folder, an object of texts by row
// ({"1": "...", "2": "..."}). Values are never logged or shown.

#include <optional>
#include <string>

namespace holdout {

class ServiceKeys {
public:
    // The setting for a row of the key table, or none when neither source has it. Without a
    // data folder (tests, the table check) only the environment is read.
    static std::optional<std::string> Get(int row);
};

}  // namespace holdout
