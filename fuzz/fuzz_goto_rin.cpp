// SPDX-License-Identifier: GPL-3.0-or-later
// Any text in the Go-to-RIN field, set whole (as a native edit reports it) and typed key by key:
// OK is enabled exactly while the field's first five characters read as 1 to 65000, and OK then
// makes that number the root.
#include <cstdlib>
#include <cstring>
#include <string>

#include "dialogs/dialog_procs.h"
#include "fuzz/fuzz_check.h"
#include "platform/dialogs/dialogs.h"
#include "platform/user/user.h"
#include "state/view_state.h"
#include "tests/hardening/headless_program.h"

namespace {

constexpr int16_t kRinField = 101;

// What OK must do with the field's text: 0 for a refused text, else the RIN it stores.
long ExpectedRin(const std::string& shown) {
    const long value = std::atol(shown.substr(0, 5).c_str());
    return !shown.empty() && value >= 1 && value <= 65000 ? value : 0;
}

std::string FieldText(HWND field) {
    char text[64] = "";
    GetWindowText(field, text, sizeof text);
    return text;
}

void CheckOk(HWND dialog, const std::string& shown) {
    const bool enabled = IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0;
    const long rin = ExpectedRin(shown);
    FUZZ_CHECK(enabled == (rin != 0), "OK does not follow the field");
    if (!enabled) return;
    TafelOneRIN = 0;
    SendMessage(dialog, WM_COMMAND, IDOK, 0L);
    FUZZ_CHECK(TafelOneRIN == rin, "OK stored another RIN than the field shows");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The text ends at a NUL, as every text of the window system does; 40 bytes are plenty.
    std::string text(reinterpret_cast<const char*>(data), size < 40 ? size : 40);
    text.resize(strnlen(text.c_str(), text.size()));

    hardening::ResetProgramState();
    hardening::HeadlessProgram program;
    const HWND dialog = CreateDialog(0, "GOTO_RIN", program.mainWindow(), GOTORINDLGPROC);
    FUZZ_CHECK(dialog != 0, "no dialog");
    const HWND field = GetDlgItem(dialog, kRinField);

    // A whole text: WM_SETTEXT notifies EN_CHANGE itself; the notification once more changes nothing.
    SendMessage(field, WM_SETTEXT, 0, text.c_str());
    CheckOk(dialog, FieldText(field));
    SendMessage(dialog, WM_COMMAND, kRinField, MAKELPARAM(field, EN_CHANGE));
    CheckOk(dialog, FieldText(field));

    // Typed: control characters are ignored, and the field takes at most five characters.
    SendMessage(field, WM_SETTEXT, 0, "");
    for (char c : text) SendMessage(field, WM_CHAR, static_cast<unsigned char>(c), 0L);
    const std::string typed = FieldText(field);
    FUZZ_CHECK(typed.size() <= 5, "the field took a sixth character");
    CheckOk(dialog, typed);

    DestroyWindow(dialog);
    return 0;
}
