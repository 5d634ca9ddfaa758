// SPDX-License-Identifier: GPL-3.0-or-later
// Applying cursors by name: a resource is loaded only when the name changes.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "render/Cursors.h"

namespace render {
namespace {

// Feeds six cursor names to a CursorApplier through two recording callbacks, a loader and a
// setter, and checks that a repeated name reaches neither.
TEST(ApplyCursor, LoadsOnlyWhenTheNameChanges) {
    std::vector<std::string> loaded;
    int sets = 0;
    CursorApplier cursors(
        [&](std::string_view r) {
            loaded.emplace_back(r);
            // The load yields no cursor, yet the name still counts as applied and is not retried.
            return std::optional<platform::Cursor>();
        },
        [&](const platform::Cursor*) { ++sets; });
    EXPECT_EQ(cursors.Applied(), "");
    // The empty name becomes the resource CURSOR, which differs from the initial empty Applied(),
    // so this first call loads.
    cursors.ApplyCursor("");
    cursors.ApplyCursor("");
    cursors.ApplyCursor("SCROLL_NW");
    cursors.ApplyCursor("SCROLL_NW");
    cursors.ApplyCursor("BUILD");
    cursors.ApplyCursor("");
    EXPECT_EQ(loaded,
              (std::vector<std::string>{"CURSOR", "CURSOR_SCROLL_NW", "CURSOR_BUILD", "CURSOR"}));
    EXPECT_EQ(sets, 4);
    EXPECT_EQ(cursors.Applied(), "CURSOR");
}

}  // namespace
}  // namespace render
