/* SPDX-License-Identifier: GPL-3.0-or-later */
/* What a lifelines database holds, in GEDCOM's form: each person's name as lifelines reads it from
   the NAME line (given names, then the surname between slashes) with the name's parts as stored,
   the sex, the events with their dates and their places' levels as lifelines splits them, and the
   links; each family's spouses, children and marriage. */
proc event(x) {
  "1 " tag(x) "\n"
  if (date(x)) { "2 DATE " date(x) "\n" }
  if (place(x)) {
    list(parts)
    extractplaces(x, parts, count)
    set(sep, "")
    "2 PLAC " forlist(parts, p, k) { sep p set(sep, ", ") } "\n"
  }
}

proc main() {
  forindi(i, n) {
    "0 @" key(i) "@ INDI\n"
    "1 NAME " givens(i)
    if (surname(i)) { if (givens(i)) { " " } "/" surname(i) "/" }
    "\n"
    "1 SEX " sex(i) "\n"
    fornodes(inode(i), x) {
      if (eqstr(tag(x), "NAME")) { fornodes(x, y) { "2 " tag(y) " " value(y) "\n" } }
      if (or(or(eqstr(tag(x), "BIRT"), eqstr(tag(x), "CHR")), or(eqstr(tag(x), "DEAT"), eqstr(tag(x), "BURI")))) {
        call event(x)
      }
      if (or(or(eqstr(tag(x), "FAMS"), eqstr(tag(x), "FAMC")), eqstr(tag(x), "RIN"))) { "1 " tag(x) " " value(x) "\n" }
    }
  }
  forfam(f, n) {
    "0 @" key(f) "@ FAM\n"
    fornodes(fnode(f), x) {
      if (eqstr(tag(x), "MARR")) { call event(x) }
      if (or(or(eqstr(tag(x), "HUSB"), eqstr(tag(x), "WIFE")), or(eqstr(tag(x), "CHIL"), eqstr(tag(x), "RIN")))) {
        "1 " tag(x) " " value(x) "\n"
      }
    }
  }
}
