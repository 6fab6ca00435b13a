# SPDX-License-Identifier: GPL-3.0-or-later
# kinlook_add_test_folders(DIR ...): adds each named folder of tests under the current source folder,
# and fails the configure when another folder there has a CMakeLists.txt: no folder of tests is left
# out, and a named folder that goes missing fails add_subdirectory.
function(kinlook_add_test_folders)
  file(GLOB present LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(file IN LISTS present)
    get_filename_component(dir ${file} DIRECTORY)
    if(NOT dir IN_LIST ARGN)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${dir} holds tests that no list names: add it to kinlook_add_test_folders")
    endif()
  endforeach()
  foreach(dir IN LISTS ARGN)
    add_subdirectory(${dir})
  endforeach()
endfunction()
