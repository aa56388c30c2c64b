#pragma once
// The in-app store: product details and purchases.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/ServiceAnswers.h"

namespace engine {

struct Product {
    std::string id;
    std::string title;
    // The price as the store shows it, in the player's currency; empty when unknown.
    std::string price;
};

enum class PurchaseOutcome { Purchased, Failed, Cancelled };

struct PurchaseResult {
    std::string productId;
    PurchaseOutcome outcome = PurchaseOutcome::Failed;
};

class Store {
public:
    virtual ~Store() = default;
    // Answers in a later frame with the products the store knows among those asked.
    virtual void QueryProducts(std::vector<std::string> productIds, std::function<void(std::vector<Product>)> done) = 0;
    // Answers once, in a later frame.
    virtual void Purchase(std::string productId, std::function<void(const PurchaseResult&)> done) = 0;
};

// Knows every product asked for, without a price. A purchase is refused (Failed) unless set
// to succeed (SetAnswer, or HOLDOUT_STORE=purchased): no real payment is ever taken.
class DesktopStore : public Store {
public:
    DesktopStore();
    void QueryProducts(std::vector<std::string> productIds, std::function<void(std::vector<Product>)> done) override;
    void Purchase(std::string productId, std::function<void(const PurchaseResult&)> done) override;
    void SetAnswer(PurchaseOutcome value) { answer = value; }

private:
    PurchaseOutcome answer = PurchaseOutcome::Failed;
    ServiceAnswers later;
};

// Records "QueryProducts a,b" and "Purchase id"; answers with the products listed that were
// asked for, and with the chosen outcome (none: never answers).
class RecordingStore : public Store {
public:
    void QueryProducts(std::vector<std::string> productIds, std::function<void(std::vector<Product>)> done) override;
    void Purchase(std::string productId, std::function<void(const PurchaseResult&)> done) override;

    std::vector<Product> products;
    std::optional<PurchaseOutcome> answer = PurchaseOutcome::Purchased;
    std::vector<std::string> calls;

private:
    ServiceAnswers later;
};

}  // namespace engine
