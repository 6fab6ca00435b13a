#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares the people and families of two GEDCOM files: the one kinlook-export wrote and the one a
genealogy program wrote back after importing it (Gramps' export, or the lifelines report's listing).
Records are matched by their RIN (Gramps gives its own ids and keeps the RIN as a fact). A name is
compared by its GIVN and SURN where it has them; a place by its four levels, empty ones included.
Prints every difference; exits 1 when there is one.
  gedcom_compare.py [--one-spouse] EXPORTED READ_BACK
--one-spouse: the reader holds one husband and one wife in a family (Gramps); first prints how many
links of the export are then in doubt: those of persons a family names beside another in a role."""
import sys

EVENTS = ("BIRT", "CHR", "DEAT", "BURI", "MARR")


def records(path):
    """{xref: (tag, [lines])}, each line (level, tag, value)."""
    result = {}
    current = None
    with open(path, encoding="utf-8") as f:
        for raw in f:
            parts = raw.rstrip("\r\n").split(" ", 2)
            level = int(parts[0])
            if level == 0:
                current = None
                if len(parts) == 3 and parts[1].startswith("@") and parts[2] in ("INDI", "FAM"):
                    current = []
                    result[parts[1]] = (parts[2], current)
                continue
            if current is not None:
                current.append((level, parts[1], parts[2] if len(parts) == 3 else ""))
    return result


def rin_of(lines):
    for i, (level, tag, value) in enumerate(lines):
        if level == 1 and tag == "RIN":
            return value
        if level == 1 and tag == "FACT" and i + 1 < len(lines) and lines[i + 1][1:] == ("TYPE", "RIN"):
            return value
    return None


def summary(kind, lines, person_rin, family_rin):
    """What a record says, with pointers turned into RINs."""
    s = {"SEX": "U"} if kind == "INDI" else {}
    refs = {"FAMC": [], "FAMS": [], "CHIL": [], "HUSB": [], "WIFE": []}
    event = None
    places, addresses = {}, {}
    for level, tag, value in lines:
        if level == 1:
            event = tag if tag in EVENTS else None
            if tag in ("NAME", "SEX"):
                s[tag] = value
            elif tag in ("HUSB", "WIFE", "CHIL"):
                refs[tag].append(person_rin.get(value))
            elif tag in ("FAMC", "FAMS"):
                refs[tag].append(family_rin.get(value))
        elif level == 2 and tag in ("GIVN", "SURN") and "NAME" in s and tag not in s:
            # Gramps writes a slash inside a surname as "?".
            s[tag] = value.replace("?", "/") if tag == "SURN" else value
        elif level == 2 and event and tag == "DATE":
            s[event + " " + tag] = value
        elif level == 2 and event and tag == "PLAC":
            places[event] = value
        elif level == 3 and event and tag in ("CITY", "STAE", "CTRY"):
            addresses.setdefault(event, {})[tag] = value
    for event, value in places.items():
        s[event + " PLAC"] = place_levels(value, addresses.get(event, {}))
    # The name as its parts say it; the NAME line only where it has none.
    if "GIVN" in s or "SURN" in s:
        del s["NAME"]
    for tag, values in refs.items():
        if values:
            s[tag] = values if tag in ("HUSB", "WIFE") else sorted(values, key=str)
    return s


def place_levels(value, address):
    """The four levels of a place. Without an address, its PLAC value's comma-separated parts. Gramps
    writes the levels it holds in order, empty ones left out, and names the city, state and country
    in the address, so what lies between them is the county."""
    parts = [p.strip() for p in value.split(",")]
    if not address:
        return tuple(parts + [""] * (4 - len(parts)))
    city = parts.pop(0) if "CITY" in address else ""
    country = parts.pop() if "CTRY" in address else ""
    state = parts.pop() if "STAE" in address else ""
    return (city, ", ".join(parts), state, country)


def by_rin(path):
    recs = records(path)
    person_rin = {x: rin_of(lines) for x, (kind, lines) in recs.items() if kind == "INDI"}
    family_rin = {x: rin_of(lines) for x, (kind, lines) in recs.items() if kind == "FAM"}
    out = {}
    for x, (kind, lines) in recs.items():
        rin = person_rin.get(x) if kind == "INDI" else family_rin.get(x)
        out[(kind, rin)] = summary(kind, lines, person_rin, family_rin)
    return out


def keep_one_spouse(exported, read_back):
    """What a reader that holds one husband and one wife in a family makes of the records: of two
    HUSB (or WIFE) lines it keeps the last. The other person's link to that family Gramps drops,
    with an error, or keeps on the person alone; neither is compared. Returns the number of such
    links."""
    doubtful = []
    for (kind, mrin), s in exported.items():
        for tag in ("HUSB", "WIFE"):
            if kind == "FAM" and len(s.get(tag, [])) > 1:
                doubtful += [(rin, mrin) for rin in s[tag][:-1]]
                s[tag] = s[tag][-1:]
    for rin, mrin in doubtful:
        for records in (exported, read_back):
            person = records.get(("INDI", rin), {})
            if mrin in person.get("FAMS", []):
                person["FAMS"].remove(mrin)
                if not person["FAMS"]:
                    del person["FAMS"]
    return len(doubtful)


def main():
    one_spouse = sys.argv[1] == "--one-spouse"
    paths = sys.argv[2:] if one_spouse else sys.argv[1:]
    exported, read_back = by_rin(paths[0]), by_rin(paths[1])
    if one_spouse:
        print(f"{keep_one_spouse(exported, read_back)} spouse links in doubt")
    differences = 0
    for key in sorted(set(exported) | set(read_back), key=str):
        if exported.get(key) != read_back.get(key):
            differences += 1
            if differences <= 20:
                print(f"{key}: exported {exported.get(key)}\n{' ' * len(str(key))}  read back {read_back.get(key)}")
    people = sum(1 for kind, _ in exported if kind == "INDI")
    families = sum(1 for kind, _ in exported if kind == "FAM")
    print(f"{people} people, {families} families, {differences} differences")
    return 1 if differences else 0


if __name__ == "__main__":
    sys.exit(main())
