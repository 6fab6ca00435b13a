// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/person_summary.h"

#include "text/display_date.h"
#include "text/display_person_name.h"
#include "text/display_place_name.h"

namespace {

// Nothing is 65535 pixels wide: no text is shortened, and nothing is measured on the missing DC.
constexpr HDC kNoDC = 0;
// As an unsigned 16-bit number, -1 is 65535, the width meant above.
constexpr int16_t kUnfitted = -1;

// Strips blanks at both ends only; text of nothing but blanks becomes empty.
std::string Trimmed(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// ", b. 3 Apr 1950 Ulm" or nothing.
std::string Event(const char* tag, const PAFDATE& date, const char* p1, const char* p2, const char* p3,
                  const char* p4) {
    const std::string when = GetDisplayDate(kNoDC, kUnfitted, date, "");
    const std::string where = GetDisplayPlaceName(kNoDC, kUnfitted, p1, p2, p3, p4);
    if (when.empty() && where.empty()) return {};
    // The tag brings its own blank, so a place without a date gives ", b. Ulm".
    std::string text = std::string(", ") + tag + " " + when;
    if (!when.empty() && !where.empty()) text += " ";
    return text + where;
}

}  // namespace

// The slot is not const because its Surname is turned to capitals where it lies. The name comes as
// given name, blank, surname, so a missing part leaves a blank at one end. Trimming removes it,
// and with both missing only "RIN 5" is left.
std::string GetPersonTitle(TAFEL_INDIVIDUAL& slot) {
    const std::string name =
        Trimmed(GetDisplayPersonName(kNoDC, kUnfitted, slot.Surname, slot.Given1, slot.Given2, slot.Given3));
    const std::string rin = "RIN " + std::to_string(slot.RIN);
    return name.empty() ? rin : name + ", " + rin;
}

// Each event brings its own leading comma, so an unknown birth or death leaves no gap.
std::string GetPersonSummary(TAFEL_INDIVIDUAL& slot) {
    return GetPersonTitle(slot) +
           Event("b.", slot.BirthDate, slot.BirthPlace1, slot.BirthPlace2, slot.BirthPlace3, slot.BirthPlace4) +
           Event("d.", slot.DeathDate, slot.DeathPlace1, slot.DeathPlace2, slot.DeathPlace3, slot.DeathPlace4);
}
