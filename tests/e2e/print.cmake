# SPDX-License-Identifier: GPL-3.0-or-later
# Print, Pedigree end to end on a private print service (cupsd with a cups-pdf queue), kept with
# its own files. Skipped (77) where that service cannot run: it needs root.
add_executable(print_page_check ${CMAKE_CURRENT_LIST_DIR}/print_page_check.cpp)
add_executable(print_device_caps ${CMAKE_CURRENT_LIST_DIR}/print_device_caps.cpp)
target_link_libraries(print_device_caps PRIVATE kinlook_program kinlook_platform_qt)
add_executable(print_abort_check ${CMAKE_CURRENT_LIST_DIR}/print_abort_check.cpp)
target_link_libraries(print_abort_check PRIVATE kinlook_program kinlook_platform_qt)
add_executable(print_failure_check ${CMAKE_CURRENT_LIST_DIR}/qt_print_failure_check.cpp)
target_link_libraries(print_failure_check PRIVATE kinlook_program kinlook_platform_qt)
add_executable(print_service_proxy ${CMAKE_CURRENT_LIST_DIR}/print_service_proxy.cpp)
find_package(Threads REQUIRED)
target_link_libraries(print_service_proxy PRIVATE Threads::Threads)

foreach(mode pages no-printer silent-service stalled stalled-wm abort jobs)
  add_test(NAME e2e_print_${mode}
           COMMAND ${CMAKE_CURRENT_LIST_DIR}/print_e2e.sh ${mode} $<TARGET_FILE:kinlook>
                   $<TARGET_FILE:kinlook-export> $<TARGET_FILE_DIR:print_page_check>
                   ${PROJECT_SOURCE_DIR}/examples/sample)
  set_tests_properties(e2e_print_${mode} PROPERTIES TIMEOUT 240 SKIP_RETURN_CODE 77 RUN_SERIAL TRUE
                       ENVIRONMENT "LSAN_OPTIONS=suppressions=${CMAKE_CURRENT_LIST_DIR}/lsan.supp")
endforeach()
