// Writing a 1280x720 screenshot as PNG. The picture is a drawn frame when an OpenGL context
// can be made (a lit crowd of boxes on a coloured background), else a synthetic one of the
// same size with smooth shading and edges.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Primitives.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"

using namespace engine;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

std::vector<uint8_t> Synthetic() {
    // Four bytes a pixel, 3,686,400 in all; the cast makes the product a size_t from the start.
    std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = &rgba[(static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4];
            // Whole-number division cuts the picture into tiles of 90 by 70, and every third one
            // along a row or column is a box. Pixel (200, 100) is in tile 2, 1, whose sum 3 makes
            // it one.
            const bool box = (x / 90 + y / 70) % 3 == 0;
            // The shade stays between 0 and 1, so the box colours never pass 200. The background
            // fits a byte too: at the last row blue reaches 90 + 119 = 209.
            const float shade = 0.5f + 0.5f * std::sin(static_cast<float>(x) * 0.01f + static_cast<float>(y) * 0.02f);
            p[0] = static_cast<uint8_t>(box ? 200 * shade : 40 + y / 8);
            p[1] = static_cast<uint8_t>(box ? 120 * shade : 60 + y / 10);
            p[2] = static_cast<uint8_t>(box ? 80 * shade : 90 + y / 6);
            p[3] = 255;
        }
    }
    return rgba;
}

// Returns the pixels and writes into source which kind they are. The synthetic picture stands in
// both when there is no context and when the capture fails or has another size.
std::vector<uint8_t> Drawn(std::string& source) {
    Application::Reset();
    Screen::SetResolution(kWidth, kHeight);
    std::unique_ptr<OffscreenContext> context = OffscreenContext::Create();
    if (!context) {
        source = "synthetic";
        return Synthetic();
    }
    GameObject* eye = GameObject::Create("Camera");
    eye->transform().SetPosition({0, 3, -10});
    eye->transform().LookAt({0, 0.5f, 4});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetBackgroundColor({0.25f, 0.3f, 0.4f, 1.0f});
    GameObject::Create("Sun")->AddComponent<Light>()->transform().SetEulerAngles({45, 30, 0});
    auto material = Material::Create("Lit");
    for (int i = 0; i < 40; ++i) {
        GameObject* box = GameObject::Create("Box");
        // Eight boxes to a row, and 1 m high at y 0.5, so they stand on y 0. Box 10 is at x -2.25,
        // z 2.
        box->transform().SetPosition({static_cast<float>(i % 8) * 1.5f - 5.25f, 0.5f, static_cast<float>(i / 8) * 2.0f});
        box->transform().SetEulerAngles({0, static_cast<float>(i) * 17.0f, 0});
        box->AddComponent<MeshFilter>()->SetSharedMesh(Primitives::MakeBox({0.8f, 1.0f, 0.8f}));
        box->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    }
    Application::RunFrame(1.0 / 60.0, 1.0 / 60.0);
    PixelBuffer pixels;
    // The capture needs the frame just run, so it comes before the reset. The pixels are kept in a
    // local buffer that outlasts both scene and context.
    const bool read = Graphics::CaptureFrame(pixels);
    Application::Reset();
    context.reset();
    // WritePNG is given the fixed width and height, so a buffer of another size must not get
    // through.
    if (!read || pixels.width != kWidth || pixels.height != kHeight) {
        source = "synthetic";
        return Synthetic();
    }
    source = "drawn";
    return pixels.rgba;
}

void BM_ScreenshotPng1280x720(benchmark::State& state) {
    std::string source;
    const std::vector<uint8_t> rgba = Drawn(source);
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "holdout-bench-shot.png";
    for (auto _ : state) {
        // Every iteration writes to the same path, so one file is left to measure and remove.
        benchmark::DoNotOptimize(WritePNG(file, kWidth, kHeight, rgba));
    }
    // Read after the last write and before the removal. Sizes, like times, compare only between
    // runs with the same label, since the two pictures differ.
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(file));
    state.SetLabel(source);
    std::filesystem::remove(file);
}

}  // namespace

BENCHMARK(BM_ScreenshotPng1280x720)->Unit(benchmark::kMillisecond);
