# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by session.sh: the window manager of `begin_session wm` and what it tells of the windows.
#
# begin_wm_session: starts openbox on $DISPLAY with a configuration of its own in $work, and
# succeeds once it manages windows; the session's end stops it. Fails the test when it does not come.
# frame_extents WINDOW: prints "LEFT RIGHT TOP BOTTOM", the window manager's border around WINDOW.
# owned_dialog DIALOG OWNER: succeeds when DIALOG is transient for OWNER and modal; else says why.
# stays_above DIALOG OWNER: succeeds when DIALOG stays shown above OWNER in the window manager's
#   stacking order for 1 s (20 looks, 50 ms apart: time enough for a window manager to have raised
#   the owner over it); else says what happened. Window ids in decimal, as xdotool prints them.

wm_pid=""

stop_wm_session() {
  if [ -n "${wm_pid:-}" ]; then
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
  fi
  wm_pid=""
}

# The window manager's check window, once one owns the display (ICCCM/EWMH: the root's
# _NET_SUPPORTING_WM_CHECK points at a window that points at itself).
wm_check_window() {
  local root_check self_check
  root_check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')
  [ -n "$root_check" ] || return 1
  self_check=$(xprop -id "$root_check" -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null |
    sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')
  [ "$root_check" = "$self_check" ]
}

begin_wm_session() {
  # Our own configuration so that the user's or the system's openbox setup never changes a test:
  # no desktop margins, windows placed where they ask, no animation.
  mkdir -p "$work/wm/openbox"
  cat >"$work/wm/openbox/rc.xml" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <theme><animateIconify>no</animateIconify></theme>
  <desktops><number>1</number></desktops>
  <margins><top>0</top><bottom>0</bottom><left>0</left><right>0</right></margins>
</openbox_config>
EOF
  XDG_CONFIG_HOME="$work/wm" openbox --sm-disable --config-file "$work/wm/openbox/rc.xml" \
    >"$work/wm.log" 2>&1 &
  wm_pid=$!
  wait_for "the window manager" wm_ready
}

wm_ready() {
  wm_check_window && return 0
  kill -0 "$wm_pid" 2>/dev/null || { cat "$work/wm.log" >&2; fail "the window manager ended at its start"; }
  return 1
}

frame_extents() {
  xprop -id "$1" -notype _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ','
}

hex_id() { printf '0x%x' "$1"; }

# Position of window $1 (hex id) in the stacking order, bottom first; empty when not listed.
stacking_index() {
  xprop -root -notype _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr -d ' ' | tr ',' '\n' |
    grep -n -x "$1" | cut -d: -f1
}

owned_dialog() {
  xprop -id "$1" WM_TRANSIENT_FOR | grep -q "# $(hex_id "$2")\$" || { echo "not transient for its owner" >&2; return 1; }
  xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MODAL || { echo "not modal" >&2; return 1; }
}

stays_above() {
  local dialog owner d o
  dialog=$(hex_id "$1")
  owner=$(hex_id "$2")
  for _ in $(seq 20); do
    d=$(stacking_index "$dialog")
    o=$(stacking_index "$owner")
    [ -n "$d" ] && [ -n "$o" ] && [ "$d" -gt "$o" ] || { echo "the owner came over the dialog" >&2; return 1; }
    xwininfo -id "$1" | grep -q IsViewable || { echo "the dialog is no longer shown" >&2; return 1; }
    sleep 0.05
  done
}
