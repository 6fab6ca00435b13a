#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares the people and families of two GEDCOM files: the one kinlook-export wrote and the one
Gramps wrote back after importing it. Records are matched by their RIN (Gramps gives its own ids and
keeps the RIN as a fact). Prints every difference; exits 1 when there is one."""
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
    refs = {"FAMC": [], "FAMS": [], "CHIL": []}
    event = None
    for level, tag, value in lines:
        if level == 1:
            event = tag if tag in EVENTS else None
            if tag in ("NAME", "SEX"):
                s[tag] = value
            elif tag in ("HUSB", "WIFE"):
                s[tag] = person_rin.get(value)
            elif tag == "CHIL":
                refs[tag].append(person_rin.get(value))
            elif tag in ("FAMC", "FAMS"):
                refs[tag].append(family_rin.get(value))
        elif level == 2 and tag in ("GIVN", "SURN") and "NAME" in s and tag not in s:
            s[tag] = value
        elif level == 2 and event and tag in ("DATE", "PLAC"):
            s[event + " " + tag] = value
    for tag, values in refs.items():
        if values:
            s[tag] = sorted(values, key=str)
    return s


def by_rin(path):
    recs = records(path)
    person_rin = {x: rin_of(lines) for x, (kind, lines) in recs.items() if kind == "INDI"}
    family_rin = {x: rin_of(lines) for x, (kind, lines) in recs.items() if kind == "FAM"}
    out = {}
    for x, (kind, lines) in recs.items():
        rin = person_rin.get(x) if kind == "INDI" else family_rin.get(x)
        out[(kind, rin)] = summary(kind, lines, person_rin, family_rin)
    return out


def main():
    exported, read_back = by_rin(sys.argv[1]), by_rin(sys.argv[2])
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
