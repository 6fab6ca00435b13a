// SPDX-License-Identifier: GPL-3.0-or-later
// System libraries keep some allocations for the life of the process: fontconfig its parsed
// configuration, D-Bus (reached by Qt's platform integration) its connection data. LeakSanitizer, in
// the sanitizer build, would report them at exit; they are not the project's.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\nleak:libdbus-1.so\n"; }
