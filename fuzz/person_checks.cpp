// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/person_checks.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "data/database_index.h"
#include "text/person_entry.h"

namespace fuzz {
namespace {

// A reference field as the bytes of the input hold it; 0 where the file is missing or too short.
uint16_t Reference(const DatabaseInput& input, DatabaseFile file, uint32_t position) {
    const std::vector<uint8_t>& bytes = input.files[file];
    // Both bytes must lie inside the file. The largest position asked for here is 65535 * 92 + 78
    // = 6029298, so adding 2 can't wrap the 32-bit sum.
    if (!input.present(file) || position + 2 > bytes.size()) return 0;
    // Low byte first: the bytes 0x34 0x12 give 0x1234.
    return static_cast<uint16_t>(bytes[position] | (bytes[position + 1] << 8));
}

// Strictly increasing, so a repeated value fails too; an empty list or a single value passes.
bool Increasing(const std::vector<uint16_t>& values) {
    for (size_t i = 1; i < values.size(); i++)
        if (values[i] <= values[i - 1]) return false;
    return true;
}

std::string CheckIndex(const PERSON_INDEX& index) {
    const uint16_t* rank = index.NameRanks.get();
    for (size_t i = 0; i < index.Persons.size(); i++) {
        const PERSON_ENTRY& p = index.Persons[i];
        // The round trip through PositionOfRIN also catches a RIN listed twice, since one position
        // can't equal two places.
        if (p.RIN == 0 || index.PositionOfRIN[p.RIN] != i) return "a person's position is not its place in the list";
        // The parentheses keep RIN 12 from being found inside "(123)".
        if (GetPersonEntryText(index, p).find("(" + std::to_string(p.RIN) + ")") == std::string::npos)
            return "an entry text without its RIN";
        if (i == 0) continue;
        const PERSON_ENTRY& q = index.Persons[i - 1];
        // Names compare by their rank, not by their index. RIN comes last and settles ties between
        // namesakes born in the same year, so two neighbours never compare equal and the test can
        // be strict.
        const uint16_t a[] = {rank[q.Surname], rank[q.Given1], rank[q.Given2], rank[q.Given3], q.BirthYear, q.RIN};
        const uint16_t b[] = {rank[p.Surname], rank[p.Given1], rank[p.Given2], rank[p.Given3], p.BirthYear, p.RIN};
        if (!std::lexicographical_compare(a, a + 6, b, b + 6)) return "the list is out of order";
    }
    return {};
}

// Every word of a person's own surname finds that person, in list order.
std::string CheckSearch(const PERSON_INDEX& index, uint16_t root) {
    // A root with no person still runs the search, with an empty query, and its matches must be in
    // list order as well.
    const PERSON_ENTRY* person = FindPersonByRIN(index, root);
    const std::string query = person != nullptr ? std::string(NameText(index, person->Surname)) : std::string();
    std::vector<uint16_t> positions;
    FindPersons(index, query, positions);
    if (!Increasing(positions)) return "the matches are not in list order";
    if (person == nullptr) return {};
    for (uint16_t p : positions)
        if (index.Persons[p].RIN == root) return {};
    return "a person's own surname does not find them";
}

// Compares the family with the references in the file itself: for root 3, the parents' marriage is
// read at 3 * 92 + 78 = 354.
std::string CheckFamily(const DatabaseInput& input, uint16_t root) {
    const PERSON_FAMILY f = CurrentPersonFamily(root);
    if (f.RIN != root) return "the family of another person";
    if (!Increasing(f.Siblings)) return "siblings out of RIN order";
    for (uint16_t sibling : f.Siblings)
        if (sibling == root || Reference(input, kIndiv, sibling * 92u + 78) != f.ParentsMRIN)
            return "a sibling who is no other child of the parents";
    if (f.ParentsMRIN != 0 && Reference(input, kIndiv, root * 92u + 78) != f.ParentsMRIN)
        return "parents the record does not name";
    std::vector<uint16_t> marriages;
    for (const FAMILY_MARRIAGE& m : f.Marriages) {
        marriages.push_back(m.MRIN);
        if (m.Spouse == root) return "a person their own spouse";
        // Marriage 2 has its husband at byte 56 and its wife at 58; the root must be one of them.
        const uint16_t husband = Reference(input, kMarr, m.MRIN * 28u);
        const uint16_t wife = Reference(input, kMarr, m.MRIN * 28u + 2);
        if (husband != root && wife != root) return "a marriage the person is not in";
        if (!Increasing(m.Children)) return "children out of RIN order";
        for (uint16_t child : m.Children)
            if (Reference(input, kIndiv, child * 92u + 78) != m.MRIN) return "a child of another marriage";
    }
    return Increasing(marriages) ? std::string() : "marriages out of MRIN order";
}

}  // namespace

// Forgetting the index comes first, so that one kept from an earlier input is not what gets
// checked. The first difference found ends the run, so the family is compared only once the index
// and the search hold.
std::string PersonIndexDifference(const DatabaseInput& input) {
    ForgetDatabaseIndex();
    const PERSON_INDEX& index = CurrentPersonIndex();
    if (std::string difference = CheckIndex(index); !difference.empty()) return difference;
    if (std::string difference = CheckSearch(index, input.root); !difference.empty()) return difference;
    return CheckFamily(input, input.root);
}

}  // namespace fuzz
