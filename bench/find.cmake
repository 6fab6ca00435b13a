# SPDX-License-Identifier: GPL-3.0-or-later
# Finding persons by name and the family of a person on the 65,535-person database.
add_executable(find_bench ${CMAKE_CURRENT_LIST_DIR}/find_bench.cpp)
target_link_libraries(find_bench PRIVATE kinlook_program kinlook_test_fixtures benchmark::benchmark_main)

# The Name and Family dialogs on the Qt back end.
if(TARGET kinlook_platform_qt)
  add_executable(dialogs_find_bench ${CMAKE_CURRENT_LIST_DIR}/dialogs_find_bench.cpp)
  target_link_libraries(dialogs_find_bench PRIVATE kinlook_chart_bench_window kinlook_test_fixtures
                        benchmark::benchmark_main)
endif()
