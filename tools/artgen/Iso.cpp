// SPDX-License-Identifier: GPL-3.0-or-later
// The tile outline, the tiling wrap and the one light direction.
#include "Iso.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace art {

bool InTile(int x, int y) {
    if (y < 0 || y > 30)
        return false;
    int inset = 2 * std::abs(y - 15);
    return x >= inset && x <= 63 - inset;
}

void WrapToTile(int& x, int& y) {
    auto floorMod = [](int a, int m) { return ((a % m) + m) % m; };
    x = floorMod(x, 64);
    y = floorMod(y, 32);
    if (InTile(x, y))
        return;
    // A corner of the cell belongs to the offset-lattice tile in that corner.
    x += x < 32 ? 32 : -32;
    y += y < 16 ? 16 : -16;
}

float Light(float nu, float nv, float nh) {
    const float lu = -0.55f, lv = 0.5f, lh = 1.0f;
    const float ll = std::sqrt(lu * lu + lv * lv + lh * lh);
    float nl = std::sqrt(nu * nu + nv * nv + nh * nh);
    float d = (nu * lu + nv * lv + nh * lh) / (ll * nl);
    return 0.5f + 0.62f * std::max(0.0f, d);
}

Color Lit(Color base, float nu, float nv, float nh) {
    return Scale(base, Light(nu, nv, nh));
}

}  // namespace art
