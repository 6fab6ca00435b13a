#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of this build: made by CPack, clean by lintian, holding exactly the files of
# installed_files, its dependencies present on this machine, unpacked into a temporary root; there
# kinlook-export writes the sample's chart, and the viewer started from the unpacked /usr/bin under
# Xvfb paints.
#
# The package is unpacked with dpkg -x rather than installed with dpkg -i: the test then changes
# nothing on the machine, needs no root, and the normal and the sanitizer suites, which run at the
# same time, do not install over each other. What dpkg -i checks first, that every dependency is
# installed in a version that satisfies it, the test checks itself.
#   package_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
# shellcheck source=../e2e/session.sh
source "$(dirname "$0")/../e2e/session.sh"
build=$(realpath "$1")
source=$(realpath "$2")
here=$(dirname "$(realpath "$0")")

# The work folder, and a display of our own for the viewer.
begin_session

# The package, made apart from the build's own package output.
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/package/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "not one package: ${debs[*]}"
deb=${debs[0]}
[ "$(dpkg-deb -f "$deb" Package)" = kinlook ] || fail "package name"

# Debian's rules: no error and no warning (lintian prints an override it uses, each with its reason).
lintian --fail-on error,warning --display-level '>=warning' --show-overrides "$deb" >"$work/lintian.log" 2>&1 ||
  { grep -v '^running with root privileges' "$work/lintian.log" >&2; fail "lintian finds fault with the package"; }
grep -qF "apt install ./build-package/$(basename "$deb")" "$source/README.md" ||
  fail "the README's Install section does not name $(basename "$deb")"
description=$(dpkg-deb -f "$deb" Description)
for export in GEDCOM SVG; do
  grep -q "$export" <<<"$description" || fail "the package's description does not name $export"
done
maintainer=$(dpkg-deb -f "$deb" Maintainer)
[[ $maintainer == Kinlook* ]] || fail "the maintainer does not name the project: $maintainer"

# Exactly the files of installed_files, under /usr, each as its checksum says.
sed 's|^|usr/|' "$here/installed_files" >"$work/expected"
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed -n 's|^\./||; /[^/]$/p' | LC_ALL=C sort >"$work/listed"
diff -u "$work/expected" "$work/listed" || fail "the package's files differ (- expected, + in the package)"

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
(cd "$work/root" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort) >"$work/unpacked"
diff -u "$work/expected" "$work/unpacked" || fail "the unpacked files differ (- expected, + unpacked)"
dpkg-deb -e "$deb" "$work/control"
(cd "$work/root" && md5sum --check --quiet "$work/control/md5sums") || fail "a file differs from its checksum"
kinlook="$work/root/usr/bin/kinlook"
[ -x "$kinlook" ] || fail "no /usr/bin/kinlook in the package"
# The About box names the user guide where the package puts it.
guide=$(grep -ao '/usr/share/doc/kinlook/' "$kinlook" | head -n 1)$(grep -ao 'readme\.txt[a-z.]*' "$kinlook" | head -n 1)
[ -n "$guide" ] && [ -f "$work/root$guide" ] || fail "the About box names a guide the package lacks: $guide"

# The unpacked kinlook-export, offscreen, writes the sample's chart and GEDCOM file, the same as the
# build's own kinlook-export writes them.
for output in png:chart.png gedcom:family.ged; do
  option=${output%%:*} file=${output#*:}
  QT_QPA_PLATFORM=offscreen "$work/root/usr/bin/kinlook-export" "$source/examples/sample" "--$option" "$work/$file" \
    >"$work/export.log" 2>&1 || { cat "$work/export.log" >&2; fail "the installed kinlook-export --$option failed"; }
  QT_QPA_PLATFORM=offscreen "$build/tools/kinlook-export" "$source/examples/sample" "--$option" "$work/built-$file" \
    >"$work/export.log" 2>&1 || { cat "$work/export.log" >&2; fail "the build's kinlook-export --$option failed"; }
  cmp -s "$work/$file" "$work/built-$file" || fail "the installed kinlook-export --$option writes another $file"
done
[ "$(identify -format '%m %wx%h' "$work/chart.png")" = "PNG 1024x768" ] || fail "the installed kinlook-export wrote no 1024x768 PNG"
read -r darkest lightest < <(convert "$work/chart.png" -colorspace Gray -format '%[fx:minima] %[fx:maxima]\n' info:)
awk -v d="$darkest" -v l="$lightest" 'BEGIN { exit !(d < 0.3 && l > 0.99) }' ||
  fail "the installed kinlook-export's chart is blank (darkest $darkest, lightest $lightest)"
grep -q '^0 @I1@ INDI' "$work/family.ged" || fail "the installed kinlook-export's GEDCOM file holds no RIN 1"

# The window, then its first paint: a white client area with the chart's black skeleton and banner.
start_viewer "$work"
painted() {
  import -window "$window" "$work/shot.png" 2>/dev/null || true
  read -r darkest lightest < <(convert "$work/shot.png" -colorspace Gray -format '%[fx:minima] %[fx:maxima]\n' info: 2>/dev/null || echo "1 1")
  awk -v d="$darkest" -v l="$lightest" 'BEGIN { exit !(d < 0.3 && l > 0.99) }'
}
poll painted || fail "the installed viewer's window is not painted (darkest $darkest, lightest $lightest)"
echo "the installed viewer painted: darkest $darkest, lightest $lightest"
