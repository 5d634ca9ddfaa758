// SPDX-License-Identifier: GPL-3.0-or-later
// Cursor selection by name with a one-name memory.
#include "render/Cursors.h"

#include "platform/Resources.h"

namespace render {

std::string CursorResourceName(std::string_view name) {
    return name.empty() ? std::string("CURSOR") : "CURSOR_" + std::string(name);
}

CursorApplier::CursorApplier()
    : CursorApplier([](std::string_view r) { return platform::LoadCursorResource(r); },
                    [](const platform::Cursor* c) { platform::SetActiveCursor(c); }) {}

CursorApplier::CursorApplier(Loader load, Setter set)
    : load_(std::move(load)), set_(std::move(set)) {}

CursorApplier::~CursorApplier() {
    if (cursor_ && set_) {
        set_(nullptr);  // the pointer must not outlive the cursor it shows
    }
}

void CursorApplier::ApplyCursor(std::string_view name) {
    std::string remembered = "CURSOR_" + std::string(name);
    if (remembered == remembered_) {
        return;
    }
    remembered_ = std::move(remembered);
    resource_ = CursorResourceName(name);
    std::unique_ptr<platform::Cursor> next;
    if (std::optional<platform::Cursor> loaded = load_(resource_)) {
        next = std::make_unique<platform::Cursor>(std::move(*loaded));
    }
    // A cursor that cannot be loaded leaves the system pointer rather than a stale one.
    set_(next.get());
    cursor_ = std::move(next);
}

}  // namespace render
