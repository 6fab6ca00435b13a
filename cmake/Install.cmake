# SPDX-License-Identifier: GPL-3.0-or-later
# Installation in the desktop's layout: the two programs, the desktop entry, the application icon in
# the hicolor theme (PNG at the usual sizes, made at build time from the SVG, and scalable), the
# database's file type, the AppStream metadata, the man pages, the user guide, the copyright, the
# changelog and the sample database.
include(GNUInstallDirs)

if(KINLOOK_WITH_QT)
  set(KINLOOK_ICON_SVG ${PROJECT_SOURCE_DIR}/resources/icons/kinlook.svg)
  set(KINLOOK_ICON_SIZES 16 22 24 32 48 64 128 256)
  set(KINLOOK_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/kinlook)
  set(generated ${CMAKE_BINARY_DIR}/install-files)

  set(icon_pngs "")
  foreach(size IN LISTS KINLOOK_ICON_SIZES)
    set(png ${generated}/icons/${size}x${size}/kinlook.png)
    # The renderer is built like everything else, with the sanitizers when they are on; the lasting
    # allocations of Qt's libraries are no fault of a build step.
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/icons/${size}x${size}
      COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen
              $<TARGET_FILE:kinlook-render-icon> ${KINLOOK_ICON_SVG} ${size} ${png}
      DEPENDS kinlook-render-icon ${KINLOOK_ICON_SVG}
      COMMENT "Rendering the ${size}x${size} application icon"
      VERBATIM)
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()

  # Man pages, the changelog and the user guide (over 4 kB) go compressed, as Debian's rules ask.
  set(compressed "")
  foreach(file desktop/kinlook.1 desktop/kinlook-export.1 desktop/changelog docs/readme.txt)
    get_filename_component(name ${file} NAME)
    set(gz ${generated}/gz/${name}.gz)
    add_custom_command(OUTPUT ${gz}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}/gz
      COMMAND gzip -9nc ${PROJECT_SOURCE_DIR}/${file} > ${gz}
      DEPENDS ${PROJECT_SOURCE_DIR}/${file}
      VERBATIM)
    list(APPEND compressed ${gz})
  endforeach()
  add_custom_target(kinlook_install_files ALL DEPENDS ${icon_pngs} ${compressed})

  install(TARGETS kinlook kinlook-export RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/kinlook.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  install(FILES ${KINLOOK_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/kinlook-mime.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/mime/packages
          RENAME kinlook.xml)
  install(FILES ${PROJECT_SOURCE_DIR}/desktop/invalid.kinlook.viewer.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
  install(FILES ${generated}/gz/kinlook.1.gz ${generated}/gz/kinlook-export.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${generated}/gz/readme.txt.gz ${PROJECT_SOURCE_DIR}/desktop/copyright
                ${generated}/gz/changelog.gz DESTINATION ${KINLOOK_DOC_DIR})
  # The sample database, to try the viewer on; its files as they are, for the viewer opens them.
  install(FILES ${PROJECT_SOURCE_DIR}/examples/sample/INDIV2.DAT ${PROJECT_SOURCE_DIR}/examples/sample/MARR2.DAT
                ${PROJECT_SOURCE_DIR}/examples/sample/NAME2.DAT DESTINATION ${KINLOOK_DOC_DIR}/examples/sample)
endif()
