#pragma once
// The phone's game services: sign-in and the cloud slot. The desktop has no such service, so
// nobody is ever signed in.

#include <string>

namespace holdout {

enum class GPGSResult { FAILED = 0, SUCCESS = 1 };

class GPGSManager {
public:
    bool isSignedIn() const { return signedIn; }
    std::string GetUserID() const { return {}; }

private:
    bool signedIn = false;
};

}  // namespace holdout
