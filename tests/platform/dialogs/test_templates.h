// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog templates of the platform's dialog tests.
#pragma once

#include <cstdint>

#include "platform/user/resources.h"

// "FORM": an edit, a text, a sorted list, OK, Cancel and a line, in that (template) order;
// "VISIBLEFORM" the same with the visible style. "EMPTY": a dialog without controls.
// "BROKEN": a control of a class nobody registered.
inline constexpr uint16_t kEditId = 101;
inline constexpr uint16_t kTextId = 102;
inline constexpr uint16_t kListId = 103;
inline constexpr uint16_t kLineId = 104;

const RESOURCE_TABLE* DialogTestResources();
