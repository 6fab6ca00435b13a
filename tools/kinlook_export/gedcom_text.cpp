// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/kinlook_export/gedcom_text.h"

#include <iconv.h>

#include <array>
#include <cstdio>

namespace {

// The code page's own converter, opened once for the process.
class Windows1252ToUtf8 {
public:
    Windows1252ToUtf8() : cd_(iconv_open("UTF-8", "WINDOWS-1252")) {}
    ~Windows1252ToUtf8() {
        if (ready()) iconv_close(cd_);
    }
    bool ready() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    Windows1252ToUtf8(const Windows1252ToUtf8&) = delete;
    Windows1252ToUtf8& operator=(const Windows1252ToUtf8&) = delete;

    // text holds no byte the code page leaves undefined, so every byte converts. Without the
    // converter (GedcomTextReady says so first) only ASCII passes.
    std::string Convert(std::string_view text) {
        if (!ready()) {
            std::string ascii(text);
            for (char& c : ascii)
                if (static_cast<unsigned char>(c) >= 0x80) c = '?';
            return ascii;
        }
        // One byte gives at most three in UTF-8.
        std::array<char, 3 * 256> out;
        std::string result;
        char* in = const_cast<char*>(text.data());
        size_t inLeft = text.size();
        while (inLeft > 0) {
            char* to = out.data();
            size_t outLeft = out.size();
            const size_t done = iconv(cd_, &in, &inLeft, &to, &outLeft);
            result.append(out.data(), static_cast<size_t>(to - out.data()));
            if (done == static_cast<size_t>(-1) && to == out.data()) break;  // cannot happen; never loop
        }
        return result;
    }

private:
    iconv_t cd_;
};

bool IsControlOrUndefined(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
// The statuses a month of 13 to 24 stands for, as the chart shows them.
constexpr const char* kStatuses[] = {"SEE NOTES", "SUBMITTED", "CLEARED", "UNCLEARED", "COMPLETED", "CANCELLED",
                                     "STILLBORN", "INFANT",    "DNS/CAN", "DNS",       "BIC",       "CHILD"};
constexpr const char* kModifiers[] = {"BEF ", "ABT ", "", "AFT "};

constexpr uint16_t kLastMonth = 12;
constexpr uint16_t kLastStatus = 24;

// The days of a month of the Gregorian calendar, GEDCOM's own.
uint16_t DaysInMonth(uint16_t month, uint16_t year) {
    constexpr uint16_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    return month == 2 && leap ? 29 : kDays[month - 1];
}

Windows1252ToUtf8& Converter() {
    static Windows1252ToUtf8 converter;
    return converter;
}

}  // namespace

bool GedcomTextReady() { return Converter().ready(); }

std::string Utf8Text(std::string_view windows1252) {
    std::string cleaned(windows1252);
    for (char& c : cleaned)
        if (IsControlOrUndefined(static_cast<unsigned char>(c))) c = ' ';
    return Converter().Convert(cleaned);
}

std::string GedcomText(std::string_view windows1252) {
    const std::string utf8 = Utf8Text(windows1252);
    std::string value;
    value.reserve(utf8.size());
    for (char c : utf8) {
        value += c;
        if (c == '@') value += '@';
    }
    return value;
}

std::string GedcomDate(const PAFDATE& date) {
    if (date.Day == 0 && date.Month == 0 && date.Year == 0) return {};
    if (date.Month > kLastStatus) return {};
    if (date.Month > kLastMonth) return std::string("(") + kStatuses[date.Month - kLastMonth - 1] + ")";

    std::string text = date.Modifier < 4 ? kModifiers[date.Modifier] : "";
    char number[8];
    if (date.Day != 0) {
        std::snprintf(number, sizeof number, "%u ", date.Day);
        text += number;
    }
    if (date.Month != 0) text += std::string(kMonths[date.Month - 1]) + " ";
    if (date.Year != 0) {
        // GEDCOM's year has three or four digits.
        std::snprintf(number, sizeof number, "%03u", date.Year);
        text += number;
    }
    if (!text.empty() && text.back() == ' ') text.pop_back();
    // A day needs a month, and both need a year, and the day must be on the calendar; otherwise
    // only a phrase holds the date.
    const bool holdable =
        date.Year != 0 && (date.Day == 0 || (date.Month != 0 && date.Day <= DaysInMonth(date.Month, date.Year)));
    return holdable ? text : "(" + text + ")";
}
