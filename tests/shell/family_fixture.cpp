// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/shell/family_fixture.h"

#include <cstdio>

#include "data/pedigree_table.h"
#include "state/view_state.h"
#include "tools/fixture/description_parser.h"

namespace kinlook_test {

namespace {
// Gives tests a ready family database and makes it the program's current one. A person's parents
// entry names a marriage, and marriage n joins husband 2n and wife 2n + 1, which is what makes the
// RINs equal the pedigree slots: person 5 has parents=5, and marriage 5 joins 10 and 11. A new
// person or marriage must keep to this numbering. The path WriteFamilyDatabase returns can be
// passed on to UseDatabase.
const char kFamily[] = R"(
person 1 | surname=Root | given=Anna | birth=3.4.1950 | birthplace=Ulm | parents=1
person 2 | surname=Father | given=Bert | parents=2
person 3 | surname=Mother | given=Clara | parents=3
person 4 | surname=Grandpa | given=Dirk | parents=4
person 5 | surname=Grandma | given=Erna | parents=5
person 6 | surname=Opa | given=Fritz
person 7 | surname=Oma | given=Gerda
person 8 | surname=Great | given=Hans | parents=8
person 9 | surname=Great | given=Ida
person 10 | surname=Ahne | given=Jens | parents=10
person 11 | surname=Ahne | given=Karla | parents=11
person 16 | surname=Elder | given=Lutz | parents=16
person 17 | surname=Elder | given=Mia
person 20 | surname=Old | given=Nils
person 21 | surname=Old | given=Olga
person 22 | surname=Older | given=Paul
person 23 | surname=Older | given=Rita
person 32 | surname=Eldest | given=Sven
person 33 | surname=Eldest | given=Tina
marriage 1 | husband=2 | wife=3
marriage 2 | husband=4 | wife=5
marriage 3 | husband=6 | wife=7
marriage 4 | husband=8 | wife=9
marriage 5 | husband=10 | wife=11
marriage 8 | husband=16 | wife=17
marriage 10 | husband=20 | wife=21
marriage 11 | husband=22 | wife=23
marriage 16 | husband=32 | wife=33
)";
}  // namespace

std::filesystem::path WriteFamilyDatabase(const std::filesystem::path& dir) {
    fixture::WriteDatabaseFromText(kFamily, dir);
    // Absolute, so that the path still holds after a test changes the current directory.
    return std::filesystem::absolute(dir);
}

void UseDatabase(const std::filesystem::path& dir) {
    std::snprintf(CurrentDirectory, sizeof CurrentDirectory, "%s", dir.c_str());
    TafelOneRIN = 1;
    // The directory and the root are set before this point, because the table is filled for them.
    EmptyTafel();
    UPDATETAFEL(TafelOneRIN);
}

}  // namespace kinlook_test
