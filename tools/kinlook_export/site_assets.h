// SPDX-License-Identifier: GPL-3.0-or-later
// The web site's one stylesheet and its one script, written beside index.html.
#pragma once

extern const char kSiteStylesheet[];
// Filters the index as the user types; #q=WORDS in the address fills the field on opening.
extern const char kSiteSearchScript[];
