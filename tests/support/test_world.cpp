// SPDX-License-Identifier: GPL-3.0-or-later
// The world of the tests on the Qt back end, in place before main, so before Qt or fontconfig starts,
// and passed on to every program a test starts: the tests' own fonts (tests/support/fonts.conf) and no
// print service (libcups takes a CUPS_SERVER that starts with a slash for a local socket, and this one
// nobody holds), whatever the machine has installed, runs or its user has set.
#include <cstdlib>

namespace {

bool EnterTestWorld() {
    setenv("FONTCONFIG_FILE", KINLOOK_TEST_FONTCONFIG, 1);
    unsetenv("FONTCONFIG_PATH");
    unsetenv("FONTCONFIG_SYSROOT");
    setenv("CUPS_SERVER", KINLOOK_TEST_NO_PRINT_SERVICE "/nobody.sock", 1);
    setenv("CUPS_SERVERROOT", KINLOOK_TEST_NO_PRINT_SERVICE, 1);
    unsetenv("LPDEST");
    unsetenv("PRINTER");
    return true;
}

const bool inTestWorld = EnterTestWorld();

}  // namespace
