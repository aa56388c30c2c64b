// The game server's requests against a local server on 127.0.0.1 that speaks the game's
// endpoints, the running clock, and the device's class.

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include "../engine/EngineFixture.h"
#include "engine/core/Clock.h"
#include "engine/net/Network.h"
#include "engine/net/WebRequest.h"
#include "game/progression/cloud/DeviceInfo.h"
#include "game/progression/cloud/HttpClient.h"
#include "game/progression/cloud/ServerConfigManager.h"
#include "game/services/GameSettings.h"

namespace holdout::testing {
namespace {

using namespace std::chrono_literals;

// These tests turn no frames, so this loop delivers the finished answers itself, and the callbacks
// run on the test's own thread. It gives up after 5 seconds and then asks done() once more, so a
// condition met at the last moment still counts.
bool WaitUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
        engine::WebRequest::DeliverAnswers();
        std::this_thread::sleep_for(2ms);
    }
    return done();
}

class ServerRequestTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Network::SetReachable(true);
        GameSettings::Current().serverScheme = "http";
        // The handler looks for the exact text "code":"WELCOME" without spaces, so a request body
        // written with a space after the colon would get code 2.
        server.Post("/checkUseGiftCode", [](const httplib::Request& request, httplib::Response& response) {
            const bool known = request.body.find("\"code\":\"WELCOME\"") != std::string::npos;
            response.set_content(known ? R"({"code":1,"amount":50,"type":1})" : R"({"code":2})", "application/json");
        });
        server.Post("/payment", [this](const httplib::Request& request, httplib::Response& response) {
            paymentBody = request.body;
            paymentType = request.get_header_value("Content-Type");
            response.set_content(R"({"code":1})", "application/json");
        });
        server.Get("/getServerTime", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"code":1,"servertime":"2024/06/11 10:00:00"})", "application/json");
        });
        server.Get("/broken", [](const httplib::Request&, httplib::Response& response) {
            response.set_content("<html>not json</html>", "text/html");
        });
        // Holds the request open until TearDown sets release, or for 5 seconds at most, so that a
        // forgotten release cannot block the server for good.
        server.Get("/hang", [this](const httplib::Request&, httplib::Response& response) {
            const auto giveUp = std::chrono::steady_clock::now() + 5s;
            while (!release && std::chrono::steady_clock::now() < giveUp) {
                std::this_thread::sleep_for(5ms);
            }
            response.set_content(R"({"code":1})", "application/json");
        });
        // Binding comes before the thread starts, so the port is known here. Letting the system
        // choose a free one keeps runs side by side from clashing over a fixed number.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        listener = std::thread([this] { server.listen_after_bind(); });
        // The listener needs a moment to come up. A request sent before that could fail for a
        // reason that no test is about.
        ASSERT_TRUE(WaitUntil([this] { return server.is_running(); }));
        client = engine::GameObject::Create("HttpClient")->AddComponent<HttpClient>();
        client->curServer = {"127.0.0.1", std::to_string(port)};
    }
    void TearDown() override {
        // The order matters. Releasing first lets a waiting handler return, then the client's
        // requests are shut down, then the server stops, which ends listen_after_bind, and only
        // then can join return. The thread must be joined before its member is destroyed, or the
        // program would terminate.
        release = true;
        engine::WebRequest::Shutdown();
        server.stop();
        listener.join();
        engine::Network::SetReachable(true);
        EngineTest::TearDown();
    }

    struct Answer {
        int code = 0;
        nlohmann::ordered_json body;
    };
    // The callback keeps a reference, so the caller's optional has to live until the answer has
    // come. An empty optional means no answer yet, which a bare code of 0 could not tell apart.
    HttpClient::JsonCallback Into(std::optional<Answer>& answer) {
        return [&answer](int code, const nlohmann::ordered_json& body) { answer = Answer{code, body}; };
    }

    httplib::Server server;
    std::thread listener;
    int port = 0;
    // Atomic because the test's thread writes it while a handler on a server thread reads it.
    std::atomic<bool> release{false};
    std::string paymentBody;
    std::string paymentType;
    HttpClient* client = nullptr;
};

TEST_F(ServerRequestTest, AnUnderstoodAnswerReachesTheCallbackWithItsCode) {
    std::optional<Answer> answer;
    client->RequestDataPOSTResponseJson(client->curServer.host, "checkUseGiftCode", client->curServer.port,
                                        {{"ContentType", "application/json"}}, R"({"code":"WELCOME","userid":"u"})",
                                        Into(answer));
    ASSERT_TRUE(WaitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->code, HttpClient::kAnswerOk);
    EXPECT_EQ(answer->body["amount"], 50);
    EXPECT_FALSE(client->isRequestingDataPOST) << "the running flag clears at the answer";
}

TEST_F(ServerRequestTest, AHangingServerEndsInTheTimeOutAsAFailure) {
    // A fifth of a second is far below the 5 seconds for which the handler can hold on, so the
    // failure has to come from the client's own limit and not from the server's answer.
    client->waitTime = 0.2f;
    std::optional<Answer> answer;
    client->RequestGET("hang", Into(answer));
    EXPECT_TRUE(client->isRequestingGET);
    ASSERT_TRUE(WaitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->code, HttpClient::kRequestFailed);
    EXPECT_FALSE(client->isRequestingGET);
}

TEST_F(ServerRequestTest, OneGetAtATimeAndTheNextAfterItEnds) {
    std::optional<Answer> first;
    std::optional<Answer> second;
    client->RequestGET("getServerTime", Into(first));
    // No answers are delivered between the two calls, so the first request still counts as
    // running. The second is refused inside the call itself, with the same code as a lost network,
    // and is not queued for later.
    client->RequestGET("getServerTime", Into(second));
    ASSERT_TRUE(second.has_value()) << "answered at once";
    EXPECT_EQ(second->code, HttpClient::kNoNetwork);
    ASSERT_TRUE(WaitUntil([&] { return first.has_value(); }));
    EXPECT_EQ(first->code, HttpClient::kAnswerOk);
    std::optional<Answer> third;
    // Proves that the refusal did not leave the running flag stuck and that the end of the first
    // request freed the way.
    client->RequestGET("getServerTime", Into(third));
    ASSERT_TRUE(WaitUntil([&] { return third.has_value(); }));
    EXPECT_EQ(third->code, HttpClient::kAnswerOk);
}

TEST_F(ServerRequestTest, AnAnswerThatIsNotTheExpectedJsonIsAFailure) {
    std::optional<Answer> answer;
    // The server replies with a normal success status and a page of HTML, so the transfer works
    // and it is the reading of the answer that fails.
    client->RequestGET("broken", Into(answer));
    ASSERT_TRUE(WaitUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->code, HttpClient::kBadAnswer);
}

TEST_F(ServerRequestTest, WithoutNetworkOrServerEveryRequestAnswers901AtOnce) {
    // The four kinds of request are wrapped into one shape so that a single loop can try them. The
    // string variant has another callback type, so its wrapper passes on the code with a null
    // body, which nothing here reads.
    const std::function<void(HttpClient::JsonCallback)> requests[] = {
        [&](HttpClient::JsonCallback done) { client->RequestGET("getServerTime", done); },
        [&](HttpClient::JsonCallback done) { client->RequestPOST("payment", {{"a", "b"}}, done); },
        [&](HttpClient::JsonCallback done) { client->RequestDataPOSTResponseJson("payment", {}, "{}", done); },
        [&](HttpClient::JsonCallback done) {
            client->RequestDataPOSTResponseString("payment", {}, "{}",
                                                  [done](int code, const std::string&) { done(code, nullptr); });
        },
    };
    for (const bool noNetwork : {true, false}) {
        SCOPED_TRACE(noNetwork ? "no network" : "no server");
        // Each pass has a single cause: first the network is off with a good host, then the
        // network is on with an empty host.
        engine::Network::SetReachable(!noNetwork);
        client->curServer.host = noNetwork ? "127.0.0.1" : "";
        for (const auto& request : requests) {
            std::optional<Answer> answer;
            request(Into(answer));
            // There is no WaitUntil before this, so the callback must have run within the call.
            ASSERT_TRUE(answer.has_value());
            EXPECT_EQ(answer->code, HttpClient::kNoNetwork);
        }
    }
    // Proves that the refusals came before any request was started, and not from one that failed
    // quickly.
    EXPECT_EQ(engine::WebRequest::RequestsRunning(), 0u);
}

TEST_F(ServerRequestTest, TheAddressIsHttpsUnlessTheSettingSaysHttp) {
    // SetUp has chosen http. An empty port still leaves its colon in the address.
    EXPECT_EQ(client->GetRequestAPI("h", "api", ""), "http://h:/api");
    GameSettings::Current().serverScheme = "https";
    EXPECT_EQ(client->GetRequestAPI("h", "payment", "8000"), "https://h:8000/payment");
    EXPECT_TRUE(GameSettings::Read().serverHost.empty()) << "no server is configured by default";
}

class ClockTest : public enginetest::EngineTest {};

TEST_F(ClockTest, ALongFrameMovesTheClockOneSecondAndKeepsTheRest) {
    ServerConfigManager* clock = ServerConfigManager::instance();
    const int64_t start = clock->lServerTime;
    // One call adds at most one second however long the frame was: 2.5 gives one tick of the clock
    // and leaves 1.5. The next call makes that 1.51, which is enough for another second without
    // waiting.
    clock->CountTime(2.5f);
    EXPECT_EQ(clock->lServerTime - start, ServerConfigManager::ticksPerSecond);
    EXPECT_FLOAT_EQ(clock->countTime, 1.5f);
    clock->CountTime(0.01f);
    EXPECT_EQ(clock->lServerTime - start, 2 * ServerConfigManager::ticksPerSecond);
}

TEST_F(ClockTest, TheCheckSetsTheClockAndAOneDigitMonthFails) {
    ServerConfigManager* clock = ServerConfigManager::instance();
    clock->InitData(R"( {"commonconfig":{"a":1},"servertime":"2024/06/11 10:00:00","eventconfig":[]} )");
    // DateTime ticks are moved to the file time epoch, so values of lServerTime must not be
    // compared with raw DateTime ticks.
    const int64_t expected = engine::DateTime::Parse("2024/06/11 10:00:00", "yyyy/MM/dd HH:mm:ss").ToTicks() -
                             engine::Clock::FileTimeEpochTicks;
    EXPECT_EQ(clock->lServerTime, expected);
    EXPECT_EQ(clock->commonconfig, R"({"a":1})");
    // The fields keep the JSON text of their values and not the values themselves, so a string
    // still has its quotes.
    EXPECT_EQ(clock->servertime, "\"2024/06/11 10:00:00\"");
    // The format asks for two digits of the month, so 6 in place of 06 throws. The clock must
    // still hold the time from the first, good answer.
    EXPECT_ANY_THROW(clock->InitData(R"({"servertime":"2024/6/11 10:00:00"})"));
    EXPECT_EQ(clock->lServerTime, expected);
}

TEST(DeviceInfoTest, TheDeviceIsClassedByItsFacts) {
    // The rows with two processors differ only in the processor text: with no rev, or with the
    // revision as the last word, the level is Medium, and with more text behind it High. A listed
    // device name outweighs eight processors. The form depends on pixels and density together: 480
    // by 800 is medium at 240 but a tablet at density 0, where fallbackDpi steps in.
    const struct {
        const char* name;
        DeviceFacts facts;
        PerformanceLevel level;
        FormFactor form;
    } cases[] = {
        {"four processors", {"Phone", 4, "ARMv7", 256, 128, 720, 1280, 320}, PerformanceLevel::High, FormFactor::large},
        {"no rev, two", {"Phone", 2, "ARMv7 Processor", 1024, 512, 480, 800, 240}, PerformanceLevel::Medium,
         FormFactor::medium},
        {"no rev, one", {"Phone", 1, "ARMv7 Processor", 1024, 512, 240, 320, 160}, PerformanceLevel::Low,
         FormFactor::small},
        {"rev the last word", {"Phone", 2, "ARMv7 Processor rev 10", 1024, 512, 480, 800, 240},
         PerformanceLevel::Medium, FormFactor::medium},
        {"rev read", {"Phone", 2, "ARMv7 Processor rev 10 (v7l)", 1024, 512, 480, 800, 240}, PerformanceLevel::High,
         FormFactor::medium},
        {"listed weak", {"asus ASUS_T00I", 8, "x", 4096, 1024, 720, 1280, 320}, PerformanceLevel::Medium,
         FormFactor::large},
        {"density 0", {"Phone", 4, "x", 4096, 1024, 480, 800, 0}, PerformanceLevel::High, FormFactor::tablet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DeviceInfo info(c.facts);
        EXPECT_EQ(info.performanceLevel(), c.level);
        EXPECT_EQ(info.formFactor, c.form);
    }
    EXPECT_EQ(DeviceInfo({"Phone", 4, "x", 1, 1, 480, 800, 0}).dpi, DeviceInfo::fallbackDpi);
}

TEST(DeviceInfoTest, AForcedLevelWins) {
    engine::Application::Reset();
    DeviceInfo& info = DeviceInfo::instance();
    // Both ends of the scale are forced in turn. The level measured for the machine that runs the
    // test can equal one of them but not both, so the test cannot pass by chance.
    info.SetPerformanceLevel(PerformanceLevel::Low);
    EXPECT_EQ(info.performanceLevel(), PerformanceLevel::Low);
    info.SetPerformanceLevel(PerformanceLevel::High);
    EXPECT_EQ(info.performanceLevel(), PerformanceLevel::High);
    engine::Application::Reset();
}

}  // namespace
}  // namespace holdout::testing
