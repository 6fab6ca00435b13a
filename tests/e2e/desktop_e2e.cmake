# SPDX-License-Identifier: GPL-3.0-or-later
# The programs at home on a desktop: runs without a runtime directory or a session bus.
add_test(NAME e2e_quiet_run
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/quiet_run_e2e.sh $<TARGET_FILE:kinlook> $<TARGET_FILE:kinlook-export>
                 $<TARGET_FILE:e2e_probe> ${PROJECT_SOURCE_DIR}/examples/sample)
set_tests_properties(e2e_quiet_run PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE
                     # The leak check says which suppressions it used: a line on standard error of every run.
                     ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0")
