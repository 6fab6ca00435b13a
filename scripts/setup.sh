#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Kinlook need.
# Quick when everything is present: it only calls apt-get for missing packages.
set -euo pipefail

packages=(
  cmake g++ make pkgconf              # the build
  libgtest-dev libgmock-dev           # unit tests
  libbenchmark-dev                    # benchmarks
  qt6-base-dev qt6-svg-dev libgl-dev  # the Qt 6 back end (widgets, print support, SVG icons)
  libcups2-dev                        # print jobs handed to the print service through libcups
  fonts-liberation2 fonts-dejavu-core # the page's serif and sans-serif faces, the desktop font
  xvfb xdotool x11-apps imagemagick   # end-to-end tests: a display, input, screenshots
  openbox x11-utils                   # end-to-end tests under a real window manager (xprop, xwininfo)
  libx11-dev                          # the end-to-end probe: a window manager's close request
  poppler-utils                       # reading PDF pages back in tests
  cups cups-client printer-driver-cups-pdf # a real print service with a PDF queue
  cups-ipp-utils                      # ipptool: the printing tests read the jobs' states from the service
  util-linux mount                    # the printing tests' service in its own mount namespace (unshare, setpriv)
  strace                              # proving that no database file is written
  clang libclang-rt-14-dev            # fuzz targets
  dpkg-dev desktop-file-utils         # the Debian package's library dependencies; checking the desktop entry
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
