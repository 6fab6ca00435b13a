// SPDX-License-Identifier: GPL-3.0-or-later
// The screen chart as a PNG or SVG image: the viewer's own main window, painted off-screen.
#pragma once

#include <string>

#include "tools/kinlook_export/export_options.h"

// Paints the table as it stands for the options' client size, generations and scale and writes the
// image (PNG, or SVG for the --svg output) to the options' output file. Empty on success, else one
// line saying why.
std::string WriteChartImage(const ExportOptions& options);
