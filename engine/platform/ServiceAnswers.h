#pragma once

#include <functional>
#include <memory>

namespace engine {

// A service's way to answer in a later frame: what it posts is dropped if the service has
// been replaced and destroyed by the time the answer is due. An answer changes the service's
// own state before it calls the caller back, since the callback may replace the service.
class ServiceAnswers {
public:
    ServiceAnswers() = default;
    ServiceAnswers(const ServiceAnswers&) = delete;
    ServiceAnswers& operator=(const ServiceAnswers&) = delete;

    void Post(std::function<void()> answer) const;

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace engine
