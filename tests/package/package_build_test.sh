#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The package as the README builds it, with Debian's build flags: two builds of the same tree, one
# after the other in the same place, make the same package byte for byte, its files dated by the
# last commit; both programs are hardened (BIND_NOW, fortified calls); and the package's
# kinlook-export writes the sample's outputs exactly as this build's does, so the flags change no
# output.
#   package_build_test.sh BUILD_DIR SOURCE_DIR COMPARE_OUTPUTS
# COMPARE_OUTPUTS is no where BUILD_DIR is built otherwise than the package (the sanitizer build),
# whose outputs are not the measure.
set -euo pipefail
build=$(realpath "$1")
source=$(realpath "$2")
compare_outputs=$3

fail() { echo "FAIL: $*" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset SOURCE_DATE_EPOCH

# package N: configure, build and pack as the README says, into build-package; the package kept as N.deb.
package() {
  rm -rf "$work/build-package"
  cmake -S "$source" -B "$work/build-package" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF \
    -DKINLOOK_DEBIAN_BUILD_FLAGS=ON >"$work/configure$1.log" 2>&1 ||
    { cat "$work/configure$1.log" >&2; fail "build $1: configure failed"; }
  cmake --build "$work/build-package" -j3 --target package >"$work/build$1.log" 2>&1 ||
    { tail -n 40 "$work/build$1.log" >&2; fail "build $1: the package build failed"; }
  mv "$work"/build-package/kinlook_*.deb "$work/$1.deb"
}
package 1
package 2
cmp "$work/1.deb" "$work/2.deb" || fail "two builds of one tree make different packages"

if commit_time=$(git -C "$source" log -1 --format=%ct 2>/dev/null); then
  dated=$(dpkg-deb --fsys-tarfile "$work/1.deb" | tar -tv --full-time | awk '{ print $4 " " $5 }' | sort -u)
  [ "$dated" = "$(date -u -d "@$commit_time" '+%Y-%m-%d %H:%M:%S')" ] ||
    fail "the package's files are not dated by the last commit ($(date -u -d "@$commit_time")): $dated"
fi

dpkg -x "$work/1.deb" "$work/root"
for program in kinlook kinlook-export; do
  binary="$work/root/usr/bin/$program"
  # Read whole first: grep -q would end the pipe early, which pipefail counts as a failure.
  dynamic=$(readelf -d "$binary") segments=$(readelf -lW "$binary") symbols=$(readelf --dyn-syms -W "$binary")
  grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW' <<<"$dynamic" || fail "$program is not linked with BIND_NOW"
  grep -q 'GNU_RELRO' <<<"$segments" || fail "$program has no RELRO"
  grep -q '__[a-z_]*printf_chk\|__mem[a-z]*_chk\|__str[a-z]*_chk' <<<"$symbols" || fail "$program calls no fortified function"
done

# The same outputs, byte for byte, from the package's tool and this build's.
if [ "$compare_outputs" != yes ]; then
  echo "two package builds alike, hardened; outputs not compared with this build"
  exit 0
fi
sample="$source/examples/sample"
for output in "--list" "--png chart.png" "--svg chart.svg" "--pdf page.pdf" "--gedcom family.ged"; do
  read -r option file <<<"$output"
  root=(--root 3)
  [ "$option" = --gedcom ] && root=()
  for tool in package build; do
    program="$build/tools/kinlook-export"
    [ $tool = package ] && program="$work/root/usr/bin/kinlook-export"
    mkdir -p "$work/$tool"
    (cd "$work/$tool" && QT_QPA_PLATFORM=offscreen "$program" "$sample" "${root[@]}" $option $file >"list.txt" 2>"err.txt") ||
      { cat "$work/$tool/err.txt" >&2; fail "the $tool's kinlook-export $option failed"; }
  done
  if [ "$option" = --pdf ]; then
    # Qt's PDF writer embeds the font subsets in no fixed byte order from run to run: the page is
    # compared as it draws and reads.
    for tool in package build; do
      pdftoppm -r 100 -png "$work/$tool/page.pdf" "$work/$tool/page"
      pdftotext "$work/$tool/page.pdf" "$work/$tool/page.txt"
    done
    cmp "$work/package/page-1.png" "$work/build/page-1.png" && cmp "$work/package/page.txt" "$work/build/page.txt" ||
      fail "kinlook-export --pdf draws another page with Debian's build flags"
    continue
  fi
  cmp "$work/package/${file:-list.txt}" "$work/build/${file:-list.txt}" ||
    fail "kinlook-export $option writes another file with Debian's build flags"
done
echo "two package builds alike, hardened, the outputs unchanged"
