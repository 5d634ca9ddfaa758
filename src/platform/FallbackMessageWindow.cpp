// SPDX-License-Identifier: GPL-3.0-or-later
// The self-drawn message window: layout, the OK button, showing and closing.
#include "platform/FallbackMessageWindow.h"

#include <algorithm>

#include "platform/EventLoop.h"
#include "platform/TextWrap.h"

namespace platform {

namespace {

// Shows a message and an OK button in a window of its own and reports the closing through a
// callback. The constructor measures the text, sizes the window to it, paints the text once and
// ties the mouse, key and close-request handlers to the button's drawing and to Close.
// ShowFallbackMessage hands the window to the loop, and its close callback posts the release, so
// the object outlives the handler that closed it.
constexpr Rgb kFace{192, 192, 192};
constexpr Rgb kInk{0, 0, 0};
constexpr Rgb kLight{255, 255, 255};
constexpr Rgb kShadow{128, 128, 128};
constexpr int kMargin = 16;
constexpr int kTextWidth = 380;  // the widest a line may be
constexpr int kOkWidth = 75;
constexpr int kOkHeight = 23;

WindowOptions Options(const std::string& title, int width, int height) {
    WindowOptions o;
    o.title = title;
    o.width = width;
    o.height = height;
    o.bordered = true;
    o.visible = false;
    o.background = kFace;
    return o;
}

struct Layout {
    std::vector<std::string> lines;
    int width = 0, height = 0, lineHeight = 0;
};

// Wraps the text first, since width and height both follow from the lines. Two lines of 14 pixels,
// the wider 100, give a height of 16 + 28 + 16 + 23 + 16 = 99 and a width of 175 + 32 = 207.
Layout Measure(const Font& font, const std::string& text) {
    Layout l;
    l.lines = WrapText(font, text, kTextWidth);
    l.lineHeight = std::max(font.LineHeight(), font.TextHeight());
    int widest = 0;
    for (const auto& line : l.lines)
        widest = std::max(widest, font.TextWidth(line));
    l.width = std::max(widest, kOkWidth + 100) + 2 * kMargin;
    l.height =
        kMargin + static_cast<int>(l.lines.size()) * l.lineHeight + kMargin + kOkHeight + kMargin;
    return l;
}

}  // namespace

// window_ is initialised before font_, so its size is measured with temporary fonts. They have the
// face and size of font_, so the layout measured again below matches the window.
FallbackMessageWindow::FallbackMessageWindow(EventLoop& loop, const std::string& title,
                                             const std::string& text)
    : window_(loop, Options(title, Measure(Font(FontFace::Sans, 9.0f), text).width,
                            Measure(Font(FontFace::Sans, 9.0f), text).height)),
      ok_(window_.Root()),
      font_(FontFace::Sans, 9.0f) {
    const Layout layout = Measure(font_, text);
    Surface& s = window_.Root().Canvas();
    s.Clear(kFace);
    int y = kMargin;
    for (const auto& line : layout.lines) {
        s.DrawText(font_, kMargin, y, line, kInk);
        y += layout.lineHeight;
    }
    window_.Root().Invalidate();
    // The bounds give the button's canvas its size, so they come before PaintOk. In a window of
    // 207 by 99 the button lands at 66, 60.
    ok_.SetBounds(
        {(layout.width - kOkWidth) / 2, layout.height - kMargin - kOkHeight, kOkWidth, kOkHeight});
    ok_.SetFocusable(true);
    PaintOk(false);
    ok_.onMouseDown = [this](MouseButton b, int, int) {
        if (b == MouseButton::Left)
            PaintOk(true);
    };
    ok_.onMouseUp = [this](MouseButton, int, int) { PaintOk(false); };
    ok_.onClick = [this](MouseButton b) {
        if (b == MouseButton::Left)
            Close();
    };
    window_.onKeyPressPreview = [this](char c) {
        if (c == '\r' || c == 27 || c == ' ') {
            Close();
            return true;
        }
        return false;
    };
    window_.onCloseRequest = [this] { Close(); };
    window_.PlaceAsDialog(loop.onPlaceDialog ? loop.onPlaceDialog() : DialogPlace{});
}

FallbackMessageWindow::~FallbackMessageWindow() = default;

void FallbackMessageWindow::PaintOk(bool pressed) {
    Surface& s = ok_.Canvas();
    const int w = ok_.Width(), h = ok_.Height();
    s.Clear(kFace);
    s.RectOutline({0, 0, w, h}, kInk);
    // Swapping the light and dark edges makes the button look sunk while it is pressed.
    const Rgb topLeft = pressed ? kShadow : kLight, bottomRight = pressed ? kLight : kShadow;
    s.Line(1, 1, w - 2, 1, topLeft);
    s.Line(1, 1, 1, h - 2, topLeft);
    s.Line(1, h - 2, w - 2, h - 2, bottomRight);
    s.Line(w - 2, 1, w - 2, h - 1, bottomRight);
    const int off = pressed ? 1 : 0;
    s.DrawText(font_, (w - font_.TextWidth("OK")) / 2 + off, (h - font_.TextHeight()) / 2 + off,
               "OK", kInk);
    ok_.Invalidate();
}

void FallbackMessageWindow::Show() {
    window_.SetTopmost(true);
    window_.Show();
    window_.Raise();
    ok_.Focus();
}

// closed_ is set before anything else happens, so a call to Close from within Hide or onClosed
// returns at once.
void FallbackMessageWindow::Close() {
    if (closed_)
        return;
    closed_ = true;
    window_.Hide();
    if (onClosed)
        onClosed();
}

std::weak_ptr<FallbackMessageWindow> ShowFallbackMessage(EventLoop& loop, const std::string& title,
                                                         const std::string& text,
                                                         std::function<void()> onClosed) {
    auto window = std::make_shared<FallbackMessageWindow>(loop, title, text);
    // A plain pointer, as a shared_ptr held by the window's own callback would keep the window
    // alive for good.
    const FallbackMessageWindow* shown = window.get();
    window->onClosed = [&loop, shown, onClosed = std::move(onClosed)] {
        // The window is closed from one of its own handlers: it goes once that has returned.
        loop.Post([&loop, shown] { loop.Release(shown); });
        if (onClosed)
            onClosed();
    };
    // A request to end the program closes the message first, then goes where it would have.
    std::weak_ptr<FallbackMessageWindow> open = window;
    // The old handler is moved out before the new one takes its place, so the two chain. Once the
    // window is gone, lock gives null and only the old handler runs.
    loop.onQuitRequest = [open, previous = std::move(loop.onQuitRequest)] {
        if (auto w = open.lock())
            w->Close();
        if (previous)
            previous();
    };
    window->Show();
    loop.Keep(window);
    return open;
}

}  // namespace platform
