// SPDX-License-Identifier: GPL-3.0-or-later
// Basic types, records and constants of the Win16-style API the program is written against.
#pragma once

#include <cstdint>

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint16_t;
using BOOL = int16_t;
using LONG = int32_t;

using WPARAM = uint16_t;
using LPARAM = int32_t;
using LRESULT = int32_t;
using COLORREF = uint32_t;  // 0x00BBGGRR

// Handles are small numbers into the platform's tables; 0 is no handle.
using HANDLE = uint16_t;
using HWND = uint16_t;
using HDC = uint16_t;
using HGDIOBJ = uint16_t;
using HPEN = uint16_t;
using HFONT = uint16_t;
using HBRUSH = uint16_t;
using HMENU = uint16_t;
using HCURSOR = uint16_t;
using HICON = uint16_t;
using HINSTANCE = uint16_t;
using HFILE = int16_t;  // -1 when an open failed

#ifndef TRUE
// Guarded, as another header may have defined it first.
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Takes an unsigned value, so a negative LPARAM is converted by its bits. The half comes back
// unsigned: a coordinate of -5 reads as 65531 until it is cast to int16_t.
constexpr uint16_t LOWORD(uint32_t l) { return static_cast<uint16_t>(l & 0xFFFF); }
constexpr uint16_t HIWORD(uint32_t l) { return static_cast<uint16_t>((l >> 16) & 0xFFFF); }
// Joins the halves as unsigned numbers, so that a high half of 0x8000 or more does not shift into
// a sign bit; the result is then negative, and LOWORD and HIWORD still give both halves back.
constexpr LPARAM MAKELPARAM(uint16_t low, uint16_t high) {
    return static_cast<LPARAM>(static_cast<uint32_t>(low) | (static_cast<uint32_t>(high) << 16));
}
// Red is the lowest byte, the reverse of the usual RRGGBB notation: RGB(255, 128, 0) is
// 0x000080FF.
constexpr COLORREF RGB(uint8_t r, uint8_t g, uint8_t b) {
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}

struct POINT {
    int16_t x;
    int16_t y;
};

struct SIZE {
    int16_t cx;
    int16_t cy;
};

// GetSaveFileName's request: lpstrFilter is pairs of NUL-ended description and pattern ("PDF files
// (*.pdf)\0*.pdf\0"), ended by an empty one; lpstrFile holds the suggested name and gets the chosen
// path.
struct OPENFILENAME {
    HWND hwndOwner;
    const char* lpstrFilter;
    char* lpstrFile;
    // The size of the lpstrFile buffer, which must have room for the chosen path and its NUL, not
    // just for the suggested name.
    DWORD nMaxFile;
    const char* lpstrTitle;
    DWORD Flags;
    const char* lpstrDefExt;
};

// As in Windows, right and bottom lie just outside the area: 640 x 480 at the origin is 0, 0, 640,
// 480.
struct RECT {
    int16_t left;
    int16_t top;
    int16_t right;
    int16_t bottom;
};

struct MSG {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    DWORD time;
    POINT pt;
};

// Filled by BeginPaint and handed back to EndPaint; the hdc is meant for drawing between the two
// calls only.
struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase;
    RECT rcPaint;
};

// As in GDI, tmHeight is tmAscent plus tmDescent and includes the internal leading; the external
// leading is extra space between lines.
struct TEXTMETRIC {
    int16_t tmHeight;
    int16_t tmAscent;
    int16_t tmDescent;
    int16_t tmInternalLeading;
    int16_t tmExternalLeading;
    int16_t tmAveCharWidth;
    int16_t tmMaxCharWidth;
    int16_t tmWeight;
    BYTE tmItalic;
    BYTE tmUnderlined;
    BYTE tmStruckOut;
    BYTE tmFirstChar;
    BYTE tmLastChar;
    BYTE tmDefaultChar;
    BYTE tmBreakChar;
    BYTE tmPitchAndFamily;
    BYTE tmCharSet;
    int16_t tmOverhang;
    int16_t tmDigitizedAspectX;
    int16_t tmDigitizedAspectY;
};

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);
using ABORTPROC_FN = BOOL (*)(HDC, int16_t);

struct WNDCLASS {
    UINT style;
    WNDPROC lpfnWndProc;
    int16_t cbClsExtra;
    int16_t cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    const char* lpszMenuName;
    const char* lpszClassName;
};

// Note the order: cy comes before cx and y before x, so a positional initialiser easily swaps
// them. CreateWindow fills it by field name, on its own stack, so a procedure must copy what it
// wants to keep after WM_CREATE.
struct CREATESTRUCT {
    const void* lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int16_t cy;
    int16_t cx;
    int16_t y;
    int16_t x;
    // Signed, so WS_POPUP makes it negative. Tests with & against the DWORD style constants still
    // work, as the value is converted to unsigned.
    LONG style;
    const char* lpszName;
    const char* lpszClass;
};

// Window messages.
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ENABLE = 0x000A;  // wParam: nonzero when the window was enabled
// DefWindowProc takes a null text as an empty one and also updates the frame's title if there is a
// frame.
constexpr UINT WM_SETTEXT = 0x000C;
// wParam is the buffer size with the NUL: for the text "Program" and a size of 5, DefWindowProc
// stores "Prog" and returns 4.
constexpr UINT WM_GETTEXT = 0x000D;
// Leaves out the NUL, so the buffer for WM_GETTEXT needs one more. DefWindowProc reports at most
// 32767.
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
// A request, not a notice: the window goes only if DefWindowProc gets the message or the procedure
// calls DestroyWindow itself.
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
// DefWindowProc returns 1 when it filled the area and 0 when it had no brush colour or no surface.
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_GETDLGCODE = 0x0087;  // wParam: the key the dialog manager is about to take
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0104;  // a key pressed with Alt held
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_MENUSELECT = 0x011F;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_USER = 0x0400;

// Edit and list-box messages and notifications.
constexpr UINT EM_SETSEL = WM_USER + 1;
constexpr UINT EM_LIMITTEXT = WM_USER + 21;
// The same number as EM_SETSEL: messages from WM_USER up have a meaning only together with the
// class of the window they go to.
constexpr UINT LB_ADDSTRING = WM_USER + 1;
constexpr UINT LB_RESETCONTENT = WM_USER + 5;
constexpr UINT LB_SETCURSEL = WM_USER + 7;
constexpr UINT LB_GETCURSEL = WM_USER + 9;
constexpr UINT LB_GETTEXT = WM_USER + 10;
constexpr UINT LB_GETTEXTLEN = WM_USER + 11;
constexpr UINT LB_GETCOUNT = WM_USER + 12;
constexpr UINT LB_SELECTSTRING = WM_USER + 13;
constexpr int16_t LB_ERR = -1;
constexpr uint16_t EN_CHANGE = 0x0300;
constexpr uint16_t LBN_SELCHANGE = 1;
constexpr uint16_t LBN_DBLCLK = 2;

// Class and window styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
// Contains the bits of WS_CAPTION and WS_SYSMENU, so a window of this style gets a system menu in
// MakeFrame.
constexpr DWORD WS_OVERLAPPEDWINDOW = 0x00CF0000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
// Two bits, one of them WS_BORDER. A test for a caption must compare with the whole mask, since a
// plain border also gives a nonzero result.
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_BORDER = 0x00800000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_VSCROLL = 0x00200000;
// This bit is part of WS_OVERLAPPEDWINDOW too, so it says "tab stop" only on a control.
constexpr DWORD WS_TABSTOP = 0x00010000;
constexpr DWORD DS_MODALFRAME = 0x00000080;
constexpr DWORD SS_LEFT = 0x00000000;
constexpr DWORD SS_CENTER = 0x00000001;
constexpr DWORD ES_LEFT = 0x00000000;
constexpr DWORD BS_PUSHBUTTON = 0x00000000;
// The low style bits belong to each control class: 1 is also SS_CENTER and LBS_NOTIFY.
constexpr DWORD BS_DEFPUSHBUTTON = 0x00000001;
constexpr DWORD LBS_NOTIFY = 0x00000001;
constexpr DWORD LBS_SORT = 0x00000002;
// The cast makes it -32768. As a plain 0x8000 it would be 32768, which no int16_t argument could
// ever equal.
constexpr int16_t CW_USEDEFAULT = static_cast<int16_t>(0x8000);

// ShowWindow.
constexpr int16_t SW_HIDE = 0;
constexpr int16_t SW_SHOWNORMAL = 1;
constexpr int16_t SW_SHOW = 5;

// Menus.
constexpr UINT MF_ENABLED = 0x0000;
// Zero flags cannot be tested with &; an item is unchecked when MF_CHECKED is absent.
constexpr UINT MF_UNCHECKED = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
// Blocks a choice just as MF_GRAYED does, so code asking whether an item can be used must test
// both.
constexpr UINT MF_DISABLED = 0x0002;
constexpr UINT MF_CHECKED = 0x0008;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_HILITE = 0x0080;
constexpr UINT MF_SEPARATOR = 0x0800;
constexpr UINT MF_SYSMENU = 0x2000;
constexpr UINT SC_SIZE = 0xF000;
constexpr UINT SC_MOVE = 0xF010;
constexpr UINT SC_MINIMIZE = 0xF020;
constexpr UINT SC_MAXIMIZE = 0xF030;
// Both the id of the Close item in the system menu and the wParam of WM_SYSCOMMAND.
constexpr UINT SC_CLOSE = 0xF060;
constexpr UINT SC_RESTORE = 0xF120;
constexpr UINT SC_TASKLIST = 0xF130;

// PeekMessage.
constexpr UINT PM_NOREMOVE = 0;
constexpr UINT PM_REMOVE = 1;

// Cursors (resource ids of the system's cursors).
constexpr uint16_t IDC_ARROW = 32512;
constexpr uint16_t IDC_WAIT = 32514;
// Equal to IDC_ARROW; icons and cursors are numbered separately.
constexpr uint16_t IDI_APPLICATION = 32512;

// Dialog command ids.
constexpr uint16_t IDOK = 1;
constexpr uint16_t IDCANCEL = 2;
constexpr uint16_t IDYES = 6;
constexpr uint16_t IDNO = 7;
constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;

// Virtual keys used by the dialog manager and the main window. Letters and digits are their ASCII upper-case codes.
constexpr WPARAM VK_BACK = 0x08;
constexpr WPARAM VK_TAB = 0x09;
constexpr WPARAM VK_RETURN = 0x0D;
constexpr WPARAM VK_SHIFT = 0x10;
constexpr WPARAM VK_CONTROL = 0x11;
constexpr WPARAM VK_MENU = 0x12;  // Alt
constexpr WPARAM VK_ESCAPE = 0x1B;
constexpr WPARAM VK_SPACE = 0x20;
constexpr WPARAM VK_PRIOR = 0x21;  // Page Up
constexpr WPARAM VK_NEXT = 0x22;   // Page Down
constexpr WPARAM VK_END = 0x23;
constexpr WPARAM VK_HOME = 0x24;
constexpr WPARAM VK_LEFT = 0x25;
constexpr WPARAM VK_UP = 0x26;
constexpr WPARAM VK_RIGHT = 0x27;
constexpr WPARAM VK_DOWN = 0x28;
constexpr WPARAM VK_DELETE = 0x2E;

// WM_GETDLGCODE: the control takes every key itself, the dialog manager's too.
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;

// Clipboard formats.
constexpr UINT CF_TEXT = 1;

// Directory listing.
constexpr UINT DDL_READWRITE = 0x0000;
constexpr UINT DDL_DIRECTORY = 0x0010;
constexpr UINT DDL_DRIVES = 0x4000;
// As in Windows, limits the listing to the kinds named; without it ordinary files are listed as
// well.
constexpr UINT DDL_EXCLUSIVE = 0x8000;

// GDI.
constexpr int16_t PS_SOLID = 0;
// An index of a stock object, not a handle: 0 is a valid choice here, whereas a handle of 0 is
// none.
constexpr int16_t WHITE_BRUSH = 0;
constexpr int16_t BLACK_PEN = 7;
constexpr int16_t SYSTEM_FONT = 13;
constexpr int16_t TRANSPARENT = 1;
constexpr int16_t OPAQUE = 2;
constexpr UINT TA_LEFT = 0;
constexpr UINT TA_TOP = 0;
constexpr UINT TA_RIGHT = 2;
// Includes the bit of TA_RIGHT, as TA_BASELINE includes that of TA_BOTTOM, so alignments must be
// compared under the full mask: (align & 6) == 6 for centred.
constexpr UINT TA_CENTER = 6;
constexpr UINT TA_BOTTOM = 8;
constexpr UINT TA_BASELINE = 24;
constexpr UINT ETO_OPAQUE = 2;
constexpr UINT ETO_CLIPPED = 4;
constexpr int16_t MM_TEXT = 1;
// Units of 0.1 mm with y growing upwards, where MM_TEXT counts pixels downwards.
constexpr int16_t MM_LOMETRIC = 2;
constexpr int16_t MM_ISOTROPIC = 7;
constexpr int16_t HORZRES = 8;
constexpr int16_t VERTRES = 10;
constexpr int16_t LOGPIXELSX = 88;
constexpr int16_t LOGPIXELSY = 90;
// In millimetres, while HORZRES is in pixels.
constexpr int16_t HORZSIZE = 4;
constexpr int16_t VERTSIZE = 6;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE OUT_DEFAULT_PRECIS = 0;
constexpr BYTE CLIP_DEFAULT_PRECIS = 0;
constexpr BYTE PROOF_QUALITY = 2;
constexpr BYTE VARIABLE_PITCH = 0x02;
// The family sits in the high four bits and is combined with a pitch in the low ones: FF_ROMAN |
// VARIABLE_PITCH is 0x12.
constexpr BYTE FF_ROMAN = 0x10;
constexpr BYTE FF_SWISS = 0x20;
constexpr int16_t FW_NORMAL = 400;

// Printer escapes and their failure results.
constexpr int16_t NEWFRAME = 1;
constexpr int16_t SETABORTPROC = 9;
constexpr int16_t STARTDOC = 10;
constexpr int16_t ENDDOC = 11;
constexpr int16_t SP_ERROR = -1;
constexpr int16_t SP_APPABORT = -2;
// Why printing failed (GetPrintError).
constexpr int16_t PE_NONE = 0;
constexpr int16_t PE_NOPRINTER = 1;
constexpr int16_t PE_NOANSWER = 2;
constexpr int16_t PE_PASSWORD = 3;
constexpr int16_t PE_REFUSED = 4;
// Belongs to the negative SP_ results, not to the PE_ reasons it follows.
constexpr int16_t SP_USERABORT = -3;

// Files.
constexpr UINT OF_READ = 0x0000;

struct OFSTRUCT {
    BYTE cBytes;
    BYTE fFixedDisk;
    WORD nErrCode;
    BYTE reserved[4];
    char szPathName[128];  // cut to fit; nothing in the program reads it
};
