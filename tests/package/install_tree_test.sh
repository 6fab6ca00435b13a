#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install into a temporary prefix puts exactly the files of installed_files in place: the
# programs, the desktop entry, the icons in the hicolor theme, the database's file type, the AppStream
# metadata, the man pages, the user guide, the copyright and the changelog; and each is sound.
#   install_tree_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
here=$(dirname "$(realpath "$0")")

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "install failed"; }

(cd "$prefix" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort) >"$work/installed"
diff -u "$here/installed_files" "$work/installed" || fail "the installed tree differs (- expected, + installed)"

[ -x "$prefix/bin/kinlook" ] && [ -x "$prefix/bin/kinlook-export" ] || fail "the programs are not executable"
version=$("$prefix/bin/kinlook-export" --version | sed -n 's/^kinlook-export \([0-9.]*\)$/\1/p')
[ -n "$version" ] || fail "the installed kinlook-export does not run"
desktop-file-validate "$prefix/share/applications/kinlook.desktop" || fail "the desktop entry does not validate"
grep -qx 'Icon=kinlook' "$prefix/share/applications/kinlook.desktop" || fail "the desktop entry names another icon"
for size in 16 22 24 32 48 64 128 256; do
  png="$prefix/share/icons/hicolor/${size}x${size}/apps/kinlook.png"
  [ "$(identify -format '%m %wx%h' "$png")" = "PNG ${size}x${size}" ] || fail "$png is not a ${size}x${size} PNG"
done
cmp -s "$source/resources/icons/kinlook.svg" "$prefix/share/icons/hicolor/scalable/apps/kinlook.svg" ||
  fail "the scalable icon is not the application's SVG"
for page in kinlook kinlook-export; do
  zcat "$prefix/share/man/man1/$page.1.gz" | cmp -s - "$source/desktop/$page.1" || fail "man page $page"
done
zcat "$prefix/share/doc/kinlook/readme.txt.gz" | cmp -s - "$source/docs/readme.txt" || fail "the user guide"
for file in INDIV2.DAT MARR2.DAT NAME2.DAT; do
  cmp -s "$source/examples/sample/$file" "$prefix/share/doc/kinlook/examples/sample/$file" || fail "the sample's $file"
done
# Both man pages are clean by mandoc's rules.
for page in kinlook kinlook-export; do
  mandoc -T lint "$source/desktop/$page.1" >"$work/lint.log" 2>&1 || { cat "$work/lint.log" >&2; fail "mandoc finds fault with $page.1"; }
done
grep -qx 'Exec=kinlook %f' "$prefix/share/applications/kinlook.desktop" || fail "the desktop entry does not pass a path"

# The file type: the shared-mime-info cache made from the installed tree knows INDIV2.DAT in any case,
# and the desktop entry opens that type.
update-mime-database "$prefix/share/mime" >"$work/mime.log" 2>&1 ||
  { cat "$work/mime.log" >&2; fail "update-mime-database rejects the file type"; }
type=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$prefix/share/mime/packages/kinlook.xml")
grep -qx "50:$type:indiv2.dat" "$prefix/share/mime/globs2" || fail "no case-insensitive glob for INDIV2.DAT: $(cat "$prefix/share/mime/globs2")"
grep -qx "MimeType=$type;" "$prefix/share/applications/kinlook.desktop" || fail "the desktop entry does not open $type"

# The AppStream metadata: valid, naming the desktop entry and this version.
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml)
appstreamcli validate --pedantic "$metainfo" >"$work/validate.log" 2>&1 ||
  { cat "$work/validate.log" >&2; fail "appstreamcli does not accept the metadata"; }
grep -q '<launchable type="desktop-id">kinlook.desktop</launchable>' "$metainfo" || fail "the metadata names another desktop entry"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the metadata has no release $version"
# What the tool does best is said where software centres and apt show the package.
description=$(sed -n '/<description>/,/<\/description>/p' "$metainfo") changelog=$(zcat "$prefix/share/doc/kinlook/changelog.gz")
for export in GEDCOM SVG; do
  grep -q "$export" <<<"$description" || fail "the metadata's description does not name $export"
  grep -q "$export" <<<"$changelog" || fail "the changelog does not name $export"
done

# The changelog: a Debian changelog whose latest entry is this version; the copyright in the
# machine-readable format, under the licence of LICENSE.
zcat "$prefix/share/doc/kinlook/changelog.gz" | cmp -s - "$source/desktop/changelog" || fail "the changelog"
[ "$(dpkg-parsechangelog -l "$source/desktop/changelog" -S Version)" = "$version" ] ||
  fail "the changelog's latest entry is not version $version"
copyright="$prefix/share/doc/kinlook/copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
grep -qx 'License: GPL-3+' "$copyright" || fail "the copyright names another licence"
grep -q '^Source: ' "$copyright" || fail "the copyright file has no Source field"
metadata_licence=$(sed -n 's|.*<metadata_license>\(.*\)</metadata_license>.*|\1|p' "$metainfo")
grep -qx "License: $metadata_licence" "$copyright" && grep -q "^Files: .*$(basename "$metainfo")" "$copyright" ||
  fail "the copyright file does not cover the metadata's licence $metadata_licence"
head -n 2 "$source/LICENSE" | grep -q 'GNU GENERAL PUBLIC LICENSE' && grep -q 'Version 3, 29 June 2007' "$source/LICENSE" ||
  fail "LICENSE is not the GPL, version 3"
echo "installed tree complete"
