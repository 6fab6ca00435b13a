#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A private print service: cupsd in the foreground with its own configuration, spool and logs in a
# temporary folder, on 127.0.0.1 only, with one cups-pdf queue "PDF" as its default printer and no
# other. The machine's own print service and its configuration are never touched; nothing is left
# behind.
#
# Sourced (after session.sh, whose waits it uses):
#   skip_unless_print_service_usable  ends the test with status 77 (skipped) and one line saying
#       why, where the service cannot run.
#   start_print_service [MEDIA [DEFAULT [MARGINS]]]  starts the service with the queue's default
#       paper MEDIA (A4 unless given); DEFAULT "no" leaves the service without a default printer;
#       MARGINS ("LEFT BOTTOM RIGHT TOP" in points) makes that paper's edges unprintable, where the
#       stock cups-pdf PPD has its printable area cover the whole paper. Exports
#       CUPS_SERVER, CUPS_SERVERROOT and a HOME of its own, so that every client started afterwards,
#       the viewer included, sees this service only. Sets print_queue_ppd (the queue's PPD),
#       print_output (the folder where cups-pdf writes each job's PDF), print_spool (where the
#       service keeps each job's document as it was sent, d<JOB>-001), print_service_port and
#       print_service_pid (cupsd's). Fails when the service cannot be started.
#   print_service_admin COMMAND...  runs an administration command (cupsreject, cupsaccept...) on
#       the service, as its administrator.
#   point_at_no_print_service  makes the clients started afterwards find no print service at all,
#       as at the start of an end-to-end session (session.sh).
#   wait_for_print_queue_empty  waits until the service holds no pending job, up to the session's
#       deadline.
#   stop_print_service  stops the service and removes its folders (safe to call more than once;
#       starting a service, or pointing at none, stops the one before).
# Executed:
#   cups_service.sh [--media MEDIA] COMMAND...  runs COMMAND with the service up, then stops it.
#
# cups-pdf reads its settings from a fixed path, /etc/cups/cups-pdf.conf. The service runs in a
# mount namespace of its own where a private cups-pdf.conf is bound over that path, so that the PDFs
# go to print_output and not to the job owner's home. Needs root (cups-pdf runs only as root) and
# util-linux's unshare.

# The session's waits and its "no print service".
# shellcheck source=session.sh
declare -F poll >/dev/null || source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

print_service=""
print_service_pid=""

print_service_usable() {
  [ "$(id -u)" -eq 0 ] || { echo "the print service needs root (cups-pdf runs only as root)" >&2; return 1; }
  local tool
  for tool in cupsd lpadmin lpstat unshare setpriv mount; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; return 1; }
  done
  [ -x /usr/lib/cups/backend/cups-pdf ] || { echo "the cups-pdf backend is missing" >&2; return 1; }
  [ -f /etc/cups/cups-pdf.conf ] || { echo "/etc/cups/cups-pdf.conf is missing" >&2; return 1; }
  unshare --mount --propagation private true 2>/dev/null ||
    { echo "no mount namespace can be made (unshare --mount)" >&2; return 1; }
}

# Ends the test as skipped (77), with one line saying why, where the service cannot run.
skip_unless_print_service_usable() {
  local why
  why=$(print_service_usable 2>&1) && return 0
  echo "SKIP: no private print service can run here: $why" >&2
  exit 77
}

stop_cupsd_only() {
  [ -n "$print_service_pid" ] || return 0
  kill "$print_service_pid" 2>/dev/null || true
  for _ in $(seq 100); do kill -0 "$print_service_pid" 2>/dev/null || break; sleep 0.05; done
  kill -KILL "$print_service_pid" 2>/dev/null || true
  wait "$print_service_pid" 2>/dev/null || true
  print_service_pid=""
}

stop_print_service() {
  stop_cupsd_only
  [ -n "$print_service" ] && rm -rf "$print_service"
  print_service=""
}

# A TCP port that nothing listens on at the moment (cupsd's log then shows whether it got it).
free_local_port() {
  local port
  while :; do
    port=$((20000 + RANDOM % 40000))
    awk -v p="$(printf '%04X' "$port")" 'FNR > 1 && $4 == "0A" && $2 ~ (":" p "$") { found = 1 }
      END { exit !found }' /proc/net/tcp /proc/net/tcp6 2>/dev/null || { echo "$port"; return; }
  done
}

write_print_service_config() {
  local d=$1 port=$2
  mkdir -p "$d/etc/ppd" "$d/spool/tmp" "$d/state" "$d/cache" "$d/log" "$d/client" "$d/home" \
    "$d/pdf-spool" "$d/gs-tmp"
  mkdir -m 700 "$d/run"
  cat >"$d/etc/cups-files.conf" <<EOF
ServerRoot $d/etc
RequestRoot $d/spool
TempDir $d/spool/tmp
StateDir $d/state
CacheDir $d/cache
AccessLog $d/log/access_log
ErrorLog $d/log/error_log
PageLog $d/log/page_log
Printcap $d/state/printcap
User lp
Group lp
SystemGroup root
FileDevice No
CreateSelfSignedCerts no
EOF
  # Clients reach the service on 127.0.0.1 (libcups fetches a queue's PPD only from a network
  # address); administration goes through the socket in the 0700 folder, where the peer's
  # credentials show root. No browsing, no web interface; the policy is CUPS's default one.
  cat >"$d/etc/cupsd.conf" <<EOF
LogLevel info
Listen $d/run/cups.sock
Listen 127.0.0.1:$port
Browsing No
BrowseLocalProtocols none
WebInterface No
PreserveJobHistory Yes
PreserveJobFiles Yes
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Policy default>
  JobPrivateAccess default
  JobPrivateValues default
  SubscriptionPrivateAccess default
  SubscriptionPrivateValues default
  <Limit Create-Job Print-Job Print-URI Validate-Job>
    Order deny,allow
  </Limit>
  <Limit Send-Document Send-URI Hold-Job Release-Job Restart-Job Purge-Jobs Set-Job-Attributes Create-Job-Subscription Renew-Subscription Cancel-Subscription Get-Notifications Reprocess-Job Cancel-Current-Job Suspend-Current-Job Resume-Job Cancel-My-Jobs Close-Job CUPS-Move-Job Cancel-Job CUPS-Authenticate-Job>
    Require user @OWNER @SYSTEM
    Order deny,allow
  </Limit>
  <Limit CUPS-Get-Document CUPS-Add-Modify-Printer CUPS-Delete-Printer CUPS-Add-Modify-Class CUPS-Delete-Class CUPS-Set-Default CUPS-Get-Devices Pause-Printer Resume-Printer Enable-Printer Disable-Printer Pause-Printer-After-Current-Job Hold-New-Jobs Release-Held-New-Jobs Deactivate-Printer Activate-Printer Restart-Printer Shutdown-Printer Startup-Printer Promote-Job Schedule-Job-After Cancel-Jobs CUPS-Accept-Jobs CUPS-Reject-Jobs>
    AuthType Default
    Require user @SYSTEM
    Order deny,allow
  </Limit>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
EOF
  cat >"$d/cups-pdf.conf" <<EOF
Out $d/pdf
AnonDirName $d/pdf
Spool $d/pdf-spool
GSTmp $d/gs-tmp
Log $d/log
Grp lp
Label 1
EOF
  # The clients' own configuration folder: no lpoptions or client.conf of the machine.
  : >"$d/client/client.conf"
}

# Starts cupsd on the given port; fails when it does not come up listening on it.
launch_cupsd() {
  local d=$1 port=$2
  write_print_service_config "$d" "$port"
  # The service ends with the script that started it, even when that script is killed.
  env -u CUPS_SERVER -u CUPS_SERVERROOT \
    setpriv --pdeathsig TERM unshare --mount --propagation private \
    sh -c 'mount --bind "$1" /etc/cups/cups-pdf.conf && exec cupsd -f -c "$2" -s "$3"' \
    cups-service "$d/cups-pdf.conf" "$d/etc/cupsd.conf" "$d/etc/cups-files.conf" >"$d/log/cupsd.out" 2>&1 &
  print_service_pid=$!
  local outcome
  outcome=$d/outcome
  cupsd_outcome() {
    if ! kill -0 "$print_service_pid" 2>/dev/null || grep -q "Unable to bind" "$1/log/error_log" 2>/dev/null; then
      echo failed >"$1/outcome"
    elif grep -q "Listening to 127.0.0.1:$2 " "$1/log/error_log" 2>/dev/null &&
      CUPS_SERVER=$1/run/cups.sock lpstat -r >/dev/null 2>&1; then
      echo listening >"$1/outcome"
    fi
    [ -s "$1/outcome" ]
  }
  poll cupsd_outcome "$d" "$port" || { echo "timed out after $e2e_deadline s waiting for cupsd" >&2; return 1; }
  [ "$(cat "$outcome")" = listening ]
}

# The cups-pdf PPD, with the paper MEDIA's printable area cut by MARGINS ("LEFT BOTTOM RIGHT TOP",
# points) where the stock one has none.
write_queue_ppd() {
  local media=$1 margins=$2 out=$3 stock=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
  local width height left bottom right top
  read -r width height <<<"$(sed -n "s|^\\*PaperDimension $media/[^:]*: *\"\\([0-9.]*\\) \\([0-9.]*\\)\".*|\\1 \\2|p" "$stock")"
  [ -n "$height" ] || { echo "the cups-pdf PPD has no paper $media" >&2; return 1; }
  read -r left bottom right top <<<"$margins"
  local area
  area=$(awk -v w="$width" -v h="$height" -v l="$left" -v b="$bottom" -v r="$right" -v t="$top" \
    'BEGIN { print l, b, w - r, h - t }')
  sed "s|^\\(\\*ImageableArea $media/[^:]*: *\"\\)[^\"]*|\\1$area|" "$stock" >"$out"
}

start_print_service() {
  local media=${1:-A4} with_default=${2:-yes} margins=${3:-} port="" attempt
  stop_print_service
  print_service_usable || return 1
  print_service=$(mktemp -d /tmp/kinlook-cups.XXXXXX)
  # The filters run as lp: they must reach the spool folder inside.
  chmod 755 "$print_service"
  for attempt in 1 2 3 4 5; do
    port=$(free_local_port)
    launch_cupsd "$print_service" "$port" && break
    cat "$print_service/log/cupsd.out" "$print_service/log/error_log" >"$print_service/failed.log" 2>/dev/null
    stop_cupsd_only
    port=""
    [ "$attempt" -lt 5 ] && find "$print_service" -mindepth 1 -delete
  done
  if [ -z "$port" ]; then
    echo "the print service did not start:" >&2
    cat "$print_service/failed.log" >&2 2>/dev/null || true
    return 1
  fi

  local driver=(-m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd)
  if [ -n "$margins" ]; then
    write_queue_ppd "$media" "$margins" "$print_service/queue.ppd" || return 1
    driver=(-P "$print_service/queue.ppd")
  fi
  local admin=(env "CUPS_SERVER=$print_service/run/cups.sock" "CUPS_STATEDIR=$print_service/state")
  "${admin[@]}" lpadmin -p PDF -E -v cups-pdf:/ "${driver[@]}" -o PageSize="$media" -o media="$media" \
    2>"$print_service/log/lpadmin.out" || { cat "$print_service/log/lpadmin.out" >&2; return 1; }
  if [ "$with_default" = yes ]; then
    "${admin[@]}" lpadmin -d PDF || return 1
  fi
  print_queue_ppd=$print_service/etc/ppd/PDF.ppd
  print_output=$print_service/pdf
  print_spool=$print_service/spool
  print_service_port=$port

  export CUPS_SERVER=127.0.0.1:$port
  export CUPS_SERVERROOT=$print_service/client
  export HOME=$print_service/home
  unset LPDEST PRINTER CUPS_USER
}

print_service_admin() {
  env "CUPS_SERVER=$print_service/run/cups.sock" "CUPS_STATEDIR=$print_service/state" "$@"
}

point_at_no_print_service() {
  stop_print_service
  use_no_print_service
  export HOME=$work/home
}

print_queue_empty() { [ -z "$(lpstat -o 2>/dev/null)" ]; }

wait_for_print_queue_empty() {
  poll print_queue_empty && return 0
  echo "timed out after $e2e_deadline s waiting for the print queue to empty" >&2
  return 1
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  media=A4
  if [ "${1:-}" = --media ]; then media=$2; shift 2; fi
  [ $# -gt 0 ] || { echo "usage: $0 [--media MEDIA] COMMAND..." >&2; exit 2; }
  trap stop_print_service EXIT
  trap "exit 1" INT TERM HUP
  start_print_service "$media"
  echo "print service at $CUPS_SERVER; PDFs in $print_output" >&2
  "$@"
fi
