// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/display_date.h"

#include "text/text_fits.h"

namespace {

// Turns a PAFDATE into text and puts a title in front of it, shortening the title when the line is
// too wide. Each month name brings its own trailing space, so the year can follow directly.
constexpr const char* kMonthNames[12] = {"Jan ", "Feb ", "Mar ", "Apr ", "May ", "Jun ",
                                         "Jul ", "Aug ", "Sep ", "Oct ", "Nov ", "Dec "};

// Months 13 to 24 stand for the whole date.
constexpr uint16_t kFirstStatusMonth = 13;
// Indexed by month less 13: month 19 gives index 6, "STILLBORN".
constexpr const char* kStatusTexts[12] = {"SEE NOTES", "SUBMITTED", "CLEARED", "UNCLEARED", "COMPLETED", "CANCELLED",
                                          "STILLBORN", "INFANT",    "DNS/CAN", "DNS",       "BIC",       "CHILD"};

const char* ModifierPrefix(uint16_t modifier) {
    switch (modifier) {
    case 0:
        return "Bef ";
    case 1:
        return "Abt ";
    case 3:
        return "Aft ";
    default:
        return "";
    }
}

std::string DatePart(const PAFDATE& date) {
    // Tested before the modifier, since modifier 0 would otherwise turn an empty date into "Bef ".
    if (date.Day == 0 && date.Month == 0 && date.Year == 0) return "";
    if (date.Month >= kFirstStatusMonth) {
        const unsigned status = date.Month - kFirstStatusMonth;
        // A month above 24 gives no text.
        return status < std::size(kStatusTexts) ? kStatusTexts[status] : "";
    }
    std::string text = ModifierPrefix(date.Modifier);
    if (date.Day != 0) text += std::to_string(date.Day) + " ";
    // Months from 13 up have returned already, so the index stays within 0 to 11.
    if (date.Month != 0) text += kMonthNames[date.Month - 1];
    if (date.Year != 0) text += std::to_string(date.Year);
    return text;
}

}  // namespace

std::string GetDisplayDate(HDC hdc, int16_t iTempWidth, PAFDATE PafDate, const char* Title2) {
    const std::string date = DatePart(PafDate);
    if (!Title2 || *Title2 == '\0') return date;

    const std::string title = Title2;
    std::string text = title + ": " + date;
    if (!TextFits(hdc, iTempWidth, text)) text = title.substr(0, 1) + ": " + date;
    // The bare date is the last resort and is returned even if it is too wide.
    if (!TextFits(hdc, iTempWidth, text)) text = date;
    return text;
}
