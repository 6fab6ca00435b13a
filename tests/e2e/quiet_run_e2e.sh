#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs as cron, su or a container make them, without XDG_RUNTIME_DIR and without a session bus: the
# viewer (started, then closed by its window manager's close) and each export print nothing, end
# with status 0, and leave no process behind (no session bus daemon launched for them) and no
# runtime directory of their own.
#   quiet_run_e2e.sh KINLOOK KINLOOK_EXPORT SAMPLE_DIR
set -euo pipefail
# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
kinlook=$(realpath "$1")
export_tool=$(realpath "$2")
sample=$(realpath "$3")
probe=$e2e_tools/e2e_probe
# The leak check says which suppressions it used: a line on standard error of every run.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}print_suppressions=0

begin_session
# Without the bus library's launcher nothing could be launched, and the test would prove nothing.
command -v dbus-launch >/dev/null || fail "dbus-launch is not installed"

scratch=$work/tmp
out=$work/out
mkdir -p "$scratch" "$out"
# Every process started here, and whatever it starts, carries this mark in its environment.
mark="quiet-run-$$-$RANDOM"
quiet() {
  env -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS -u WAYLAND_DISPLAY TMPDIR="$scratch" KINLOOK_QUIET_MARK="$mark" "$@"
}
marked_processes() {
  grep -l -a -F -x "KINLOOK_QUIET_MARK=$mark" --null-data /proc/[0-9]*/environ 2>/dev/null | cut -d/ -f3 || true
}
check_clean() {  # $1 what ran
  local left
  # A launched bus daemon forks away from its launcher: it is looked for during 1 s.
  for _ in $(seq 20); do
    left=$(marked_processes)
    [ -z "$left" ] || break
    sleep 0.05
  done
  if [ -n "$left" ]; then
    ps -o pid,args -p "$(tr '\n' ',' <<<"$left" | sed 's/,$//')" >&2 || true
    kill $left 2>/dev/null || true
    fail "$1 left processes behind"
  fi
  [ -z "$(ls -A "$scratch")" ] || fail "$1 left in its temporary folder: $(ls -A "$scratch")"
  [ ! -s "$work/err" ] || fail "$1 printed on standard error: $(cat "$work/err")"
}

# The viewer.
(cd "$sample" && quiet "$kinlook") >"$work/viewer.out" 2>"$work/err" &
viewer_pid=$!
wait_for_viewer_window
"$probe" close "$window"
wait_for_viewer_end
[ "$status" -eq 0 ] || fail "the viewer ended with $status"
[ ! -s "$work/viewer.out" ] || fail "the viewer printed: $(cat "$work/viewer.out")"
check_clean "the viewer"

# Each export.
for kind in list png svg pdf gedcom; do
  case $kind in
    list) args=(--list) ;;
    *) args=("--$kind" "$out/chart.$kind") ;;
  esac
  status=0
  quiet "$export_tool" "$sample" "${args[@]}" >"$out/stdout.$kind" 2>"$work/err" || status=$?
  [ "$status" -eq 0 ] || fail "kinlook-export --$kind ended with $status: $(cat "$work/err")"
  check_clean "kinlook-export --$kind"
done
[ -s "$out/stdout.list" ] || fail "the listing is empty"
echo "quiet run e2e passed"
