#pragma once
// The first scene started with the hub, its sound manager and effect pool, over an effect table
// whose rows the test gives; clips and effect templates made in code under those rows' paths.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HubStartFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Clock.h"
#include "engine/pool/Pool.h"
#include "engine/resources/Templates.h"
#include "game/effects/EffectPoolManager.h"
#include "game/effects/SoundManager.h"

namespace holdout::testing {

class EffectsTest : public HubStartTest {
protected:
    void SetUp() override {
        engine::Clock::SetFixed(engine::Clock::UnixEpochTicks + kNovember2023Seconds * engine::Clock::TicksPerSecond);
        HubStartTest::SetUp();
        sounds = SoundManager::instance();
        effects = EffectPoolManager::instance();
        Frames(1);
        log.Clear();
    }
    void TearDown() override {
        for (const std::string& path : templates) {
            engine::Templates::Unregister(path);
        }
        HubStartTest::TearDown();
    }

    // A header and rows "id\ttype\tpath\tdes\tnum" for the effect table; none: the shipped one.
    virtual std::vector<std::string> EffectRows() { return {}; }
    void ProvideTables() override {
        HubStartTest::ProvideTables();
        std::vector<std::string> rows = EffectRows();
        if (!rows.empty()) {
            rows.insert(rows.begin(), "id\ttype\tpath\tdes\tnum");
            ProvideTable("Config/Effect/ConfigEff", rows);
        }
    }

    // A tone of that length under the path.
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& path, float seconds) {
        constexpr int kRate = 8000;
        std::vector<int16_t> samples(static_cast<size_t>(seconds * kRate));
        for (size_t i = 0; i < samples.size(); ++i) {
            samples[i] = static_cast<int16_t>((i % 16 < 8) ? 6000 : -6000);
        }
        auto clip = engine::AudioClip::Create(path, 1, kRate, std::move(samples));
        engine::Resources::Provide(path, clip);
        return clip;
    }
    // An empty effect template under the path.
    void Template(const std::string& path, const std::string& rootName) {
        templates.push_back(path);
        engine::Templates::Register(path, [rootName] { return engine::GameObject::Create(rootName); });
    }

    engine::RecordingAudioBackend& Recording() {
        engine::RecordingAudioBackend* recording = engine::AudioMixer::recording();
        EXPECT_NE(recording, nullptr);
        return *recording;
    }
    engine::Pool* EffectPool() { return engine::PoolManager::Get(EffectPoolManager::kPoolName); }
    // Frames of 1/60 s with the wall clock stepped alike.
    void Seconds(float seconds) {
        const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            engine::Clock::Advance(1.0 / 60.0);
            Frames(1);
        }
    }

    static constexpr int64_t kNovember2023Seconds = 1'700'000'000;

    SoundManager* sounds = nullptr;
    EffectPoolManager* effects = nullptr;
    std::vector<std::string> templates;
};

}  // namespace holdout::testing
