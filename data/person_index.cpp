// SPDX-License-Identifier: GPL-3.0-or-later
// The files are read in record order, each INDIV2.DAT record by one read of its bytes. Sorting
// ranks the texts once, so that persons are then sorted on numbers alone; a search folds each text
// once and then only looks up each person's four name indexes.
#include "data/person_index.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "data/field_read.h"
#include "data/name_fold.h"
#include "data/paf_date.h"
#include "data/whole_records.h"

namespace {

constexpr size_t kFoldedSize = FOLD_GROWTH * NAME2_TEXT_LENGTH;

uint16_t Little(const BYTE* b) { return static_cast<uint16_t>(b[0] | (b[1] << 8)); }

uint16_t YearOf(const PAFDATE& date) { return date.Month <= 12 ? date.Year : 0; }

PAFDATE DateAt(const BYTE* b) {
    return UnpackPafDate(static_cast<uint16_t>((b[0] << 8) | b[1]), static_cast<uint16_t>((b[1] << 8) | b[2]));
}

// The number of name records the file holds.
uint32_t ReadNames(PERSON_INDEX& index, RECORD_STREAM* names) {
    index.NameTexts = std::make_unique<char[]>(NAME_INDEX_COUNT * NAME2_TEXT_LENGTH);
    const uint32_t records = RecordCount(names, NAME2_RECORD_SIZE);
    for (uint32_t k = 1; k < records; k++) {
        BYTE* text = reinterpret_cast<BYTE*>(&index.NameTexts[k * NAME2_TEXT_LENGTH]);
        if (!ReadRecordBytes(names, FieldPosition(static_cast<uint16_t>(k), NAME2_RECORD_SIZE, NAME2_TEXT), text,
                             NAME2_TEXT_LENGTH))
            std::memset(text, 0, NAME2_TEXT_LENGTH);  // a text cut short by the end of the file is empty
        // The text ends at its first 0: clear what follows, so that equal texts have equal bytes.
        const size_t length = strnlen(reinterpret_cast<const char*>(text), NAME2_TEXT_LENGTH);
        std::memset(text + length, 0, NAME2_TEXT_LENGTH - length);
    }
    return records;
}

// Texts that fold alike share a rank; the empty text has rank 0, as has every name index past the
// end of the file.
void RankNames(PERSON_INDEX& index, uint32_t records) {
    struct FOLDED {
        uint8_t length;
        char bytes[kFoldedSize];
    };
    const uint32_t ranked = std::max<uint32_t>(records, 1);  // name index 0, the empty text, at least
    auto folded = std::make_unique<FOLDED[]>(ranked);
    for (uint32_t k = 0; k < ranked; k++) {
        const std::string_view text = NameText(index, static_cast<uint16_t>(k));
        folded[k].length = static_cast<uint8_t>(FoldName(text.data(), text.size(), folded[k].bytes));
    }
    const auto view = [&folded](uint32_t k) { return std::string_view(folded[k].bytes, folded[k].length); };
    std::vector<uint16_t> order(ranked);
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](uint16_t a, uint16_t b) { return view(a) < view(b); });
    index.NameRanks = std::make_unique<uint16_t[]>(NAME_INDEX_COUNT);  // all 0
    uint16_t rank = 0;
    for (uint32_t i = 0; i < ranked; i++) {
        if (i > 0 && view(order[i]) != view(order[i - 1])) rank++;
        index.NameRanks[order[i]] = rank;
    }
}

// A last record cut short by the end of the file: field by field, a field not wholly held is 0.
PERSON_ENTRY ShortRecord(RECORD_STREAM* individuals, uint16_t rin) {
    const auto at = [rin](uint32_t offset) { return FieldPosition(rin, INDIV2_RECORD_SIZE, offset); };
    return {rin,
            ReadReference(individuals, at(INDIV2_SURNAME)),
            ReadReference(individuals, at(INDIV2_GIVEN1)),
            ReadReference(individuals, at(INDIV2_GIVEN2)),
            ReadReference(individuals, at(INDIV2_GIVEN3)),
            YearOf(ReadPafDate(individuals, at(INDIV2_BIRTH_DATE))),
            YearOf(ReadPafDate(individuals, at(INDIV2_DEATH_DATE)))};
}

void ReadPersons(PERSON_INDEX& index, RECORD_STREAM* individuals) {
    const uint32_t records = RecordCount(individuals, INDIV2_RECORD_SIZE);
    index.Persons.clear();
    index.Persons.reserve(records > 0 ? records - 1 : 0);
    BYTE r[INDIV2_RECORD_SIZE];
    for (uint32_t n = 1; n < records; n++) {
        const uint16_t rin = static_cast<uint16_t>(n);
        if (!ReadRecordBytes(individuals, FieldPosition(rin, INDIV2_RECORD_SIZE, 0), r, INDIV2_RECORD_SIZE)) {
            if (!RecordIsFree(individuals, rin, INDIV2_RECORD_SIZE))
                index.Persons.push_back(ShortRecord(individuals, rin));
            continue;
        }
        if (std::all_of(r, r + INDIV2_RECORD_SIZE, [](BYTE b) { return b == 0; })) continue;  // a free record
        index.Persons.push_back({rin, Little(r + INDIV2_SURNAME), Little(r + INDIV2_GIVEN1), Little(r + INDIV2_GIVEN2),
                                 Little(r + INDIV2_GIVEN3), YearOf(DateAt(r + INDIV2_BIRTH_DATE)),
                                 YearOf(DateAt(r + INDIV2_DEATH_DATE))});
    }
}

void SortPersons(PERSON_INDEX& index) {
    const uint16_t* rank = index.NameRanks.get();
    const auto key = [rank](const PERSON_ENTRY& p) {
        return (static_cast<uint64_t>(rank[p.Surname]) << 48) | (static_cast<uint64_t>(rank[p.Given1]) << 32) |
               (static_cast<uint64_t>(rank[p.Given2]) << 16) | rank[p.Given3];
    };
    std::sort(index.Persons.begin(), index.Persons.end(), [&key](const PERSON_ENTRY& a, const PERSON_ENTRY& b) {
        const uint64_t ka = key(a);
        const uint64_t kb = key(b);
        if (ka != kb) return ka < kb;
        if (a.BirthYear != b.BirthYear) return a.BirthYear < b.BirthYear;
        return a.RIN < b.RIN;
    });
    index.PositionOfRIN = std::make_unique<uint16_t[]>(NAME_INDEX_COUNT);
    std::fill_n(index.PositionOfRIN.get(), NAME_INDEX_COUNT, NO_POSITION);
    for (size_t i = 0; i < index.Persons.size(); i++)
        index.PositionOfRIN[index.Persons[i].RIN] = static_cast<uint16_t>(i);
}

struct QUERY {
    struct {
        const char* bytes;
        size_t length;
    } words[QUERY_WORDS];
    size_t count = 0;
};

void SplitQuery(std::string_view text, QUERY& q, std::vector<char>& storage) {
    storage.resize(FOLD_GROWTH * text.size() + 1);
    const size_t length = FoldName(text.data(), text.size(), storage.data());
    for (size_t i = 0; i < length && q.count < QUERY_WORDS;) {
        if (storage[i] == ' ') {
            i++;
            continue;
        }
        size_t end = i;
        while (end < length && storage[end] != ' ') end++;
        q.words[q.count++] = {storage.data() + i, end - i};
        i = end;
    }
}

}  // namespace

void ReadPersonIndex(PERSON_INDEX& index, RECORD_STREAM* individuals, RECORD_STREAM* names) {
    RankNames(index, ReadNames(index, names));
    ReadPersons(index, individuals);
    SortPersons(index);
}

std::string_view NameText(const PERSON_INDEX& index, uint16_t name) {
    const char* text = &index.NameTexts[static_cast<uint32_t>(name) * NAME2_TEXT_LENGTH];
    return {text, strnlen(text, NAME2_TEXT_LENGTH)};
}

const PERSON_ENTRY* FindPersonByRIN(const PERSON_INDEX& index, uint16_t rin) {
    if (!index.PositionOfRIN) return nullptr;
    const uint16_t position = index.PositionOfRIN[rin];
    return position == NO_POSITION ? nullptr : &index.Persons[position];
}

void FindPersons(const PERSON_INDEX& index, std::string_view query, std::vector<uint16_t>& positions) {
    positions.clear();
    QUERY q;
    std::vector<char> storage;
    SplitQuery(query, q, storage);
    if (q.count == 0) {
        positions.resize(index.Persons.size());
        std::iota(positions.begin(), positions.end(), 0);
        return;
    }
    // For each text, the words of the query that begin one of its words; texts are often shared.
    const uint32_t all = q.count == 32 ? 0xFFFFFFFFu : (1u << q.count) - 1;
    auto masks = std::make_unique<uint32_t[]>(NAME_INDEX_COUNT);
    char folded[kFoldedSize];
    for (uint32_t k = 1; k < NAME_INDEX_COUNT; k++) {
        const char* text = &index.NameTexts[k * NAME2_TEXT_LENGTH];
        if (text[0] == 0) continue;
        const size_t length = FoldName(text, strnlen(text, NAME2_TEXT_LENGTH), folded);
        uint32_t mask = 0;
        for (size_t w = 0; w < q.count; w++)
            if (FoldedWordBegins(folded, length, q.words[w].bytes, q.words[w].length)) mask |= 1u << w;
        masks[k] = mask;
    }
    for (size_t i = 0; i < index.Persons.size(); i++) {
        const PERSON_ENTRY& p = index.Persons[i];
        if ((masks[p.Surname] | masks[p.Given1] | masks[p.Given2] | masks[p.Given3]) == all)
            positions.push_back(static_cast<uint16_t>(i));
    }
}
