# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the Qt back end run offscreen, with a runtime folder private to the user as Qt wants it,
# and with the system libraries' lifelong allocations kept out of LeakSanitizer's report.
add_library(kinlook_qt_test_support OBJECT ${PROJECT_SOURCE_DIR}/tests/support/lsan_suppressions.cpp)

# kinlook_discover_qt_tests(TARGET [PROPERTY VALUE ...]): gtest_discover_tests with that environment.
# ENVIRONMENT and ENVIRONMENT_MODIFICATION carry one value each: the discovery would split a list of
# variables into separate property names.
function(kinlook_discover_qt_tests target)
  target_link_libraries(${target} PRIVATE kinlook_qt_test_support)
  set(runtime_dir ${CMAKE_CURRENT_BINARY_DIR}/xdg-runtime)
  file(MAKE_DIRECTORY ${runtime_dir})
  file(CHMOD ${runtime_dir} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  gtest_discover_tests(${target}
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "XDG_RUNTIME_DIR=set:${runtime_dir}" ${ARGN})
endfunction()
