// SPDX-License-Identifier: GPL-3.0-or-later
// The headless window back end: frames that are only records, and input that a test scripts.
//
// Scripted input goes through the same reports as real input (platform/user/window_input.h). Each step
// waits in a queue and is delivered when the program next reads input: one step per GetMessage that
// finds nothing to hand out, one per PeekMessage. A GetMessage that finds nothing and no step left
// would wait forever: it throws ScriptExhausted instead.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/drawing_record.h"
#include "platform/headless/surface.h"
#include "platform/user/window_backend.h"

namespace platform::headless {

class ScriptExhausted : public std::runtime_error {
public:
    ScriptExhausted();
};

// What the core made of one frame.
struct HeadlessFrame {
    FrameSpec frameSpec;  // as created
    std::string title;
    std::vector<std::string> titlesShown;  // the title when first shown, then each one set while shown
    bool visible = false;
    bool enabled = true;
    bool closeOffered = false;
    int menuChanges = 0;
    int presents = 0;
    std::shared_ptr<DrawingRecord> presentedLog;  // the log of the surface shown last
    WindowParts parts;                            // what screen readers were told last
    std::vector<std::string> focusEvents;         // the name of each part that took the focus, in turn
};

class HeadlessWindows final : public WindowBackend {
public:
    // The screen frames are placed on; a test may change it before creating windows.
    ScreenArea screenArea{0, 0, 1024, 768, 1.0};

    // Scripted input, one step each, in order.
    void click(HWND hwnd, int x, int y);
    // modifiers: platform::KeyModifier bits.
    void pressKey(HWND hwnd, WPARAM virtualKey, unsigned modifiers = 0);
    void highlightMenuItem(HWND hwnd, UINT id);              // an item of the menu bar, by command id
    void highlightPopup(HWND hwnd, std::string_view title);  // a popup title of the menu bar; '&' left out
    void highlightSystemMenuItem(HWND hwnd, UINT id);
    void highlightMenuPosition(HWND hwnd, HMENU menu, int position);  // separators too
    // The menu closes and the item is chosen, as a click on it does.
    void chooseMenuItem(HWND hwnd, UINT id);
    void chooseSystemMenuItem(HWND hwnd, UINT id);
    void closeMenu(HWND hwnd);
    void resize(HWND hwnd, int width, int height);
    void closeFromFrame(HWND hwnd);
    // Any other step: runs when the program next reads input (to look at its state mid-loop, say).
    void then(std::function<void()> step);
    size_t pendingSteps() const { return steps_.size(); }

    // nullptr once the frame is destroyed.
    const HeadlessFrame* frame(HWND hwnd) const;
    // The drawing log of the window's current client surface.
    std::shared_ptr<DrawingRecord> surfaceLog(HWND hwnd) const;
    // What the program put on the clipboard last; empty before.
    const std::string& clipboardText() const { return clipboardText_; }
    const std::vector<CursorShape>& cursorsShown() const { return cursorsShown_; }
    int inputWaits() const { return inputWaits_; }

    ScreenArea screen() override { return screenArea; }
    ClientSize createFrame(HWND hwnd, const FrameSpec& frameSpec) override;
    void destroyFrame(HWND hwnd) override;
    void showFrame(HWND hwnd, bool visible) override;
    void setFrameTitle(HWND hwnd, std::string_view title) override;
    void setFrameEnabled(HWND hwnd, bool enabled) override;
    void menuChanged(HWND hwnd) override;
    // A recording surface at 96 dpi.
    std::shared_ptr<Surface> createClientSurface(HWND hwnd, int width, int height) override;
    void presentSurface(HWND hwnd, Surface& surface) override;
    void showCursor(CursorShape shape) override;
    void processInput(bool wait) override;
    void windowPartsChanged(HWND hwnd, const WindowParts& parts, bool focusMoved) override;
    void setClipboardText(std::string_view text) override { clipboardText_ = std::string(text); }

private:
    HeadlessFrame* liveFrame(HWND hwnd);
    // The client surface made last for the window, while it lives.
    std::shared_ptr<HeadlessSurface> clientSurface(HWND hwnd) const;

    std::map<HWND, HeadlessFrame> frames_;
    std::map<HWND, std::weak_ptr<HeadlessSurface>> surfaces_;
    std::deque<std::function<void()>> steps_;
    std::vector<CursorShape> cursorsShown_;
    int inputWaits_ = 0;
    std::string clipboardText_;
};

}  // namespace platform::headless
