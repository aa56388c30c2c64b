/*
 * Runs the HTTP client against real servers on the loopback address. A test builds a WebRequest
 * and sends it; the finished answer waits in a queue until DeliverAnswers runs the callback on the
 * calling thread. The queue and the count of running requests are static and so shared between
 * tests, which is why each teardown shuts the client down before stopping the servers. The
 * redirect tests add an https server with a certificate made on the spot. The last test needs no
 * server and only switches the reachability setting.
 */
#include "engine/net/Network.h"
#include "engine/net/WebRequest.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

using engine::WebRequest;
using engine::WebResponse;
using namespace std::chrono_literals;

namespace {

// A server on 127.0.0.1 that echoes what it was sent, with one handler that holds its answer
// until the test ends.
class WebRequestTest : public ::testing::Test {
protected:
    // All handlers are registered before the listener thread starts. They run on the server's
    // threads, while the test body runs on the main one.
    void SetUp() override {
        wasQuiet = engine::Log::IsQuiet();
        engine::Log::SetQuiet(true);
        server.set_logger([this](const httplib::Request&, const httplib::Response&) { ++requestsServed; });
        server.Get("/hello", [](const httplib::Request& request, httplib::Response& response) {
            // A header that was not sent reads as an empty string, so a request with neither gets
            // "hello" and two spaces, which the redirect cases rely on.
            response.set_content("hello " + request.get_header_value("X-Player") + " " +
                                     request.get_header_value("ContentType"),
                                 "text/plain");
        });
        server.Get("/to-http", [this](const httplib::Request&, httplib::Response& response) {
            // The address is built when the request arrives, because the port is not yet known
            // when this handler is registered.
            response.set_redirect(Url("/hello"));
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& response) {
            response.status = 404;
            response.set_content("gone", "text/plain");
        });
        server.Post("/form", [](const httplib::Request& request, httplib::Response& response) {
            // Echoes the decoded fields, one per line, so the test sees what a server makes of the
            // escaped body.
            std::string echo = request.get_header_value("Content-Type") + "\n";
            for (const char* field : {"name", "note", "empty"}) {
                echo += std::string(field) + "=" + request.get_param_value(field) + "\n";
            }
            response.set_content(echo, "text/plain");
        });
        server.Post("/data", [](const httplib::Request& request, httplib::Response& response) {
            // Both spellings are echoed, separated by bars, to tell a header sent under the given
            // name from a standard one added along the way.
            response.set_content(request.body + "|" + request.get_header_value("Content-Type") + "|" +
                                     request.get_header_value("ContentType"),
                                 "text/plain");
        });
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
            // Tells the test that the request has reached the server and is now being held.
            slowEntered = true;
            const auto giveUp = std::chrono::steady_clock::now() + 5s;
            // The time limit frees this server thread even if nobody sets releaseSlow, so a failed
            // test cannot hang the run.
            while (!releaseSlow && std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::sleep_for(5ms);
            }
            response.set_content("late", "text/plain");
        });
        // The system picks a free port, so parallel runs do not collide. Binding happens here,
        // before the thread starts, so that the port is known to the test.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        listener = std::thread([this] { server.listen_after_bind(); });
        ASSERT_TRUE(WaitUntil([this] { return server.is_running(); }));
    }

    // The order matters. The client gives up its requests first, then the slow handler is
    // released, since joining the listener would otherwise wait until that handler's own five
    // seconds ran out.
    void TearDown() override {
        WebRequest::Shutdown();
        releaseSlow = true;
        server.stop();
        // GoogleTest calls TearDown even when SetUp failed, and then the thread may never have
        // started. A started one has to be joined, as destroying a joinable std::thread ends the
        // process.
        if (listener.joinable()) {
            listener.join();
        }
        engine::Log::SetQuiet(wasQuiet);
    }

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

    // A bound on waiting, not a measure of speed.
    template <typename Condition>
    static bool WaitUntil(Condition condition) {
        // The condition is tried before the clock is checked, so one that already holds succeeds
        // at once.
        const auto giveUp = std::chrono::steady_clock::now() + 10s;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > giveUp) {
                return false;
            }
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    // Sends, waits until the answer is queued, and delivers it the way a frame does.
    std::optional<WebResponse> Exchange(const WebRequest& request) {
        // Stays empty if the callback never ran, which is why callers assert has_value before
        // reading the answer.
        std::optional<WebResponse> answer;
        request.Send([&answer](const WebResponse& response) { answer = response; });
        // EXPECT and not ASSERT, because the ASSERT macros can only be used in functions that
        // return void.
        EXPECT_TRUE(WaitUntil([] { return WebRequest::AnswersWaiting() > 0; }));
        EXPECT_FALSE(answer.has_value()) << "answered before DeliverAnswers";
        WebRequest::DeliverAnswers();
        return answer;
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;
    // The next three are atomic because server threads and the test thread both use them.
    std::atomic<int> requestsServed{0};
    std::atomic<bool> slowEntered{false};
    std::atomic<bool> releaseSlow{false};
    bool wasQuiet = false;
};

} // namespace

TEST_F(WebRequestTest, GetSendsHeadersAsNamedAndAnswersOnTheMainThreadAtDelivery) {
    const std::thread::id mainThread = std::this_thread::get_id();
    // Filled in by the callback, so the test can compare the thread it ran on with its own.
    std::optional<std::thread::id> callbackThread;
    std::optional<WebResponse> answer;
    WebRequest::Get(Url("/hello"), {{"X-Player", "Ann"}, {"ContentType", "application/json"}})
        .Send([&](const WebResponse& response) {
            callbackThread = std::this_thread::get_id();
            answer = response;
        });
    ASSERT_TRUE(WaitUntil([] { return WebRequest::AnswersWaiting() == 1; }));
    // The answer is already queued here, yet the callback must not have run: delivery is a
    // separate step that the main thread chooses.
    EXPECT_FALSE(answer.has_value());
    WebRequest::DeliverAnswers();

    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(callbackThread, mainThread);
    EXPECT_TRUE(answer->isDone);
    EXPECT_EQ(answer->statusCode, 200);
    EXPECT_EQ(answer->text, "hello Ann application/json");
    EXPECT_FALSE(answer->isNetworkError);
    EXPECT_FALSE(answer->isHttpError);
    EXPECT_EQ(WebRequest::AnswersWaiting(), 0u);
    EXPECT_EQ(WebRequest::RequestsRunning(), 0u);
}

// The values hold the characters that form encoding gives a meaning. An unescaped & would split
// the field, a + would arrive as a space, and a % would start an escape.
TEST_F(WebRequestTest, FormPostSendsEveryFieldEscaped) {
    const auto answer = Exchange(WebRequest::PostForm(
        Url("/form"), {{"name", "Zombie & Co"}, {"note", "a=b+c 100% ü\n"}, {"empty", ""}}));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->statusCode, 200);
    // The note ends in its own newline and the handler adds another, hence the two in a row. The
    // empty field must still be sent.
    EXPECT_EQ(answer->text, "application/x-www-form-urlencoded\n"
                            "name=Zombie & Co\n"
                            "note=a=b+c 100% ü\n\n"
                            "empty=\n");
}

TEST_F(WebRequestTest, DataPostSendsBodyWithOnlyTheHeadersGiven) {
    const std::string body = R"({"code":"ABC", "userid":"7"})";
    const auto answer =
        Exchange(WebRequest::PostData(Url("/data"), {{"ContentType", "application/json"}}, body));
    ASSERT_TRUE(answer.has_value());
    // Nothing stands between the two bars: no Content-Type is added when the caller gives none,
    // and "ContentType" goes out exactly as spelled.
    EXPECT_EQ(answer->text, body + "||application/json");
}

// A 404 is a complete answer with status and text, so only isHttpError is set. A refused
// connection has no status, which reads as 0, and sets only isNetworkError.
TEST_F(WebRequestTest, FailuresAreToldApartFromHttpErrors) {
    struct Case {
        std::string url;
        long statusCode;
        bool isNetworkError;
        bool isHttpError;
        std::string text;
    };
    // Nothing listens on port 1 of the loopback address.
    const Case cases[] = {
        {Url("/missing"), 404, false, true, "gone"},
        {"http://127.0.0.1:1/hello", 0, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const auto answer = Exchange(WebRequest::Get(c.url));
        ASSERT_TRUE(answer.has_value());
        EXPECT_TRUE(answer->isDone);
        EXPECT_EQ(answer->statusCode, c.statusCode);
        EXPECT_EQ(answer->isNetworkError, c.isNetworkError);
        EXPECT_EQ(answer->isHttpError, c.isHttpError);
        // The error text belongs to network errors alone; an HTTP error leaves it empty.
        EXPECT_EQ(answer->error.empty(), !c.isNetworkError);
        EXPECT_EQ(answer->text, c.text);
    }
}

TEST_F(WebRequestTest, RequestSlowerThanItsTimeoutFailsWithATimeout) {
    // The handler holds its answer until teardown or for five seconds, so the 300 ms limit is sure
    // to come first.
    const auto answer = Exchange(WebRequest::Get(Url("/slow")).SetTimeout(300ms));
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->isNetworkError);
    EXPECT_NE(answer->error.find("timed out"), std::string::npos) << answer->error;
    EXPECT_TRUE(answer->text.empty());
}

// These requests are turned down inside Send: nothing is left running and the answer is queued by
// the time it returns, so no waiting is needed. The callback still runs only at delivery, as for
// any other request.
TEST_F(WebRequestTest, RefusedAddressesAndHeadersFailWithoutARequest) {
    struct Case {
        WebRequest request;
        std::string errorPart;
    };
    // Points at the live test server without a scheme. One case uses it as it is, since a bare
    // address is refused too.
    const std::string address = "127.0.0.1:" + std::to_string(port) + "/hello";
    // The last two cases would alter the header lines themselves: a line break in the value would
    // begin a second header, and a colon in the name would move the point where the value starts.
    const Case cases[] = {
        {WebRequest::Get("ftp://" + address), "http"},
        {WebRequest::Get("file:///etc/passwd"), "http"},
        {WebRequest::PostData("gopher://" + address, {}, "x"), "http"},
        {WebRequest::Get(address), "http"},
        {WebRequest::Get(Url("/hello"), {{"X-Player", "Ann\r\nX-Admin: 1"}}), "Header"},
        {WebRequest::Get(Url("/hello"), {{"X-Player: 1", "Ann"}}), "Header"},
    };
    for (const Case& c : cases) {
        std::optional<WebResponse> answer;
        c.request.Send([&answer](const WebResponse& response) { answer = response; });
        EXPECT_EQ(WebRequest::RequestsRunning(), 0u);
        EXPECT_EQ(WebRequest::AnswersWaiting(), 1u);
        WebRequest::DeliverAnswers();
        ASSERT_TRUE(answer.has_value());
        EXPECT_TRUE(answer->isNetworkError);
        EXPECT_NE(answer->error.find(c.errorPart), std::string::npos) << answer->error;
    }
    // The header cases name a working address, so a request that slipped through would be counted
    // here.
    EXPECT_EQ(requestsServed, 0);
}

// Covers both states a request can be in at shutdown: one is held inside the slow handler, and the
// refused ftp one already has its answer queued. Neither callback may run, not even at a later
// DeliverAnswers.
TEST_F(WebRequestTest, ShutdownAbandonsRunningRequestsWithoutCallingBack) {
    bool called = false;
    WebRequest::Get(Url("/slow")).Send([&called](const WebResponse&) { called = true; });
    WebRequest::Get("ftp://example.invalid/").Send([&called](const WebResponse&) { called = true; });
    // Without this wait, Shutdown might come before the slow request had reached the server, and
    // the test would not cover a transfer in progress.
    ASSERT_TRUE(WaitUntil([this] { return slowEntered.load(); }));
    WebRequest::Shutdown();
    EXPECT_EQ(WebRequest::RequestsRunning(), 0u);
    EXPECT_EQ(WebRequest::AnswersWaiting(), 0u);
    WebRequest::DeliverAnswers();
    EXPECT_FALSE(called);

    // The worker starts again for the next request.
    const auto answer = Exchange(WebRequest::Get(Url("/hello")));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->statusCode, 200);
}

// The exception must stop at the delivery loop and leave the other callback unharmed.
TEST_F(WebRequestTest, CallbackThatThrowsIsLoggedAndLaterAnswersStillArrive) {
    const engine::LogCapture capture;
    int delivered = 0;
    WebRequest::Get(Url("/hello")).Send([](const WebResponse&) { throw std::runtime_error("broken handler"); });
    WebRequest::Get(Url("/missing")).Send([&delivered](const WebResponse&) { ++delivered; });
    // Both answers have to be queued first, so that one DeliverAnswers call handles the throwing
    // callback and the counting one together.
    ASSERT_TRUE(WaitUntil([] { return WebRequest::AnswersWaiting() == 2; }));
    WebRequest::DeliverAnswers();
    EXPECT_EQ(delivered, 1);
    EXPECT_TRUE(capture.Contains("broken handler"));
    // Exactly one error: the broken handler is logged, while the 404 adds none of its own.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error), 1u);
}

namespace {

// A self-signed certificate for 127.0.0.1, made for the run and trusted only by the requests
// that name its file.
struct TestCertificate {
    // OpenSSL objects are released by their own free functions, so the smart pointers carry those
    // as deleters.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, EVP_PKEY_free};
    std::unique_ptr<X509, decltype(&X509_free)> cert{nullptr, X509_free};
    std::filesystem::path file;

    // Fills in the certificate, signs it and writes it out as PEM. Signing comes after every field
    // and extension because the signature covers them all. The result is false if a checked step
    // fails, and the fixture then stops.
    bool Make() {
        key.reset(EVP_EC_gen("P-256"));
        cert.reset(X509_new());
        if (!key || !cert) {
            return false;
        }
        // Versions count from zero, so 2 means X.509 v3, the version that allows extensions.
        X509_set_version(cert.get(), 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
        // Valid from an hour ago until a day from now, so a slight clock difference does no harm.
        X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
        X509_set_pubkey(cert.get(), key.get());
        X509_NAME* name = X509_get_subject_name(cert.get());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Using the subject as issuer is what makes the certificate self-signed.
        X509_set_issuer_name(cert.get(), name);
        X509V3_CTX context;
        X509V3_set_ctx_nodb(&context);
        X509V3_set_ctx(&context, cert.get(), cert.get(), nullptr, nullptr, 0);
        // The client connects to an address and not to a host name, so the alternative name is an
        // IP entry. CA:TRUE lets the same certificate serve as the authority in the trust file.
        for (const auto& [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                         std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
            if (extension == nullptr) {
                return false;
            }
            X509_add_ext(cert.get(), extension, -1);
            // X509_add_ext stores a copy, so the extension made here must still be freed.
            X509_EXTENSION_free(extension);
        }
        if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) {
            return false;
        }
        // The process id keeps test processes running side by side from overwriting each other's
        // file. The path is set before the file is opened, so the destructor also removes one that
        // was only partly written.
        file = std::filesystem::temp_directory_path() / ("holdout-test-ca-" + std::to_string(::getpid()) + ".pem");
        FILE* out = std::fopen(file.c_str(), "w");
        if (out == nullptr) {
            return false;
        }
        // The result is kept so that the file is closed on failure too.
        const bool written = PEM_write_X509(out, cert.get()) == 1;
        std::fclose(out);
        return written;
    }
    ~TestCertificate() {
        // The path is empty when Make stopped before choosing one, and then there is nothing to
        // remove.
        if (!file.empty()) {
            std::filesystem::remove(file);
        }
    }
};

// Beside the plain server, an https one whose answers are redirects.
class WebRedirectTest : public WebRequestTest {
protected:
    void SetUp() override {
        // The plain server has to be up first because /to-http redirects to its port.
        WebRequestTest::SetUp();
        ASSERT_TRUE(certificate.Make());
        secure = std::make_unique<httplib::SSLServer>(certificate.cert.get(), certificate.key.get());
        ASSERT_TRUE(secure->is_valid());
        secure->Get("/hello", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("secure hello", "text/plain");
        });
        secure->Get("/to-https", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(SecureUrl("/hello"));
        });
        secure->Get("/to-http", [this](const httplib::Request&, httplib::Response& response) {
            response.set_redirect(Url("/hello"));
        });
        securePort = secure->bind_to_any_port("127.0.0.1");
        ASSERT_GT(securePort, 0);
        secureListener = std::thread([this] { secure->listen_after_bind(); });
        ASSERT_TRUE(WaitUntil([this] { return secure->is_running(); }));
    }

    void TearDown() override {
        // The base teardown shuts the client down, so the https server is stopped only after its
        // requests have been given up.
        WebRequestTest::TearDown();
        // Null if SetUp stopped before the server was created.
        if (secure) {
            secure->stop();
        }
        if (secureListener.joinable()) {
            secureListener.join();
        }
    }

    std::string SecureUrl(const std::string& path) const {
        return "https://127.0.0.1:" + std::to_string(securePort) + path;
    }

    // Declared before the server so that it is destroyed after it.
    TestCertificate certificate;
    std::unique_ptr<httplib::SSLServer> secure;
    std::thread secureListener;
    int securePort = 0;
};

}  // namespace

TEST_F(WebRedirectTest, HttpsFollowsRedirectsOnlyToHttps) {
    struct Case {
        std::string url;
        long statusCode;
        std::string text;
        bool reachesPlainServer;
    };
    const Case cases[] = {
        {SecureUrl("/to-https"), 200, "secure hello", false},
        // Down to http the request stops before anything is sent in the clear.
        {SecureUrl("/to-http"), 0, "", false},
        // Plain addresses may still redirect within http.
        {Url("/to-http"), 200, "hello  ", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // The counter keeps growing through the table, so each case is compared with its own
        // starting value.
        const int servedBefore = requestsServed;
        // The certificate has no known issuer, so the request has to name its file for the https
        // connection to be accepted.
        const auto answer = Exchange(WebRequest::Get(c.url).TrustCertificates(certificate.file.string()));
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->statusCode, c.statusCode);
        EXPECT_EQ(answer->text, c.text);
        EXPECT_EQ(answer->isNetworkError, c.statusCode == 0);
        if (c.statusCode == 0) {
            EXPECT_NE(answer->error.find("Refused a redirect from https"), std::string::npos) << answer->error;
        }
        EXPECT_EQ(requestsServed > servedBefore, c.reachesPlainServer);
    }
}

TEST(Network, ReachabilityIsASettingThatStartsOn) {
    EXPECT_TRUE(engine::Network::IsReachable());
    engine::Network::SetReachable(false);
    EXPECT_FALSE(engine::Network::IsReachable());
    // The setting is static and outlives this test, so it is switched back on for those that
    // follow.
    engine::Network::SetReachable(true);
    EXPECT_TRUE(engine::Network::IsReachable());
}
