// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinlook_export/chart_image.h"

#include <memory>

#include "shell/commands.h"
#include "shell/kinlook.h"
#include "state/view_state.h"
#include "tools/common/output_file.h"
#include "tools/kinlook_export/database_hold.h"
#include "tools/kinlook_export/offscreen_windows.h"
#include "tools/kinlook_export/toolkit.h"

namespace {
constexpr HINSTANCE kInstance = 1;
}

// The drawing toolkit and the window backend are installed before CreateMainWindow, which needs
// them in place.
std::string WriteChartImage(const ExportOptions& options) {
    if (!InstallToolkitDrawing()) return kNoToolkitError;
    platform::SetWindowBackend(
        std::make_shared<OffscreenWindows>(options.clientWidth, options.clientHeight, options.scale));
    const HWND hwnd = CreateMainWindow(kInstance, 0);
    if (hwnd == 0) return "cannot make the chart's window";

    // The view state the Generations menu leaves behind.
    iGenerationsAuto = options.autoGenerations ? 1 : 0;
    // In automatic mode the count is 0 and options.generations is not used; with --generations 5
    // the flag is 0 and the count 5.
    iGenerations = options.autoGenerations ? 0 : options.generations;
    Repaint(hwnd);
    // Checked after Repaint and before encoding, so a failed read returns its error line and no
    // image is written from a partly read table.
    if (std::string error = DatabaseReadError(); !error.empty()) return error;

    const std::vector<uint8_t> image =
        options.output == ExportOutput::Svg ? WindowImageSvg(hwnd) : WindowImagePng(hwnd);
    if (image.empty()) return "cannot make the chart's image";
    return WriteOutputFile(options.destination, image);
}
