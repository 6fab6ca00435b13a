# SPDX-License-Identifier: GPL-3.0-or-later
# The layering rules of the tree, checked over the sources below ROOT:
# - Qt headers (<QString>, <QtGui/...>, and the lowercase <qstring.h> forms) only in the Qt back end,
#   platform/qt, and its own tests and benchmarks (tests/ and bench/ files or folders named qt_*, and
#   folders named qt, as tests/platform/qt);
# - a platform subsystem includes only the subsystems it is built on, as its library links them.
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.hpp ${ROOT}/*.cpp ${ROOT}/*.cc)

# Each subsystem of the core and what it may include beside itself and the shared types.
set(allowed_kernel "")
set(allowed_gdi "")
set(allowed_user "gdi|kernel")
set(allowed_dialogs "user|gdi|kernel")

set(qt_offenders "")
set(subsystem_offenders "")
foreach(file ${sources})
  if(file MATCHES "^(build|\\.)" OR file MATCHES "/build")
    continue()
  endif()
  file(STRINGS ${ROOT}/${file} includes REGEX "^[ \t]*#[ \t]*include")
  if(NOT file MATCHES "^platform/qt/" AND NOT file MATCHES "^(tests|bench)/(.*/)?qt[_/]")
    foreach(line ${includes})
      if(line MATCHES "include[ \t]*[<\"](Q[A-Za-z0-9]+|Qt[A-Za-z]*/|q[a-z0-9_]+\\.h)[>\"]")
        list(APPEND qt_offenders "${file}")
        break()
      endif()
    endforeach()
  endif()
  if(file MATCHES "^platform/(kernel|gdi|user|dialogs)/")
    set(subsystem ${CMAKE_MATCH_1})
    set(allowed "${subsystem}")
    if(allowed_${subsystem})
      set(allowed "${subsystem}|${allowed_${subsystem}}")
    endif()
    foreach(line ${includes})
      if(line MATCHES "include[ \t]*\"(platform/[^\"]+)\"")
        set(target ${CMAKE_MATCH_1})
        if(target STREQUAL "platform/win_types.h" OR target MATCHES "^platform/(${allowed})/")
          continue()
        endif()
        list(APPEND subsystem_offenders "${file} includes ${target}")
      endif()
    endforeach()
  endif()
endforeach()

# One line per offender, unwrapped, so the names can be read and matched.
foreach(file ${qt_offenders})
  message(NOTICE "Qt header included outside platform/qt: ${file}")
endforeach()
foreach(offender ${subsystem_offenders})
  message(NOTICE "Include of a subsystem that is not linked: ${offender}")
endforeach()
if(qt_offenders OR subsystem_offenders)
  message(FATAL_ERROR "The layering is broken.")
endif()
message(STATUS "layering kept: no Qt header outside platform/qt, each subsystem includes only what it links")
