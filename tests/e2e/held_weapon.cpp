// Measures the held weapon in pairs of screenshots of one view, the first with the hands and
// the second without them, and lays the first of each pair out on a contact sheet:
//   held_weapon SHEET FRAME_WITH FRAME_WITHOUT [FRAME_WITH FRAME_WITHOUT ...]
// A weapon pixel is one that the hands change. For each pair it prints one line:
//   "cross N lowerRight N weapon L floor L"
// the weapon pixels inside the box round the cross (a fifth of the frame's height each way),
// the weapon pixels in the lower right quarter, their mean brightness and the mean brightness
// of the floor they stand before (the frame without the hands, at the same pixels), in 0..1.

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/render/Texture2D.h"

namespace {

using engine::Texture2D;

// A channel changed by more than this (of 255) marks a pixel the hands cover.
constexpr int kChangedChannel = 12;
constexpr int kSheetColumns = 4;
constexpr int kSheetShrink = 2;

struct Figures {
    int cross = 0;
    int lowerRight = 0;
    double weapon = 0.0;
    double floor = 0.0;
};

double Brightness(const engine::Color32& c) { return (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) / 255.0; }

bool Changed(const engine::Color32& a, const engine::Color32& b) {
    return std::abs(a.r - b.r) > kChangedChannel || std::abs(a.g - b.g) > kChangedChannel ||
           std::abs(a.b - b.b) > kChangedChannel;
}

// Rows count from the bottom, as the pictures store them.
Figures Measure(const Texture2D& with, const Texture2D& without) {
    const int w = with.width();
    const int h = with.height();
    const auto& a = with.GetPixels32();
    const auto& b = without.GetPixels32();
    const int reach = h / 5;
    Figures figures;
    double weaponSum = 0.0;
    double floorSum = 0.0;
    for (int y = 0; y < h / 2; ++y) {
        for (int x = w / 2; x < w; ++x) {
            const size_t i = static_cast<size_t>(y * w + x);
            if (Changed(a[i], b[i])) {
                ++figures.lowerRight;
                weaponSum += Brightness(a[i]);
                floorSum += Brightness(b[i]);
            }
        }
    }
    for (int y = h / 2 - reach; y < h / 2 + reach; ++y) {
        for (int x = w / 2 - reach; x < w / 2 + reach; ++x) {
            const size_t i = static_cast<size_t>(y * w + x);
            figures.cross += Changed(a[i], b[i]) ? 1 : 0;
        }
    }
    figures.weapon = figures.lowerRight > 0 ? weaponSum / figures.lowerRight : 0.0;
    figures.floor = figures.lowerRight > 0 ? floorSum / figures.lowerRight : 0.0;
    return figures;
}

// Each frame shrunk by averaging, in rows of kSheetColumns, the first at the top left.
bool WriteSheet(const char* file, const std::vector<std::shared_ptr<Texture2D>>& frames) {
    const int cellW = frames[0]->width() / kSheetShrink;
    const int cellH = frames[0]->height() / kSheetShrink;
    const int columns = std::min(kSheetColumns, static_cast<int>(frames.size()));
    const int rows = (static_cast<int>(frames.size()) + kSheetColumns - 1) / kSheetColumns;
    const int sheetW = cellW * columns;
    const int sheetH = cellH * rows;
    std::vector<uint8_t> rgba(static_cast<size_t>(sheetW * sheetH * 4), 0);
    for (size_t n = 0; n < frames.size(); ++n) {
        const Texture2D& frame = *frames[n];
        const int left = static_cast<int>(n % kSheetColumns) * cellW;
        const int bottom = (rows - 1 - static_cast<int>(n / kSheetColumns)) * cellH;
        for (int y = 0; y < cellH; ++y) {
            for (int x = 0; x < cellW; ++x) {
                int sum[3] = {0, 0, 0};
                for (int dy = 0; dy < kSheetShrink; ++dy) {
                    for (int dx = 0; dx < kSheetShrink; ++dx) {
                        const auto& c = frame.GetPixels32()[static_cast<size_t>(
                            (y * kSheetShrink + dy) * frame.width() + x * kSheetShrink + dx)];
                        sum[0] += c.r;
                        sum[1] += c.g;
                        sum[2] += c.b;
                    }
                }
                uint8_t* out = &rgba[static_cast<size_t>(((bottom + y) * sheetW + left + x) * 4)];
                for (int k = 0; k < 3; ++k) {
                    out[k] = static_cast<uint8_t>(sum[k] / (kSheetShrink * kSheetShrink));
                }
                out[3] = 255;
            }
        }
    }
    return engine::WritePNG(file, sheetW, sheetH, rgba);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: held_weapon SHEET FRAME_WITH FRAME_WITHOUT [FRAME_WITH FRAME_WITHOUT ...]\n");
        return 2;
    }
    std::vector<std::shared_ptr<Texture2D>> shown;
    for (int i = 2; i + 1 < argc; i += 2) {
        const auto with = Texture2D::LoadPNG(argv[i]);
        const auto without = Texture2D::LoadPNG(argv[i + 1]);
        if (!with || !without || with->width() != without->width() || with->height() != without->height()) {
            std::fprintf(stderr, "held_weapon: no pair of pictures of one size in %s and %s\n", argv[i], argv[i + 1]);
            return 1;
        }
        const Figures f = Measure(*with, *without);
        std::printf("cross %d lowerRight %d weapon %.3f floor %.3f\n", f.cross, f.lowerRight, f.weapon, f.floor);
        shown.push_back(with);
    }
    if (!WriteSheet(argv[1], shown)) {
        std::fprintf(stderr, "held_weapon: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
