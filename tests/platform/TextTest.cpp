// SPDX-License-Identifier: GPL-3.0-or-later
// Fonts: measuring and drawing text with the embedded faces.
#include <gtest/gtest.h>

#include "platform/Font.h"
#include "platform/Surface.h"
#include "platform/TextPicture.h"

using platform::Font;
using platform::FontFace;
using platform::Rgb;
using platform::Surface;

TEST(Text, FacesAndSizes) {
    EXPECT_EQ(platform::FaceForName("Courier New"), FontFace::Mono);
    EXPECT_EQ(platform::FaceForName("MS Sans Serif"), FontFace::Sans);
    EXPECT_EQ(platform::FaceForName("Verdana"), FontFace::Sans);
    EXPECT_EQ(platform::PointsToPixels(8.25f), 11);
    EXPECT_EQ(platform::PointsToPixels(9.75f), 13);
}

TEST(Text, Measures) {
    const Font sans = Font::Default();
    ASSERT_TRUE(sans.Valid());
    EXPECT_TRUE(sans.Bold());
    EXPECT_EQ(sans.TextWidth(""), 0);
    const int w1 = sans.TextWidth("Rs.100");
    EXPECT_GT(w1, 20);
    EXPECT_LT(w1, 80);
    EXPECT_GT(sans.TextWidth("Rs.100,000"), w1);
    EXPECT_GE(sans.TextHeight(), 11);
    EXPECT_LE(sans.TextHeight(), 16);
    EXPECT_GE(sans.LineHeight(), sans.TextHeight() - 1);
    // Bold is wider than regular; a mono font gives every character the same advance.
    EXPECT_GT(sans.TextWidth("Buildings"), Font(FontFace::Sans, 8.25f).TextWidth("Buildings"));
    const Font mono(FontFace::Mono, 8.25f);
    ASSERT_TRUE(mono.Valid());
    EXPECT_EQ(mono.TextWidth("iiii"), mono.TextWidth("MMMM"));
    // Fonts are shared: a second object of the same kind measures the same.
    EXPECT_EQ(Font::Default().TextWidth("abc"), sans.TextWidth("abc"));
}

TEST(Text, DrawsOnATransparentBackground) {
    Surface s(60, 20);
    s.Clear(Rgb{0, 0, 80});
    const Font font = Font::Default();
    s.DrawText(font, 2, 2, "Tolvane", Rgb{255, 255, 255});
    int white = 0, background = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) {
            const Rgb p = *s.GetPixel(x, y);
            white += p == Rgb{255, 255, 255};
            background += p == Rgb{0, 0, 80};
        }
    EXPECT_GT(white, 10);
    EXPECT_GT(background, 600);  // the box around the glyphs is not filled
    EXPECT_EQ(s.GetPixel(0, 0), (Rgb{0, 0, 80}));
    EXPECT_EQ(s.GetPixel(59, 19), (Rgb{0, 0, 80}));
    // Text past the edges is clipped.
    s.DrawText(font, -30, 15, "Tolvane", Rgb{255, 0, 0});
    s.DrawText(font, 50, -5, "", Rgb{255, 0, 0});
}

// A picture of the text drawn many times must give exactly the pixels of drawing the text from
// the font, over any background and wherever it lands, edges included.
TEST(Text, PictureDrawsTheSamePixelsAsTheFont) {
    Surface background(90, 40);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 90; ++x)
            background.SetPixel(
                x, y, Rgb{std::uint8_t(x * 7), std::uint8_t(y * 11), std::uint8_t((x ^ y) * 5)});
    const Font font = Font::Default();
    struct Case {
        const char* text;
        Rgb colour;
    };
    const Case cases[] = {{"Cost:Rs.1,500", {255, 0, 0}},
                          {"Income:Rs.250", {0, 255, 0}},
                          {"Rs.12,500", {0, 0, 0}},
                          {" ", {255, 255, 255}},
                          {"", {255, 255, 255}}};
    const std::pair<int, int> places[] = {{3, 4}, {-20, 10}, {60, 30}, {10, -6}, {200, 5}};
    for (const Case& c : cases) {
        const platform::TextPicture picture(font, c.text, c.colour);
        EXPECT_EQ(picture.Valid(), *c.text != 0) << c.text;
        for (const auto& [x, y] : places) {
            Surface fromFont = background.Clone(), fromPicture = background.Clone();
            fromFont.DrawText(font, x, y, c.text, c.colour);
            fromPicture.DrawText(picture, x, y);
            for (int py = 0; py < 40; ++py)
                for (int px = 0; px < 90; ++px)
                    ASSERT_EQ(fromFont.GetPixel(px, py), fromPicture.GetPixel(px, py))
                        << c.text << " at " << x << "," << y << ": pixel " << px << "," << py;
        }
    }
}
