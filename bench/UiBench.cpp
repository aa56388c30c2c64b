// The interface toolkit: 200 widgets (sprites, labels, textures) laid out and drawn.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"

using namespace engine;

namespace {

// The count also scales the reported item rate, so changing it changes the load and the rate
// together.
constexpr int kWidgets = 200;
constexpr int kLayer = 5;

// Each label is held in both lists: as a widget to be marked as changed, and as a label whose text
// can be set.
struct Screen200 {
    std::vector<UIWidget*> widgets;
    std::vector<UILabel*> labels;
};

Screen200 Build() {
    Application::Reset();
    Log::SetQuiet(true);
    Screen::SetResolution(1280, 720);
    UIRoot* root = UIRoot::CreateWithCamera("UI Root", kLayer);
    const std::shared_ptr<UIAtlas> atlas = UIAtlas::Load("ui_1103_Atlas");
    Screen200 screen;
    for (int i = 0; i < kWidgets; ++i) {
        GameObject* object = GameObject::Create("W" + std::to_string(i));
        object->SetLayer(kLayer);
        object->transform().SetParent(&root->transform(), false);
        // Integer division makes rows of 20. Widget 47 is in column 7 of row 2, so x = -600 + 420
        // = -180 and y = 300 - 120 = 180.
        object->transform().SetLocalPosition({-600.0f + (i % 20) * 60.0f, 300.0f - (i / 20) * 60.0f, 0.0f});
        UIWidget* widget = nullptr;
        // The remainder fixes the mix: 50 labels, 50 textures and 100 sprites. In the sprite
        // branch an odd i means remainder 1 and an even i remainder 2, so sliced and simple
        // sprites come out at 50 each.
        if (i % 4 == 0) {
            auto* label = object->AddComponent<UILabel>();
            label->SetText(i % 8 == 0 ? "Kills [ffbf3a]" + std::to_string(i) + "[-]" : "ภารกิจ " + std::to_string(i));
            label->SetFontSize(18);
            screen.labels.push_back(label);
            widget = label;
        } else if (i % 4 == 3) {
            widget = object->AddComponent<UITexture>();
        } else {
            auto* sprite = object->AddComponent<UISprite>();
            sprite->SetAtlas(atlas);
            sprite->SetSpriteName(i % 2 ? "button" : "Icon_Gold0");
            sprite->SetType(i % 2 ? UISprite::Type::Sliced : UISprite::Type::Simple);
            widget = sprite;
        }
        widget->SetDimensions(56, 40);
        widget->SetDepth(i % 7);
        widget->AddHitBox();
        screen.widgets.push_back(widget);
    }
    // One frame runs here, outside the timed loops, so that first-frame work is not counted in
    // either benchmark.
    Application::RunFrame(1.0 / 60.0, 1.0 / 60.0);
    return screen;
}

// A frame of the loop in which every widget's geometry is built again and drawn (the null
// backend takes the items).
void BM_LayOutAndDraw200Widgets(benchmark::State& state) {
    Screen200 screen = Build();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (UILabel* label : screen.labels) {
            // The text differs from the frame before, running 0 to 99 and round again, so a label
            // cannot keep its old layout.
            label->SetText(std::to_string(frame % 100) + " zombies");
        }
        for (UIWidget* widget : screen.widgets) {
            // Sprites and textures got no new value above, so they have to be marked by hand.
            widget->MarkAsChanged();
        }
        Application::RunFrame(1.0 / 60.0, 1.0 / 60.0);
        benchmark::DoNotOptimize(Graphics::lastFrame().cameras.size());
    }
    // Items are widgets, not frames: 1000 iterations count as 200000.
    state.SetItemsProcessed(state.iterations() * kWidgets);
    Application::Reset();
}
BENCHMARK(BM_LayOutAndDraw200Widgets)->Unit(benchmark::kMicrosecond);

// A whole frame of the loop when nothing on the screen changed.
void BM_SteadyFrame200Widgets(benchmark::State& state) {
    // The returned lists are not needed: the loop only runs frames over the scene that Build left
    // behind.
    Build();
    for (auto _ : state) {
        Application::RunFrame(1.0 / 60.0, 1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * kWidgets);
    Application::Reset();
}
BENCHMARK(BM_SteadyFrame200Widgets)->Unit(benchmark::kMicrosecond);

}  // namespace
