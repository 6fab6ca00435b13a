# SPDX-License-Identifier: GPL-3.0-or-later
# How the viewer ends: a lost display after each kind of dialog, no display, its window destroyed
# from outside, closed standard descriptors at start. Each drives a real window, so each runs alone.
foreach(mode lost-start lost-open lost-about lost-print windowkill destroyed no-display closed-fds)
  add_test(NAME e2e_viewer_end_${mode}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/viewer_end_e2e.sh ${mode} $<TARGET_FILE:kinlook>
                   $<TARGET_FILE:e2e_probe> ${PROJECT_SOURCE_DIR}/examples/sample)
  set_tests_properties(e2e_viewer_end_${mode} PROPERTIES TIMEOUT 180 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE
                       ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
endforeach()
