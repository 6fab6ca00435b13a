# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after display_session.sh and wm_session.sh by the scripts that run the viewer under a
# window manager other than openbox.
#
# begin_named_wm NAME: starts the window manager NAME (openbox, icewm, metacity, fluxbox, kwin_x11)
# on $DISPLAY with a home and configuration of its own in $work, and succeeds once it manages
# windows; it is stopped at exit. Fails when it does not come within 10 s.

begin_named_wm() {
  local name=$1 previous
  if [ "$name" = openbox ]; then
    begin_wm_session
    return
  fi
  command -v "$name" >/dev/null || { echo "$name is not installed" >&2; return 1; }
  wm_pid=""
  # No user's or system's setup of the window manager reaches the test.
  mkdir -p "$work/wm-home/.fluxbox" "$work/wm-config"
  : >"$work/wm-home/.fluxbox/init"
  previous=$(trap -p EXIT | sed -e "s/^trap -- '//" -e "s/' EXIT\$//")
  trap "stop_wm_session; ${previous:-:}" EXIT
  local command=("$name")
  case $name in
    metacity) command+=(--replace --sm-disable) ;;
    fluxbox) command+=(-rc "$work/wm-home/.fluxbox/init") ;;
    # KWin on X without a compositor (none is needed to manage windows, and Xvfb offers no GL).
    kwin_x11) command+=(--replace) ;;
  esac
  HOME="$work/wm-home" XDG_CONFIG_HOME="$work/wm-config" KWIN_COMPOSE=N QT_QPA_PLATFORM=xcb \
    "${command[@]}" >"$work/wm.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 200); do
    wm_check_window && return 0
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.05
  done
  cat "$work/wm.log" >&2
  echo "$name could not be started" >&2
  return 1
}
