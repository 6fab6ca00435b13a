// SPDX-License-Identifier: GPL-3.0-or-later
// What a back end offers the dialog manager beside the frames of window_backend.h: the native
// controls inside dialog frames. The models (text, selection, entries, limit) live in the core's
// control procedures; a back end only shows them and reports the user's input through
// platform/dialogs/dialog_input.h. As with frames, nothing is reported from inside these calls.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/gdi/surface.h"
#include "platform/win_types.h"

namespace platform {

enum class ControlKind {
    Edit,
    Static,
    ListBox,
    PushButton,
    Shade,
};

// The face of a push button: its ids 1 and 2 are the standard OK and Cancel commands.
enum class ButtonFace {
    Text,
    Ok,
    Cancel,
};

// The look of a shade: a group frame, or a line across (horizontal) or down (vertical).
enum class ShadeStyle {
    GroupFrame = 1,
    HorizontalLine = 2,
    VerticalLine = 3,
};

struct ControlSpec {
    ControlKind kind = ControlKind::Static;
    HWND dialog = 0;  // the frame holding the control
    uint16_t id = 0;
    DeviceRect rect;  // in pixels of the dialog's client area
    std::string text;
    DWORD style = 0;
    bool centered = false;   // static text: SS_CENTER
    bool sorted = false;     // list box: LBS_SORT (the core sorts; the back end shows entries in order)
    bool scrollBar = false;  // list box: WS_VSCROLL
    bool border = false;     // WS_BORDER
    ButtonFace face = ButtonFace::Text;
    ShadeStyle shade = ShadeStyle::GroupFrame;
};

// What GetSaveFileName asks the desktop's save-file dialog for.
struct SaveFileRequest {
    HWND owner = 0;
    std::string title;
    std::string suggestedName;
    std::vector<std::pair<std::string, std::string>> filters;  // description, pattern
    std::string defaultExtension;
    bool confirmOverwrite = false;
};

class ControlBackend {
public:
    virtual ~ControlBackend() = default;

    // The dialog's frame already exists (WindowBackend::createFrame with FrameKind::Dialog).
    virtual void createControl(HWND control, const ControlSpec& controlSpec) = 0;
    virtual void destroyControl(HWND control) = 0;
    virtual void setControlText(HWND control, std::string_view text) = 0;
    virtual void setControlEnabled(HWND control, bool enabled) = 0;
    // Edits: the most the user may type, and the selected characters [start, end).
    virtual void setEditLimit(HWND edit, int limit) = 0;
    virtual void setEditSelection(HWND edit, int start, int end) = 0;
    // List boxes: entries are inserted at the index the core's model gave them.
    virtual void resetList(HWND list) = 0;
    virtual void insertListEntry(HWND list, int index, std::string_view text) = 0;
    // The whole list at once, in the model's order and with none selected: a long listing in one go.
    virtual void setListEntries(HWND list, const std::vector<std::string>& entries) = 0;
    virtual void setListSelection(HWND list, int index) = 0;  // -1: none
    // The keyboard focus moved to a control, or to a frame (which is then activated); 0 for none.
    virtual void setFocus(HWND hwnd) = 0;
    // What screen readers call the control (single bytes, shown as Windows-1252), told once after it
    // is made; a back end without assistive technology keeps nothing.
    virtual void setControlName(HWND control, std::string_view name) {
        static_cast<void>(control);
        static_cast<void>(name);
    }
    // Runs the desktop's save-file dialog to its end: the chosen path, or nothing when the user
    // cancelled. A back end without one offers nothing.
    virtual std::optional<std::string> askSaveFileName(const SaveFileRequest& /*request*/) { return std::nullopt; }
};

// nullptr uninstalls; without a back end the controls still work, unseen.
void SetControlBackend(std::shared_ptr<ControlBackend> backend);
ControlBackend* CurrentControlBackend();

}  // namespace platform
