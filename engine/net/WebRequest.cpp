/*
 * Runs HTTP requests on one worker thread through a libcurl multi handle and brings the answers
 * back to the main thread. Send checks the request, files its callback under a new id and queues a
 * Job; the worker turns jobs into Transfers, drives them and posts an Answer with the same id.
 * DeliverAnswers then matches answers to callbacks and runs them. A single NetState holds the
 * queues and counters, guarded by its mutex, while the easy handles belong to the worker alone.
 * The worker starts with the first accepted request and can start again after Shutdown.
 */
#include "engine/net/WebRequest.h"

#include "engine/core/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace engine {
namespace {

// A hostile server must not be able to fill memory.
constexpr std::size_t maxAnswerBytes = 16u * 1024u * 1024u;
// A sixth redirect makes libcurl fail the transfer, which the caller sees as a network error.
constexpr long maxRedirects = 5;
// The worker also wakes at once for new requests and for shutdown.
constexpr int pollMilliseconds = 1000;
constexpr std::string_view formContentType = "Content-Type: application/x-www-form-urlencoded";

// What the worker needs to run a request; never holds the callback, which stays on the main
// thread.
struct Job {
    std::uint64_t id = 0;
    std::string url;
    std::vector<std::string> headerLines;
    // Empty optional means GET; a present but empty string is still a POST, with a body of length
    // zero.
    std::optional<std::string> postBody;
    std::chrono::milliseconds timeout{};
    std::string certificateFile;
};

struct Answer {
    std::uint64_t id = 0;
    WebResponse response;
};

// Owns one libcurl handle and all that the handle points to. libcurl keeps raw pointers to this
// object and its error buffer, so it must not be copied or moved and lives behind a unique_ptr.
struct Transfer {
    Transfer() = default;
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() {
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
        // Freed after the easy handle, because libcurl does not copy the header list. A null list
        // is accepted.
        curl_slist_free_all(headers);
    }

    std::uint64_t id = 0;
    // Started on https, so every redirect must stay on https.
    bool secure = false;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string received;
    bool tooLarge = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};
};

struct NetState {
    // A std::thread destroyed while joinable ends the program, so the worker is joined here even
    // if Shutdown was never called.
    ~NetState() { StopWorker(); }

    void StopWorker();

    std::mutex mutex;
    std::deque<Job> queued;
    std::vector<Answer> answers;
    // Touched on the main thread only, under the mutex all the same.
    std::map<std::uint64_t, WebRequest::Callback> callbacks;
    // Not reset by StopWorker, so an id is not reused when a new worker starts.
    std::uint64_t nextId = 1;
    // Requests accepted but not yet answered, whether still queued or already with libcurl.
    std::size_t running = 0;
    bool stopping = false;
    CURLM* multi = nullptr;
    std::thread worker;
};

// Built on first use and shared by the static functions and Send.
NetState& State() {
    static NetState state;
    return state;
}

void NetState::StopWorker() {
    if (worker.joinable()) {
        {
            // The lock is released before the join; the worker needs the mutex to see the flag and
            // to post answers, so holding it would deadlock.
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        // Cuts short a poll that could otherwise sleep for up to a second.
        curl_multi_wakeup(multi);
        worker.join();
        // Only after the join, since the worker uses the multi handle until it returns. By then it
        // has also removed and freed its easy handles.
        curl_multi_cleanup(multi);
        multi = nullptr;
        curl_global_cleanup();
    }
    // Destroyed outside the lock: what a callback holds may itself reach for requests.
    std::map<std::uint64_t, WebRequest::Callback> dropped;
    {
        const std::lock_guard lock(mutex);
        queued.clear();
        answers.clear();
        dropped.swap(callbacks);
        running = 0;
        // Cleared so that a later Send can start a fresh worker that does not quit at once.
        stopping = false;
    }
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // The length test comes first, as std::equal reads as many characters of text as prefix has.
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && StartsWithNoCase(a, b);
}

bool IsWebAddress(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

// A line break in a header would let a value smuggle in headers of its own.
bool IsSafeHeader(const std::pair<std::string, std::string>& header) {
    const auto& [name, value] = header;
    return !name.empty() && name.find_first_of(":\r\n") == std::string::npos &&
           value.find_first_of("\r\n") == std::string::npos;
}

std::string HeaderLine(const std::pair<std::string, std::string>& header) {
    // libcurl drops a header written "Name:"; "Name;" is its way to send an empty one.
    return header.second.empty() ? header.first + ";" : header.first + ": " + header.second;
}

// Keeps letters, digits and - . _ ~ and writes each other byte as % and two hex digits. A space
// (0x20) becomes %20, and the two UTF-8 bytes C3 A9 become %C3%A9.
std::string FormEscape(std::string_view text) {
    static constexpr char hexDigits[] = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || c == '-' || c == '.' || c == '_' || c == '~') {
            escaped += c;
        } else {
            escaped += '%';
            escaped += hexDigits[byte >> 4];
            escaped += hexDigits[byte & 0x0f];
        }
    }
    return escaped;
}

// Builds the response for a request that got no usable answer: status 0, empty text and the
// network error flag set.
WebResponse Failure(std::string error) {
    WebResponse response;
    response.error = std::move(error);
    response.isDone = true;
    response.isNetworkError = true;
    return response;
}

// libcurl calls this for each piece of the body as it arrives, on the worker thread.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so the buffer never passes the limit. Returning fewer bytes than
    // offered makes libcurl abort the transfer, and the flag lets Finish give the real reason.
    if (transfer.received.size() + bytes > maxAnswerBytes) {
        transfer.tooLarge = true;
        return 0;
    }
    transfer.received.append(data, bytes);
    return bytes;
}

// Sets up the handle but does not start it. When libcurl gives no handle, easy stays null and
// StartQueuedJobs must check for it.
std::unique_ptr<Transfer> PrepareTransfer(const Job& job) {
    auto transfer = std::make_unique<Transfer>();
    transfer->id = job.id;
    transfer->secure = StartsWithNoCase(job.url, "https://");
    transfer->easy = curl_easy_init();
    CURL* easy = transfer->easy;
    if (easy == nullptr) {
        return transfer;
    }
    // Zero would mean no limit to libcurl, so a zero or negative time-out becomes 1 ms.
    const long timeoutMilliseconds = std::max<long>(1, static_cast<long>(job.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
    // Worker threads must not take signals: libcurl would otherwise use SIGALRM for time-outs.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect from https down to http would hand the request and its answer to anyone between.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, transfer->secure ? "https" : "http,https");
    if (!job.certificateFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, job.certificateFile.c_str());
    }
    // The protocol limits above apply to each hop that is followed.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMilliseconds);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMilliseconds);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PRIVATE, transfer.get());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Holdout");
    if (job.postBody) {
        // The size must be set before COPYPOSTFIELDS, which copies that many bytes at once; this
        // keeps zero bytes in the body and lets the job be dropped afterwards.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(job.postBody->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, job.postBody->c_str());
    }
    for (const std::string& line : job.headerLines) {
        transfer->headers = curl_slist_append(transfer->headers, line.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    return transfer;
}

// Separates a failed transfer from an HTTP error. A 404 is a completed transfer, so it keeps its
// status and body and sets isHttpError, not isNetworkError.
WebResponse Finish(const Transfer& transfer, CURLcode result) {
    if (result != CURLE_OK) {
        // Tested first, because libcurl knows the abort only as a write error.
        if (transfer.tooLarge) {
            return Failure("Answer larger than " + std::to_string(maxAnswerBytes) + " bytes");
        }
        if (transfer.secure && result == CURLE_UNSUPPORTED_PROTOCOL) {
            return Failure("Refused a redirect from https to a plain address");
        }
        // The buffer holds the more specific message but may be empty, in which case the general
        // text for the code is used.
        return Failure(transfer.errorBuffer[0] != '\0' ? transfer.errorBuffer : curl_easy_strerror(result));
    }
    WebResponse response;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.statusCode);
    response.text = transfer.received;
    response.isDone = true;
    response.isHttpError = response.statusCode >= 400;
    return response;
}

// The answer appears and the running count drops under one lock, so no request is missing from
// both counts. Each call must match one increment in Send.
void PostAnswer(NetState& state, std::uint64_t id, WebResponse response) {
    const std::lock_guard lock(state.mutex);
    state.answers.push_back(Answer{id, std::move(response)});
    --state.running;
}

void StartQueuedJobs(NetState& state, std::map<CURL*, std::unique_ptr<Transfer>>& active, std::deque<Job>& jobs) {
    for (const Job& job : jobs) {
        std::unique_ptr<Transfer> transfer = PrepareTransfer(job);
        if (transfer->easy == nullptr || curl_multi_add_handle(state.multi, transfer->easy) != CURLM_OK) {
            // A request that cannot start still gets an answer, so its callback runs and the count
            // comes down.
            PostAnswer(state, job.id, Failure("Cannot start the request"));
            continue;
        }
        CURL* easy = transfer->easy;
        // Keyed by the handle, since that is what libcurl's messages name. Moving the unique_ptr
        // leaves the Transfer at the address libcurl was given.
        active.emplace(easy, std::move(transfer));
    }
    jobs.clear();
}

void CollectFinished(NetState& state, std::map<CURL*, std::unique_ptr<Transfer>>& active) {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(state.multi, &left)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        CURL* easy = message->easy_handle;
        // Copied before the handle is removed, as removal invalidates the message.
        const CURLcode result = message->data.result;
        const auto found = active.find(easy);
        curl_multi_remove_handle(state.multi, easy);
        if (found == active.end()) {
            continue;
        }
        PostAnswer(state, found->second->id, Finish(*found->second, result));
        // Destroys the Transfer and its handle, so it comes after Finish has read the status and
        // body.
        active.erase(found);
    }
}

// Each turn takes the new jobs, starts them, lets libcurl do what it can without blocking, posts
// the finished ones and then sleeps until there is network activity, a wake-up or the poll limit.
void RunWorker(NetState& state) {
    std::map<CURL*, std::unique_ptr<Transfer>> active;
    std::deque<Job> jobs;
    for (;;) {
        {
            const std::lock_guard lock(state.mutex);
            if (state.stopping) {
                break;
            }
            // Jobs is empty here, because StartQueuedJobs clears it, so the swap empties the
            // shared queue while holding the lock briefly.
            jobs.swap(state.queued);
        }
        StartQueuedJobs(state, active, jobs);
        int stillRunning = 0;
        curl_multi_perform(state.multi, &stillRunning);
        CollectFinished(state, active);
        curl_multi_poll(state.multi, nullptr, 0, pollMilliseconds, nullptr);
    }
    // Handles must leave the multi handle before they are freed, which happens when active goes
    // out of scope.
    for (const auto& [easy, transfer] : active) {
        curl_multi_remove_handle(state.multi, easy);
    }
}

// Called with the mutex held.
void StartWorkerIfIdle(NetState& state) {
    if (state.worker.joinable()) {
        return;
    }
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // Set before the thread starts, because the worker uses it without checking.
    state.multi = curl_multi_init();
    state.worker = std::thread(RunWorker, std::ref(state));
}

// Returns the reason for the first problem found, or none when the request may be sent.
std::optional<std::string> RefusalOf(const std::string& url, const WebHeaders& headers) {
    if (!IsWebAddress(url)) {
        return "Only http and https addresses can be requested: " + url;
    }
    for (const auto& header : headers) {
        if (!IsSafeHeader(header)) {
            return "Header not allowed: " + header.first;
        }
    }
    return std::nullopt;
}

} // namespace

WebRequest::WebRequest(Method method, std::string url, WebHeaders headers, std::string body)
    : method(method), url(std::move(url)), headers(std::move(headers)), body(std::move(body)) {}

WebRequest WebRequest::Get(std::string url, WebHeaders headers) {
    return WebRequest(Method::Get, std::move(url), std::move(headers), {});
}

WebRequest WebRequest::PostForm(std::string url, const WebFormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Works as a test for the first field because even an empty name and value add "=". Fields
        // a=1 and b="x y" give a=1&b=x%20y.
        if (!body.empty()) {
            body += '&';
        }
        body += FormEscape(name) + "=" + FormEscape(value);
    }
    return WebRequest(Method::PostForm, std::move(url), {}, std::move(body));
}

WebRequest WebRequest::PostData(std::string url, WebHeaders headers, std::string body) {
    return WebRequest(Method::PostData, std::move(url), std::move(headers), std::move(body));
}

WebRequest& WebRequest::SetTimeout(std::chrono::milliseconds value) {
    timeout = value;
    return *this;
}

WebRequest& WebRequest::TrustCertificates(std::string pemFile) {
    certificateFile = std::move(pemFile);
    return *this;
}

// Const and working on copies, so the same WebRequest can be sent again, each time under its own
// id.
void WebRequest::Send(Callback onDone) const {
    Job job;
    job.url = url;
    job.timeout = timeout;
    job.certificateFile = certificateFile;
    // libcurl would add "Expect: 100-continue" to larger bodies and wait on the server.
    job.headerLines.emplace_back("Expect:");
    // The caller's headers go through HeaderLine, which sends empty values. The bare "Name:" lines
    // added here do the opposite and suppress libcurl's own header.
    for (const auto& header : headers) {
        job.headerLines.push_back(HeaderLine(header));
    }
    if (method == Method::PostForm) {
        job.headerLines.emplace_back(formContentType);
    }
    if (method == Method::PostData &&
        std::none_of(headers.begin(), headers.end(), [](const auto& h) { return EqualsNoCase(h.first, "Content-Type"); })) {
        // Otherwise libcurl labels every POST body as a form.
        job.headerLines.emplace_back("Content-Type:");
    }
    if (method != Method::Get) {
        job.postBody = body;
    }

    NetState& state = State();
    const std::optional<std::string> refusal = RefusalOf(url, headers);
    {
        const std::lock_guard lock(state.mutex);
        job.id = state.nextId++;
        if (onDone) {
            // Stored before the job is queued, so the callback is in place however soon the answer
            // comes.
            state.callbacks.emplace(job.id, std::move(onDone));
        }
        if (refusal) {
            // Queued directly rather than through PostAnswer, since this request was never counted
            // as running and the mutex is already held.
            state.answers.push_back(Answer{job.id, Failure(*refusal)});
            return;
        }
        StartWorkerIfIdle(state);
        ++state.running;
        state.queued.push_back(std::move(job));
    }
    // A wake-up sent while the worker is not polling makes its next poll return at once, so the
    // new job does not wait.
    curl_multi_wakeup(state.multi);
}

void WebRequest::DeliverAnswers() {
    NetState& state = State();
    std::vector<Answer> ready;
    {
        const std::lock_guard lock(state.mutex);
        if (state.answers.empty()) {
            return;
        }
        // Taken out in one step, so answers that arrive while callbacks run, including refusals of
        // requests they send, wait for the next call.
        ready.swap(state.answers);
    }
    for (const Answer& answer : ready) {
        Callback callback;
        {
            const std::lock_guard lock(state.mutex);
            const auto found = state.callbacks.find(answer.id);
            // Either no callback was given or an earlier callback in this batch called Shutdown,
            // which drops the rest.
            if (found == state.callbacks.end()) {
                continue;
            }
            // Moved out and run with the mutex free, so a callback can call Send without deadlock
            // and runs at most once.
            callback = std::move(found->second);
            state.callbacks.erase(found);
        }
        try {
            callback(answer.response);
        } catch (const std::exception& error) {
            Log::Error(std::string("Web request callback failed: ") + error.what());
        } catch (...) {
            Log::Error("Web request callback failed");
        }
    }
}

void WebRequest::Shutdown() {
    State().StopWorker();
}

std::size_t WebRequest::AnswersWaiting() {
    NetState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.answers.size();
}

std::size_t WebRequest::RequestsRunning() {
    NetState& state = State();
    const std::lock_guard lock(state.mutex);
    return state.running;
}

} // namespace engine
