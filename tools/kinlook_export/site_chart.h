// SPDX-License-Identifier: GPL-3.0-or-later
// The pedigree chart of a person's web page: the chart the --svg output paints, at a fixed size,
// with each shown ancestor's name band a link to that ancestor's page.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/kinlook_export/site_people.h"

inline constexpr int kSiteChartWidth = 1024;
inline constexpr int kSiteChartHeight = 768;

// Makes the off-screen window the charts are painted in. Empty on success, else why not.
std::string StartSiteCharts();

// The chart of root at the generations, as an svg element for an HTML page; empty when it cannot
// be painted. The database is read through CurrentDirectory; the toolkit is not thread-safe, so
// charts are painted on one thread.
std::string SiteChartSvg(uint16_t root, int16_t generations, const std::vector<SitePerson>& persons);
