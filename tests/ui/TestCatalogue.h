// SPDX-License-Identifier: GPL-3.0-or-later
// Catalogue and objects files and sprites shared by the windows' tests.
#pragma once

#include <string>

#include "platform/Surface.h"

namespace ui_test {

// Two parks, three houses and an office. House1 costs 1000, pays 750 and takes three phases of
// 15 days; House2 lacks its third texture key; House3 has a sprite larger than the preview box;
// Office1 has no phases and cannot be built.
inline const std::string kBuildingsIni = R"([Buildings]
Parks=2
Houses=3
Offices=1

[Park1]
Name=Rose Garden
FullView=PARK_FULL
BuildCost=250
TaxPayment=-40
PhaseDays=1
Phases=1
ClearCost=100
Texture1=PARK_FULL

[Park2]
Name=Fountain
FullView=NO_SUCH_SPRITE
BuildCost=2500
TaxPayment=0
PhaseDays=2
Phases=1
Texture1=NO_SUCH_SPRITE

[House1]
Name=Cottage
FullView=HOUSE_FULL
BuildCost=1000
TaxPayment=750
PhaseDays=15
Phases=3
ClearCost=500
AllowSelection=Yes
Texture1=HOUSE_A
Texture2=HOUSE_B
Texture3=HOUSE_FULL

[House2]
Name=Terrace
FullView=HOUSE_FULL
BuildCost=1234567
TaxPayment=-1500
PhaseDays=10
Phases=3
ClearCost=800
AllowSelection=No
Texture1=HOUSE_A
Texture2=HOUSE_B

[House3]
Name=Tower
FullView=TOWER
BuildCost=-5
TaxPayment=9000
PhaseDays=10
Phases=1
ClearCost=2000
Texture1=TOWER

[Office1]
Name=Bank
FullView=HOUSE_FULL
BuildCost=50000
TaxPayment=2500
PhaseDays=4
Phases=0
ClearCost=900
)";

inline const std::string kObjectsIni = R"([Road]
TexCount=%COUNT%
Texture1=ROAD_1
Texture2=ROAD_2
Texture3=ROAD_CENTER
Texture4=ROAD_HOOK_NE
Texture5=ROAD_HOOK_NW
Texture6=ROAD_HOOK_SE
Texture7=ROAD_HOOK_SW
Texture8=ROAD_ROUND_BOTTOM
Texture9=ROAD_ROUND_LEFT
Texture10=ROAD_ROUND_RIGHT
Texture11=ROAD_ROUND_UP
Cost=250
ClearCost=50

[Blast]
Cost=75
)";

// The objects file with the given shape count.
inline std::string ObjectsIni(const std::string& count) {
    std::string text = kObjectsIni;
    text.replace(text.find("%COUNT%"), 7, count);
    return text;
}

// A sprite on the transparent colour: a block in `wall` under a darker roof line, with one
// marker pixel of pure red at the top-left corner of the block.
inline platform::Surface MakeSprite(int w, int h, platform::Rgb wall) {
    platform::Surface s(w, h);
    s.Clear(platform::kPureGreen);
    const platform::Rgb roof{static_cast<std::uint8_t>(wall.r / 2),
                             static_cast<std::uint8_t>(wall.g / 2),
                             static_cast<std::uint8_t>(wall.b / 2)};
    s.Fill({w / 8, h / 3, w - w / 4, h - h / 3 - 2}, wall);
    for (int i = 0; i < h / 3; ++i) {
        s.Line(w / 2 - i * 3 / 2, i, w / 2 + i * 3 / 2 + 1, i, roof);
    }
    s.SetPixel(0, 0, {255, 0, 0});
    return s;
}

}  // namespace ui_test
