# SPDX-License-Identifier: GPL-3.0-or-later
# The dialogs' directory listing: 10,000 data files listed, into the headless and the Qt list box.
add_executable(dialogs_dir_list_bench ${CMAKE_CURRENT_LIST_DIR}/dialogs_dir_list_bench.cpp
  ${PROJECT_SOURCE_DIR}/tests/platform/dialogs/test_templates.cpp)
target_link_libraries(dialogs_dir_list_bench PRIVATE kinlook_platform_headless kinlook_test_support benchmark::benchmark_main)

if(TARGET kinlook_platform_qt)
  add_executable(dialogs_dir_list_qt_bench ${CMAKE_CURRENT_LIST_DIR}/dialogs_dir_list_qt_bench.cpp
    ${PROJECT_SOURCE_DIR}/tests/platform/dialogs/test_templates.cpp)
  target_link_libraries(dialogs_dir_list_qt_bench PRIVATE kinlook_platform_qt kinlook_test_support benchmark::benchmark_main)
endif()

# The Open dialog of the program coming up in big directories, on the Qt back end.
if(TARGET kinlook_platform_qt)
  add_executable(dialogs_open_dialog_bench ${CMAKE_CURRENT_LIST_DIR}/dialogs_open_dialog_bench.cpp)
  target_link_libraries(dialogs_open_dialog_bench PRIVATE kinlook_chart_bench_window kinlook_test_support
                        benchmark::benchmark_main)
endif()
