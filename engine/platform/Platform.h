#pragma once
// The phone services, each behind an interface with a desktop stand-in. The registry holds
// the implementation in use; tests swap in the Recording fakes. Every service answers on the
// main thread in a later frame, never inside the call: answers go through Post and are run
// at the start of a frame after the one they were posted in.
//
// The desktop stand-ins read a few choices from the environment, so that a player can try
// both branches by hand: HOLDOUT_STORE=purchased|refused (default refused),
// HOLDOUT_VIDEO=finished|failed (default finished), HOLDOUT_PERFORMANCE=Low|Medium|High
// (default High).

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/platform/Advertising.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Device.h"
#include "engine/platform/GameServices.h"
#include "engine/platform/SocialNetwork.h"
#include "engine/platform/Store.h"

namespace engine {

class Platform {
public:
    // The phone platform whose branches the game runs; the desktop plays its part.
    static constexpr int index = 0;

    // The service in use; the desktop stand-in until another is set.
    static RewardedVideo& rewardedVideo();
    static Interstitial& interstitial();
    static Banner& banner();
    static Store& store();
    static GameServices& gameServices();
    static CloudSlot& cloudSlot();
    static Leaderboard& leaderboard();
    static SocialNetwork& socialNetwork();
    static OfferWall& offerWall();
    static Analytics& analytics();
    static Device& device();

    static void Set(std::unique_ptr<RewardedVideo> service);
    static void Set(std::unique_ptr<Interstitial> service);
    static void Set(std::unique_ptr<Banner> service);
    static void Set(std::unique_ptr<Store> service);
    static void Set(std::unique_ptr<GameServices> service);
    static void Set(std::unique_ptr<CloudSlot> service);
    static void Set(std::unique_ptr<Leaderboard> service);
    static void Set(std::unique_ptr<SocialNetwork> service);
    static void Set(std::unique_ptr<OfferWall> service);
    static void Set(std::unique_ptr<Analytics> service);
    static void Set(std::unique_ptr<Device> service);

    // Makes a service, puts it in use and returns it: Platform::Use<RecordingStore>().
    template <class T, class... Args>
    static T& Use(Args&&... args) {
        auto service = std::make_unique<T>(std::forward<Args>(args)...);
        T& used = *service;
        Set(std::move(service));
        return used;
    }

    // Queues an answer for the start of a later frame, on the main thread. An answer that
    // throws is logged; the others still run.
    static void Post(std::function<void()> answer);
    static void DeliverAnswers();
    static std::size_t AnswersWaiting();

    // The folder the stand-ins keep files in (the cloud slot, analytics). Until it is set
    // they keep everything in memory, so tests never write to the user's folder.
    static void SetDataDir(const std::filesystem::path& dir);
    static std::optional<std::filesystem::path> dataDir();

    // Joins the frame loop (also done by the first use of any service).
    static void Install();
    // Back to fresh desktop stand-ins, no answers waiting, no data folder.
    static void Reset();
};

// Letters, digits, "_" and "-" only, 1 to 64 of them: names that may become file names.
bool IsSafeName(std::string_view name);

}  // namespace engine
