// SPDX-License-Identifier: GPL-3.0-or-later
// The names screen readers give a dialog's fields and lists: the item's own accessible name where the
// template gives one, else the text of its label, the static text that ends just left of it on the same
// line or just above it across the same columns (the nearest one; the earlier in the template on a tie),
// with its '&' marks and a closing colon taken away. Other items are named by their own text.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/user/resources.h"

namespace platform {

// One name per item, in template order; empty where an item has none.
std::vector<std::string> ControlNames(std::span<const DIALOG_ITEM> items);

// "&Name:" as a name: "Name".
std::string LabelAsName(const char* text);

}  // namespace platform
