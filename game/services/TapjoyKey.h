#pragma once
// The offer-wall service's application ids and secrets for the two phone platforms. Each is
// the installation's setting when there is one (ServiceKeys), else the key table's row.

#include <cstdint>
#include <string>

namespace holdout {

// Rows of the key table.
enum class TapjoyKeyID : uint8_t {
    APP_ID_ANDROID = 1,
    SECRET_ID_ANDROID = 2,
    APP_ID_IOS = 3,
    SECRET_ID_IOS = 4,
};

class TapjoyKey {
public:
    static inline std::string APP_ID_ANDROID;
    static inline std::string SECRET_ID_ANDROID;
    static inline std::string APP_ID_IOS;
    static inline std::string SECRET_ID_IOS;

    // Copies the four values; registered as the key table's load step, so the registry calls
    // it right after its turn at the key table on every Init.
    // Throws when a value needs the key table and the table is missing or was not indexed.
    static void LoadParam();
};

}  // namespace holdout
