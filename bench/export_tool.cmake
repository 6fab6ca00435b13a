# SPDX-License-Identifier: GPL-3.0-or-later
# kinlook-export run as users run it, on the 65,535-person database: --gedcom and --png beside --list.
# The tool is started through a small program that reports its peak memory.
add_executable(export_tool_peak_of ${CMAKE_CURRENT_LIST_DIR}/export_tool_peak_of.cpp)
add_executable(export_tool_bench ${CMAKE_CURRENT_LIST_DIR}/export_tool_bench.cpp)
target_link_libraries(export_tool_bench PRIVATE kinlook_test_fixtures benchmark::benchmark)
target_compile_definitions(export_tool_bench PRIVATE KINLOOK_EXPORT="$<TARGET_FILE:kinlook-export>"
                                                     KINLOOK_EXPORT_PEAK_OF="$<TARGET_FILE:export_tool_peak_of>")
add_dependencies(export_tool_bench kinlook-export export_tool_peak_of)
