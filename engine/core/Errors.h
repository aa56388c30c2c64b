#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Base of every error the engine throws on purpose, so the frame loop can tell them from bugs.
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not in the form asked for (a number, a date, Base64).
class FormatError : public EngineError {
public:
    using EngineError::EngineError;
};

// A number text in the right form whose value does not fit the type asked for.
class OverflowError : public EngineError {
public:
    using EngineError::EngineError;
};

// An operation that the object's current state forbids, such as changing a map while walking it.
class InvalidOperationError : public EngineError {
public:
    using EngineError::EngineError;
};

} // namespace engine
