#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "EngineFixture.h"
#include "engine/platform/Platform.h"

using namespace engine;
using namespace enginetest;

namespace {

// Runs each test headless with a data folder path of its own. The path is only computed here and
// not handed to Platform, so a test that wants files must call SetDataDir itself.
class PlatformTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Read before the next line overwrites the flag, so that TearDown can put back whatever
        // the process was using.
        wasHeadless = Application::isHeadless();
        Application::SetHeadless(true);
        // The random suffix keeps test processes running at the same time out of each other's
        // folder. Nothing is created on disk at this point.
        dataDir = std::filesystem::temp_directory_path() / ("holdout-platform-" + std::to_string(std::random_device{}()));
    }
    void TearDown() override {
        EngineTest::TearDown();
        Application::SetHeadless(wasHeadless);
        // A test that wrote nothing is fine here: remove_all returns 0 for a path that does not
        // exist.
        std::filesystem::remove_all(dataDir);
    }
    // Reads in binary so the comparison sees the exact bytes written, without newline translation.
    // A file that cannot be opened yields an empty string, so a missing file shows up as a failed
    // expectation.
    static std::string ReadFile(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path dataDir;
    bool wasHeadless = false;
};

// Makes one call to a service and says how it was answered.
struct Asking {
    std::string service;
    // Keeps a reference to the string and may write to it frames later, so the caller's string
    // must outlive the answer.
    std::function<void(std::string& answer)> ask;
    std::string expected;
};

// Every desktop stand-in with an answer, and what it answers by default.
std::vector<Asking> DesktopAskings() {
    // Captures nothing, so it can be copied freely. Each entry copies it into its own lambda and
    // again into the service callback, because both run after this function has returned; only the
    // answer string is held by reference.
    auto set = [](std::string& answer, std::string value) { answer = std::move(value); };
    return {
        {"rewarded video", [=](std::string& a) { Platform::rewardedVideo().Show([&a, set](VideoResult r) { set(a, r == VideoResult::Finished ? "finished" : "not finished"); }); }, "finished"},
        {"store purchase", [=](std::string& a) { Platform::store().Purchase("pack1", [&a, set](const PurchaseResult& r) { set(a, r.productId + (r.outcome == PurchaseOutcome::Purchased ? " purchased" : " refused")); }); }, "pack1 refused"},
        {"store products", [=](std::string& a) { Platform::store().QueryProducts({"p1", "p2"}, [&a, set](std::vector<Product> p) { set(a, std::to_string(p.size())); }); }, "2"},
        {"sign-in", [=](std::string& a) { Platform::gameServices().SignIn([&a, set](bool ok) { set(a, ok ? "signed in" : "refused"); }); }, "signed in"},
        {"cloud load", [=](std::string& a) { Platform::cloudSlot().Load("save", [&a, set](CloudStatus s, const std::string&) { set(a, s == CloudStatus::Empty ? "empty" : "other"); }); }, "empty"},
        {"cloud save", [=](std::string& a) { Platform::cloudSlot().Save("save", "{}", [&a, set](bool ok) { set(a, ok ? "saved" : "failed"); }); }, "saved"},
        {"score", [=](std::string& a) { Platform::leaderboard().ReportScore("board", 12, [&a, set](bool ok) { set(a, ok ? "taken" : "refused"); }); }, "taken"},
        {"social log-in", [=](std::string& a) { Platform::socialNetwork().LogIn([&a, set](bool ok) { set(a, ok ? "in" : "out"); }); }, "out"},
        {"offer balance", [=](std::string& a) { Platform::offerWall().RequestBalance([&a, set](int points) { set(a, std::to_string(points)); }); }, "0"},
        {"offer wall", [=](std::string& a) { Platform::offerWall().ShowOffers([&a, set] { set(a, "closed"); }); }, "closed"},
    };
}

// Asks in its Update, then notes in LateUpdate of the same frame whether the answer came.
class Asker : public Behaviour {
public:
    // Clearing the function after the call makes this a one-time request, although Update runs
    // again in later frames.
    void Update() override {
        if (ask) {
            ask(answer);
            ask = nullptr;
            asked = true;
        }
    }
    // Records its verdict once. The check for an empty answeredInFrame keeps the "no" of the
    // asking frame from turning into "yes" when the answer arrives a frame later.
    void LateUpdate() override {
        if (asked && answeredInFrame.empty()) {
            answeredInFrame = answer.empty() ? "no" : "yes";
        }
    }
    std::function<void(std::string&)> ask;
    std::string answer;
    std::string answeredInFrame;
    bool asked = false;
};

// Asks each service twice: first from the test body between frames, then from a Behaviour's
// Update, where an answer delivered at the end of the same frame would be caught by LateUpdate.
TEST_F(PlatformTest, AnswersArriveInALaterFrameNeverInsideTheCallOrItsFrame) {
    for (const Asking& asking : DesktopAskings()) {
        SCOPED_TRACE(asking.service);
        Application::Reset();
        std::string answer;
        asking.ask(answer);
        EXPECT_EQ(answer, "");  // never inside the call
        Frames(1);
        EXPECT_EQ(answer, asking.expected);

        // Asked in the middle of a frame: not answered before the next frame's start.
        Asker* asker = GameObject::Create("Asker")->AddComponent<Asker>();
        asker->ask = asking.ask;
        // In this frame Update asks and LateUpdate finds the answer still empty, giving "no". The
        // next Frames(1) brings the answer.
        Frames(1);
        EXPECT_EQ(asker->answeredInFrame, "no");
        Frames(1);
        EXPECT_EQ(asker->answer, asking.expected);
    }
}

TEST_F(PlatformTest, AnAnswerThatAsksAgainIsAnsweredTheFrameAfter) {
    int answers = 0;
    Platform::socialNetwork().LogIn([&answers](bool) {
        ++answers;
        // Queued while answers are being delivered. If delivery ran until the queue was empty, the
        // first frame would already count 2; the expected counts are 1 and then 2.
        Platform::socialNetwork().LogIn([&answers](bool) { ++answers; });
    });
    Frames(1);
    EXPECT_EQ(answers, 1);
    Frames(1);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(Platform::AnswersWaiting(), 0u);
}

TEST_F(PlatformTest, AReplacedServiceNeverAnswersAndAThrowingAnswerIsLogged) {
    bool oldAnswered = false;
    Platform::store().Purchase("pack1", [&oldAnswered](const PurchaseResult&) { oldAnswered = true; });
    // Replaces the store while its purchase answer is still pending, which must drop that answer:
    // oldAnswered stays false after the frame.
    Platform::Use<RecordingStore>();
    Platform::Post([] { throw std::runtime_error("bad answer"); });
    bool laterAnswered = false;
    // Posted behind the throwing answer to show that the exception is caught for each answer and
    // does not stop the ones after it.
    Platform::Post([&laterAnswered] { laterAnswered = true; });
    Frames(1);
    EXPECT_FALSE(oldAnswered);
    EXPECT_TRUE(laterAnswered);
    EXPECT_TRUE(log.Contains("Exception in a platform answer: bad answer"));
}

TEST_F(PlatformTest, OnlyHttpAndHttpsLinksOpen) {
    const std::vector<std::pair<std::string, bool>> links = {
        {"https://example.com/page?a=1", true},
        {"http://example.com", true},
        {"HTTPS://Example.com", true},
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=x", false},
        {"https://", false},
        {"http:///path", false},
        {"https://exa mple.com", false},
        {"https://example.com/\n", false},
        {"example.com", false},
        {"", false},
    };
    for (const auto& [url, opens] : links) {
        SCOPED_TRACE(url);
        EXPECT_EQ(IsOpenableUrl(url), opens);
        // Clearing for each link makes the warning count below belong to that link alone: one for
        // a refusal, none for an opened link.
        log.Clear();
        EXPECT_EQ(Platform::device().OpenUrl(url), opens);
        EXPECT_EQ(log.Count(LogLevel::Warning), opens ? 0u : 1u);
    }
    // The loop clears the log before each link, so this message comes from the last table entry.
    // That entry therefore has to be a refused one.
    EXPECT_TRUE(log.Contains("only http and https links open"));

    RecordingDevice& device = Platform::Use<RecordingDevice>();
    EXPECT_FALSE(Platform::device().OpenUrl("ftp://x"));
    EXPECT_TRUE(Platform::device().OpenUrl("https://x.org"));
    EXPECT_EQ(device.calls, (std::vector<std::string>{"OpenUrl ftp://x", "OpenUrl https://x.org"}));
}

TEST_F(PlatformTest, TheStoreRefusesUnlessSetToSucceedAndTheFakeAnswersAsChosen) {
    std::vector<std::string> outcomes;
    auto record = [&outcomes](const PurchaseResult& r) {
        // Indexed by the enum's numeric value, so the names must stay in the order of the
        // PurchaseOutcome enumerators.
        const char* names[] = {"Purchased", "Failed", "Cancelled"};
        outcomes.push_back(r.productId + " " + names[static_cast<int>(r.outcome)]);
    };
    auto desktop = std::make_unique<DesktopStore>();
    // Taken before the pointer is moved away. Moving a unique_ptr leaves the object where it is,
    // so the reference still reaches the store after Platform owns it, until another store
    // replaces it.
    DesktopStore& store = *desktop;
    Platform::Set(std::move(desktop));
    Platform::store().Purchase("gold1", record);
    Frames(1);
    store.SetAnswer(PurchaseOutcome::Purchased);
    Platform::store().Purchase("gold2", record);
    Frames(1);

    RecordingStore& fake = Platform::Use<RecordingStore>();
    fake.answer = PurchaseOutcome::Cancelled;
    Platform::store().Purchase("gold3", record);
    Frames(1);
    fake.answer.reset();  // never answers
    Platform::store().Purchase("gold4", record);
    // Several frames give gold4 every chance to be answered. It appears in fake.calls but not in
    // outcomes, so the call was recorded and left unanswered.
    Frames(3);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"gold1 Failed", "gold2 Purchased", "gold3 Cancelled"}));
    EXPECT_EQ(fake.calls, (std::vector<std::string>{"Purchase gold3", "Purchase gold4"}));

    fake.products = {{"gold1", "Gold", "$0.99"}, {"gold9", "More gold", "$9.99"}};
    std::vector<Product> known;
    // The fake returns only products that are both requested and known: gold2 is not in its list
    // and gold9 was not asked for, which leaves gold1.
    Platform::store().QueryProducts({"gold1", "gold2"}, [&known](std::vector<Product> p) { known = std::move(p); });
    Frames(1);
    ASSERT_EQ(known.size(), 1u);
    EXPECT_EQ(known[0].price, "$0.99");
}

TEST_F(PlatformTest, TheCloudSlotKeepsFilesInTheDataFolderAndRefusesUnsafeNames) {
    Platform::SetDataDir(dataDir);
    bool saved = false;
    Platform::cloudSlot().Save("user_1", "{\"gold\":\"5\"}", [&saved](bool ok) { saved = ok; });
    Frames(1);
    EXPECT_TRUE(saved);
    EXPECT_EQ(ReadFile(dataDir / "cloud" / "user_1.txt"), "{\"gold\":\"5\"}");

    Platform::Reset();  // a new run reads what the last one saved
    Platform::SetDataDir(dataDir);
    std::string text;
    // Starts as Failed so that Success can only have come from the callback.
    CloudStatus status = CloudStatus::Failed;
    Platform::cloudSlot().Load("user_1", [&](CloudStatus s, const std::string& t) {
        status = s;
        text = t;
    });
    Frames(1);
    EXPECT_EQ(status, CloudStatus::Success);
    EXPECT_EQ(text, "{\"gold\":\"5\"}");

    for (const std::string name : {"../evil", "a/b", "", "slot.txt", "spaced name"}) {
        SCOPED_TRACE(name);
        // Status and saved are preset to the opposite of what is expected, so a request that is
        // never answered fails the test too.
        status = CloudStatus::Success;
        Platform::cloudSlot().Load(name, [&](CloudStatus s, const std::string&) { status = s; });
        saved = true;
        Platform::cloudSlot().Save(name, "x", [&saved](bool ok) { saved = ok; });
        Frames(1);
        EXPECT_EQ(status, CloudStatus::Failed);
        EXPECT_FALSE(saved);
    }
    // Slots are stored as cloud/<name>.txt, so an unchecked "../evil" would have landed here, one
    // level above the cloud folder.
    EXPECT_FALSE(std::filesystem::exists(dataDir / "evil.txt"));
    EXPECT_TRUE(log.Contains("refused '../evil'"));
}

TEST_F(PlatformTest, WithoutADataFolderTheStandInsWriteNoFiles) {
    std::string text;
    // A null callback is accepted for a save whose result nobody needs; the Load below still finds
    // the text.
    Platform::cloudSlot().Save("slot", "kept in memory", nullptr);
    Frames(1);
    Platform::cloudSlot().Load("slot", [&text](CloudStatus, const std::string& t) { text = t; });
    Platform::analytics().LogEvent("StartMission", {{"BattleID", 3}});
    Frames(1);
    EXPECT_EQ(text, "kept in memory");
    EXPECT_FALSE(std::filesystem::exists(dataDir));
}

TEST_F(PlatformTest, AnalyticsEventsAreAppendedAsJsonLines) {
    Platform::SetDataDir(dataDir);
    // Advances the frame counter to the 2 expected in the event's "frame" field.
    Frames(2);
    Platform::analytics().LogEvent("StartMission", {{"UserId", "u1"}, {"BattleID", 3}});
    Platform::analytics().LogEvent("EndMission", nullptr);
    // Read without running a frame first, so LogEvent has to have written its line by the time it
    // returns.
    std::istringstream lines(ReadFile(dataDir / DesktopAnalytics::fileName));
    // ordered_json keeps keys in file order. The plain json type sorts them, which would put
    // BattleID before UserId and break the comparison of the dumped text.
    std::vector<nlohmann::ordered_json> events;
    for (std::string line; std::getline(lines, line);) {
        events.push_back(nlohmann::ordered_json::parse(line));
    }
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "StartMission");
    EXPECT_EQ(events[0]["frame"], 2);
    EXPECT_EQ(events[0]["values"].dump(), R"({"UserId":"u1","BattleID":3})");
    EXPECT_TRUE(events[0]["time"].is_number_integer());
    // Null values are written as an empty object, so a reader of the file finds an object in both
    // cases.
    EXPECT_EQ(events[1]["values"].dump(), "{}");

    RecordingAnalytics& fake = Platform::Use<RecordingAnalytics>();
    Platform::analytics().LogEvent("AidKitUsed", nullptr);
    ASSERT_EQ(fake.events.size(), 1u);
    EXPECT_EQ(fake.events[0].first, "AidKitUsed");
}

TEST_F(PlatformTest, DeviceFactsAreFixedHeadlessWithAnInjectablePerformanceLevel) {
    const DeviceInfo info = Platform::device().info();
    EXPECT_EQ(info.model, "Desktop");
    EXPECT_EQ(info.processorCount, 4);
    EXPECT_EQ(info.dpi, 0.0f);
    // A dpi of 0 means unknown and falls back to 300, while a real value such as the 440 below
    // passes through unchanged.
    EXPECT_EQ(info.effectiveDpi(), 300.0f);
    EXPECT_EQ(info.performanceLevel, PerformanceLevel::High);
    EXPECT_EQ(Platform::device().countryCode(), "US");
    Platform::device().SetPerformanceLevel(PerformanceLevel::Low);
    EXPECT_EQ(Platform::device().info().performanceLevel, PerformanceLevel::Low);

    DeviceInfo dense;
    dense.dpi = 440.0f;
    EXPECT_EQ(dense.effectiveDpi(), 440.0f);

    Platform::device().SetKeepScreenOn(true);
    EXPECT_TRUE(Platform::device().keepScreenOn());
    EXPECT_FALSE(Platform::device().isPackageInstalled("com.example.app"));
    Platform::device().ShowToast("Saved");
    EXPECT_TRUE(log.Contains("Toast: Saved"));
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

TEST_F(PlatformTest, TheCountryIsTheTerritoryOfTheLocale) {
    // The territory is the part after the underscore, cut at "." or "@" and put in upper case:
    // "pt_br.utf8" gives "BR". Anything but exactly two letters falls back to "US", as with
    // "en_1A" and "en_USA".
    const std::vector<std::pair<std::string, std::string>> locales = {
        {"en_US.UTF-8", "US"}, {"de_DE", "DE"}, {"pt_br.utf8", "BR"}, {"sr_RS@latin", "RS"},
        {"C", "US"},           {"", "US"},      {"en", "US"},         {"en_1A", "US"}, {"en_USA", "US"},
    };
    for (const auto& [locale, country] : locales) {
        EXPECT_EQ(DesktopDevice::CountryFromLocale(locale), country) << locale;
    }
}

TEST_F(PlatformTest, RecordingFakesRecordCallsAndNeverAnswerWhenToldSo) {
    RecordingGameServices& services = Platform::Use<RecordingGameServices>();
    RecordingCloudSlot& cloud = Platform::Use<RecordingCloudSlot>();
    RecordingLeaderboard& board = Platform::Use<RecordingLeaderboard>();
    RecordingRewardedVideo& video = Platform::Use<RecordingRewardedVideo>();
    services.signInAnswer.reset();
    cloud.loadStatus = CloudStatus::Success;
    cloud.loadText = "{\"a\":1}";
    video.ready = false;

    int answers = 0;
    std::string loaded;
    // Starts as Finished, the opposite of the expected Failed, so the check proves that a video
    // that is not ready still answers.
    VideoResult result = VideoResult::Finished;
    Platform::gameServices().SignIn([&answers](bool) { ++answers; });
    Platform::cloudSlot().Load("main", [&loaded](CloudStatus, const std::string& t) { loaded = t; });
    Platform::cloudSlot().Save("main", "{}", nullptr);
    Platform::leaderboard().ReportScore("ranking", 42, nullptr);
    Platform::rewardedVideo().Show([&result](VideoResult r) { result = r; });
    Frames(2);
    EXPECT_EQ(answers, 0);
    EXPECT_FALSE(Platform::gameServices().isSignedIn());
    EXPECT_EQ(loaded, "{\"a\":1}");
    EXPECT_EQ(cloud.saved.at("main"), "{}");
    EXPECT_EQ(result, VideoResult::Failed);  // not ready
    EXPECT_EQ(services.calls, std::vector<std::string>{"SignIn"});
    EXPECT_EQ(cloud.calls, (std::vector<std::string>{"Load main", "Save main"}));
    EXPECT_EQ(board.calls, std::vector<std::string>{"ReportScore ranking 42"});
    EXPECT_EQ(Platform::index, 0);
    EXPECT_EQ(Application::platform(), Platform::index);
}

TEST_F(PlatformTest, AnInterstitialLoadsLaterAndMustBeLoadedAgainAfterEachShow) {
    Interstitial& ad = Platform::interstitial();
    bool closed = false;
    // Showing before a load returns false and must also drop the callback: closed is still false
    // after the Frames(1) below.
    EXPECT_FALSE(ad.Show([&closed] { closed = true; }));
    ad.Load();
    EXPECT_FALSE(ad.isLoaded());
    Frames(1);
    EXPECT_TRUE(ad.isLoaded());
    EXPECT_TRUE(ad.Show([&closed] { closed = true; }));
    // Showing uses up the loaded ad at once, while the closed callback waits for the next frame.
    EXPECT_FALSE(ad.isLoaded());
    EXPECT_FALSE(closed);
    Frames(1);
    EXPECT_TRUE(closed);
}

TEST_F(PlatformTest, DesktopStandInsLogNothingInANormalRun) {
    Platform::SetDataDir(dataDir);
    const std::vector<Asking> askings = DesktopAskings();
    // Sized up front because the callbacks keep references to the elements; growing the vector
    // later could move the strings and leave those references dangling.
    std::vector<std::string> answers(askings.size());
    for (size_t i = 0; i < askings.size(); ++i) {
        askings[i].ask(answers[i]);
    }
    Platform::banner().Show();
    Platform::analytics().LogEvent("Start", nullptr);
    Platform::offerWall().Connect("id", "secret");
    Platform::offerWall().Spend(10, nullptr);
    Platform::leaderboard().LoadScores("board", nullptr);
    Platform::device().SetKeepScreenOn(true);
    Platform::device().OpenUrl("https://example.com");
    Frames(2);
    // Normal refusals, such as the store's declined purchase or the log-in answered "out", must
    // not count as warnings or errors.
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0u);
}

}  // namespace
