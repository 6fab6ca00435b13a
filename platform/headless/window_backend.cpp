// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/window_backend.h"

#include <utility>

#include "platform/headless/surface.h"
#include "platform/user/menu_model.h"
#include "platform/user/user.h"
#include "platform/user/window_input.h"
#include "platform/user/window_system.h"

namespace platform::headless {
namespace {

// The screen of the headless windows, as the headless drawing back end measures.
constexpr int kScreenDpi = 96;

// A menu and an index into its items, the pair that ReportMenuHighlight and ReportMenuChoice take.
// The two finders below throw rather than return an empty place.
struct ItemPlace {
    HMENU menu = 0;
    int position = 0;
};

// Where the command `id` sits in `root` or its popups; a script naming no item is a broken test.
ItemPlace FindCommand(HMENU root, UINT id) {
    // FindMenuCommand sets this to the menu that holds the item itself, which may be a popup below
    // root.
    HMENU holder = 0;
    const MenuItem* item = FindMenuCommand(root, id, &holder);
    if (item == nullptr) throw std::invalid_argument("scripted input names no menu item " + std::to_string(id));
    const Menu* menu = LookUpMenu(holder);
    // The item points into the holder's own items, so the distance from their start is its
    // position: the third item gives 2.
    return ItemPlace{holder, static_cast<int>(item - menu->items.data())};
}

// Looks only at the bar's own items, not inside popups, and takes the first match. The stored text
// is compared without its marks, so "&File" is found as "File". A handle that names no menu ends
// in the same throw as a missing title.
ItemPlace FindPopupTitle(HMENU bar, std::string_view title) {
    if (const Menu* menu = LookUpMenu(bar)) {
        for (size_t position = 0; position < menu->items.size(); ++position) {
            const MenuItem& item = menu->items[position];
            if (item.popup != 0 && MenuLabel(item.text) == title) return ItemPlace{bar, static_cast<int>(position)};
        }
    }
    throw std::invalid_argument("scripted input names no popup \"" + std::string(title) + "\"");
}

}  // namespace

ScriptExhausted::ScriptExhausted() : std::runtime_error("GetMessage would wait forever: no scripted input is left") {}

void HeadlessWindows::click(HWND hwnd, int x, int y) {
    then([hwnd, x, y] { ReportClick(hwnd, x, y); });
}

void HeadlessWindows::pressKey(HWND hwnd, WPARAM virtualKey, unsigned modifiers) {
    then([hwnd, virtualKey, modifiers] { ReportKeyPress(hwnd, virtualKey, modifiers); });
}

void HeadlessWindows::highlightMenuItem(HWND hwnd, UINT id) {
    then([hwnd, id] {
        // The lookup happens when the step runs, not when it is scripted, so it sees the menu as
        // the program has it by then. An unknown id therefore throws out of processInput.
        const ItemPlace place = FindCommand(GetMenu(hwnd), id);
        ReportMenuHighlight(hwnd, place.menu, place.position);
    });
}

void HeadlessWindows::highlightPopup(HWND hwnd, std::string_view title) {
    // The step outlives this call, so it keeps its own copy of the title; the view's characters
    // may be gone by then.
    then([hwnd, title = std::string(title)] {
        const ItemPlace place = FindPopupTitle(GetMenu(hwnd), title);
        ReportMenuHighlight(hwnd, place.menu, place.position);
    });
}

void HeadlessWindows::highlightSystemMenuItem(HWND hwnd, UINT id) {
    then([hwnd, id] {
        const ItemPlace place = FindCommand(GetSystemMenu(hwnd, FALSE), id);
        ReportMenuHighlight(hwnd, place.menu, place.position);
    });
}

void HeadlessWindows::highlightMenuPosition(HWND hwnd, HMENU menu, int position) {
    then([hwnd, menu, position] { ReportMenuHighlight(hwnd, menu, position); });
}

void HeadlessWindows::chooseMenuItem(HWND hwnd, UINT id) {
    then([hwnd, id] {
        // Found before the close is reported, so an unknown id throws with nothing reported yet.
        const ItemPlace place = FindCommand(GetMenu(hwnd), id);
        ReportMenuClosed(hwnd);
        ReportMenuChoice(hwnd, place.menu, place.position);
    });
}

void HeadlessWindows::chooseSystemMenuItem(HWND hwnd, UINT id) {
    then([hwnd, id] {
        const ItemPlace place = FindCommand(GetSystemMenu(hwnd, FALSE), id);
        ReportMenuClosed(hwnd);
        ReportMenuChoice(hwnd, place.menu, place.position);
    });
}

void HeadlessWindows::closeMenu(HWND hwnd) {
    then([hwnd] { ReportMenuClosed(hwnd); });
}

void HeadlessWindows::resize(HWND hwnd, int width, int height) {
    then([hwnd, width, height] { ReportResize(hwnd, width, height); });
}

void HeadlessWindows::closeFromFrame(HWND hwnd) {
    then([hwnd] { ReportCloseRequest(hwnd); });
}

// Steps join at the back and processInput takes from the front. A running step may add more; they
// come after those already queued.
void HeadlessWindows::then(std::function<void()> step) { steps_.push_back(std::move(step)); }

const HeadlessFrame* HeadlessWindows::frame(HWND hwnd) const {
    const auto found = frames_.find(hwnd);
    return found == frames_.end() ? nullptr : &found->second;
}

std::shared_ptr<HeadlessSurface> HeadlessWindows::clientSurface(HWND hwnd) const {
    const auto found = surfaces_.find(hwnd);
    // The entry can outlast its surface, since the map holds only a weak pointer; lock() then
    // gives nullptr.
    return found == surfaces_.end() ? nullptr : found->second.lock();
}

std::shared_ptr<DrawingRecord> HeadlessWindows::surfaceLog(HWND hwnd) const {
    const std::shared_ptr<HeadlessSurface> surface = clientSurface(hwnd);
    // A surface that was made for the window but is not the one WindowSurface reports gives no
    // log.
    return surface != nullptr && surface.get() == WindowSurface(hwnd) ? surface->sharedRecord() : nullptr;
}

std::shared_ptr<Surface> HeadlessWindows::createClientSurface(HWND hwnd, int width, int height) {
    auto surface = std::make_shared<HeadlessSurface>(SurfaceGeometry{width, height, kScreenDpi, kScreenDpi});
    // A newer surface replaces the entry of the older one. The caller gets the only owning
    // pointer, so the surface lives just as long as the caller's side keeps it.
    surfaces_[hwnd] = surface;
    return surface;
}

HeadlessFrame* HeadlessWindows::liveFrame(HWND hwnd) {
    const auto found = frames_.find(hwnd);
    return found == frames_.end() ? nullptr : &found->second;
}

ClientSize HeadlessWindows::createFrame(HWND hwnd, const FrameSpec& frameSpec) {
    HeadlessFrame& frame = frames_[hwnd];
    // Clears whatever an earlier frame left under the same handle, so counts and titles start
    // afresh.
    frame = HeadlessFrame{};
    frame.frameSpec = frameSpec;
    frame.title = frameSpec.title;
    frame.closeOffered = FrameOffersClose(hwnd);
    // Headless frames have no decorations: the menu bar takes no room from the client area.
    return ClientSize{frameSpec.width, frameSpec.height};
}

void HeadlessWindows::destroyFrame(HWND hwnd) {
    // Pointers that frame() gave out for this window end here; logs taken as shared pointers stay
    // readable.
    frames_.erase(hwnd);
    surfaces_.erase(hwnd);
}

void HeadlessWindows::showFrame(HWND hwnd, bool visible) {
    HeadlessFrame* frame = liveFrame(hwnd);
    if (frame == nullptr) return;
    // Only the first showing starts the list; hiding and showing again adds nothing. A frame
    // titled "A", then "B", then shown, then titled "C" lists "B", "C".
    if (visible && !frame->visible && frame->titlesShown.empty()) frame->titlesShown.push_back(frame->title);
    frame->visible = visible;
}

void HeadlessWindows::setFrameTitle(HWND hwnd, std::string_view title) {
    HeadlessFrame* frame = liveFrame(hwnd);
    if (frame == nullptr) return;
    frame->title = std::string(title);
    // An empty list means the frame has not been shown yet, so earlier titles only replace the
    // current one.
    if (!frame->titlesShown.empty()) frame->titlesShown.push_back(frame->title);
}

void HeadlessWindows::setFrameEnabled(HWND hwnd, bool enabled) {
    if (HeadlessFrame* frame = liveFrame(hwnd)) frame->enabled = enabled;
}

void HeadlessWindows::menuChanged(HWND hwnd) {
    if (HeadlessFrame* frame = liveFrame(hwnd)) {
        ++frame->menuChanges;
        // Asked again on each menu change, because the answer may differ from the one createFrame
        // stored.
        frame->closeOffered = FrameOffersClose(hwnd);
    }
}

void HeadlessWindows::presentSurface(HWND hwnd, Surface& surface) {
    HeadlessFrame* frame = liveFrame(hwnd);
    if (frame == nullptr) return;
    ++frame->presents;
    const std::shared_ptr<HeadlessSurface> made = clientSurface(hwnd);
    // The log is kept only when the surface is the one made last for this window; any other resets
    // it to nullptr. Sharing the record lets a test read it after the surface is gone.
    frame->presentedLog = made != nullptr && made.get() == &surface ? made->sharedRecord() : nullptr;
}

void HeadlessWindows::showCursor(CursorShape shape) { cursorsShown_.push_back(shape); }

void HeadlessWindows::processInput(bool wait) {
    // Counted before the queue is looked at, so a wait that ends in ScriptExhausted counts too.
    if (wait) ++inputWaits_;
    if (steps_.empty()) {
        if (wait) throw ScriptExhausted();
        return;
    }
    // The step leaves the queue before it runs. It may lead the program to read input again, and
    // that nested call must find the next step, not this one; a step that throws is not repeated
    // either.
    const std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    step();
}

}  // namespace platform::headless

namespace platform::headless {

void HeadlessWindows::windowPartsChanged(HWND hwnd, const WindowParts& parts, bool focusMoved) {
    HeadlessFrame* frame = liveFrame(hwnd);
    if (frame == nullptr) return;
    frame->parts = parts;
    // When focusMoved is true, parts.focus must be a valid index into parts.parts, as it is used
    // here without a check.
    if (focusMoved) frame->focusEvents.push_back(parts.parts[static_cast<size_t>(parts.focus)].name);
}

}  // namespace platform::headless
