#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct WebResponse {
    // The HTTP status, or 0 when no answer arrived.
    long statusCode = 0;
    // The answer's body; empty unless an answer arrived whole.
    std::string text;
    // Why no answer arrived: refused address, bad header, connection failure, time-out.
    std::string error;
    bool isDone = false;
    bool isNetworkError = false;
    // An answer arrived with status 400 or above.
    bool isHttpError = false;
};

// Name and value pairs, sent in the order given.
using WebHeaders = std::vector<std::pair<std::string, std::string>>;
using WebFormFields = std::vector<std::pair<std::string, std::string>>;

// An HTTP request run by a worker thread. Only http:// and https:// addresses are accepted,
// and a request made to https follows redirects to https only.
// The answer is queued and handed to the completion callback on the main thread by the next
// DeliverAnswers after it arrived, never on the worker. Headers go out exactly as named, so
// the game's "ContentType" header stays "ContentType".
class WebRequest {
public:
    using Callback = std::function<void(const WebResponse&)>;
    static constexpr std::chrono::milliseconds defaultTimeout{10000};

    static WebRequest Get(std::string url, WebHeaders headers = {});
    // The fields are sent URL-escaped as application/x-www-form-urlencoded.
    static WebRequest PostForm(std::string url, const WebFormFields& fields);
    // The body is sent as given, with no content type but one the headers name.
    static WebRequest PostData(std::string url, WebHeaders headers, std::string body);

    // The whole request, connection included, must finish within it.
    WebRequest& SetTimeout(std::chrono::milliseconds timeout);
    // Trusts the certificate authorities in the PEM file in place of the system's (a server
    // with its own authority, a test server).
    WebRequest& TrustCertificates(std::string pemFile);

    // Main thread only. A refused address or header answers with an error at the next
    // DeliverAnswers, without anything sent.
    void Send(Callback onDone = {}) const;

    // Called by the frame loop at the start of each frame: runs the callbacks of the answers
    // that arrived, in arrival order. An exception from a callback is logged.
    static void DeliverAnswers();
    // Called at quit: stops the worker at once. Requests still running are abandoned and
    // undelivered answers dropped; their callbacks never run.
    static void Shutdown();

    static std::size_t AnswersWaiting();
    static std::size_t RequestsRunning();

private:
    enum class Method { Get, PostForm, PostData };

    WebRequest(Method method, std::string url, WebHeaders headers, std::string body);

    Method method;
    std::string url;
    WebHeaders headers;
    std::string body;
    std::chrono::milliseconds timeout = defaultTimeout;
    std::string certificateFile;
};

} // namespace engine
