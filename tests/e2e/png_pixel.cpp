// Prints the colour of pixels of a PNG, for the scripts that look at a screenshot:
// png_pixel FILE X Y [X Y ...], pixels counted from the bottom left; one "r g b" line each,
// in 0..255.

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/render/Texture2D.h"

int main(int argc, char** argv) {
    if (argc < 4 || argc % 2 != 0) {
        std::fprintf(stderr, "usage: png_pixel FILE X Y [X Y ...]\n");
        return 2;
    }
    const auto picture = engine::Texture2D::LoadPNG(argv[1]);
    if (!picture) {
        std::fprintf(stderr, "png_pixel: no picture in %s\n", argv[1]);
        return 1;
    }
    for (int i = 2; i + 1 < argc; i += 2) {
        const engine::Color color = picture->GetPixel(std::atoi(argv[i]), std::atoi(argv[i + 1]));
        std::printf("%ld %ld %ld\n", std::lround(color.r * 255.0f), std::lround(color.g * 255.0f),
                    std::lround(color.b * 255.0f));
    }
    return 0;
}
