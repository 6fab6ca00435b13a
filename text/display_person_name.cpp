// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/display_person_name.h"

#include "text/text_fits.h"
#include "text/upper_case.h"

namespace {

// The letters of Windows-1252, accented ones too: "Grünhofer" is "GRÜNHOFER".
void UpperCaseInPlace(char* text) {
    // The cast keeps letters above 0x7F positive where char is signed: ü is 252, not -4.
    for (char* c = text; *c != '\0'; ++c) *c = UpperCase1252(static_cast<unsigned char>(*c));
}

}  // namespace

std::string GetDisplayPersonName(HDC hdc, int16_t iTempWidth, char* Surname, const char* Given1, const char* /*Given2*/,
                                 const char* /*Given3*/) {
    // The caller's own buffer changes and stays in capitals; a null surname counts as empty.
    if (Surname) UpperCaseInPlace(Surname);
    const std::string surname = Surname ? Surname : "";
    const std::string given = Given1 ? Given1 : "";

    std::string text = given + " " + surname;
    if (!TextFits(hdc, iTempWidth, text)) text = given.substr(0, 1) + ". " + surname;
    // Measures whichever form is current; the bare surname is the last resort, returned even if
    // too wide.
    if (!TextFits(hdc, iTempWidth, text)) text = surname;
    return text;
}
