#!/usr/bin/env bash
# The Debian package of this build: made by CPack, its dependencies present on this machine, unpacked
# into a temporary root, and the viewer started from the unpacked /usr/bin under Xvfb: it paints.
#
# The package is unpacked with dpkg -x rather than installed with dpkg -i: the test then changes
# nothing on the machine, needs no root, and the normal and the sanitizer suites, which run at the
# same time, do not install over each other. What dpkg -i checks first, that every dependency is
# installed in a version that satisfies it, the test checks itself.
#   package_test.sh BUILD_DIR
set -euo pipefail
# shellcheck source=../e2e/display_session.sh
source "$(dirname "$0")/../e2e/display_session.sh"
build=$(realpath "$1")

fail() { echo "FAIL: $*" >&2; exit 1; }

# The work folder, and a display of our own for the viewer.
begin_display_session || fail "no display"

# The package, made apart from the build's own package output.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/package/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "not one package: ${debs[*]}"
deb=${debs[0]}
[ "$(dpkg-deb -f "$deb" Package)" = kinlook ] || fail "package name"

# The libraries the programs link and the faces the page and the desktop font need.
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 libcups2 libstdc++6 \
              fonts-liberation2 fonts-dejavu-core; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done

# Each dependency: some alternative installed in a version that satisfies it.
satisfied() {
  local name version op wanted installed
  read -r name version <<<"$1"
  installed=$(dpkg-query -W -f='${db:Status-Abbrev} ${Version}' "$name" 2>/dev/null) || return 1
  [[ $installed == ii* ]] || return 1
  [ -z "$version" ] && return 0
  op=$(sed -E 's/^\(([<>=]+) .*\)$/\1/' <<<"$version")
  wanted=$(sed -E 's/^\([<>=]+ (.*)\)$/\1/' <<<"$version")
  case $op in ">=") op=ge ;; "<=") op=le ;; ">>") op=gt ;; "<<") op=lt ;; "=") op=eq ;; *) return 1 ;; esac
  dpkg --compare-versions "${installed#* }" "$op" "$wanted"
}
IFS=',' read -ra dependencies <<<"$depends"
for dependency in "${dependencies[@]}"; do
  ok=no
  IFS='|' read -ra alternatives <<<"$dependency"
  for alternative in "${alternatives[@]}"; do
    satisfied "$(xargs <<<"$alternative")" && ok=yes && break
  done
  [ $ok = yes ] || fail "dependency not installed here: $dependency"
done

dpkg -x "$deb" "$work/root"
kinlook="$work/root/usr/bin/kinlook"
[ -x "$kinlook" ] || fail "no /usr/bin/kinlook in the package"

(cd "$work" && exec "$kinlook") >"$work/viewer.log" 2>&1 &
viewer_pid=$!

# The window, then its first paint: a white client area with the chart's black skeleton and banner.
wait_for_viewer_window || { cat "$work/viewer.log" >&2; fail "no viewer window"; }
for _ in $(seq 100); do
  import -window "$window" "$work/shot.png" 2>/dev/null || true
  read -r darkest lightest < <(convert "$work/shot.png" -colorspace Gray -format '%[fx:minima] %[fx:maxima]\n' info: 2>/dev/null || echo "1 1")
  if awk -v d="$darkest" -v l="$lightest" 'BEGIN { exit !(d < 0.3 && l > 0.99) }'; then
    echo "the installed viewer painted: darkest $darkest, lightest $lightest"
    exit 0
  fi
  sleep 0.1
done
fail "the installed viewer's window is not painted (darkest $darkest, lightest $lightest)"
