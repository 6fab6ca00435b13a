// Files, the system profile, strings and procedure instances.
#pragma once

#include "platform/win_types.h"

// Opens a bare name in the working directory: exactly, then without regard to case.
// Only OF_READ is supported; the file is never opened for writing.
HFILE OpenFile(const char* fileName, OFSTRUCT* record, UINT mode);
HFILE _lclose(HFILE file);

int16_t GetProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                         int16_t size);
char* lstrcpy(char* destination, const char* source);

// Procedure instances are the procedures themselves.
inline WNDPROC MakeProcInstance(WNDPROC proc, HINSTANCE) { return proc; }
inline DLGPROC MakeProcInstance(DLGPROC proc, HINSTANCE) { return proc; }
inline ABORTPROC_FN MakeProcInstance(ABORTPROC_FN proc, HINSTANCE) { return proc; }
template <typename Proc>
inline void FreeProcInstance(Proc) {}
