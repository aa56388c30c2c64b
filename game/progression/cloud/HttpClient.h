#pragma once
// The game server's request family. A request runs on the engine's web requests and answers
// on the main thread: 1 and the answer for an understood answer, a failure code otherwise.
// Without network, or without a configured server, every request answers 901 at once and
// nothing leaves the machine.

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/net/WebRequest.h"
#include "game/progression/cloud/ServerHost.h"

namespace holdout {

class HttpClient : public engine::Behaviour {
public:
    static constexpr int kAnswerOk = 1;
    static constexpr int kNoNetwork = 901;
    // No answer arrived: refused, failed, timed out, or an error status.
    static constexpr int kRequestFailed = 902;
    // An answer arrived that is not the JSON object the request expects.
    static constexpr int kBadAnswer = 903;

    using JsonCallback = std::function<void(int code, const nlohmann::ordered_json& answer)>;
    using TextCallback = std::function<void(int code, const std::string& answer)>;
    using Parameters = engine::WebFormFields;
    using Headers = engine::WebHeaders;

    static HttpClient* instance() { return current.Get(); }

    // The forms without a host use curServer's host, those without a port its port too.
    void RequestGET(const std::string& api, JsonCallback onAnswer = {});
    void RequestGET(const std::string& api, const std::string& port, JsonCallback onAnswer = {});
    void RequestGET(const std::string& host, const std::string& api, const std::string& port,
                    JsonCallback onAnswer = {});
    void RequestPOST(const std::string& api, const Parameters& parameters, JsonCallback onAnswer = {});
    void RequestPOST(const std::string& api, const std::string& port, const Parameters& parameters,
                     JsonCallback onAnswer = {});
    void RequestPOST(const std::string& host, const std::string& api, const std::string& port,
                     const Parameters& parameters, JsonCallback onAnswer = {});
    void RequestDataPOSTResponseJson(const std::string& api, const Headers& header, const std::string& body,
                                     JsonCallback onAnswer = {});
    void RequestDataPOSTResponseJson(const std::string& api, const std::string& port, const Headers& header,
                                     const std::string& body, JsonCallback onAnswer = {});
    void RequestDataPOSTResponseJson(const std::string& host, const std::string& api, const std::string& port,
                                     const Headers& header, const std::string& body, JsonCallback onAnswer = {});
    void RequestDataPOSTResponseString(const std::string& api, const Headers& header, const std::string& body,
                                       TextCallback onAnswer = {});
    void RequestDataPOSTResponseString(const std::string& api, const std::string& port, const Headers& header,
                                       const std::string& body, TextCallback onAnswer = {});
    void RequestDataPOSTResponseString(const std::string& host, const std::string& api, const std::string& port,
                                       const Headers& header, const std::string& body, TextCallback onAnswer = {});

    // "https://host:port/api", or http:// when the server setting says so.
    std::string GetRequestAPI(const std::string& host, const std::string& api, const std::string& port) const;
    static bool isInternetReachable();

    void Awake() override;
    void OnDestroy() override;

    ServerHost productionServer;
    ServerHost developmentServer;
    ServerHost curServer;
    // Seconds a request may take, connection included.
    float waitTime = 60.0f;
    float elapsedTimeGET = 0.0f;
    bool isRequestingGET = false;
    float elapsedTimePOST = 0.0f;
    bool isRequestingPOST = false;
    float elapsedTimeDataPOST = 0.0f;
    bool isRequestingDataPOST = false;
    bool coroutineIsRunning = false;

private:
    enum class Running { None, Get, Post, DataPost };

    bool Refused(const std::string& host) const;
    void Begin(Running which);
    void End(Running which);
    void SendJson(engine::WebRequest request, Running which, JsonCallback onAnswer);
    // An understood answer is a JSON object; its integer member "code" is the answer's code.
    static int Understood(const engine::WebResponse& response, nlohmann::ordered_json& answer);
    engine::WebRequest Timed(engine::WebRequest request) const;

    static inline engine::Ref<HttpClient> current;
};

}  // namespace holdout
