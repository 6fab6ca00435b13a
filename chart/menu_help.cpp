// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart/menu_help.h"

#include <cstdio>

#include "chart/chart_layout.h"
#include "chart/chart_parts.h"
#include "chart/status_line.h"
#include "platform/gdi/gdi.h"
#include "platform/user/user.h"
#include "resources/resource_ids.h"

namespace {

// Answers WM_MENUSELECT by looking the item's id up in a fixed table and drawing the outcome in a
// one-line box at the bottom of the client area. ShowMenuHelp chooses between help text, banner
// and empty text, then gives the same string to DrawStatusLine and to TellStatusText, so that the
// screen and the screen reader agree.
struct MENU_HELP {
    UINT id;
    const char* text;
};

// Searched from the top, so the first entry with a given id wins. A text longer than 99 characters
// would be cut by the buffer in ShowMenuHelp.
const MENU_HELP MenuHelpTexts[] = {
    {kCmdOpen, "Allows you to search for a PAF database and open it for viewing"},
    {kCmdAbout, "Shows information about the program"},
    {kCmdExit, "Closes the current database and completely exits the Kinlook"},
    {kCmdGoToPrimary, "Puts the primary person in the first position on the pedigree"},
    {kCmdGoToRIN, "Puts any particular person in the first position on the pedigree"},
    {kCmdGoToName, "Finds a person by name and puts that person in the first position on the pedigree"},
    {kCmdGoToFamily, "Shows the parents, spouses, children and siblings of the person in the first position"},
    {kCmdGoBack, "Puts the previous person back in the first position on the pedigree"},
    {kCmdGoForward, "Puts the person you went back from in the first position again"},
    {kCmdPrint, "Sends a standard four generation pedigree to your printer"},
    {kCmdGenerationsAuto, "Automatically adjusts the number of generations to fit in the window"},
    {kCmdGenerations2, "Always uses two generations, regardless of window size"},
    {kCmdGenerations3, "Always uses three generations, regardless of window size"},
    {kCmdGenerations4, "Always uses four generations, regardless of window size"},
    {kCmdGenerations5, "Always uses five generations, regardless of window size"},
    {kCmdGenerations6, "Always uses six generations, regardless of window size"},
    {SC_SIZE, "Allows you to change the size of this window (you can also do this with the mouse)"},
};

// The flags word once the menu has closed. All its bits are set, MF_POPUP included, so the lookup
// is skipped for it as well.
constexpr UINT kMenuClosed = 0xFFFF;

}  // namespace

const char* MenuHelpText(UINT id) {
    for (const MENU_HELP& help : MenuHelpTexts)
        if (help.id == id) return help.text;
    return nullptr;
}

LRESULT ShowMenuHelp(HWND hwnd, WPARAM wParam, LPARAM lParam) {
    char buff[100] = "";
    int16_t iKind = kHelpNone;
    // The flags are in the low word of lParam; the high word is not used here.
    const UINT flags = LOWORD(static_cast<uint32_t>(lParam));
    // A popup's title carries its menu handle, which may equal a command id by chance.
    const char* help = (flags & MF_POPUP) != 0 ? nullptr : MenuHelpText(wParam);
    if (help != nullptr) {
        iKind = kHelpText;
        snprintf(buff, sizeof buff, "%s", help);
    }
    if (flags == kMenuClosed) iKind = kHelpBanner;

    const HDC hdc = GetDC(hwnd);
    RECT r;
    GetClientRect(hwnd, &r);
    TEXTMETRIC tm{};
    GetTextMetrics(hdc, &tm);
    const int iTextHeight = tm.tmHeight + tm.tmExternalLeading;
    // The box is one pixel taller than the text line, and the separator lies just above it: with a
    // client bottom of 400 and a line height of 16, the box starts at 383 and the separator is at
    // 382.
    r.top = static_cast<int16_t>(r.bottom - (iTextHeight + 1));
    // The text may point into buff, so it is valid only until this function returns.
    const char* text = iKind == kHelpBanner ? szBanner : iKind == kHelpText ? buff : "";
    DrawStatusLine(hdc, static_cast<int16_t>(r.top - 1), &r, text);
    ReleaseDC(hwnd, hdc);
    TellStatusText(hwnd, text);
    return 0;
}
