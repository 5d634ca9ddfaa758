// SPDX-License-Identifier: GPL-3.0-or-later
// ProgressBar: a classic sunken bar filled with blocks from the left as Value grows to Max.
#pragma once

#include "platform/Panel.h"

namespace ui::widgets {

class ProgressBar : public platform::Panel {
public:
    ProgressBar(platform::Panel& parent, platform::Rect bounds);

    int Min() const { return min_; }
    int Max() const { return max_; }
    int Value() const { return value_; }
    void SetMin(int min);
    void SetMax(int max);
    // Kept within Min..Max.
    void SetValue(int value);
    // Pixels of the inside that are filled.
    int FilledWidth() const;

    void OnResize() override;

private:
    void Redraw();

    int min_ = 0, max_ = 100, value_ = 0;
};

}  // namespace ui::widgets
