// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/display_vars.h"

#include <cstddef>
#include <cstring>
#include <iterator>
#include <string>

#include "data/pedigree_table.h"
#include "text/display_date.h"
#include "text/display_person_name.h"
#include "text/display_place_name.h"

namespace {

// Cut to the field: at most its size less one characters, then the NUL.
template <size_t N>
void StoreText(char (&field)[N], const std::string& text) {
    // A text of N - 1 characters is still stored whole; one of N characters loses its last,
    // leaving room for the NUL.
    const size_t length = text.size() < N ? text.size() : N - 1;
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

}  // namespace

void UPDATEDISPLAYVARS(HDC hdc, int16_t iTempWidth, int16_t iTitles, int16_t j) {
    // The sign is tested first, because a negative j cast to size_t would become a huge number.
    if (j < 0 || static_cast<size_t>(j) >= std::size(TafelIndividual)) return;
    TAFEL_INDIVIDUAL& slot = TafelIndividual[j];

    if (slot.RIN == 0) {
        // An empty first byte is enough to end each string; the bytes after it stay as they were.
        for (char* field : {slot.DisplayName, slot.DisplayBirthDate, slot.DisplayBirthPlace, slot.DisplayMarriageDate,
                            slot.DisplayMarriagePlace, slot.DisplayDeathDate, slot.DisplayDeathPlace})
            field[0] = '\0';
        return;
    }

    const char* born = iTitles ? "Born" : "";
    const char* married = iTitles ? "Married" : "";
    const char* died = iTitles ? "Died" : "";

    // This call also changes the slot itself: GetDisplayPersonName turns slot.Surname to upper
    // case in place, and repeating it changes nothing more.
    StoreText(slot.DisplayName,
              GetDisplayPersonName(hdc, iTempWidth, slot.Surname, slot.Given1, slot.Given2, slot.Given3));
    StoreText(slot.DisplayBirthDate, GetDisplayDate(hdc, iTempWidth, slot.BirthDate, born));
    StoreText(slot.DisplayBirthPlace, GetDisplayPlaceName(hdc, iTempWidth, slot.BirthPlace1, slot.BirthPlace2,
                                                          slot.BirthPlace3, slot.BirthPlace4));
    // The couple's marriage is held by the father, in the even slot.
    if (j % 2 != 0) {
        // Cleared, not skipped, so that no text from an earlier filling of the slot remains. Slot
        // 1 is odd too, so the root shows no marriage; of the pair 4 and 5, only 4 does.
        slot.DisplayMarriageDate[0] = '\0';
        slot.DisplayMarriagePlace[0] = '\0';
    } else {
        // With titles on, a date too wide as "Married: 12 Mar 1850" is tried as "M: 12 Mar 1850".
        StoreText(slot.DisplayMarriageDate, GetDisplayDate(hdc, iTempWidth, slot.MarriageDate, married));
        StoreText(slot.DisplayMarriagePlace,
                  GetDisplayPlaceName(hdc, iTempWidth, slot.MarriagePlace1, slot.MarriagePlace2, slot.MarriagePlace3,
                                      slot.MarriagePlace4));
    }
    StoreText(slot.DisplayDeathDate, GetDisplayDate(hdc, iTempWidth, slot.DeathDate, died));
    StoreText(slot.DisplayDeathPlace, GetDisplayPlaceName(hdc, iTempWidth, slot.DeathPlace1, slot.DeathPlace2,
                                                          slot.DeathPlace3, slot.DeathPlace4));
}
