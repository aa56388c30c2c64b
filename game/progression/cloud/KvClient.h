#pragma once
// The cloud copy client of the player's record.

#include "engine/core/GameObject.h"

namespace holdout {

class KvClient : public engine::Behaviour {};

}  // namespace holdout
