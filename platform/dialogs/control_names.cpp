// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/dialogs/control_names.h"

#include <strings.h>

#include <climits>
#include <cstring>
#include <optional>

namespace platform {
namespace {

// Dialog units a label may overlap its control by, or stand apart from it, and still be its label.
constexpr int kOverlap = 2;
constexpr int kFarthest = 16;

bool IsClass(const DIALOG_ITEM& item, const char* name) {
    return item.className != nullptr && strcasecmp(item.className, name) == 0;
}

bool Named(const DIALOG_ITEM& item) { return IsClass(item, "edit") || IsClass(item, "listbox"); }

bool Overlap(int a, int aLength, int b, int bLength) { return a < b + bLength && b < a + aLength; }

// How far the label stands from the control, when it is beside it on the left or above it.
std::optional<int> LabelDistance(const DIALOG_ITEM& label, const DIALOG_ITEM& control) {
    const int toLeft = control.x - (label.x + label.cx);
    if (toLeft >= -kOverlap && toLeft <= kFarthest && Overlap(label.y, label.cy, control.y, control.cy)) return toLeft;
    const int above = control.y - (label.y + label.cy);
    if (above >= -kOverlap && above <= kFarthest && Overlap(label.x, label.cx, control.x, control.cx)) return above;
    return std::nullopt;
}

}  // namespace

std::string LabelAsName(const char* text) {
    std::string name;
    for (const char* c = text != nullptr ? text : ""; *c != '\0'; ++c) {
        if (*c == '&' && c[1] != '\0') ++c;  // "&&" stands for "&"
        name += *c;
    }
    while (!name.empty() && (name.back() == ' ' || name.back() == ':')) name.pop_back();
    return name;
}

std::vector<std::string> ControlNames(std::span<const DIALOG_ITEM> items) {
    std::vector<std::string> names(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        const DIALOG_ITEM& item = items[i];
        if (item.accessibleName != nullptr) {
            names[i] = item.accessibleName;
            continue;
        }
        if (!Named(item)) continue;
        int nearest = INT_MAX;
        for (const DIALOG_ITEM& label : items) {
            if (!IsClass(label, "static") || label.text == nullptr || label.text[0] == '\0') continue;
            const std::optional<int> distance = LabelDistance(label, item);
            if (distance && *distance < nearest) {
                nearest = *distance;
                names[i] = LabelAsName(label.text);
            }
        }
    }
    return names;
}

}  // namespace platform
