// SPDX-License-Identifier: GPL-3.0-or-later
// Surface operations per frame: the plain view copy (the reference), keyed sprite blits,
// the highlight copy and money-label text.
#include <benchmark/benchmark.h>

#include "platform/Font.h"
#include "platform/Surface.h"

using platform::Rgb;
using platform::Surface;

namespace {

// A 64 x 137 building sprite: a coloured body on pure green, shaped like a tall block
// standing on a diamond tile.
Surface MakeSprite() {
    Surface s(64, 137);
    s.Clear(platform::kPureGreen);
    for (int y = 20; y < 137; ++y) {
        const int fromBase = 136 - y;
        const int half = fromBase < 16 ? 32 - (16 - fromBase) * 2 : 32;
        for (int x = 32 - half; x < 32 + half; ++x)
            s.SetPixel(x, y,
                       Rgb{uint8_t(100 + x), uint8_t(60 + y / 2), uint8_t(40 + (x ^ y) % 80)});
    }
    return s;
}

void BM_PlainCopyView(benchmark::State& state) {
    Surface terrain(1280, 640), back(640, 454);
    terrain.Clear(Rgb{30, 120, 40});
    for (auto _ : state) {
        back.Copy(terrain, {100, 50, 640, 454}, 0, 0);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlainCopyView);

void BM_KeyedSpriteBlit(benchmark::State& state) {
    const Surface sprite = MakeSprite();
    Surface back(640, 454);
    int x = 0;
    for (auto _ : state) {
        back.CopyTransparent(sprite, {0, 0, 64, 137}, x, 150, platform::kPureGreen);
        x = (x + 37) % 576;
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_KeyedSpriteBlit);

void BM_HighlightCopy(benchmark::State& state) {
    const Surface sprite = MakeSprite();
    Surface highlight(64, 137);
    const platform::ColorAdjustment adj{10034, 10034, 2500, 383, 9453};
    for (auto _ : state) {
        highlight.StretchAdjusted(sprite, {0, 0, 64, 137}, {0, 0, 64, 137}, adj);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_HighlightCopy);

void BM_MoneyLabel(benchmark::State& state) {
    const platform::Font font = platform::Font::Default();
    Surface back(640, 454);
    for (auto _ : state) {
        back.DrawText(font, 300, 200, "Rs.1,500", Rgb{0, 0, 0});
        back.DrawText(font, 300, 199, "Rs.1,500", Rgb{255, 0, 0});
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MoneyLabel);

}  // namespace
