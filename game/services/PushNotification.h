#pragma once
// The push-notification service's scene component: the game schedules no notification of the
// phone's system, so it does nothing.

#include "engine/core/GameObject.h"

namespace holdout {

class PushNotification : public engine::Behaviour {};

}  // namespace holdout
