/*
 * Parses the text of a transition's condition into typed terms and tests them against the current
 * animation variables. The constructor cuts the text at commas and AddTerm turns each piece into
 * either an exit-time term or a bool, int or float comparison. isEligible joins the terms with a
 * logical and, so a condition without terms holds at once. Refusal checks the same terms against
 * the declared variables and known states, and so can report a bad name or operator before
 * isEligible meets it.
 */
#include "game/enemies/animation/AnimationConditions.h"

#include <map>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"
#include "game/enemies/animation/AnimationLoader.h"
#include "game/enemies/animation/AnimationVars.h"

namespace holdout {

namespace {

enum class TermType { Bool = 0, Int = 1, Float = 2 };
enum class Operation { Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual };

constexpr std::string_view kExitTimeWord = "ExitTime";
constexpr size_t kExitTimePieces = 2;
constexpr size_t kTypedPieces = 4;

// std::less<> lets the maps be searched with a string_view without building a string first.
const std::map<std::string, TermType, std::less<>>& TypeWords() {
    static const std::map<std::string, TermType, std::less<>> words = {
        {"bool", TermType::Bool}, {"int", TermType::Int}, {"float", TermType::Float}};
    return words;
}

const std::map<std::string, Operation, std::less<>>& Operations() {
    static const std::map<std::string, Operation, std::less<>> operations = {
        {"=", Operation::Equal},          {"==", Operation::Equal},  {"!=", Operation::NotEqual},
        {">", Operation::Greater},        {">=", Operation::GreaterOrEqual},
        {"<", Operation::Less},           {"<=", Operation::LessOrEqual}};
    return operations;
}

// The pieces between any of the separators, empty ones dropped.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    // The pieces are views into text, so they are valid only as long as it is. "a,,b" gives a and
    // b, and an empty text gives nothing.
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        // With no separator left, find_first_of returns npos and the minimum turns that into the
        // end of the text. The last piece is then taken, and start moves past the size to end the
        // loop.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (end > start) {
            pieces.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

// One body serves all the Compare overloads. An unknown operator throws here, when the term is
// evaluated, because AddTerm stores operators unchecked; Refusal finds them earlier.
template <class T>
bool CompareOrdered(std::string_view operation, const T& left, const T& right) {
    const auto found = Operations().find(operation);
    if (found == Operations().end()) {
        throw engine::InvalidOperationError("Invalid supported type !!!");
    }
    switch (found->second) {
        case Operation::Equal:
            return left == right;
        case Operation::NotEqual:
            return left != right;
        case Operation::Greater:
            return left > right;
        case Operation::GreaterOrEqual:
            return left >= right;
        case Operation::Less:
            return left < right;
        case Operation::LessOrEqual:
            return left <= right;
    }
    return false;
}

// T follows from the parsed value, and isEligible and Refusal later recognise the term by that
// same type through As.
template <class T>
std::unique_ptr<AnimationConditionData> TypedTerm(std::string_view varName, std::string_view operation, T value) {
    auto term = std::make_unique<AnimationConditionDataType<T>>();
    term->varName = varName;
    term->operation = operation;
    term->value = value;
    return term;
}

// Gives null when the term holds another type, which lets the callers try one type after the
// other.
template <class T>
const AnimationConditionDataType<T>* As(const AnimationConditionData& term) {
    return dynamic_cast<const AnimationConditionDataType<T>*>(&term);
}

// Gives the reason a term cannot work, or an empty string if it can. The operator is checked
// before the name, and a missing map counts as declaring no variable of that type.
template <class T, class Map>
std::string TermRefusal(const AnimationConditionDataType<T>& term, const std::optional<Map>& declared,
                        const char* typeWord) {
    if (!Operations().contains(term.operation)) {
        return "the operator \"" + term.operation + "\" is none of =, ==, !=, >, >=, <, <=";
    }
    if (!declared || !declared->contains(term.varName)) {
        return std::string("the ") + typeWord + " variable \"" + term.varName + "\" is not declared";
    }
    return {};
}

}  // namespace

// fadeLength is handed to every term, but only exit-time terms use it.
AnimationConditions::AnimationConditions(std::string_view condition, float fadeLength,
                                         const AnimationTransitionsLoader* owner)
    : owner(owner) {
    for (std::string_view piece : Split(condition, ",")) {
        AddTerm(piece, fadeLength);
    }
}

void AnimationConditions::AddTerm(std::string_view piece, float fadeLength) {
    const std::vector<std::string_view> pieces = Split(piece, "<>");
    // The word is looked for anywhere in the piece and before the type, so a variable name must
    // not contain it. "ExitTime<5>" splits into the word and state 5; with any other number of
    // pieces the term is left out.
    if (piece.find(kExitTimeWord) != std::string_view::npos) {
        if (pieces.size() != kExitTimePieces) {
            return;
        }
        auto term = std::make_unique<AnimationConditionDataExitTime>();
        term->stateID = engine::text::ParseInt32(pieces[1]);
        // The limit sits one fade before zero: a fade of 0.25 gives -0.25, so a curDeltaTime of
        // -0.1 passes and -0.4 does not.
        term->exitTime = 0.0f - fadeLength;
        animConditions.push_back(std::move(term));
        hasExitConditions = true;
        return;
    }
    // "int<ActionPart><!=><0>" splits into int, ActionPart, != and 0. Any other count throws,
    // while an unknown type word below merely leaves the term out.
    if (pieces.size() != kTypedPieces) {
        throw engine::FormatError("Format exception. Wrong condition !!!");
    }
    const auto type = TypeWords().find(pieces[0]);
    if (type == TypeWords().end()) {
        return;
    }
    const std::string_view varName = pieces[1];
    const std::string_view operation = pieces[2];
    const std::string_view value = pieces[3];
    // The declared type decides how the value text is parsed and therefore which kind of term is
    // stored.
    switch (type->second) {
        case TermType::Bool:
            animConditions.push_back(TypedTerm(varName, operation, engine::text::ParseBool(value)));
            break;
        case TermType::Int:
            animConditions.push_back(TypedTerm(varName, operation, engine::text::ParseInt32(value)));
            break;
        case TermType::Float:
            animConditions.push_back(TypedTerm(varName, operation, engine::text::ParseFloat(value)));
            break;
    }
}

// Stops at the first term that fails, so operators in later terms are not looked up on that call.
bool AnimationConditions::isEligible(const AnimationVars& vars) const {
    for (const std::unique_ptr<AnimationConditionData>& term : animConditions) {
        bool holds = true;
        if (const auto* exit = dynamic_cast<const AnimationConditionDataExitTime*>(term.get())) {
            // Both parts are needed: the time counts only while the named state is the current
            // one.
            holds = vars.curStateID == exit->stateID && vars.curDeltaTime >= exit->exitTime;
        } else if (const auto* flag = As<bool>(*term)) {
            holds = Compare(flag->operation, vars.GetBool(flag->varName), flag->value);
        } else if (const auto* whole = As<int>(*term)) {
            holds = Compare(whole->operation, vars.GetInteger(whole->varName), whole->value);
        } else if (const auto* real = As<float>(*term)) {
            holds = Compare(real->operation, vars.GetFloat(real->varName), real->value);
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Returns the first problem found, in the order of the terms, and an empty string when there is
// none. The caller supplies isHeldState to say which state IDs the family has.
std::string AnimationConditions::Refusal(const AnimationVarsLoader& declared,
                                         const std::function<bool(int)>& isHeldState) const {
    for (const std::unique_ptr<AnimationConditionData>& term : animConditions) {
        std::string refusal;
        if (const auto* exit = dynamic_cast<const AnimationConditionDataExitTime*>(term.get())) {
            if (!isHeldState(exit->stateID)) {
                refusal = "ExitTime<" + std::to_string(exit->stateID) + "> names no state of the family";
            }
        } else if (const auto* flag = As<bool>(*term)) {
            refusal = TermRefusal(*flag, declared.boolVar, "bool");
        } else if (const auto* whole = As<int>(*term)) {
            refusal = TermRefusal(*whole, declared.intVar, "int");
        } else if (const auto* real = As<float>(*term)) {
            refusal = TermRefusal(*real, declared.floatVar, "float");
        }
        if (!refusal.empty()) {
            return refusal;
        }
    }
    return {};
}

// False orders before true, as usual for bool in C++.
bool AnimationConditions::Compare(std::string_view operation, bool left, bool right) {
    return CompareOrdered(operation, left, right);
}

bool AnimationConditions::Compare(std::string_view operation, int left, int right) {
    return CompareOrdered(operation, left, right);
}

// Compares without a tolerance, so equality needs exactly the same float on both sides.
bool AnimationConditions::Compare(std::string_view operation, float left, float right) {
    return CompareOrdered(operation, left, right);
}

// Orders text character by character, so "10" comes before "9".
bool AnimationConditions::Compare(std::string_view operation, std::string_view left, std::string_view right) {
    return CompareOrdered(operation, left, right);
}

}  // namespace holdout
