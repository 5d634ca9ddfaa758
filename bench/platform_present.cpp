// SPDX-License-Identifier: GPL-3.0-or-later
// Putting a whole frame on a large screen: the 640 x 480 picture scaled 2 x by the copy the
// window presents with (compare with BM_PlainCopyView; it writes four times its pixels).
#include <benchmark/benchmark.h>

#include "platform/ScaledCopy.h"
#include "platform/Surface.h"

namespace {

void BM_PresentScaled(benchmark::State& state) {
    platform::Surface frame(640, 480), screen(1280, 960);
    // Rows of changing colour, so that no copy can pass for another.
    for (int y = 0; y < 480; ++y)
        frame.Fill({0, y, 640, 1}, platform::Rgb{std::uint8_t(y), 120, std::uint8_t(255 - y)});
    for (auto _ : state) {
        platform::CopyScaled(frame, {0, 0, 640, 480}, screen, 0, 0, 2);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PresentScaled);

}  // namespace
