#pragma once
// One server address.

#include <string>

namespace holdout {

struct ServerHost {
    std::string host;
    // As text, as the address joins it.
    std::string port;
};

}  // namespace holdout
