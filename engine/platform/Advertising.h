#pragma once
// Advertising: rewarded video, full-screen interstitials and a banner.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ServiceAnswers.h"

namespace engine {

enum class VideoResult { Finished, Skipped, Failed };

class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    // Asking has no side effects.
    virtual bool isReady() const = 0;
    // Answers once, in a later frame; Failed when no video was ready. A reward is due only
    // on Finished.
    virtual void Show(std::function<void(VideoResult)> done) = 0;
};

class Interstitial {
public:
    virtual ~Interstitial() = default;
    // Loaded in a later frame.
    virtual void Load() = 0;
    virtual bool isLoaded() const = 0;
    // False, and nothing shown, while none is loaded. Otherwise `closed` runs in a later
    // frame, and another must be loaded before the next show.
    virtual bool Show(std::function<void()> closed) = 0;
};

class Banner {
public:
    virtual ~Banner() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool isShowing() const = 0;
};

// A watched video: ready, and finished (HOLDOUT_VIDEO=failed makes it fail).
class DesktopRewardedVideo : public RewardedVideo {
public:
    DesktopRewardedVideo();
    bool isReady() const override { return ready; }
    void Show(std::function<void(VideoResult)> done) override;
    void SetReady(bool value) { ready = value; }
    void SetAnswer(VideoResult value) { answer = value; }

private:
    bool ready = true;
    VideoResult answer = VideoResult::Finished;
    ServiceAnswers later;
};

// Loads at once (in the next frame) and closes as soon as shown.
class DesktopInterstitial : public Interstitial {
public:
    void Load() override;
    bool isLoaded() const override { return loaded; }
    bool Show(std::function<void()> closed) override;

private:
    bool loaded = false;
    bool loading = false;
    ServiceAnswers later;
};

class DesktopBanner : public Banner {
public:
    void Show() override { showing = true; }
    void Hide() override { showing = false; }
    bool isShowing() const override { return showing; }

private:
    bool showing = false;
};

// Test fakes: each call is recorded as a line ("Show"); answers are the test's to choose,
// and an empty answer means the service never answers.
class RecordingRewardedVideo : public RewardedVideo {
public:
    bool isReady() const override { return ready; }
    void Show(std::function<void(VideoResult)> done) override;

    bool ready = true;
    std::optional<VideoResult> answer = VideoResult::Finished;
    std::vector<std::string> calls;

private:
    ServiceAnswers later;
};

class RecordingInterstitial : public Interstitial {
public:
    void Load() override;
    bool isLoaded() const override { return loaded; }
    bool Show(std::function<void()> closed) override;

    bool loaded = false;
    // Whether a Load loads, and whether a shown one answers its close.
    bool loads = true;
    bool closes = true;
    std::vector<std::string> calls;

private:
    ServiceAnswers later;
};

class RecordingBanner : public Banner {
public:
    void Show() override;
    void Hide() override;
    bool isShowing() const override { return showing; }

    bool showing = false;
    std::vector<std::string> calls;
};

}  // namespace engine
