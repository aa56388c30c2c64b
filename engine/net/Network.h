#pragma once

namespace engine {

// Whether the device reports any network. A setting rather than a probe: a desktop counts as
// connected unless told otherwise, and tests and headless runs switch it off.
class Network {
public:
    static bool IsReachable();
    static void SetReachable(bool reachable);
};

} // namespace engine
