# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cmake --build build --target package` makes kinlook_<version>_<arch>.deb of
# what cmake/Install.cmake installs. dpkg-shlibdeps finds the libraries the programs link (Qt 6, the
# C++ run-time); the faces the printed page and the desktop font resolve to are named here, and libcups,
# which the programs load only when they print.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kinlook)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Kinlook")
set(CPACK_PACKAGE_CONTACT "Kinlook developers <dev@kinlook.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for PAF 2.x genealogy databases")
# The long description's lines stay within Debian's 80 columns (with the leading space control adds).
set(CPACK_PACKAGE_DESCRIPTION
    "Kinlook shows a pedigree chart of one root person of a PAF 2.x genealogy\n"
    "database, lets you walk the pedigree by clicking an ancestor, and prints a\n"
    "four-generation pedigree page. It never writes to a database. The\n"
    "kinlook-export tool exports the whole database as GEDCOM 5.5.1 for other\n"
    "genealogy programs, and writes the chart as an SVG or PNG picture, the\n"
    "page as PDF or the ancestor table as text, without a window.")
string(REPLACE ";" "" CPACK_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
set(CPACK_PACKAGE_INSTALL_DIRECTORY kinlook)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fonts-dejavu-core, libcups2")

# Two builds of one commit make the same package: cpack dates every file by SOURCE_DATE_EPOCH, which
# PackageTime.cmake takes from the last commit unless it is set.
set(CPACK_KINLOOK_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/PackageTime.cmake)

include(CPack)
