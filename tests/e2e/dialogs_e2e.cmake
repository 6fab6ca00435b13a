# SPDX-License-Identifier: GPL-3.0-or-later
# The program's dialogs end to end: the viewer under Xvfb, driven through its dialogs with xdotool.
add_executable(dialogs_layout ${CMAKE_CURRENT_LIST_DIR}/dialogs_layout.cpp)
target_link_libraries(dialogs_layout PRIVATE kinlook_program kinlook_platform_qt)

add_test(NAME e2e_dialogs
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/dialogs_e2e.sh $<TARGET_FILE:kinlook> $<TARGET_FILE:dialogs_layout>
                 ${PROJECT_SOURCE_DIR}/examples/sample)
set_tests_properties(e2e_dialogs PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE
                     ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
