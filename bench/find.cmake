# SPDX-License-Identifier: GPL-3.0-or-later
# Finding persons by name and the family of a person on the 65,535-person database.
add_executable(find_bench ${CMAKE_CURRENT_LIST_DIR}/find_bench.cpp)
target_link_libraries(find_bench PRIVATE kinlook_program kinlook_bench_database benchmark::benchmark_main)
