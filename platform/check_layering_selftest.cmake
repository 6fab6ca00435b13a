# Shows that the layering check catches a Qt include in the program: writes such a tree and checks it.
set(ROOT ${WORK_DIR}/layering_tree)
file(REMOVE_RECURSE ${ROOT})
file(WRITE ${ROOT}/chart/paint.cpp "#include <QPainter>\n")
file(WRITE ${ROOT}/platform/qt/image.cpp "#include <QImage>\n")
include(${CMAKE_CURRENT_LIST_DIR}/check_layering.cmake)
