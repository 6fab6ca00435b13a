// SPDX-License-Identifier: GPL-3.0-or-later
// Line values of a GEDCOM file from the database's texts and dates.
#pragma once

#include <string>
#include <string_view>

#include "data/paf_date.h"

// A Windows-1252 text as UTF-8, each control byte (and each byte the code page leaves undefined)
// as a blank.
std::string Utf8Text(std::string_view windows1252);
// The same, each control byte (and each byte the code page leaves undefined)
// as a blank, each "@" doubled as GEDCOM asks.
std::string GedcomText(std::string_view windows1252);
// False when the system has no Windows-1252 converter (iconv), and GedcomText cannot convert.
bool GedcomTextReady();

// The DATE value of a date: "BEF 12 MAR 1850", "MAR 1850", "ABT 1850"; a date GEDCOM cannot hold
// (a status, a day or month without a year, a day without a month, a day the month does not have)
// as a phrase: "(STILLBORN)", "(14 JUL)", "(ABT 31 FEB 1851)". Empty when the date gives no DATE line (an empty date,
// months 25 to 31).
std::string GedcomDate(const PAFDATE& date);
