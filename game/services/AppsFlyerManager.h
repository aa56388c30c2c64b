#pragma once
// The install-attribution service's scene component. No attribution service is connected.

#include "engine/core/GameObject.h"

namespace holdout {

class AppsFlyerManager : public engine::Behaviour {};

}  // namespace holdout
