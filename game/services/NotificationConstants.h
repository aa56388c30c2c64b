#pragma once
// The push-notification service's settings. The service is not connected: these are
// placeholders, read by nothing, and real values would come from the installation's settings.

#include <string>

namespace holdout {

struct NotificationConstants {
    std::string apiKey = std::string(64, '0');
    std::string secretKey = std::string(64, '0');
    std::string projectNo = std::string(12, '0');
    std::string userId = std::string(13, '0');
    std::string callBackMethod = "NotifySuccess";
    std::string gameObjectName = "PushNotification";
};

}  // namespace holdout
