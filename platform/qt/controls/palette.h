// SPDX-License-Identifier: GPL-3.0-or-later
// The colours of the controls that show text on a base of their own (edit fields and list boxes).
// Some styles give a window's inactive colour group the disabled grey (Adwaita and Adwaita-Dark:
// 145 on 45, about 4.4:1), so that an enabled list in a dialog that is not the active window, or not
// counted as such, looks disabled. An enabled control reads in the palette's enabled colours.
#pragma once

#include <QColor>
#include <QPalette>

namespace platform::qt {

// The contrast ratio of two colours as WCAG 2 defines it, 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The palette with the active group's text and base colours in the inactive group too.
QPalette EnabledTextPalette(QPalette palette);

}  // namespace platform::qt
