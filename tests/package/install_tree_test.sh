#!/usr/bin/env bash
# cmake --install into a temporary prefix puts exactly the desktop's files in place: the programs,
# the desktop entry, the icons in the hicolor theme, the man pages and the user guide.
#   install_tree_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "install failed"; }

sizes="16 22 24 32 48 64 128 256"
{
  echo bin/kinlook
  echo bin/kinlook-export
  echo share/applications/kinlook.desktop
  echo share/doc/kinlook/readme.txt
  for size in $sizes; do echo "share/icons/hicolor/${size}x${size}/apps/kinlook.png"; done
  echo share/icons/hicolor/scalable/apps/kinlook.svg
  echo share/man/man1/kinlook-export.1.gz
  echo share/man/man1/kinlook.1.gz
} | LC_ALL=C sort >"$work/expected"
(cd "$prefix" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort) >"$work/installed"
diff -u "$work/expected" "$work/installed" || fail "the installed tree differs (- expected, + installed)"

[ -x "$prefix/bin/kinlook" ] && [ -x "$prefix/bin/kinlook-export" ] || fail "the programs are not executable"
"$prefix/bin/kinlook-export" --version | grep -qx 'kinlook-export [0-9.]*' || fail "the installed kinlook-export does not run"
desktop-file-validate "$prefix/share/applications/kinlook.desktop" || fail "the desktop entry does not validate"
grep -qx 'Icon=kinlook' "$prefix/share/applications/kinlook.desktop" || fail "the desktop entry names another icon"
for size in $sizes; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/kinlook.png"
  [ "$(identify -format '%m %wx%h' "$png")" = "PNG ${size}x${size}" ] || fail "$png is not a ${size}x${size} PNG"
done
cmp -s "$source/resources/icons/kinlook.svg" "$prefix/share/icons/hicolor/scalable/apps/kinlook.svg" ||
  fail "the scalable icon is not the application's SVG"
for page in kinlook kinlook-export; do
  zcat "$prefix/share/man/man1/$page.1.gz" | cmp -s - "$source/desktop/$page.1" || fail "man page $page"
done
cmp -s "$source/docs/readme.txt" "$prefix/share/doc/kinlook/readme.txt" || fail "the user guide"
echo "installed tree complete"
