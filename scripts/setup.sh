#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Kinlook needs, by purpose; each purpose takes in the ones before it:
#   scripts/setup.sh run        building and running the viewer and kinlook-export (scripts/run.sh)
#   scripts/setup.sh package    and making the Debian package
#   scripts/setup.sh [test]     and building and running the tests, benchmarks and fuzz targets
#   scripts/setup.sh --list [PURPOSE]   prints the packages of PURPOSE, one a line, and installs nothing
# Quick when everything is present: it only calls apt-get for missing packages.
set -euo pipefail

# Building and running the programs.
run_packages=(
  cmake g++ make pkgconf              # the build
  qt6-base-dev qt6-svg-dev libgl-dev  # the Qt 6 back end (widgets, the PDF page writer, SVG icons)
  qt6-wayland                         # the Qt 6 back end on a Wayland desktop
  libcups2-dev                        # print jobs handed to the print service through libcups
  zlib1g-dev                          # the PNG charts' checksums
  libisal-dev                         # compressing PNG charts fast (igzip)
  libxcb1-dev                         # the X connection: a lost display, a window destroyed from outside
  libfontconfig-dev                   # on a desktop of many faces, only those the fonts resolve to are kept
  fonts-liberation2 fonts-dejavu-core # the page's serif and sans-serif faces, the desktop font
)

# Making the Debian package.
package_packages=(
  dpkg-dev                            # the package's library dependencies (dpkg-shlibdeps), Debian's build flags (dpkg-buildflags)
)

# Building and running the tests, benchmarks and fuzz targets.
test_packages=(
  libgtest-dev libgmock-dev           # unit tests
  libbenchmark-dev                    # benchmarks
  libxdamage-dev                      # benchmarks: the first drawing on a window
  libxtst-dev                         # benchmarks: input sent as a user's (XTest), timed from outside
  xvfb xdotool x11-apps imagemagick   # end-to-end tests: a display, input, screenshots
  openbox x11-utils                   # end-to-end tests under a real window manager (xprop, xwininfo)
  icewm metacity fluxbox kwin-x11     # end-to-end tests of modal dialogs under more window managers
  adwaita-qt6                         # the Adwaita and Adwaita-Dark styles: the fields' and lists' contrast test
  weston                              # a headless Wayland compositor: the viewer's end when it goes away
  dbus-daemon dbus-bin at-spi2-core   # end-to-end test on a private session bus and the accessibility bus
  python3-pyatspi                     # end-to-end test: reading the accessible tree as a screen reader does
  dbus-x11                            # dbus-launch: the test that runs without a session bus sees that none is launched
  libx11-dev                          # the end-to-end probe: a window manager's close, an outside destroy
  poppler-utils                       # reading PDF pages back in tests
  fontconfig                          # fc-list: the test of the faces kept counts the faces it sets up
  cups cups-client printer-driver-cups-pdf # a real print service with a PDF queue
  cups-ipp-utils                      # ipptool: the printing tests read the jobs' states from the service
  util-linux mount                    # the printing tests' service in its own mount namespace (unshare, setpriv)
  strace                              # proving that no database file is written; what a configure looks at
  gramps lifelines                    # reading the GEDCOM export back in two real genealogy programs
  librsvg2-bin                        # drawing the SVG chart with another program (rsvg-convert)
  tidy python3-html5lib               # checking the web site's pages as HTML
  chromium                            # opening the web site in a browser (headless): the chart, the search
  clang libclang-rt-14-dev            # fuzz targets
  desktop-file-utils                  # checking the desktop entry
  mandoc                              # checking the man pages (mandoc -T lint)
  clang-format                        # the style check: every C++ source formatted by .clang-format
  appstream lintian shared-mime-info  # checking the package: its AppStream metadata, Debian's rules, the file type
)

list=no
if [ "${1:-}" = --list ]; then
  list=yes
  shift
fi
purpose=${1:-test}
case $purpose in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: scripts/setup.sh [--list] [run|package|test]" >&2; exit 2 ;;
esac
if [ $list = yes ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null ||
    { echo "scripts/setup.sh: installing ${missing[*]} needs root: run it as root, or install sudo" >&2; exit 1; }
  sudo=(sudo)
fi
# Installing the print service must not change the machine's printing: its packages' scripts do not
# start the service (a policy-rc.d that refuses every start, in place for the install only, unless
# the machine has one of its own), and the printer driver's script finds no running service to add
# its "PDF" queue to (CUPS_SERVER at a socket that nobody holds).
policy=/usr/sbin/policy-rc.d
own_policy=no
if [ ! -e "$policy" ]; then
  "${sudo[@]}" sh -c "printf '#!/bin/sh\\n# Left by Kinlook scripts/setup.sh while it installs packages.\\nexit 101\\n' >$policy && chmod 755 $policy"
  own_policy=yes
  trap '"${sudo[@]}" rm -f "$policy"' EXIT
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive CUPS_SERVER=/nonexistent/kinlook-no-print-service.sock \
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
[ "$own_policy" = yes ] && "${sudo[@]}" rm -f "$policy"
trap - EXIT
