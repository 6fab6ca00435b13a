// The run-time library's current drive (getcwd and chdir are the C library's own).
#pragma once

#include <unistd.h>

// Drives of a system without drive letters: 0 is the file-system root, 1 the home directory.
int getdisk();
int setdisk(int drive);  // the number of drives
