// SPDX-License-Identifier: GPL-3.0-or-later
// Files, drives, strings and procedure instances.
#pragma once

#include <unistd.h>

#include <cstring>

#include "platform/win_types.h"

// Opens a bare name in the working directory: exactly, then without regard to case.
// Only OF_READ is supported; the file is never opened for writing.
HFILE OpenFile(const char* fileName, OFSTRUCT* record, UINT mode);
HFILE _lclose(HFILE file);

inline char* lstrcpy(char* destination, const char* source) { return std::strcpy(destination, source); }

// The run-time library's current drive (getcwd and chdir are the C library's own). Drives of a system
// without drive letters: 0 is the file-system root, 1 the home directory.
int getdisk();
int setdisk(int drive);  // the number of drives

// Procedure instances are the procedures themselves.
inline WNDPROC MakeProcInstance(WNDPROC proc, HINSTANCE) { return proc; }
inline DLGPROC MakeProcInstance(DLGPROC proc, HINSTANCE) { return proc; }
inline ABORTPROC_FN MakeProcInstance(ABORTPROC_FN proc, HINSTANCE) { return proc; }
template <typename Proc>
inline void FreeProcInstance(Proc) {}
