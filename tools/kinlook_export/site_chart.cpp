// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinlook_export/site_chart.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "chart/chart_layout.h"
#include "data/pedigree_table.h"
#include "shell/commands.h"
#include "shell/kinlook.h"
#include "state/view_state.h"
#include "tools/kinlook_export/offscreen_windows.h"
#include "tools/kinlook_export/site_html.h"
#include "tools/kinlook_export/toolkit.h"

namespace {

// Paints one person's ancestor chart through the program's own window code and turns the picture
// into an inline svg whose name bands are links. StartSiteCharts must succeed first, since it
// leaves in chartWindow the window that SiteChartSvg repaints. SiteChartSvg hands its input to the
// painting code through globals, so one call must end before the next begins.
constexpr HINSTANCE kInstance = 1;
HWND chartWindow = 0;

// The link over one slot's click area: the name band and the RIN after it.
void AppendSlotLink(std::string& svg, const RECT& r, uint16_t rin, const std::string& name) {
    const std::string label = Escaped(name);
    svg += "<a href=\"" + std::to_string(rin) + ".html\" aria-label=\"" + label + "\"><title>" + label +
           "</title><rect x=\"" + std::to_string(r.left) + "\" y=\"" + std::to_string(r.top) + "\" width=\"" +
           std::to_string(r.right - r.left) + "\" height=\"" + std::to_string(r.bottom - r.top) +
           "\" fill=\"transparent\"/></a>\n";
}

}  // namespace

std::string StartSiteCharts() {
    if (!InstallToolkitDrawing()) return kNoToolkitError;
    platform::SetWindowBackend(std::make_shared<OffscreenWindows>(kSiteChartWidth, kSiteChartHeight, 1.0));
    chartWindow = CreateMainWindow(kInstance, 0);
    if (chartWindow == 0) return "cannot make the chart's window";
    return {};
}

std::string SiteChartSvg(uint16_t root, int16_t generations, const std::vector<SitePerson>& persons) {
    iGenerationsAuto = 0;
    iGenerations = generations;
    // Each generation has twice the slots of the one before: 4 generations give 1 + 2 + 4 + 8 =
    // 15.
    iMaxShownTafel = static_cast<int16_t>((1 << generations) - 1);
    TafelOneRIN = root;
    UPDATETAFEL(TafelOneRIN);
    Repaint(chartWindow);
    const std::vector<uint8_t> image = WindowImageSvg(chartWindow);
    std::string_view svg(reinterpret_cast<const char*>(image.data()), image.size());
    // Inline in HTML: no XML declaration; the links go inside the drawing's last group.
    svg.remove_prefix(std::min(svg.size(), svg.find("<svg")));
    // The tail must match to the byte, because the links go in before it and it is added back
    // after them. A picture without "<svg" has been cut to nothing above and also ends here as an
    // empty result.
    const std::string_view end = "</g>\n</svg>\n";
    if (svg.size() < end.size() || svg.substr(svg.size() - end.size()) != end) return {};
    std::string chart(svg.substr(0, svg.size() - end.size()));
    // Slot 1 is root, whose own page this chart stands on, so the links start at slot 2.
    for (int16_t j = 2; j <= iMaxShownTafel; j++) {
        const uint16_t rin = TafelIndividual[j].RIN;
        // Only a person of the database has a page.
        if (rin == 0 || rin >= persons.size() || !persons[rin].present) continue;
        AppendSlotLink(chart, rectHitArea[j], rin, persons[rin].name);
    }
    chart += end;
    return chart;
}
