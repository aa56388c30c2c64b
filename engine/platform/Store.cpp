/*
 * Implements a desktop store that answers from a fixed choice and a recording store that answers
 * from lists a test fills in. Both build the whole result during the call and queue it, so
 * changing the chosen outcome or the product list afterwards does not alter an answer already
 * waiting.
 */
#include "engine/platform/Store.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace engine {

namespace {

// An empty list gives an empty text, so its recorded line is "QueryProducts " with the trailing
// space.
std::string Joined(const std::vector<std::string>& ids) {
    std::string text;
    for (const std::string& id : ids) {
        text += (text.empty() ? "" : ",") + id;
    }
    return text;
}

void Answer(const ServiceAnswers& later, std::string productId, PurchaseOutcome outcome,
            std::function<void(const PurchaseResult&)> done) {
    later.Post([done = std::move(done), result = PurchaseResult{std::move(productId), outcome}] {
        if (done) {
            done(result);
        }
    });
}

}  // namespace

DesktopStore::DesktopStore() {
    // Read once per store, at construction. Case does not matter, and an unknown word is logged
    // and leaves the outcome at Failed.
    const char* choice = std::getenv("HOLDOUT_STORE");
    if (!choice) {
        return;
    }
    if (text::EqualsIgnoreCase(choice, "purchased")) {
        answer = PurchaseOutcome::Purchased;
    } else if (!text::EqualsIgnoreCase(choice, "refused")) {
        Log::Warning(std::string("HOLDOUT_STORE is purchased or refused, not ") + choice);
    }
}

void DesktopStore::QueryProducts(std::vector<std::string> productIds, std::function<void(std::vector<Product>)> done) {
    std::vector<Product> products;
    for (std::string& id : productIds) {
        products.push_back({id, id, ""});
    }
    later.Post([done = std::move(done), products = std::move(products)] {
        if (done) {
            done(products);
        }
    });
}

void DesktopStore::Purchase(std::string productId, std::function<void(const PurchaseResult&)> done) {
    Answer(later, std::move(productId), answer, std::move(done));
}

void RecordingStore::QueryProducts(std::vector<std::string> productIds, std::function<void(std::vector<Product>)> done) {
    calls.push_back("QueryProducts " + Joined(productIds));
    std::vector<Product> known;
    // Walking products rather than the request makes the answer follow the order of products: with
    // a, b, c listed and c, a asked, it is a, c. An id asked for twice is answered once per listed
    // product.
    for (const Product& product : products) {
        if (std::find(productIds.begin(), productIds.end(), product.id) != productIds.end()) {
            known.push_back(product);
        }
    }
    later.Post([done = std::move(done), known = std::move(known)] {
        if (done) {
            done(known);
        }
    });
}

void RecordingStore::Purchase(std::string productId, std::function<void(const PurchaseResult&)> done) {
    // Recorded before productId is moved from below.
    calls.push_back("Purchase " + productId);
    if (answer) {
        Answer(later, std::move(productId), *answer, std::move(done));
    }
}

}  // namespace engine
