#pragma once
// A fresh engine for each test, and a way to run frames.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace enginetest {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::Reset(); }
    void TearDown() override { engine::Application::Reset(); }

    static constexpr double kFrame = 1.0 / 60.0;
    void Frames(int count, double seconds = kFrame) {
        for (int i = 0; i < count; ++i) {
            engine::Application::RunFrame(seconds, seconds);
        }
    }

    engine::LogCapture log;
};

// Collects what behaviours did, in order, for the tests to compare.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

}  // namespace enginetest
