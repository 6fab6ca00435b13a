// SPDX-License-Identifier: GPL-3.0-or-later
// Who belongs to which marriage, over the whole database, with every reference checked: a reference
// past the end of its file or to a free (all-zero) record is dropped and counted. The tables have
// one entry per possible record number, so their size does not depend on the database.
#pragma once

#include <cstdint>
#include <memory>

#include "data/record_stream.h"

class DatabaseLinks {
public:
    // Reads the records of INDIV2.DAT and MARR2.DAT of the open pass.
    DatabaseLinks(RECORD_STREAM* individuals, RECORD_STREAM* marriages);

    uint32_t individualRecords() const { return individualRecords_; }  // record 0 included
    uint32_t marriageRecords() const { return marriageRecords_; }
    bool IsPerson(uint16_t rin) const { return (entries_[rin].flags & kPerson) != 0; }
    // A marriage that is not free and has a husband, a wife or a child.
    bool IsFamily(uint16_t mrin) const { return (entries_[mrin].flags & kFamily) != 0; }
    uint16_t Husband(uint16_t mrin) const { return entries_[mrin].husband; }
    uint16_t Wife(uint16_t mrin) const { return entries_[mrin].wife; }
    uint16_t Parents(uint16_t rin) const { return entries_[rin].parents; }
    // 'M' for a husband, 'F' for a wife, 'U' for neither or both.
    char Sex(uint16_t rin) const;
    // The references dropped.
    uint32_t droppedReferences() const { return dropped_; }

    // The children of a marriage in RIN order.
    template <typename Visit>
    void ForEachChild(uint16_t mrin, Visit visit) const {
        for (uint16_t r = entries_[mrin].firstChild; r != 0; r = entries_[r].nextSibling) visit(r);
    }
    // The marriages of a person as husband or wife, in MRIN order, each once.
    template <typename Visit>
    void ForEachMarriage(uint16_t rin, Visit visit) const {
        for (uint32_t link = entries_[rin].firstMarriage; link != 0; link = NextMarriage(link)) visit(LinkMrin(link));
    }

private:
    static constexpr uint8_t kPerson = 1;
    static constexpr uint8_t kFamily = 2;
    static constexpr uint8_t kMarriageRecord = 4;  // a marriage record that is not free
    static constexpr uint8_t kHusband = 8;         // the person is a husband of some family
    static constexpr uint8_t kWife = 16;

    // One entry serves record number n in both files: the person n and the marriage n.
    struct Entry {
        uint8_t flags = 0;
        uint16_t parents = 0;        // person: the checked parents' MRIN
        uint16_t nextSibling = 0;    // person: the next child of the same parents
        uint32_t firstMarriage = 0;  // person: the first link of its marriages
        uint16_t husband = 0;        // marriage: checked RINs
        uint16_t wife = 0;
        uint16_t firstChild = 0;
        uint32_t nextAsHusband = 0;  // marriage: the husband's and the wife's next links
        uint32_t nextAsWife = 0;
    };

    // A link is MRIN * 2 + 1 for a husband's marriage, MRIN * 2 + 2 for a wife's; 0 ends the list.
    static uint16_t LinkMrin(uint32_t link) { return static_cast<uint16_t>((link - 1) / 2); }
    uint32_t NextMarriage(uint32_t link) const {
        const Entry& m = entries_[LinkMrin(link)];
        return (link - 1) % 2 == 0 ? m.nextAsHusband : m.nextAsWife;
    }

    uint16_t CheckedPerson(uint16_t rin);
    void ReadPersons(RECORD_STREAM* individuals);
    void CheckParents();
    void ReadMarriages(RECORD_STREAM* marriages);
    void LinkChildren();
    void LinkSpouses();

    std::unique_ptr<Entry[]> entries_;
    uint32_t individualRecords_ = 0;
    uint32_t marriageRecords_ = 0;
    uint32_t dropped_ = 0;
};
