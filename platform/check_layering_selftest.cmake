# SPDX-License-Identifier: GPL-3.0-or-later
# Shows that the layering check catches each kind of wrong include: writes a tree with one offender (CASE)
# beside sources that keep the rules, and runs the check on it.
set(ROOT ${WORK_DIR}/layering_tree_${CASE})
file(REMOVE_RECURSE ${ROOT})
file(WRITE ${ROOT}/platform/qt/drawing/image.cpp "#include <QImage>\n#include <qstring.h>\n")
file(WRITE ${ROOT}/platform/user/paint.cpp "#include \"platform/gdi/gdi.h\"\n#include \"platform/win_types.h\"\n")
# The program's layers as they may be, on the platform's public headers; the process entry puts the
# back end in place.
file(WRITE ${ROOT}/state/view.h "#include \"platform/win_types.h\"\n")
file(WRITE ${ROOT}/data/table.cpp "#include \"data/table.h\"\n#include \"state/view.h\"\n#include \"platform/kernel/kernel.h\"\n")
file(WRITE ${ROOT}/text/vars.cpp "#include \"data/table.h\"\n#include \"state/view.h\"\n#include \"platform/gdi/gdi.h\"\n")
file(WRITE ${ROOT}/resources/menu.cpp "#include \"resources/ids.h\"\n#include \"platform/user/resources.h\"\n")
file(WRITE ${ROOT}/chart/help.cpp "#include \"resources/ids.h\"\n#include \"text/vars.h\"\n#include \"platform/user/user.h\"\n")
file(WRITE ${ROOT}/print/page.cpp "#include \"text/vars.h\"\n#include \"data/table.h\"\n#include \"platform/win16.h\"\n")
file(WRITE ${ROOT}/dialogs/open.cpp "#include \"text/vars.h\"\n#include \"platform/dialogs/dialogs.h\"\n")
file(WRITE ${ROOT}/shell/commands.cpp
     "#include \"chart/help.h\"\n#include \"print/page.h\"\n#include \"dialogs/procs.h\"\n#include \"state/view.h\"\n")
file(WRITE ${ROOT}/shell/main.cpp "#include \"platform/qt/install.h\"\n#include \"platform/kernel/standard_descriptors.h\"\n")
# Each case: the offending file and what it includes.
foreach(case_file_header
        "qt_in_program|chart/paint.cpp|<QPainter>"
        "lowercase_qt|text/fit.cpp|<qstring.h>"
        "gdi_includes_user|platform/gdi/lines.cpp|\"platform/user/user.h\""
        "data_includes_text|data/pass.cpp|\"text/vars.h\""
        "data_includes_chart|data/pass.cpp|\"chart/help.h\""
        "data_includes_shell|data/pass.cpp|\"shell/view_state.h\""
        "text_includes_chart|text/fit.cpp|\"chart/help.h\""
        "chart_includes_shell|chart/paint.cpp|\"shell/commands.h\""
        "dialogs_includes_print|dialogs/print.cpp|\"print/page.h\""
        "state_includes_data|state/view.cpp|\"data/table.h\""
        "resources_includes_shell|resources/ids.h|\"shell/commands.h\""
        "program_includes_private_platform|dialogs/list.cpp|\"platform/dialogs/dir_list.h\""
        "program_includes_back_end|shell/start.cpp|\"platform/qt/install.h\"")
  string(REPLACE "|" ";" fields "${case_file_header}")
  list(GET fields 0 name)
  list(GET fields 1 offender)
  list(GET fields 2 header)
  if(CASE STREQUAL name)
    file(WRITE ${ROOT}/${offender} "#include ${header}\n")
  endif()
endforeach()
include(${CMAKE_CURRENT_LIST_DIR}/check_layering.cmake)
