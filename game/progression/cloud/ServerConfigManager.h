#pragma once
// The game's server configuration and clock.

#include "game/core/framework/SingletonMono.h"

namespace holdout {

class ServerConfigManager : public SingletonMono<ServerConfigManager> {};

}  // namespace holdout
