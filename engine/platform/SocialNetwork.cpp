#include "engine/platform/SocialNetwork.h"

namespace engine {

void DesktopSocialNetwork::LogIn(std::function<void(bool)> done) {
    later.Post([done = std::move(done)] {
        if (done) {
            done(false);
        }
    });
}

void DesktopOfferWall::ShowOffers(std::function<void()> closed) {
    later.Post([closed = std::move(closed)] {
        if (closed) {
            closed();
        }
    });
}

void DesktopOfferWall::RequestBalance(std::function<void(int points)> done) {
    // The balance is copied now, so a Spend made before the answer arrives does not change the
    // number reported.
    later.Post([done = std::move(done), points = balance] {
        if (done) {
            done(points);
        }
    });
}

void DesktopOfferWall::Spend(int points, std::function<void(bool spent, int balance)> done) {
    // Points leave at once, so two calls in one frame cannot spend the same ones: with 30, Spend
    // 20 then Spend 15 answer (true, 10) and (false, 10). A negative amount is refused, since
    // subtracting it would raise the balance.
    const bool spent = points >= 0 && points <= balance;
    if (spent) {
        balance -= points;
    }
    later.Post([done = std::move(done), spent, left = balance] {
        if (done) {
            done(spent, left);
        }
    });
}

void RecordingSocialNetwork::LogIn(std::function<void(bool)> done) {
    calls.push_back("LogIn");
    if (!logInAnswer) {
        return;
    }
    // The answer is fixed when the call is made; changing logInAnswer afterwards affects later
    // calls only.
    later.Post([this, done = std::move(done), answer = *logInAnswer] {
        loggedIn = loggedIn || answer;
        if (done) {
            done(answer);
        }
    });
}

void RecordingSocialNetwork::LogOut() {
    calls.push_back("LogOut");
    loggedIn = false;
}

void RecordingSocialNetwork::LogEvent(std::string name) { calls.push_back("LogEvent " + name); }

void RecordingOfferWall::Connect(std::string appId, std::string secretKey) {
    // The secret stays out of the record, as out of any log.
    calls.push_back("Connect " + appId);
    connected = true;
}

void RecordingOfferWall::ShowOffers(std::function<void()> closed) {
    calls.push_back("ShowOffers");
    if (answers) {
        later.Post([closed = std::move(closed)] {
            if (closed) {
                closed();
            }
        });
    }
}

void RecordingOfferWall::RequestBalance(std::function<void(int points)> done) {
    calls.push_back("RequestBalance");
    if (answers) {
        later.Post([done = std::move(done), points = balance] {
            if (done) {
                done(points);
            }
        });
    }
}

void RecordingOfferWall::Spend(int points, std::function<void(bool spent, int balance)> done) {
    calls.push_back("Spend " + std::to_string(points));
    const bool spent = points >= 0 && points <= balance;
    if (spent) {
        balance -= points;
    }
    // With answers off the balance has still moved; only the callback is withheld.
    if (answers) {
        later.Post([done = std::move(done), spent, left = balance] {
            if (done) {
                done(spent, left);
            }
        });
    }
}

}  // namespace engine
