# The chart's and the shell's benchmarks (included by bench/CMakeLists.txt).
if(TARGET kinlook_platform_qt)
  add_executable(chart_paint_bench ${CMAKE_CURRENT_LIST_DIR}/chart_paint_bench.cpp)
  target_link_libraries(chart_paint_bench PRIVATE kinlook_program kinlook_platform_qt kinlook_bench_database
                        benchmark::benchmark_main)

  add_executable(shell_click_bench ${CMAKE_CURRENT_LIST_DIR}/shell_click_bench.cpp)
  target_link_libraries(shell_click_bench PRIVATE kinlook_program kinlook_platform_qt kinlook_bench_database
                        benchmark::benchmark_main)
endif()

# Start-up to the first paint under a display, beside a bare Qt window (bench/shell_startup.sh runs both).
if(TARGET kinlook_platform_qt)
  add_executable(shell_startup_probe ${CMAKE_CURRENT_LIST_DIR}/shell_startup_probe.cpp)
  target_link_libraries(shell_startup_probe PRIVATE kinlook_program kinlook_platform_qt)

  configure_file(${CMAKE_CURRENT_LIST_DIR}/shell_minimal_qt_window.cpp.in
                 ${CMAKE_CURRENT_BINARY_DIR}/shell_minimal_qt_window.cpp COPYONLY)
  add_executable(shell_minimal_qt_window ${CMAKE_CURRENT_BINARY_DIR}/shell_minimal_qt_window.cpp)
  target_link_libraries(shell_minimal_qt_window PRIVATE Qt6::Widgets)
endif()
