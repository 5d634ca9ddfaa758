// SPDX-License-Identifier: GPL-3.0-or-later
// Golden pictures: exact comparison, the picture kept for a look when it differs, and rewriting.
#include "support/GoldenImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace test_support {

namespace {

// Compares the picture a test drew with its golden file, or rewrites that file when the update
// variable is set. ExpectGolden loads the golden picture and turns the text from PictureDifference
// into the failure message, after saving the drawn picture under KeptPicturePath. The overloads
// taking paths load their files and hand over to the ones taking surfaces, so one pixel loop
// decides the outcome. Failures are recorded as non-fatal, so the calling test runs on.
std::string SizeText(const platform::Surface& s) {
    return std::to_string(s.Width()) + " x " + std::to_string(s.Height());
}

// Where a differing picture is kept: the golden file's place in the source tree, repeated
// below build/golden-actual/, so that pictures of different folders never overwrite each other.
std::filesystem::path KeptPicturePath(const std::filesystem::path& golden) {
    const std::filesystem::path relative =
        golden.lexically_proximate(std::filesystem::path(TOLVANE_SOURCE_DIR));
    // A golden file outside the source tree gives a path that starts with "..", which would lead
    // out of golden-actual. With the source in /src, /src/tests/a.png is kept as
    // golden-actual/tests/a.png, but /tmp/x/a.png just as golden-actual/a.png, so outside files of
    // the same name share one place.
    const bool inSource = !relative.empty() && *relative.begin() != "..";
    return std::filesystem::path(TOLVANE_BINARY_DIR) / "golden-actual" /
           (inSource ? relative : golden.filename());
}

}  // namespace

bool UpdatingGoldenPictures() {
    const char* update = std::getenv("TOLVANE_UPDATE_GOLDEN");
    // Just the exact text "1" counts; "yes" or an empty value still compares.
    return update != nullptr && std::string_view(update) == "1";
}

std::optional<std::string> PictureDifference(const platform::Surface& actual,
                                             const platform::Surface& expected) {
    // The sizes must match first, because the loop below uses the coordinates of actual to read
    // expected too.
    if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
        return "size " + SizeText(actual) + ", expected " + SizeText(expected);
    }
    int differing = 0;
    std::string first;
    for (int y = 0; y < actual.Height(); ++y) {
        for (int x = 0; x < actual.Width(); ++x) {
            // The order of the two tests matters: differing++ runs just for unequal pixels, and
            // its old value is 0 at the first of them.
            if (actual.GetPixel(x, y) != expected.GetPixel(x, y) && differing++ == 0) {
                first = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    if (differing == 0) {
        return std::nullopt;
    }
    return std::to_string(differing) + " pixels differ, the first at " + first;
}

std::optional<std::string> PictureDifference(const std::filesystem::path& actual,
                                             const std::filesystem::path& expected) {
    const auto a = platform::Surface::LoadFile(actual.string());
    const auto e = platform::Surface::LoadFile(expected.string());
    if (!a || !e) {
        // When neither file can be read, actual is the one named.
        return "cannot read " + (a ? expected : actual).string();
    }
    return PictureDifference(*a, *e);
}

void ExpectGolden(const platform::Surface& actual, const std::filesystem::path& golden) {
    if (UpdatingGoldenPictures()) {
        EXPECT_TRUE(actual.SavePng(golden.string())) << "cannot write " << golden.string();
        return;
    }
    const auto expected = platform::Surface::LoadFile(golden.string());
    if (!expected) {
        ADD_FAILURE() << "no golden picture " << golden.string()
                      << " (run with TOLVANE_UPDATE_GOLDEN=1 to write it)";
        return;
    }
    const auto difference = PictureDifference(actual, *expected);
    if (!difference) {
        return;
    }
    const std::filesystem::path kept = KeptPicturePath(golden);
    // The error_code overload keeps a folder that cannot be made from throwing, so the difference
    // is still reported.
    std::error_code ignored;
    std::filesystem::create_directories(kept.parent_path(), ignored);
    const bool written = actual.SavePng(kept.string());
    ADD_FAILURE() << golden.string() << ": " << *difference << "; "
                  << (written ? "the picture drawn is in " + kept.string()
                              : "the picture drawn could not be written to " + kept.string())
                  << " (TOLVANE_UPDATE_GOLDEN=1 takes it as the new golden picture)";
}

// An unreadable picture ends here, before the golden file is touched, also when updating.
void ExpectGolden(const std::filesystem::path& actual, const std::filesystem::path& golden) {
    const auto picture = platform::Surface::LoadFile(actual.string());
    if (!picture) {
        ADD_FAILURE() << "cannot read the picture " << actual.string();
        return;
    }
    ExpectGolden(*picture, golden);
}

}  // namespace test_support
