# SPDX-License-Identifier: GPL-3.0-or-later
# KINLOOK_DEBIAN_BUILD_FLAGS: the compiler and linker flags Debian builds its packages with, as
# dpkg-buildflags gives them (hardening with _FORTIFY_SOURCE=2 and the stack protector, and the
# linker's read-only relocations bound at start, BIND_NOW), on top of the build type's own. Source
# paths are mapped to "." there, so the programs do not depend on where the tree lies.
option(KINLOOK_DEBIAN_BUILD_FLAGS "Build with Debian's flags from dpkg-buildflags (the package build)" OFF)
if(KINLOOK_DEBIAN_BUILD_FLAGS)
  find_program(KINLOOK_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+bindnow
                            ${KINLOOK_DPKG_BUILDFLAGS} --get ${kind}
                    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE debian_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  string(APPEND CMAKE_CXX_FLAGS " ${debian_CPPFLAGS} ${debian_CXXFLAGS}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " ${debian_LDFLAGS}")
  string(APPEND CMAKE_SHARED_LINKER_FLAGS " ${debian_LDFLAGS}")
  message(STATUS "Debian's build flags: ${debian_CPPFLAGS} ${debian_CXXFLAGS} / ${debian_LDFLAGS}")
endif()
