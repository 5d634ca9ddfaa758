// SPDX-License-Identifier: GPL-3.0-or-later
// ProgressBar: range, value and the block drawing.
#include "ui/widgets/ProgressBar.h"

#include <algorithm>

#include "ui/widgets/ClassicLook.h"

namespace ui::widgets {

namespace {
// Draws a value as a row of blocks. The setters keep min_ <= value_ <= max_ and repaint;
// FilledWidth turns the value into pixels, which Redraw splits into blocks.
constexpr int kBlockGap = 2;
}  // namespace

ProgressBar::ProgressBar(platform::Panel& parent, platform::Rect bounds)
    : platform::Panel(parent, bounds) {
    SetBackground(kButtonFace);
    Redraw();
}

void ProgressBar::SetMin(int min) {
    min_ = min;
    // The other bound moves first so the clamp gets a valid range: SetMin(150) on 0..100 gives
    // 150..150 and value 150.
    max_ = std::max(max_, min_);
    value_ = std::clamp(value_, min_, max_);
    Redraw();
}

void ProgressBar::SetMax(int max) {
    max_ = max;
    min_ = std::min(min_, max_);
    value_ = std::clamp(value_, min_, max_);
    Redraw();
}

void ProgressBar::SetValue(int value) {
    value_ = std::clamp(value, min_, max_);
    Redraw();
}

int ProgressBar::FilledWidth() const {
    const int inner = std::max(Width() - 4, 0);  // a one-pixel margin inside the border
    if (max_ <= min_)
        return 0;
    // Multiplies before dividing to keep the fraction, in long long so the product does not
    // overflow int.
    return static_cast<int>(static_cast<long long>(inner) * (value_ - min_) / (max_ - min_));
}

void ProgressBar::OnResize() {
    Redraw();
}

void ProgressBar::Redraw() {
    platform::Surface& s = Canvas();
    s.Clear(kButtonFace);
    DrawThinBorder(s, {0, 0, Width(), Height()}, kButtonShadow, kButtonHighlight);
    const int innerH = Height() - 4;
    // Height 20 gives innerH 16 and block 10; 25 filled pixels become blocks of 10, 10 and 1.
    const int block = std::max(innerH * 2 / 3, 2);
    const int filled = FilledWidth();
    for (int x = 0; x < filled; x += block + kBlockGap)
        s.Fill({2 + x, 2, std::min(block, filled - x), innerH}, kHighlight);
    Invalidate();
}

}  // namespace ui::widgets
