/*
 * Sends GET, form POST and raw data POST requests to the game server and hands each caller a
 * result code with the answer. The short overloads fill in host and port from curServer and end in
 * the one that names its host, which refuses at once without a network or host. JSON requests then
 * go through SendJson, which marks the request as running, sends it, and has Understood turn the
 * response into a code. String requests take a path of their own and pass the text on unparsed.
 */
#include "game/progression/cloud/HttpClient.h"

#include <chrono>
#include <utility>

#include "engine/core/Time.h"
#include "engine/net/Network.h"
#include "game/services/GameSettings.h"

namespace holdout {

namespace {

constexpr bool IsSuccessStatus(long status) { return status >= 200 && status < 300; }

}  // namespace

void HttpClient::Awake() {
    const GameSettings& settings = GameSettings::Current();
    // Settings only fill a server whose host is still empty, so one given beforehand keeps both
    // its host and port.
    if (productionServer.host.empty()) {
        productionServer = {settings.serverHost, settings.serverPort};
    }
    if (developmentServer.host.empty()) {
        developmentServer = {settings.developmentHost, settings.developmentPort};
    }
    waitTime = settings.requestTimeoutSeconds;
    // The first client awake becomes the shared one. Its curServer is copied here, so
    // productionServer has to be filled before.
    if (!current) {
        current = this;
        curServer = productionServer;
    }
}

void HttpClient::OnDestroy() {
    // Only the shared client clears the pointer; another one going away must not take it from the
    // one in use.
    if (current.Get() == this) {
        current = nullptr;
    }
}

bool HttpClient::isInternetReachable() { return engine::Network::IsReachable(); }

std::string HttpClient::GetRequestAPI(const std::string& host, const std::string& api, const std::string& port) const {
    const char* scheme = GameSettings::Current().useHttp() ? "http://" : "https://";
    return scheme + host + ":" + port + "/" + api;
}

// An empty host is refused too, as no address can be built from it.
bool HttpClient::Refused(const std::string& host) const { return !isInternetReachable() || host.empty(); }

void HttpClient::Begin(Running which) {
    // The elapsedTime fields receive the moment the request began, not a duration.
    const float now = engine::Time::time();
    switch (which) {
        case Running::Get:
            elapsedTimeGET = now;
            isRequestingGET = true;
            break;
        case Running::Post:
            elapsedTimePOST = now;
            isRequestingPOST = true;
            break;
        case Running::DataPost:
            elapsedTimeDataPOST = now;
            isRequestingDataPOST = true;
            break;
        // A request without a flag of its own still sets coroutineIsRunning below.
        case Running::None:
            break;
    }
    coroutineIsRunning = true;
}

void HttpClient::End(Running which) {
    switch (which) {
        case Running::Get: isRequestingGET = false; break;
        case Running::Post: isRequestingPOST = false; break;
        case Running::DataPost: isRequestingDataPOST = false; break;
        case Running::None: break;
    }
    // Worked out from the flags instead of simply cleared, because requests of different kinds may
    // overlap: a POST that ends while a GET is running leaves this true.
    coroutineIsRunning = isRequestingGET || isRequestingPOST || isRequestingDataPOST;
}

engine::WebRequest HttpClient::Timed(engine::WebRequest request) const {
    // Seconds become whole milliseconds, so 0.5 gives 500. Zero, a negative time or less than one
    // millisecond falls back to the default timeout.
    const auto timeout = std::chrono::milliseconds(static_cast<int64_t>(waitTime * 1000.0f));
    request.SetTimeout(timeout.count() > 0 ? timeout : engine::WebRequest::defaultTimeout);
    return request;
}

int HttpClient::Understood(const engine::WebResponse& response, nlohmann::ordered_json& answer) {
    if (response.isNetworkError || response.isHttpError || !IsSuccessStatus(response.statusCode)) {
        // The answer is left untouched here, so the callback of a failed request sees the null it
        // started as.
        return kRequestFailed;
    }
    // With exceptions turned off, broken JSON yields a discarded value. That is no object, so it
    // takes the same path as a valid array or number and reaches the callback as null.
    answer = nlohmann::ordered_json::parse(response.text, nullptr, false);
    if (!answer.is_object()) {
        answer = nullptr;
        return kBadAnswer;
    }
    const auto code = answer.find("code");
    // The code must be a JSON integer; text such as "0" or a fraction is a bad answer. The parsed
    // object stays in answer, so the callback can still look at it.
    if (code == answer.end() || !code->is_number_integer()) {
        return kBadAnswer;
    }
    const int64_t value = code->get<int64_t>();
    // The range is tested before narrowing: 3000000000 becomes kBadAnswer instead of wrapping to
    // some other code.
    return value >= INT32_MIN && value <= INT32_MAX ? static_cast<int>(value) : kBadAnswer;
}

void HttpClient::SendJson(engine::WebRequest request, Running which, JsonCallback onAnswer) {
    // Marked before sending, so that End cannot come ahead of Begin however soon the response
    // arrives.
    Begin(which);
    // The client may be destroyed before the response comes. The flags are then left alone, but
    // the caller still gets its answer.
    engine::Ref<HttpClient> self(this);
    Timed(std::move(request)).Send([self, which, onAnswer = std::move(onAnswer)](const engine::WebResponse& response) {
        if (self) {
            // Ended before the callback runs, so the callback may start the next GET without being
            // refused.
            self->End(which);
        }
        nlohmann::ordered_json answer;
        const int code = Understood(response, answer);
        if (onAnswer) {
            onAnswer(code, answer);
        }
    });
}

void HttpClient::RequestGET(const std::string& api, JsonCallback onAnswer) {
    RequestGET(curServer.host, api, curServer.port, std::move(onAnswer));
}

void HttpClient::RequestGET(const std::string& api, const std::string& port, JsonCallback onAnswer) {
    // Same host on another port; the port of curServer is not used.
    RequestGET(curServer.host, api, port, std::move(onAnswer));
}

void HttpClient::RequestGET(const std::string& host, const std::string& api, const std::string& port,
                            JsonCallback onAnswer) {
    // One GET at a time: a second one meanwhile is refused as if there were no network.
    if (Refused(host) || isRequestingGET) {
        if (onAnswer) {
            // On refusal the callback runs inside this call, before it returns, so a caller must
            // be ready for the answer by then.
            onAnswer(kNoNetwork, nullptr);
        }
        return;
    }
    SendJson(engine::WebRequest::Get(GetRequestAPI(host, api, port)), Running::Get, std::move(onAnswer));
}

void HttpClient::RequestPOST(const std::string& api, const Parameters& parameters, JsonCallback onAnswer) {
    RequestPOST(curServer.host, api, curServer.port, parameters, std::move(onAnswer));
}

void HttpClient::RequestPOST(const std::string& api, const std::string& port, const Parameters& parameters,
                             JsonCallback onAnswer) {
    RequestPOST(curServer.host, api, port, parameters, std::move(onAnswer));
}

void HttpClient::RequestPOST(const std::string& host, const std::string& api, const std::string& port,
                             const Parameters& parameters, JsonCallback onAnswer) {
    // Unlike GET, a form POST is not refused while another is running.
    if (Refused(host)) {
        if (onAnswer) {
            onAnswer(kNoNetwork, nullptr);
        }
        return;
    }
    SendJson(engine::WebRequest::PostForm(GetRequestAPI(host, api, port), parameters), Running::Post,
             std::move(onAnswer));
}

void HttpClient::RequestDataPOSTResponseJson(const std::string& api, const Headers& header, const std::string& body,
                                             JsonCallback onAnswer) {
    RequestDataPOSTResponseJson(curServer.host, api, curServer.port, header, body, std::move(onAnswer));
}

void HttpClient::RequestDataPOSTResponseJson(const std::string& api, const std::string& port, const Headers& header,
                                             const std::string& body, JsonCallback onAnswer) {
    RequestDataPOSTResponseJson(curServer.host, api, port, header, body, std::move(onAnswer));
}

void HttpClient::RequestDataPOSTResponseJson(const std::string& host, const std::string& api,
                                             const std::string& port, const Headers& header,
                                             const std::string& body, JsonCallback onAnswer) {
    if (Refused(host)) {
        if (onAnswer) {
            onAnswer(kNoNetwork, nullptr);
        }
        return;
    }
    // Sets the data flag while it runs but does not test it, so data POSTs may overlap.
    SendJson(engine::WebRequest::PostData(GetRequestAPI(host, api, port), header, body), Running::DataPost,
             std::move(onAnswer));
}

void HttpClient::RequestDataPOSTResponseString(const std::string& api, const Headers& header,
                                               const std::string& body, TextCallback onAnswer) {
    RequestDataPOSTResponseString(curServer.host, api, curServer.port, header, body, std::move(onAnswer));
}

void HttpClient::RequestDataPOSTResponseString(const std::string& api, const std::string& port,
                                               const Headers& header, const std::string& body,
                                               TextCallback onAnswer) {
    RequestDataPOSTResponseString(curServer.host, api, port, header, body, std::move(onAnswer));
}

void HttpClient::RequestDataPOSTResponseString(const std::string& host, const std::string& api,
                                               const std::string& port, const Headers& header,
                                               const std::string& body, TextCallback onAnswer) {
    if (Refused(host)) {
        if (onAnswer) {
            onAnswer(kNoNetwork, {});
        }
        return;
    }
    // The form that names its host keeps no running flag.
    const Running which = Running::None;
    // With None this raises only coroutineIsRunning, and End works it out again from the three
    // flags.
    Begin(which);
    engine::Ref<HttpClient> self(this);
    Timed(engine::WebRequest::PostData(GetRequestAPI(host, api, port), header, body))
        .Send([self, which, onAnswer = std::move(onAnswer)](const engine::WebResponse& response) {
            if (self) {
                self->End(which);
            }
            const bool ok = !response.isNetworkError && !response.isHttpError && IsSuccessStatus(response.statusCode);
            if (onAnswer) {
                // A failed request passes empty text, but a successful one may have an empty body
                // too, so the caller has to go by the code.
                onAnswer(ok ? kAnswerOk : kRequestFailed, ok ? response.text : std::string());
            }
        });
}

}  // namespace holdout
