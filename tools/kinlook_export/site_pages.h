// SPDX-License-Identifier: GPL-3.0-or-later
// The HTML of the web site: a page per person and the index of every person.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/kinlook_export/site_people.h"

// The page p/RIN.html: the person's fields, the chart (an svg element) and the family.
std::string PersonPage(const SitePeople& people, uint16_t rin, std::string_view chart);

// index.html: every person in the index's order, grouped by the surname's first letter.
std::string IndexPage(const SitePeople& people);
