# SPDX-License-Identifier: GPL-3.0-or-later
# The Open dialog's listing of a directory of 10,000 entries.
add_executable(dir_listing_bench ${CMAKE_CURRENT_LIST_DIR}/hardening/dir_listing_bench.cpp)
target_link_libraries(dir_listing_bench PRIVATE kinlook_hardening_support benchmark::benchmark_main)
