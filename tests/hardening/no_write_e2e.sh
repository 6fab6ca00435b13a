#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real viewer on a display of its own and under strace, driven with xdotool in a copy of the
# sample database: Open, clicks on ancestors, Go to RIN, six generations, Print (on a private print
# service where one can run, else with no printer), Exit. Fails if any file of the database
# directory is opened for anything but reading or changed in any way, or if a byte or a time stamp of
# it changes; then the same on a read-only copy.
#   no_write_e2e.sh KINLOOK SAMPLE_DIR
set -euo pipefail
# shellcheck source=../e2e/session.sh
source "$(dirname "$0")/../e2e/session.sh"
# shellcheck source=../e2e/cups_service.sh
source "$(dirname "$0")/../e2e/cups_service.sh"
kinlook=$(realpath "$1")
sample=$(realpath "$2")

begin_session
measure_desktop_font
db=$work/db
cp -r "$sample" "$db"
db=$(realpath "$db")
if why=$(print_service_usable 2>&1); then
  at_session_end stop_print_service
  start_print_service A4 yes || fail "the print service did not start"
  printing=yes
else
  echo "Print finds no printer: no private print service can run here: $why"
  printing=no
fi
jobs=0

calls=open,openat,openat2,creat,truncate,ftruncate,rename,renameat,renameat2,unlink,unlinkat,link,linkat
calls=$calls,symlink,symlinkat,mkdir,mkdirat,rmdir,mknod,mknodat,chmod,fchmod,fchmodat,chown,fchown,lchown
calls=$calls,fchownat,utime,utimes,utimensat,futimesat,setxattr,lsetxattr,fsetxattr,removexattr
calls=$calls,lremovexattr,fremovexattr,fallocate,chdir,fchdir

snapshot() { (cd "$db" && for f in *; do printf '%s %s %s\n' "$f" "$(sha256sum <"$f" | cut -d' ' -f1)" "$(stat -c '%s %y' "$f")"; done); }

shot() { import -window root "$work/shot.png"; }
chart_signature() {
  shot
  convert "$work/shot.png" -crop "$((fw - 40))x$((fh - 120))+$((fx + 20))+$((fy + 40))" +repage -format '%#' info:
}
# The client area's top: going up the frame's right edge from the bottom, the first pixel that is
# neither white (chart, status box) nor black (lines) is the menu bar's.
client_top() {
  shot
  convert "$work/shot.png" -crop "1x${fh}+$((fx + fw - 2))+${fy}" +repage txt:- |
    awk -F'[,:]' 'NR > 1 { y = $2; white[y] = ($0 ~ /#FFFFFF|#000000/) } END {
      for (y = '"$fh"' - 1; y > 0 && white[y]; y--) ; print y + 1 }'
}
chart_differs_from() { [ "$(chart_signature)" != "$1" ]; }
# Waits until the chart differs from the signature $1.
chart_changes_from() { poll chart_differs_from "$1"; }
# The service has had $1 jobs, and none is pending.
jobs_done() { [ "$(lpstat -W all -o 2>/dev/null | grep -c .)" -ge "$1" ] && print_queue_empty; }
# A click on the name band of the father (slot 2) of four generations.
click_father() {
  local top width line
  top=$(client_top)
  width=$(( (fw - 10) / 4 ))
  # The chart's rule: status line at height - (text + 2), generation 2 spaced a third of it less 2.
  line=$(awk -v h="$((fh - top))" -v t="$text_height" 'BEGIN { s = h - (t + 2); printf "%d", (s - 2) / 3 + 1 }')
  xdotool mousemove $((fx + width + 5 + width / 2)) $((fy + top + line - 3)) click 1
}

session() {
  local name=$1 trace=$work/$1.trace before after signature
  before=$(snapshot)
  viewer_prefix=(env ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o "$trace" -e trace="$calls")
  start_viewer "$db"

  signature=$(chart_signature)
  open_menu 25 || fail "$name: the Project menu did not open"
  xdotool key o
  [ -n "$(find_focused_window "Select a directory containing a PAF database")" ] || fail "$name: no Open dialog"
  xdotool key Return
  [ -n "$(find_window "Kinlook - \\[$db\\]")" ] || fail "$name: the database did not open"
  chart_changes_from "$signature" || fail "$name: the chart shows nothing of the database"
  for step in 1 2 3; do
    signature=$(chart_signature)
    click_father
    chart_changes_from "$signature" || fail "$name: click $step on the father changed nothing"
  done
  signature=$(chart_signature)
  open_menu 80 || fail "$name: the GoTo menu did not open"
  xdotool key r
  [ -n "$(find_focused_window "Goto RIN:")" ] || fail "$name: no Go-to-RIN dialog"
  xdotool type --delay 50 23
  xdotool key Return
  chart_changes_from "$signature" || fail "$name: Go to RIN 23 changed nothing"
  signature=$(chart_signature)
  open_menu 190 || fail "$name: the Generations menu did not open"
  xdotool key 6
  chart_changes_from "$signature" || fail "$name: six generations changed nothing"
  open_menu 130 || fail "$name: the Print menu did not open"
  xdotool key p
  if [ "$printing" = yes ]; then
    jobs=$((jobs + 1))
    wait_for "$name: the print job to be done" jobs_done "$jobs"
    [ "$(lpstat -W completed -o PDF 2>/dev/null | grep -c .)" -eq "$jobs" ] || fail "$name: the print job did not complete"
  fi
  # With no printer a box says so; Escape answers it.
  if [ "$printing" != yes ]; then
    [ -n "$(find_focused_window Kinlook)" ] || fail "$name: no box told that there is no printer"
    xdotool key Escape
    window_gone Kinlook || fail "$name: the box of the failed print job stayed"
  fi
  exit_by_menu || fail "$name: Project, Exit did not end the viewer with status 0"

  after=$(snapshot)
  [ "$before" = "$after" ] || fail "$name: the database changed:"$'\n'"$before"$'\n'"---"$'\n'"$after"
  # Whatever is opened or changed by path inside the database directory, or by a relative path
  # while the viewer is in it (it is there from its start), may only be opened for reading.
  local touching
  touching=$(grep -vE '^[0-9]+ +(\+\+\+|---) ' "$trace" | grep -vE '^[0-9]+ +(f?chdir)\(' |
             grep -E "\"$db(/[^\"]*)?\"|AT_FDCWD, \"[^/]|^[0-9]+ +[a-z0-9]+\(\"[^/]" || true)
  if grep -E '(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND|O_TMPFILE)' <<<"$touching" ||
     grep -vE '^[0-9]+ +(open|openat|openat2)\(|^$' <<<"$touching"; then
    fail "$name: the viewer did more than read in the database directory"
  fi
  for f in INDIV2.DAT MARR2.DAT NAME2.DAT; do
    grep -qE "openat\(AT_FDCWD, \"$f\", O_RDONLY.*= [0-9]+$" "$trace" || fail "$name: $f was never opened"
  done
  echo "$name: $(grep -cE '2\.DAT", O_RDONLY.*= [0-9]+$' "$trace") read-only opens of the database, nothing else there"
}

session writable
chmod -R a-w "$db"
session read-only
echo "no-write e2e passed"
