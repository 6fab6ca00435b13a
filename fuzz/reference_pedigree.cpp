// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/reference_pedigree.h"

#include <cstring>

#include "data/pedigree_table.h"

namespace fuzz {
namespace {

// Reads fields out of the input's files by offset, giving zero or empty for a field that is not
// wholly there. It holds a reference to the input, which must outlive it.
class Files {
public:
    explicit Files(const DatabaseInput& input) : input_(input) {}

    bool has(DatabaseFile f) const { return input_.present(f); }

    // Bytes [at, at + n) of the file, or nullptr when any of them is missing.
    const uint8_t* bytes(DatabaseFile f, uint64_t at, uint64_t n) const {
        // Offsets here are a 16-bit number times a small record size, so at + n stays far from
        // 64-bit overflow.
        const auto& file = input_.files[f];
        if (!has(f) || at + n > file.size()) return nullptr;
        return file.data() + at;
    }
    // Low byte first: bytes 34 12 (hex) give 0x1234. A missing word reads as 0, just like a stored
    // 0, which callers take as no record.
    uint16_t word(DatabaseFile f, uint64_t at) const {
        const uint8_t* b = bytes(f, at, 2);
        return b ? static_cast<uint16_t>(b[0] + 256 * b[1]) : 0;
    }
    ReferenceDate date(DatabaseFile f, uint64_t at) const {
        const uint8_t* b = bytes(f, at, 3);
        if (!b) return {};
        // Unlike word(), the three bytes are joined high byte first. From the top they hold 12
        // bits of year, 5 of month, 5 of day and 2 of modifier. Bytes 73 A1 B0 (hex) give year
        // 1850, month 3, day 12, modifier 0.
        const uint32_t v = (uint32_t{b[0]} << 16) | (uint32_t{b[1]} << 8) | b[2];
        return {static_cast<uint16_t>((v >> 2) & 31), static_cast<uint16_t>((v >> 7) & 31),
                static_cast<uint16_t>(v >> 12), static_cast<uint16_t>(v & 3)};
    }
    // Name records are 21 bytes with the text in 16 bytes from offset 2, so index 3 reads bytes 65
    // to 80. A text filling all 16 has no terminator, hence strnlen.
    std::string text(uint16_t index) const {
        if (index == 0) return "";
        const uint8_t* b = bytes(kName, uint64_t{index} * 21 + 2, 16);
        if (!b) return "";
        const auto* chars = reinterpret_cast<const char*>(b);
        return std::string(chars, strnlen(chars, 16));
    }
    // A place is four consecutive name indexes, 8 bytes in all. Each is read on its own, so one
    // missing level leaves the others intact.
    ReferencePlace place(DatabaseFile f, uint64_t at) const {
        ReferencePlace p;
        for (int k = 0; k < 4; ++k) p[k] = text(word(f, at + 2 * k));
        return p;
    }

private:
    const DatabaseInput& input_;
};

}  // namespace

// Slots are numbered as a binary tree: slot 1 is the root, and slot i is a parent of the person in
// slot i / 2. Slot 5, for example, takes the second person of the marriage found through slot 2.
// Ascending order matters, because the child's rin must be set before its parents are looked up.
std::array<ReferenceSlot, 64> ReferencePedigree(const DatabaseInput& input, int lastSlot) {
    const Files files(input);
    std::array<ReferenceSlot, 64> slots{};
    for (int i = 1; i <= lastSlot && i < 64; ++i) {
        ReferenceSlot& slot = slots[i];
        uint16_t person = input.root;
        if (i > 1) {
            person = 0;
            const uint16_t child = slots[i / 2].rin;
            // Both files must be present before the parents' marriage number is read; otherwise
            // the slot stays empty, as it does for an empty child slot.
            const bool parentsReadable = child != 0 && files.has(kIndiv) && files.has(kMarr);
            const uint16_t mrin = parentsReadable ? files.word(kIndiv, uint64_t{child} * 92 + 78) : 0;
            if (mrin != 0 && i % 2 == 1) person = files.word(kMarr, uint64_t{mrin} * 28 + 2);
            if (mrin != 0 && i % 2 == 0) {
                person = files.word(kMarr, uint64_t{mrin} * 28);
                // The marriage belongs to the even slot and is recorded even when that slot's
                // person turns out to be 0, so this comes before the check on person below.
                slot.marriageRead = true;
                slot.marriage = files.date(kMarr, uint64_t{mrin} * 28 + 6);
                slot.marriagePlace = files.place(kMarr, uint64_t{mrin} * 28 + 10);
            }
        }
        slot.rin = person;
        // An empty slot keeps its blank fields, and its rin of 0 empties both parent slots in
        // turn.
        if (person == 0) continue;
        const uint64_t record = uint64_t{person} * 92;
        slot.surname = files.text(files.word(kIndiv, record));
        slot.given1 = files.text(files.word(kIndiv, record + 2));
        slot.birth = files.date(kIndiv, record + 11);
        slot.birthPlace = files.place(kIndiv, record + 15);
        slot.death = files.date(kIndiv, record + 35);
        slot.deathPlace = files.place(kIndiv, record + 39);
    }
    return slots;
}

namespace {

// The reference has no dual year, so the table's must be zero.
bool SameDate(const PAFDATE& d, const ReferenceDate& r) {
    return d.Day == r.day && d.Month == r.month && d.Year == r.year && d.Modifier == r.modifier && d.DualYear == 0;
}

// A field without a terminator in its 17 bytes counts as different, and testing that first keeps
// the comparison from running past the array.
bool SameText(const char (&field)[17], const std::string& text) {
    return strnlen(field, sizeof field) < sizeof field && text == field;
}

bool SamePlace(const char (&l1)[17], const char (&l2)[17], const char (&l3)[17], const char (&l4)[17],
               const ReferencePlace& place) {
    return SameText(l1, place[0]) && SameText(l2, place[1]) && SameText(l3, place[2]) && SameText(l4, place[3]);
}

// Returns the first mismatch or nullptr. The marriage is compared before the exit for RIN 0, since
// a slot can hold a marriage without a person.
const char* SlotDifference(const TAFEL_INDIVIDUAL& s, const ReferenceSlot& e) {
    if (s.RIN != e.rin) return "another person";
    if (e.marriageRead) {
        if (!SameDate(s.MarriageDate, e.marriage)) return "marriage date";
        if (!SamePlace(s.MarriagePlace1, s.MarriagePlace2, s.MarriagePlace3, s.MarriagePlace4, e.marriagePlace))
            return "marriage place";
    }
    if (s.RIN == 0) return nullptr;
    if (!SameText(s.Surname, e.surname)) return "surname";
    if (!SameText(s.Given1, e.given1)) return "given name";
    if (!SameDate(s.BirthDate, e.birth)) return "birth date";
    if (!SameDate(s.DeathDate, e.death)) return "death date";
    if (!SamePlace(s.BirthPlace1, s.BirthPlace2, s.BirthPlace3, s.BirthPlace4, e.birthPlace)) return "birth place";
    if (!SamePlace(s.DeathPlace1, s.DeathPlace2, s.DeathPlace3, s.DeathPlace4, e.deathPlace)) return "death place";
    if (s.Given2[0] != 0 || s.Given3[0] != 0 || s.Sex != 0 || s.MRIN != 0 || s.ParentsMRIN != 0)
        return "a field nobody fills";
    return nullptr;
}

}  // namespace

// TafelIndividual must already be filled from the same input. Going up from slot 1 reports a wrong
// person before the ancestors that differ because of it.
std::string TableDifference(const DatabaseInput& input, int lastSlot) {
    const auto expected = ReferencePedigree(input, lastSlot);
    for (int i = 1; i <= lastSlot && i < 64; ++i)
        if (const char* what = SlotDifference(TafelIndividual[i], expected[i]))
            return "slot " + std::to_string(i) + ": " + what;
    return "";
}

}  // namespace fuzz
