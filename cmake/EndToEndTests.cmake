# SPDX-License-Identifier: GPL-3.0-or-later
# kinlook_add_e2e_test(NAME SCRIPT [ARGS ARGUMENT...] [TIMEOUT SECONDS] [LABELS LABEL...] [SESSION_BUS])
# adds the end-to-end test NAME: SCRIPT (in the current source folder unless a full path) run with the
# arguments, on a private session bus with SESSION_BUS. Every such test drives real windows and runs
# alone (RUN_SERIAL), so that no other test's load slows it; it has TIMEOUT seconds (600 unless given:
# far more than its waits, each of which ends at the deadline set in tests/e2e/session.sh), the label
# e2e and the LABELS given, status 77 for skipped, LeakSanitizer told of the system libraries'
# lifelong allocations, and KINLOOK_E2E_TOOLS naming the folder of the end-to-end tools.
function(kinlook_add_e2e_test name script)
  cmake_parse_arguments(PARSE_ARGV 2 e2e "SESSION_BUS" "TIMEOUT" "ARGS;LABELS")
  if(e2e_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "kinlook_add_e2e_test(${name}): unknown arguments ${e2e_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT IS_ABSOLUTE ${script})
    set(script ${CMAKE_CURRENT_SOURCE_DIR}/${script})
  endif()
  set(command ${script} ${e2e_ARGS})
  if(e2e_SESSION_BUS)
    list(PREPEND command dbus-run-session --)
  endif()
  if(NOT e2e_TIMEOUT)
    set(e2e_TIMEOUT 600)
  endif()
  add_test(NAME ${name} COMMAND ${command})
  set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE TIMEOUT ${e2e_TIMEOUT} SKIP_RETURN_CODE 77
    LABELS "e2e;${e2e_LABELS}"
    ENVIRONMENT "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp;KINLOOK_E2E_TOOLS=$<TARGET_FILE_DIR:e2e_probe>")
endfunction()
