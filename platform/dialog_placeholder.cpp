// TEMPORARY: the dialog manager is being written; until it lands every dialog fails to open.
#include "platform/user.h"

int16_t DialogBox(HINSTANCE, const char*, HWND, DLGPROC) { return -1; }
HWND CreateDialog(HINSTANCE, const char*, HWND, DLGPROC) { return 0; }
void EndDialog(HWND, int16_t) {}
BOOL IsDialogMessage(HWND, MSG*) { return FALSE; }
HWND GetDlgItem(HWND, int16_t) { return 0; }
