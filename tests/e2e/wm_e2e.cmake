# SPDX-License-Identifier: GPL-3.0-or-later
# The viewer under a real window manager: each test starts openbox beside its own Xvfb.
add_test(NAME e2e_wm_dialogs
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/wm_dialogs_e2e.sh $<TARGET_FILE:kinlook> $<TARGET_FILE:e2e_probe>
                 $<TARGET_FILE:dialogs_layout> ${PROJECT_SOURCE_DIR}/examples/sample)

add_test(NAME e2e_wm_menus
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/wm_menus_e2e.sh $<TARGET_FILE:kinlook> $<TARGET_FILE:e2e_probe>
                 ${PROJECT_SOURCE_DIR}/examples/sample)

add_test(NAME e2e_wm_command_line
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/wm_command_line_e2e.sh $<TARGET_FILE:kinlook>
                 ${PROJECT_SOURCE_DIR}/examples/sample ${PROJECT_VERSION})

add_test(NAME e2e_wm_names
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/wm_names_e2e.sh $<TARGET_FILE:kinlook> $<TARGET_FILE:dialogs_layout>
                 ${PROJECT_SOURCE_DIR}/examples/sample)

# They drive real windows: one at a time, so that a loaded machine cannot slow them past their waits.
set_tests_properties(e2e_wm_dialogs e2e_wm_menus e2e_wm_command_line e2e_wm_names
                     PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE
                     ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
