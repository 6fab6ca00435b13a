# SPDX-License-Identifier: GPL-3.0-or-later
# The programs at home on a desktop: modal dialogs under several window managers, runs without a
# runtime directory or a session bus.
add_test(NAME e2e_quiet_run
         COMMAND ${CMAKE_CURRENT_LIST_DIR}/quiet_run_e2e.sh $<TARGET_FILE:kinlook> $<TARGET_FILE:kinlook-export>
                 $<TARGET_FILE:e2e_probe> ${PROJECT_SOURCE_DIR}/examples/sample)
set_tests_properties(e2e_quiet_run PROPERTIES TIMEOUT 120 RUN_SERIAL TRUE
                     # The leak check says which suppressions it used: a line on standard error of every run.
                     ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp:print_suppressions=0")

# Minimised, destroyed by another program, closed by the frame: each window manager starts itself.
foreach(wm openbox icewm metacity fluxbox)
  add_test(NAME e2e_wm_modal_${wm}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/wm_modal_e2e.sh ${wm} $<TARGET_FILE:kinlook> $<TARGET_FILE:e2e_probe>
                   ${PROJECT_SOURCE_DIR}/examples/sample)
  set_tests_properties(e2e_wm_modal_${wm} PROPERTIES TIMEOUT 180 RUN_SERIAL TRUE
                       ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
endforeach()
