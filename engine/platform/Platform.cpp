/*
 * Holds the services in use and a queue of answers in one state object. A getter creates a desktop
 * service on first use and Set puts another in its place; both first make sure the frame hooks are
 * added. Services post through ServiceAnswers, Post stamps the answer with the current frame, and
 * DeliverAnswers runs it at the start of a later frame. Reset drops services, waiting answers and
 * the data folder.
 */
#include "engine/platform/Platform.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct PendingAnswer {
    int64_t postedInFrame = 0;
    std::function<void()> run;
};

struct Services {
    std::unique_ptr<RewardedVideo> rewardedVideo;
    std::unique_ptr<Interstitial> interstitial;
    std::unique_ptr<Banner> banner;
    std::unique_ptr<Store> store;
    std::unique_ptr<GameServices> gameServices;
    std::unique_ptr<CloudSlot> cloudSlot;
    std::unique_ptr<Leaderboard> leaderboard;
    std::unique_ptr<SocialNetwork> socialNetwork;
    std::unique_ptr<OfferWall> offerWall;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Device> device;
};

struct PlatformState {
    Services services;
    std::vector<PendingAnswer> answers;
    std::optional<std::filesystem::path> dataDir;
    // Not cleared by Reset, so the hooks are added only once.
    bool installed = false;
};

PlatformState& State() {
    // Built on the first call, so it is ready even for code that runs during static
    // initialisation.
    static PlatformState state;
    return state;
}

// The service in use, made as its desktop stand-in on first use.
template <class Desktop, class Base>
Base& InUse(std::unique_ptr<Base>& slot) {
    Platform::Install();
    // Also true after a Reset or a Set with a null pointer. The reference returned is good until
    // the slot is next set or reset.
    if (!slot) {
        slot = std::make_unique<Desktop>();
    }
    return *slot;
}

template <class Base>
void Replace(std::unique_ptr<Base>& slot, std::unique_ptr<Base> service) {
    Platform::Install();
    // Destroys the previous service, so a reference from the getter must not be kept across a Set.
    slot = std::move(service);
}

}  // namespace

RewardedVideo& Platform::rewardedVideo() { return InUse<DesktopRewardedVideo>(State().services.rewardedVideo); }
Interstitial& Platform::interstitial() { return InUse<DesktopInterstitial>(State().services.interstitial); }
Banner& Platform::banner() { return InUse<DesktopBanner>(State().services.banner); }
Store& Platform::store() { return InUse<DesktopStore>(State().services.store); }
GameServices& Platform::gameServices() { return InUse<DesktopGameServices>(State().services.gameServices); }
CloudSlot& Platform::cloudSlot() { return InUse<DesktopCloudSlot>(State().services.cloudSlot); }
Leaderboard& Platform::leaderboard() { return InUse<DesktopLeaderboard>(State().services.leaderboard); }
SocialNetwork& Platform::socialNetwork() { return InUse<DesktopSocialNetwork>(State().services.socialNetwork); }
OfferWall& Platform::offerWall() { return InUse<DesktopOfferWall>(State().services.offerWall); }
Analytics& Platform::analytics() { return InUse<DesktopAnalytics>(State().services.analytics); }
Device& Platform::device() { return InUse<DesktopDevice>(State().services.device); }

// The overload is picked by the interface the pointer converts to: a unique_ptr<RecordingBanner>
// lands in the banner slot.
void Platform::Set(std::unique_ptr<RewardedVideo> service) { Replace(State().services.rewardedVideo, std::move(service)); }
void Platform::Set(std::unique_ptr<Interstitial> service) { Replace(State().services.interstitial, std::move(service)); }
void Platform::Set(std::unique_ptr<Banner> service) { Replace(State().services.banner, std::move(service)); }
void Platform::Set(std::unique_ptr<Store> service) { Replace(State().services.store, std::move(service)); }
void Platform::Set(std::unique_ptr<GameServices> service) { Replace(State().services.gameServices, std::move(service)); }
void Platform::Set(std::unique_ptr<CloudSlot> service) { Replace(State().services.cloudSlot, std::move(service)); }
void Platform::Set(std::unique_ptr<Leaderboard> service) { Replace(State().services.leaderboard, std::move(service)); }
void Platform::Set(std::unique_ptr<SocialNetwork> service) { Replace(State().services.socialNetwork, std::move(service)); }
void Platform::Set(std::unique_ptr<OfferWall> service) { Replace(State().services.offerWall, std::move(service)); }
void Platform::Set(std::unique_ptr<Analytics> service) { Replace(State().services.analytics, std::move(service)); }
void Platform::Set(std::unique_ptr<Device> service) { Replace(State().services.device, std::move(service)); }

void Platform::Post(std::function<void()> answer) {
    Install();
    State().answers.push_back({Time::frameCount(), std::move(answer)});
}

void Platform::DeliverAnswers() {
    PlatformState& state = State();
    const int64_t frame = Time::frameCount();
    std::vector<PendingAnswer> due;
    // Answers posted in this frame wait, so none runs in the frame that asked.
    auto notDue = std::stable_partition(state.answers.begin(), state.answers.end(),
                                        [&](const PendingAnswer& a) { return a.postedInFrame < frame; });
    // An answer posted in frame 7 can run in frame 8, as 7 < 8, and the stable partition keeps
    // posting order. Due answers leave the queue before the first one runs, because an answer may
    // Post again and the vector could reallocate under the loop.
    std::move(state.answers.begin(), notDue, std::back_inserter(due));
    state.answers.erase(state.answers.begin(), notDue);
    for (PendingAnswer& answer : due) {
        // A throwing answer is logged, and the ones after it still run.
        try {
            answer.run();
        } catch (const std::exception& error) {
            Log::Error(std::string("Exception in a platform answer: ") + error.what());
        }
    }
}

// Counts answers of destroyed services too, until DeliverAnswers takes them out.
std::size_t Platform::AnswersWaiting() { return State().answers.size(); }

void Platform::SetDataDir(const std::filesystem::path& dir) { State().dataDir = dir; }

std::optional<std::filesystem::path> Platform::dataDir() { return State().dataDir; }

void Platform::Install() {
    PlatformState& state = State();
    if (state.installed) {
        return;
    }
    state.installed = true;
    Application::AddHook(FramePhase::FrameStart, "Platform", [] { DeliverAnswers(); });
    Application::AddHook(FramePhase::Reset, "Platform", [] { Reset(); });
}

void Platform::Reset() {
    PlatformState& state = State();
    // Moved out first: a service's destructor must find the registry whole.
    Services old = std::move(state.services);
    state.services = Services{};
    // The old services are destroyed on return, so their destructors run with the queue and data
    // folder already cleared.
    state.answers.clear();
    state.dataDir.reset();
}

// Names that pass are used as file names, so dots, slashes and spaces are out. The length must be
// 1 to 64 characters.
bool IsSafeName(std::string_view name) {
    constexpr size_t kMaxLength = 64;
    if (name.empty() || name.size() > kMaxLength) {
        return false;
    }
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

void ServiceAnswers::Post(std::function<void()> answer) const {
    // The queue can outlive the service that posted. The weak pointer does not extend the life of
    // alive, and once that has expired the answer is dropped, so a lambda that captured this does
    // not touch a destroyed service.
    Platform::Post([alive = std::weak_ptr<bool>(alive), answer = std::move(answer)] {
        if (alive.lock()) {
            answer();
        }
    });
}

}  // namespace engine
