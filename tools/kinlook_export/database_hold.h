// SPDX-License-Identifier: GPL-3.0-or-later
// The database an export reads, held for the whole run: its directory becomes CurrentDirectory, as
// opening it in the viewer makes it, and its three files are opened first and stay open, so that each
// of them that cannot be read is one line before anything is made, and no output ever lands on one
// of them (database_guard.h).
#pragma once

#include <string>

// The database of the directory an argument names (its INDIV2.DAT stands for it, as in the viewer).
// Empty on success, else one line: no such directory, one that cannot be read or searched, no
// database in it, or a database file that cannot be read and why.
std::string HoldDatabase(const std::string& given);

// One line naming the database file a read failed in and why; empty while every read has worked.
// Checked before any output is written, so that no output is made from a database read in part.
std::string DatabaseReadError();
