// SPDX-License-Identifier: GPL-3.0-or-later
// Running out of memory anywhere ends kinlook-export with one line, "kinlook-export: out of memory",
// and status 1, with nothing written and no core: never a crash half-way through the toolkit.
#pragma once

inline constexpr char kOutOfMemory[] = "out of memory";

// From here on an allocation that fails with std::bad_alloc, wherever it is thrown and whether or
// not anything catches it, ends the tool so (a new output file not renamed yet is removed first).
void EndOnOutOfMemory();

// Whether the address space has room for the toolkit's start (its fonts, its drawing and the PDF
// writer): the toolkit does not fail cleanly everywhere when it runs out half-way.
bool HasRoomForToolkit();
