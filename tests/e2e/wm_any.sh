# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced after session.sh by the scripts that run the viewer under a window manager other than
# openbox.
#
# begin_named_wm NAME: after begin_session (without "wm"), starts the window manager NAME (openbox,
# icewm, metacity, fluxbox or kwin_x11) on $DISPLAY with a home and a configuration of its own in $work, and
# succeeds once it manages windows; the session's end stops it. Fails the test when it does not come.

begin_named_wm() {
  local name=$1
  if [ "$name" = openbox ]; then
    begin_wm_session
    return
  fi
  command -v "$name" >/dev/null || fail "$name is not installed"
  # No user's or system's setup of the window manager reaches the test.
  mkdir -p "$work/wm-home/.fluxbox" "$work/wm-config"
  : >"$work/wm-home/.fluxbox/init"
  local command=("$name")
  case $name in
    metacity) command+=(--replace --sm-disable) ;;
    fluxbox) command+=(-rc "$work/wm-home/.fluxbox/init") ;;
    kwin_x11) command+=(--replace) ;;
  esac
  # KWin on X without a compositor: none is needed to manage windows, and Xvfb has no GPU.
  HOME="$work/wm-home" XDG_CONFIG_HOME="$work/wm-config" KWIN_COMPOSE=N QT_QPA_PLATFORM=xcb \
    "${command[@]}" >"$work/wm.log" 2>&1 &
  wm_pid=$!
  # Fluxbox can deadlock in its handler of the polite signal; none of them has anything to save.
  at_session_end 'kill -KILL "$wm_pid" 2>/dev/null'
  wait_for "the window manager $name" wm_ready
}
