#pragma once
// Keys of outside services never ship with the game: the key table holds placeholders, and
// the real values are settings of the installation, read from the environment
// (HOLDOUT_KEY_<row>) or else from <data folder>/keys.json, an object of texts by row
// ({"1": "...", "2": "..."}). Values are never logged or shown.

#include <filesystem>
#include <optional>
#include <string>

namespace holdout {

class ServiceKeys {
public:
    // The folder of keys.json; by default the stored settings' folder.
    static void SetDataDir(std::filesystem::path dir);

    // The setting for a row of the key table, or none when neither source has it.
    static std::optional<std::string> Get(int row);
};

}  // namespace holdout
