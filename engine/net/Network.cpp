/*
 * Holds one process-wide atomic flag, initially true, that any thread may read or set.
 */
#include "engine/net/Network.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> reachable{true};

} // namespace

bool Network::IsReachable() { return reachable.load(); }

void Network::SetReachable(bool value) { reachable.store(value); }

} // namespace engine
