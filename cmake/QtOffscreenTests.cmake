# SPDX-License-Identifier: GPL-3.0-or-later
# Tests of the Qt back end run offscreen, with a runtime folder private to the user as Qt wants it,
# in the tests' world (the tests' fonts, no print service: tests/support/test_world.cpp), and with
# the system libraries' lifelong allocations kept out of LeakSanitizer's report.
set(KINLOOK_TEST_FONTCONFIG ${PROJECT_SOURCE_DIR}/tests/support/fonts.conf)
# The client configuration of "no print service": an empty folder of the build's.
set(KINLOOK_TEST_NO_PRINT_SERVICE ${CMAKE_BINARY_DIR}/tests/no-print-service)
file(MAKE_DIRECTORY ${KINLOOK_TEST_NO_PRINT_SERVICE})
file(TOUCH ${KINLOOK_TEST_NO_PRINT_SERVICE}/client.conf)
add_library(kinlook_qt_test_support OBJECT ${PROJECT_SOURCE_DIR}/tests/support/lsan_suppressions.cpp
                                           ${PROJECT_SOURCE_DIR}/tests/support/test_world.cpp)
target_compile_definitions(kinlook_qt_test_support PRIVATE KINLOOK_TEST_FONTCONFIG="${KINLOOK_TEST_FONTCONFIG}"
                           KINLOOK_TEST_NO_PRINT_SERVICE="${KINLOOK_TEST_NO_PRINT_SERVICE}")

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
