# SPDX-License-Identifier: GPL-3.0-or-later
# kinlook-export run as users run it, on the 65,535-person database: --gedcom and --png beside --list.
add_executable(export_tool_bench ${CMAKE_CURRENT_LIST_DIR}/export_tool_bench.cpp)
target_link_libraries(export_tool_bench PRIVATE kinlook_bench_database benchmark::benchmark)
target_compile_definitions(export_tool_bench PRIVATE KINLOOK_EXPORT="$<TARGET_FILE:kinlook-export>")
add_dependencies(export_tool_bench kinlook-export)
