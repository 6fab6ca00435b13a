# SPDX-License-Identifier: GPL-3.0-or-later
# The layering rules of the tree, checked over the sources below ROOT:
# - Qt headers (<QString>, <QtGui/...>, and the lowercase <qstring.h> forms) only in the Qt back end,
#   platform/qt, and its own tests and benchmarks (tests/ and bench/ files or folders named qt_*, and
#   folders named qt, as tests/platform/qt);
# - a platform subsystem includes only the subsystems it is built on, as its library links them;
# - the program's layers hold: the view state below all, then data, text, and chart, print and dialogs
#   side by side, with shell on top; resources (the menu, the templates, the command ids) below chart;
# - the program includes of the platform only its public headers. The process entry, shell/main.cpp,
#   which puts a back end in place, is the one file of the program that may include more of it.
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.hpp ${ROOT}/*.cpp ${ROOT}/*.cc)

# Each subsystem of the core and what it may include beside itself and the shared types.
set(allowed_kernel "")
set(allowed_gdi "")
set(allowed_user "gdi|kernel")
set(allowed_dialogs "user|gdi|kernel")

# Each layer of the program and what it may include beside itself.
set(below_state "")
set(below_data "state")
set(below_text "state|data")
set(below_resources "state")
set(below_chart "state|data|text|resources")
set(below_print "state|data|text|resources")
set(below_dialogs "state|data|text|resources")
set(below_shell "state|data|text|resources|chart|print|dialogs")
set(program_layers "state|data|text|resources|chart|print|dialogs|shell")
set(public_platform_headers "win16\\.h|win_types\\.h|kernel/kernel\\.h|gdi/gdi\\.h|user/user\\.h|user/resources\\.h|dialogs/dialogs\\.h")

set(qt_offenders "")
set(subsystem_offenders "")
set(layer_offenders "")
set(private_offenders "")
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
  if(file MATCHES "^(${program_layers})/")
    set(layer ${CMAKE_MATCH_1})
    foreach(line ${includes})
      if(NOT line MATCHES "include[ \t]*\"([^\"]+)\"")
        continue()
      endif()
      set(target ${CMAKE_MATCH_1})
      if(target MATCHES "^(${program_layers})/")
        set(target_layer ${CMAKE_MATCH_1})
        if(NOT target_layer STREQUAL layer AND NOT target_layer MATCHES "^(${below_${layer}})$")
          list(APPEND layer_offenders "${file} includes ${target}")
        endif()
      elseif(target MATCHES "^platform/" AND NOT target MATCHES "^platform/(${public_platform_headers})$"
             AND NOT file STREQUAL "shell/main.cpp")
        list(APPEND private_offenders "${file} includes ${target}")
      endif()
    endforeach()
  endif()
endforeach()

# One line per offender, unwrapped, so the names can be read and matched.
foreach(kind_and_text "qt|Qt header included outside platform/qt" "subsystem|Include of a subsystem that is not linked"
        "layer|Include of a layer above or beside" "private|Include of a header inside the platform")
  string(REPLACE "|" ";" kind_fields "${kind_and_text}")
  list(GET kind_fields 0 kind)
  list(GET kind_fields 1 text)
  foreach(offender ${${kind}_offenders})
    message(NOTICE "${text}: ${offender}")
  endforeach()
endforeach()
if(qt_offenders OR subsystem_offenders OR layer_offenders OR private_offenders)
  message(FATAL_ERROR "The layering is broken.")
endif()
message(STATUS "layering kept: no Qt header outside platform/qt, each subsystem includes only what it links, "
               "each layer of the program only those below it and the platform's public headers")
