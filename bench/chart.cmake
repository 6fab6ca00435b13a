# SPDX-License-Identifier: GPL-3.0-or-later
# The chart's and the shell's benchmarks (included by bench/CMakeLists.txt).
# Under X when DISPLAY names a display (bench/x_benchmarks.sh), else offscreen.
if(TARGET kinlook_platform_qt)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
  add_library(kinlook_chart_bench_window STATIC ${CMAKE_CURRENT_LIST_DIR}/qt_chart_bench_window.cpp)
  target_link_libraries(kinlook_chart_bench_window PUBLIC kinlook_program kinlook_platform_qt
                        kinlook_test_fixtures PkgConfig::XCB)

  add_executable(chart_paint_bench ${CMAKE_CURRENT_LIST_DIR}/chart_paint_bench.cpp)
  target_link_libraries(chart_paint_bench PRIVATE kinlook_chart_bench_window benchmark::benchmark_main)

  add_executable(shell_click_bench ${CMAKE_CURRENT_LIST_DIR}/shell_click_bench.cpp)
  target_link_libraries(shell_click_bench PRIVATE kinlook_chart_bench_window benchmark::benchmark_main)
endif()

# Start-up to the first drawing and the memory of a scripted use, each beside bare Qt windows
# (bench/shell_startup.sh and bench/shell_memory.sh run them under a display of their own).
if(TARGET kinlook_platform_qt)
  find_package(X11 REQUIRED)
  # What a user waits for, timed from outside (bench/user_waits.sh; bench/shell_startup.sh's start).
  add_executable(user_wait_driver ${CMAKE_CURRENT_LIST_DIR}/user_wait_driver.cpp)
  target_link_libraries(user_wait_driver PRIVATE X11::X11 X11::Xdamage X11::Xtst)

  configure_file(${CMAKE_CURRENT_LIST_DIR}/shell_minimal_qt_window.cpp.in
                 ${CMAKE_CURRENT_BINARY_DIR}/shell_minimal_qt_window.cpp COPYONLY)
  add_executable(shell_minimal_qt_window ${CMAKE_CURRENT_BINARY_DIR}/shell_minimal_qt_window.cpp)
  target_link_libraries(shell_minimal_qt_window PRIVATE Qt6::Widgets)
endif()
