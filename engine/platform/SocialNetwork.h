#pragma once
// The social network and the offer wall.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ServiceAnswers.h"

namespace engine {

class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;
    virtual bool isLoggedIn() const = 0;
    // Answers in a later frame whether the player is logged in.
    virtual void LogIn(std::function<void(bool)> done) = 0;
    virtual void LogOut() = 0;
    virtual void LogEvent(std::string name) = 0;
};

// Points earned in partners' offers, spent in the game.
class OfferWall {
public:
    virtual ~OfferWall() = default;
    virtual void Connect(std::string appId, std::string secretKey) = 0;
    virtual bool isConnected() const = 0;
    // `closed` runs in a later frame, when the player leaves the wall.
    virtual void ShowOffers(std::function<void()> closed) = 0;
    virtual void RequestBalance(std::function<void(int points)> done) = 0;
    // Answers whether the points were spent, and the balance after.
    virtual void Spend(int points, std::function<void(bool spent, int balance)> done) = 0;
};

// Nobody is ever logged in on the desktop.
class DesktopSocialNetwork : public SocialNetwork {
public:
    bool isLoggedIn() const override { return false; }
    void LogIn(std::function<void(bool)> done) override;
    void LogOut() override {}
    void LogEvent(std::string name) override {}

private:
    ServiceAnswers later;
};

// A wall with no offers: the balance stays where it is set (0 at start).
class DesktopOfferWall : public OfferWall {
public:
    void Connect(std::string appId, std::string secretKey) override { connected = true; }
    bool isConnected() const override { return connected; }
    void ShowOffers(std::function<void()> closed) override;
    void RequestBalance(std::function<void(int points)> done) override;
    void Spend(int points, std::function<void(bool spent, int balance)> done) override;
    void SetBalance(int points) { balance = points; }

private:
    bool connected = false;
    int balance = 0;
    ServiceAnswers later;
};

// Test fakes: calls recorded as lines ("LogIn", "Spend 10"); empty answers never come.
class RecordingSocialNetwork : public SocialNetwork {
public:
    bool isLoggedIn() const override { return loggedIn; }
    void LogIn(std::function<void(bool)> done) override;
    void LogOut() override;
    void LogEvent(std::string name) override;

    bool loggedIn = false;
    std::optional<bool> logInAnswer = true;
    std::vector<std::string> calls;

private:
    ServiceAnswers later;
};

class RecordingOfferWall : public OfferWall {
public:
    void Connect(std::string appId, std::string secretKey) override;
    bool isConnected() const override { return connected; }
    void ShowOffers(std::function<void()> closed) override;
    void RequestBalance(std::function<void(int points)> done) override;
    void Spend(int points, std::function<void(bool spent, int balance)> done) override;

    bool connected = false;
    int balance = 0;
    bool answers = true;
    std::vector<std::string> calls;

private:
    ServiceAnswers later;
};

}  // namespace engine
