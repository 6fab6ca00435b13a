// fontconfig keeps what it allocates while parsing its configuration for the life of the
// process; LeakSanitizer (in the sanitizer build) would report that at exit.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
