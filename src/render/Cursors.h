// SPDX-License-Identifier: GPL-3.0-or-later
// ApplyCursor: sets the mouse cursor from the cursor resources, loading it only on a change.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Cursor.h"

namespace render {

// The resource of a cursor name: "CURSOR" for the empty name, else "CURSOR_" + name.
std::string CursorResourceName(std::string_view name);

class CursorApplier {
public:
    using Loader = std::function<std::optional<platform::Cursor>(std::string_view resource)>;
    using Setter = std::function<void(const platform::Cursor*)>;

    // Loads from the cursor resources and makes the result the active mouse pointer.
    CursorApplier();
    CursorApplier(Loader load, Setter set);
    ~CursorApplier();
    CursorApplier(const CursorApplier&) = delete;
    CursorApplier& operator=(const CursorApplier&) = delete;

    // name is "" (the plain cursor), "BUILD", "ROAD", "BLAST", "INFO", "SCROLL" or
    // "SCROLL_" with a direction. Nothing happens when it is the cursor already set.
    void ApplyCursor(std::string_view name);

    // The resource of the cursor last applied ("CURSOR", "CURSOR_SCROLL_NW"); empty before
    // the first call.
    const std::string& Applied() const { return resource_; }

private:
    Loader load_;
    Setter set_;
    std::string remembered_;  // "CURSOR_" + the name last given
    std::string resource_;
    std::unique_ptr<platform::Cursor> cursor_;  // the active one; its address must not move
};

}  // namespace render
