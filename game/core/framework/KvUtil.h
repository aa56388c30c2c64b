#pragma once
// Shared helpers of the game: localised texts and formats.

#include <string>

namespace holdout {

class KvUtil {
public:
    // The text with that id in the player's language; "E:" and the id when there is none.
    static std::string GetString(int idString);
    // The player's language's wording of an English text.
    static std::string GetString(const std::string& english);
};

}  // namespace holdout
