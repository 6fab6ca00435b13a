#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Print, Pedigree end to end: the real viewer under its own Xvfb, driven with xdotool, printing on a
# private print service (tests/e2e/cups_service.sh) whose cups-pdf queue "PDF" is the default printer.
#
#   print_e2e.sh MODE KINLOOK KINLOOK_EXPORT SAMPLE_DIR
#
# The test programs print_page_check, print_device_caps, print_service_proxy, print_abort_check and
# print_failure_check are in KINLOOK_E2E_TOOLS.
#
#   pages           With the sample database open, Print, Pedigree makes exactly one job on the
#                   default queue, whose PDF is one page of the queue's paper with the connecting
#                   lines where the page layout puts them relative to the printable area: once on
#                   A4 without unprintable margins, once on Letter with narrow margins; the lines'
#                   positions in millimetres are the same on both.
#   no-printer      With no print service, and with a print service that has no default printer,
#                   Print, Pedigree shows no printing dialog but a box that says so ("The print
#                   service does not answer.", "There is no default printer."); No closes it and the
#                   window is usable.
#   silent-service  With a print service that takes connections and never answers, Print, Pedigree
#                   gives up on it, shows no printing dialog, says so in a box and, once the box is
#                   closed, leaves the window usable.
#   stalled         The service stops (SIGSTOP) once the job exists and its page is being handed
#                   over. While it is stalled the main window takes no input; the Cancel button,
#                   Enter and Escape each end the printing dialog at once and leave the window
#                   usable; after the service resumes the job is cancelled there and nothing is
#                   printed; also when the service stalled before it answered the job's creation,
#                   so that it makes the job only on waking.
#   stalled-wm      As stalled, under a window manager (openbox): the printing dialog is owned by
#                   the disabled main window and stays above it after a click on it; Escape ends it.
#   abort           Jobs whose abort procedure says stop at its first call, its second, and so on,
#                   until one completes: every abandoned page end fails, every abandoned job that
#                   reached the service is cancelled there, and only the completed one is printed.
#   jobs            Two jobs print two pages; the document the service received is the page that
#                   kinlook-export --pdf writes, text for text at the same positions; a queue that
#                   rejects jobs gets none, prints nothing, and a box says "The printer refused the job.".
#   paper           lpoptions names Letter on the A4 queue: the printed page is 612 x 792 pt.
#   margins         A4 with a quarter inch unprintable all round: every word and line of the page lies
#                   inside the printable area, the page scaled down to its width.
#   password        A queue that creates jobs only for a user who gives a password: started from a
#                   terminal or not, the viewer asks nobody, stays responsive and says why in a box.
#   slow-service    A service that answers the first lookup late and never the second: the command
#                   gives up within one limit of two seconds for all of them.
#   save-pdf        Yes in the failure box, a name in the save-file dialog: the file is the page that
#                   kinlook-export --pdf writes.
#   escape-at-once  Escape the moment the printing dialog shows, without a window manager: no job prints.
#   cancel-quit     Cancel before the service answered the job's creation, then Exit at once: the
#                   viewer ends and the job is cancelled on the service.
#   refusing        Cancel while the service takes no connection: the window takes the next command at
#                   once, the cancel goes out once the service takes connections again, nothing prints.
#
# Exits 77 (skipped) where the print service cannot run: it needs root, as cups-pdf does.
set -euo pipefail

# shellcheck source=session.sh
source "$(dirname "$0")/session.sh"
# shellcheck source=cups_service.sh
source "$(dirname "$0")/cups_service.sh"
mode=$1
kinlook=$(realpath "$2")
export_tool=$(realpath "$3")
sample=$(realpath "$4")
page_check=$e2e_tools/print_page_check
device_caps=$e2e_tools/print_device_caps
proxy=$e2e_tools/print_service_proxy
abort_check=$e2e_tools/print_abort_check
failure_check=$e2e_tools/print_failure_check

skip_unless_print_service_usable
proxy_pid=""
begin_session
at_session_end 'stop_proxy; resume_print_service; stop_print_service'
results=$work/results
mkdir "$results"

# A following menu command works: Project, About... shows its box, and Escape closes it.
expect_window_usable() {
  open_menu 25 || fail "the Project menu did not open after $1"
  xdotool key a
  [ -n "$(find_window "About...")" ] || fail "the main window took no menu command after $1"
  # Escape reaches the box once it has the keyboard.
  [ -n "$(find_focused_window "About...")" ] || fail "the About box did not take the keyboard after $1"
  xdotool key Escape
  window_gone "About..." || fail "the About box did not close after $1"
}

exit_viewer() {
  exit_by_menu || { cat "$work/viewer.log" >&2; fail "the viewer did not end with status 0 on Project, Exit"; }
}

# Jobs the print service knows, pending or done: one line each.
all_jobs() { lpstat -W all -o 2>/dev/null | grep -c . || true; }
# The service has had $1 jobs at least, and none is pending.
jobs_done() { [ "$(all_jobs)" -ge "$1" ] && print_queue_empty; }

# A PPD value of the queue's default paper: "ImageableArea" or "PaperDimension", in points.
ppd_value() {
  local paper
  paper=$(sed -n 's/^\*DefaultPageSize: *//p' "$print_queue_ppd" | tr -d '\r')
  sed -n "s|^\\*$1 $paper[/:][^\"]*\"\\([^\"]*\\)\".*|\\1|p" "$print_queue_ppd"
}

# points to pixels at 254 dpi (0.1 mm), rounded
pt_to_px() { awk -v p="$1" 'BEGIN { printf "%d", p * 254 / 72 + 0.5 }'; }

# One printed page on the queue's paper MEDIA; the lines' measures go to $results/MEDIA.
print_page_on() {
  local media=$1 margins=$2 paper_w paper_h llx lly urx ury got_w got_h
  start_print_service "$media" yes "$margins" || fail "the print service did not start"
  read -r paper_w paper_h <<<"$(ppd_value PaperDimension)"
  read -r llx lly urx ury <<<"$(ppd_value ImageableArea)"
  [ -n "$paper_h" ] && [ -n "$ury" ] || fail "the queue's PPD gives no size for $media"
  local left top
  left=$(pt_to_px "$llx")
  top=$(pt_to_px "$(awk -v h="$paper_h" -v u="$ury" 'BEGIN { print h - u }')")

  # The program's own default printer: the profile names the queue, and its page is the printable area.
  local caps
  caps=$(QT_QPA_PLATFORM=offscreen "$device_caps") || fail "no printer context on $media: $caps"
  grep -qx "device=PDF,CUPS,PDF" <<<"$caps" || fail "the profile does not name the default queue: $caps"
  local horzres vertres dpix dpiy
  read -r horzres vertres dpix dpiy <<<"$(sed -n \
    's/^horzres=\([0-9]*\) vertres=\([0-9]*\) dpix=\([0-9]*\) dpiy=\([0-9]*\)$/\1 \2 \3 \4/p' <<<"$caps")"
  awk -v w="$horzres" -v h="$vertres" -v dx="$dpix" -v dy="$dpiy" -v a="$llx $lly $urx $ury" 'BEGIN {
      split(a, m, " "); ew = (m[3] - m[1]) * dx / 72; eh = (m[4] - m[2]) * dy / 72
      exit !(w >= ew - 1 && w <= ew + 1 && h >= eh - 1 && h <= eh + 1) }' ||
    fail "the printer's page on $media is $horzres x $vertres at $dpix x $dpiy dpi, not the printable area ($llx $lly $urx $ury)"

  start_viewer
  open_sample
  print_pedigree
  wait_for "the job on $media to finish" jobs_done 1

  expect_window_usable "printing on $media"
  [ "$(all_jobs)" -eq 1 ] || { lpstat -W all -o >&2; fail "Print, Pedigree made $(all_jobs) jobs on $media, not one"; }
  [ -n "$(lpstat -W completed -o PDF 2>/dev/null)" ] || fail "the job on $media did not complete on the queue PDF"
  local pdfs
  pdfs=$(find "$print_output" -name '*.pdf' 2>/dev/null)
  [ "$(grep -c . <<<"$pdfs")" -eq 1 ] || fail "the queue wrote $(grep -c . <<<"$pdfs") PDFs for $media, not one"

  local info
  info=$(pdfinfo "$pdfs")
  grep -Eq '^Pages: +1$' <<<"$info" || fail "the PDF on $media is not one page"
  grep -Eq '^Title: .*PAF Pedigree' <<<"$info" || fail "the job on $media is not named PAF Pedigree"
  read -r got_w got_h <<<"$(sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p' <<<"$info")"
  awk -v a="$got_w" -v b="$got_h" -v w="$paper_w" -v h="$paper_h" \
    'BEGIN { exit !((a - w) ^ 2 < 1 && (b - h) ^ 2 < 1) }' ||
    fail "the PDF on $media is $got_w x $got_h pt, not the queue's paper $paper_w x $paper_h"

  pdftoppm -r 254 -gray -aa no -aaVector no -singlefile "$pdfs" "$work/page-$media" 2>/dev/null
  [ -n "${KINLOOK_E2E_KEEP:-}" ] && cp "$pdfs" "$KINLOOK_E2E_KEEP/page-$media.pdf"
  "$page_check" "$work/page-$media.pgm" "$left" "$top" >"$results/$media" ||
    fail "the lines on $media are not where the page layout puts them (margins $left, $top px)"
  exit_viewer
  stop_print_service
}

# The box that tells of a failed Print, Pedigree shows with the keyboard focus; Escape (No) closes it.
expect_failure_box() {
  [ -n "$(find_focused_window Kinlook)" ] || fail "no box with the keyboard focus told of the failure $1"
  xdotool key Escape
  window_gone Kinlook || fail "the failure box stayed after Escape $1"
}

# The command as the viewer runs it, off-screen, on the same service: its box says TEXT.
expect_failure_text() {
  local out said
  out=$(QT_QPA_PLATFORM=offscreen "$failure_check" 2>/dev/null) || fail "the print command hung $2"
  said=$(sed -n 's/^box=//p' <<<"$out")
  [ "$said" = "$1" ] || fail "the failure box $2 says \"$said\", not \"$1\""
}

# Print, Pedigree without a default printer: no printing dialog, no job, a box that says TEXT, and the
# window usable once it is closed.
print_without_printer() {
  local what=$1 text=$2 caps
  if caps=$(QT_QPA_PLATFORM=offscreen "$device_caps"); then fail "a printer context was made $what: $caps"; fi
  [ "$caps" = "device=" ] || fail "the profile names a printer $what: $caps"
  expect_failure_text "$text" "$what"
  start_viewer
  print_pedigree
  expect_failure_box "$what"
  no_window_named "Pedigree Print" || fail "a printing dialog showed $what"
  expect_window_usable "Print, Pedigree $what"
  exit_viewer
}

# The stand-in in front of the service (print_service_proxy ARGS...); its port in proxy_port.
start_proxy() {
  rm -f "$work/proxy.port"
  "$proxy" "$work/proxy.port" "$@" >"$work/proxy.log" 2>&1 &
  proxy_pid=$!
  wait_for "the proxy to listen" test -s "$work/proxy.port"
  proxy_port=$(cat "$work/proxy.port")
}

stop_proxy() {
  [ -n "$proxy_pid" ] || return 0
  kill "$proxy_pid" 2>/dev/null || true
  wait "$proxy_pid" 2>/dev/null || true
  proxy_pid=""
}

resume_print_service() { [ -n "$print_service_pid" ] && kill -CONT "$print_service_pid" 2>/dev/null || true; }

# No printing dialog shows for a while.
expect_no_printing_dialog() {
  for _ in $(seq 20); do
    xdotool search --onlyvisible --name '^Pedigree Print$' >/dev/null 2>&1 && fail "a printing dialog showed $1"
    sleep 0.05
  done
}

# A click on the Project menu opens nothing.
expect_no_input() {
  local before
  before=$(visible_windows)
  xdotool mousemove $((fx + 25)) $((fy + 9)) click 1
  for _ in $(seq 20); do
    [ "$(visible_windows)" -gt "$before" ] && fail "the main window took a click $1"
    sleep 0.05
  done
}

# The states of the service's jobs, one "ID STATE" line each (pending, canceled, completed...).
job_states() {
  ipptool -c "ipp://$print_server/printers/PDF" "$work/get-jobs.test" 2>/dev/null | tail -n +2 | tr ',' ' '
}

write_get_jobs_test() {
  cat >"$work/get-jobs.test" <<'EOF2'
{
  OPERATION Get-Jobs
  GROUP operation-attributes-tag
  ATTR charset attributes-charset utf-8
  ATTR naturalLanguage attributes-natural-language en
  ATTR uri printer-uri $uri
  ATTR keyword which-jobs all
  ATTR keyword requested-attributes job-id,job-state
  STATUS successful-ok
  DISPLAY job-id
  DISPLAY job-state
}
EOF2
}

printed_pdfs() { find "$print_output" -name '*.pdf' 2>/dev/null | grep -c . || true; }

# Print, Pedigree on a service that takes the connection and never answers.
print_on_silent_service() {
  point_at_no_print_service
  start_proxy silent
  export CUPS_SERVER=127.0.0.1:$proxy_port
  start_viewer
  print_pedigree
  # The viewer gives up on the service and closes its connection; nothing showed meanwhile.
  gave_up() {
    no_window_named "Pedigree Print" || fail "a printing dialog showed"
    grep -q closed "$work/proxy.log"
  }
  wait_for "the viewer to give up on a print service that never answers" gave_up
  expect_failure_box "after the silent service"
  expect_no_printing_dialog "after the silent service"
  expect_window_usable "Print, Pedigree on a silent service"
  exit_viewer
  expect_failure_text "The print service does not answer." "on a silent service"
  stop_proxy
}

# Cancels the job by HOW (button, Return, Escape) while the service is stalled at the request that
# carries MARKER: "last-document" (the job exists, its page is being handed over) or "job-name" (the
# service has not yet answered the job's creation).
cancel_while_stalled() {
  local how=$1 marker=$2 dialog
  start_stalling_service "$marker"
  print_pedigree
  wait_for "the job's document to reach the service ($how)" test -e "$work/stalled"
  dialog=$(find_window "Pedigree Print")
  [ -n "$dialog" ] || fail "no printing dialog while the service is stalled ($how)"
  expect_no_input "while the job runs ($how)"
  if [ -n "${wm_pid:-}" ]; then
    owned_dialog "$dialog" "$window" || fail "the printing dialog is not owned by the main window"
    read -r _ _ top _ <<<"$(frame_extents "$window")"
    xdotool mousemove $((fx + 300)) $((fy - top / 2)) click 1
    stays_above "$dialog" "$window" || fail "the printing dialog, after a click on the main window's title bar"
  fi
  case "$how" in
    button)
      # The Cancel button: 53, 33, 32 x 20 of the dialog's 139 x 59 units.
      eval "$(xdotool getwindowgeometry --shell "$dialog")"
      xdotool mousemove $((X + WIDTH * 69 / 139)) $((Y + HEIGHT * 43 / 59)) click 1
      ;;
    *)
      xdotool windowfocus --sync "$dialog" 2>/dev/null || true
      xdotool key "$how"
      ;;
  esac
  window_gone "Pedigree Print" || fail "the printing dialog stayed after $how while the service is stalled"
  expect_window_usable "$how while the service is stalled"
  resume_print_service
  local states
  wait_for_print_queue_empty || fail "the job stayed on the service after $how"
  states=$(job_states)
  [ "$(grep -c . <<<"$states")" -eq 1 ] && [ "$(awk '{ print $2 }' <<<"$states")" = canceled ] ||
    fail "the job is not cancelled on the service after $how: $states"
  [ "$(printed_pdfs)" -eq 0 ] || fail "the job was printed after $how"
  exit_viewer
  stop_proxy
  stop_print_service
}

# "WORD xMin yMin xMax yMax" of every word of a PDF's first page.
word_boxes() {
  pdftotext -bbox -f 1 -l 1 "$1" - |
    sed -n 's|.*<word xMin="\([^"]*\)" yMin="\([^"]*\)" xMax="\([^"]*\)" yMax="\([^"]*\)">\(.*\)</word>|\5 \1 \2 \3 \4|p'
}

two_jobs_and_a_refused_one() {
  start_print_service A4 yes "" || fail "the print service did not start"
  print_server=$CUPS_SERVER
  write_get_jobs_test
  start_viewer
  open_sample
  local n
  for n in 1 2; do
    print_pedigree
    printed() { jobs_done "$1" && [ "$(printed_pdfs)" -ge "$1" ]; }
    wait_for "job $n to be printed" printed "$n"
    window_gone "Pedigree Print" || fail "the printing dialog stayed after job $n"
    expect_window_usable "job $n"
  done
  [ "$(all_jobs)" -eq 2 ] || fail "two print commands made $(all_jobs) jobs"
  [ "$(awk '$2 == "completed"' <<<"$(job_states)" | grep -c .)" -eq 2 ] || fail "the two jobs did not complete: $(job_states)"
  [ "$(printed_pdfs)" -eq 2 ] || fail "two jobs printed $(printed_pdfs) PDFs"
  local pdf
  while read -r pdf; do
    grep -Eq '^Pages: +1$' <<<"$(pdfinfo "$pdf")" || fail "a job printed more than one page: $pdf"
  done < <(find "$print_output" -name '*.pdf')

  # The document the service received and the export's page: the same texts at the same places.
  local document
  document=$(find "$print_spool" -name 'd*-001' | sort | head -n 1)
  [ -n "$document" ] || fail "the service kept no document of the job"
  "$export_tool" "$sample" --pdf "$work/export.pdf" || fail "kinlook-export --pdf failed"
  word_boxes "$document" >"$work/job.words"
  word_boxes "$work/export.pdf" >"$work/export.words"
  grep -q 'PEDIGREE\|Pedigree' "$work/job.words" || fail "the job's document has no text"
  [ "$(wc -l <"$work/job.words")" -gt 40 ] || fail "the job's document has too few words"
  paste -d ' ' "$work/job.words" "$work/export.words" | awk '
    NF != 10 || $1 != $6 { bad = 1 }
    { for (i = 2; i <= 5; i++) { d = $i - $(i + 5); if (d > 0.01 || d < -0.01) bad = 1 } }
    END { exit bad }' || { diff "$work/job.words" "$work/export.words" >&2; fail "the printed page and the export differ"; }

  # A queue that rejects jobs: the job fails, nothing is printed, a box says so.
  print_service_admin cupsreject PDF || fail "the queue did not reject jobs"
  local windows
  windows=$(visible_windows)
  print_pedigree
  wait_for "the rejecting queue to be asked for the job" \
    grep -q 'Create-Job server-error-not-accepting-jobs' "$print_service/log/access_log"
  window_gone "Pedigree Print" || fail "the printing dialog stayed after the rejected job"
  expect_failure_box "of the rejected job"
  expect_window_usable "a rejected job"
  [ "$(visible_windows)" -eq "$windows" ] || fail "a window stayed after the rejected job"
  [ "$(all_jobs)" -eq 2 ] || fail "the rejecting queue took a job"
  [ "$(printed_pdfs)" -eq 2 ] || fail "the rejected job printed"
  exit_viewer
  expect_failure_text "The printer refused the job." "of the rejected job"
  [ "$(all_jobs)" -eq 2 ] || fail "the rejecting queue took a job"
  stop_print_service
}

# Abandons a job at each call of its abort procedure in turn (print_abort_check).
abandon_at_each_call() {
  start_print_service A4 yes "" || fail "the print service did not start"
  print_server=$CUPS_SERVER
  write_get_jobs_test
  QT_QPA_PLATFORM=offscreen "$abort_check" >"$work/abort.log" 2>"$work/abort.err" ||
    { cat "$work/abort.log" "$work/abort.err" >&2; fail "an abandoned job did not end as abandoned"; }
  wait_for_print_queue_empty || fail "jobs stayed on the service"
  local states
  states=$(job_states)
  # The first calls come while the page is written, before any job exists; later ones between the
  # pieces of a job that exists.
  [ "$(awk '$2 == "canceled"' <<<"$states" | grep -c .)" -ge 2 ] ||
    { cat "$work/abort.log" >&2; fail "no abandoned job reached the service: $states"; }
  [ "$(awk '$2 != "canceled"' <<<"$states")" = "$(tail -n 1 <<<"$states" | awk '{ print $1, "completed" }')" ] ||
    fail "the jobs are not all cancelled but the last, completed: $states"
  [ "$(printed_pdfs)" -eq 1 ] || fail "abandoned jobs printed: $(printed_pdfs) PDFs"
  stop_print_service
}

# Every word and line of the printed page inside the printable area of PAPER_W x PAPER_H points with
# MARGIN points unprintable all round; and the page as wide as that area allows (it was scaled to fit,
# not cut).
expect_page_inside() {
  local pdf=$1 paper_w=$2 paper_h=$3 margin=$4
  word_boxes "$pdf" | awk -v w="$paper_w" -v h="$paper_h" -v m="$margin" '
    $2 < m - 0.5 || $3 < m - 0.5 || $4 > w - m + 0.5 || $5 > h - m + 0.5 { print "outside:", $0; bad = 1 }
    END { exit bad }' || fail "words of the page lie outside the printable area"
  # At 254 dpi a pixel is 0.1 mm: the strips outside the printable area are blank, and the strip just
  # inside its right edge holds the ends of the lines.
  pdftoppm -r 254 -gray -aa no -aaVector no -singlefile "$pdf" "$work/inside" 2>/dev/null
  local W H m
  read -r W H <<<"$(identify -format '%w %h' "$work/inside.pgm")"
  m=$(awk -v m="$margin" 'BEGIN { printf "%d", m * 254 / 72 - 1 }')
  darkest() { convert "$work/inside.pgm" -crop "$1" +repage -format '%[fx:minima]' info:; }
  local strip
  for strip in "${m}x${H}+0+0" "${m}x${H}+$((W - m))+0" "${W}x${m}+0+0" "${W}x${m}+0+$((H - m))"; do
    awk -v d="$(darkest "$strip")" 'BEGIN { exit !(d > 0.5) }' || fail "the page is drawn outside the printable area ($strip)"
  done
  awk -v d="$(darkest "30x${H}+$((W - m - 32))+0")" 'BEGIN { exit !(d < 0.5) }' ||
    fail "the page does not reach the right edge of the printable area: it was not scaled to fit"
}

# One job on the queue (started by the caller), done; its PDF in printed_pdf.
print_one_job() {
  start_viewer
  open_sample
  print_pedigree
  wait_for "the job on $1 to be done" jobs_done 1
  [ "$(printed_pdfs)" -eq 1 ] || wait_for "the queue to write the job's PDF" test "$(printed_pdfs)" -eq 1
  printed_pdf=$(find "$print_output" -name '*.pdf' | head -n 1)
  expect_window_usable "printing on $1"
  exit_viewer
}

# The user's own paper: lpoptions names Letter on the A4 queue, and the page comes on Letter.
print_on_users_paper() {
  start_print_service A4 yes "" || fail "the print service did not start"
  lpoptions -p PDF -o media=Letter >/dev/null || fail "lpoptions did not keep the user's paper"
  print_one_job "the user's Letter"
  local size
  size=$(pdfinfo "$printed_pdf" | sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p')
  awk -v s="$size" 'BEGIN { split(s, a, " "); exit !((a[1] - 612) ^ 2 < 1 && (a[2] - 792) ^ 2 < 1) }' ||
    fail "the page on the user's Letter is $size pt, not 612 x 792"
  stop_print_service
}

# A4 with a quarter inch unprintable all round: the page, wider than that, is scaled down to fit.
print_within_margins() {
  start_print_service A4 yes "18 18 18 18" || fail "the print service did not start"
  print_one_job "A4 with margins"
  expect_page_inside "$printed_pdf" 595.28 841.89 18
  stop_print_service
}

# A queue that creates jobs only for a user who gives a password: the viewer never asks for one, on a
# terminal or anywhere, and says why the job failed; the service gets no job.
print_needing_password() {
  print_service_auth=yes start_print_service A4 yes "" || fail "the print service did not start"
  local text="The printer needs a password, which Kinlook cannot give."
  expect_failure_text "$text" "without a terminal"
  # libcups's own way is to ask on the process's terminal and wait there.
  local out said
  # A command still waiting for its password after a generous time never gets one.
  out=$(timeout 60 python3 -c 'import pty, sys; pty.spawn(sys.argv[1:])' env QT_QPA_PLATFORM=offscreen \
    "$failure_check" </dev/null 2>/dev/null | tr -d '\r') || fail "the print command on a terminal waited for a password"
  said=$(sed -n 's/^box=//p' <<<"$out")
  [ "$said" = "$text" ] || fail "the failure box on a terminal says \"$said\", not \"$text\""
  viewer_prefix=(python3 -c 'import pty, sys; pty.spawn(sys.argv[1:])')
  start_viewer
  unset viewer_prefix
  print_pedigree
  expect_failure_box "of the password from a terminal"
  expect_window_usable "the password from a terminal"
  exit_viewer
  [ "$(all_jobs)" -eq 0 ] || fail "the queue that wants a password took a job"
  stop_print_service
}

# A service that answers the first lookup late (1.2 s) and never the second: all the waits before the
# printing dialog share one limit of two seconds.
print_on_slow_service() {
  start_print_service A4 yes "" || fail "the print service did not start"
  local print_server=$CUPS_SERVER out after
  start_proxy slow "$print_service_port" 1200
  out=$(CUPS_SERVER=127.0.0.1:$proxy_port QT_QPA_PLATFORM=offscreen "$failure_check" 2>/dev/null) ||
    fail "the print command hung on the slow service"
  grep -qx "box=The print service does not answer." <<<"$out" || fail "the slow service's box: $out"
  after=$(sed -n 's/^after=//p' <<<"$out")
  # Two seconds and what the box takes to show; two waits of their own took 3.2 s here. Loose for
  # the sanitizer build.
  [ "$after" -le 2600 ] || fail "the print command gave up after $after ms, not within one limit of 2 s"
  export CUPS_SERVER=$print_server
  stop_proxy
  stop_print_service
}

# A failed job's box: Yes asks where to save the page, and the file is the page kinlook-export --pdf
# writes, text for text at the same positions.
save_page_instead() {
  point_at_no_print_service
  start_viewer
  open_sample
  print_pedigree
  [ -n "$(find_focused_window Kinlook)" ] || fail "no box told that there is no printer"
  xdotool key Return  # Yes
  [ -n "$(find_focused_window "Save the Pedigree as PDF")" ] || fail "no save-file dialog after Yes"
  xdotool key ctrl+a
  xdotool type --delay 20 "$work/saved.pdf"
  xdotool key Return
  wait_for "the page to be saved" test -s "$work/saved.pdf"
  window_gone "Save the Pedigree as PDF" || fail "the save-file dialog stayed"
  expect_window_usable "saving the page"
  exit_viewer
  "$export_tool" "$sample" --pdf "$work/export.pdf" || fail "kinlook-export --pdf failed"
  [ "$(pdfinfo "$work/saved.pdf" | grep '^Page size')" = "$(pdfinfo "$work/export.pdf" | grep '^Page size')" ] ||
    fail "the saved page and the export differ in size"
  word_boxes "$work/saved.pdf" >"$work/saved.words"
  word_boxes "$work/export.pdf" >"$work/export.words"
  [ "$(wc -l <"$work/saved.words")" -gt 40 ] || fail "the saved page has too few words"
  cmp -s "$work/saved.words" "$work/export.words" ||
    { diff "$work/saved.words" "$work/export.words" >&2; fail "the saved page and the export differ"; }
}

# The service, and the viewer with the sample open reaching it through the proxy that stalls it at
# the request carrying MARKER (and, given RESUME, takes no connection until that file exists); the
# test's own clients reach the service directly.
start_stalling_service() {
  start_print_service A4 yes "" || fail "the print service did not start"
  print_server=$CUPS_SERVER
  write_get_jobs_test
  rm -f "$work/stalled" "$work/resume"
  start_proxy relay "$print_service_port" "$print_service_pid" "$work/stalled" "$1" ${2:+"$2"}
  export CUPS_SERVER=127.0.0.1:$proxy_port
  start_viewer
  export CUPS_SERVER=$print_server
  open_sample
}

# Escape the moment the printing dialog shows, with no window manager to give it the focus: the job
# is cancelled and never prints.
escape_at_once() {
  start_stalling_service last-document
  print_pedigree
  local n=0
  # As fast as the display tells, no wait between the looks.
  until xdotool search --onlyvisible --name '^Pedigree Print$' >/dev/null 2>&1; do
    n=$((n + 1))
    [ "$n" -lt 5000 ] || fail "no printing dialog showed"
  done
  xdotool key Escape
  window_gone "Pedigree Print" || fail "the printing dialog stayed after an Escape right after it showed"
  expect_window_usable "an Escape right after the printing dialog showed"
  resume_print_service
  wait_for_print_queue_empty || fail "a job stayed on the service"
  [ -z "$(awk '$2 != "canceled"' <<<"$(job_states)")" ] || fail "a job was not cancelled: $(job_states)"
  [ "$(printed_pdfs)" -eq 0 ] || fail "the job was printed after the Escape"
  exit_viewer
  stop_proxy
  stop_print_service
}

# Cancel while the service has not yet answered the job's creation, then Exit at once: the viewer
# ends, and the job the service makes once it wakes is cancelled.
cancel_then_quit() {
  start_stalling_service job-name
  print_pedigree
  wait_for "the job's creation to reach the service" test -e "$work/stalled"
  local dialog
  dialog=$(find_focused_window "Pedigree Print")
  [ -n "$dialog" ] || fail "no printing dialog with the focus while the service is stalled"
  xdotool key Escape
  window_gone "Pedigree Print" || fail "the printing dialog stayed after Escape"
  open_menu 25 || fail "the Project menu did not open after the cancel"
  xdotool key e
  # The service wakes while the viewer ends.
  resume_print_service
  wait_for_viewer_end || fail "the viewer did not end after Project, Exit"
  wait_for_print_queue_empty || fail "the job stayed on the service after Cancel and Exit: $(job_states)"
  [ -z "$(awk '$2 != "canceled"' <<<"$(job_states)")" ] || fail "a job was not cancelled: $(job_states)"
  [ "$(printed_pdfs)" -eq 0 ] || fail "the job was printed after Cancel and Exit"
  stop_proxy
  stop_print_service
}

# Cancel once the service has stopped taking connections: the window is usable at once, the cancel
# goes out once the service takes connections again, and the job never prints.
cancel_while_refusing() {
  start_stalling_service last-document "$work/resume"
  print_pedigree
  wait_for "the job's document to reach the service" test -e "$work/stalled"
  [ -n "$(find_focused_window "Pedigree Print")" ] || fail "no printing dialog with the focus"
  local start elapsed
  start=$(date +%s%N)
  xdotool key Escape
  window_gone "Pedigree Print" || fail "the printing dialog stayed after Escape"
  open_menu 25 || fail "the Project menu did not open after the cancel"
  elapsed=$((($(date +%s%N) - start) / 1000000))
  xdotool key Escape
  # A cancel waiting on the service's connection held the window two seconds. Loose for the
  # sanitizer build.
  [ "$elapsed" -le 1500 ] || fail "the menu opened $elapsed ms after the cancel"
  expect_window_usable "the cancel while the service takes no connection"
  : >"$work/resume"
  resume_print_service
  wait_for_print_queue_empty || fail "the job stayed on the service: $(job_states)"
  [ -z "$(awk '$2 != "canceled"' <<<"$(job_states)")" ] || fail "the job was not cancelled: $(job_states)"
  [ "$(printed_pdfs)" -eq 0 ] || fail "the job was printed"
  exit_viewer
  stop_proxy
  stop_print_service
}

case "$mode" in
  pages)
    print_page_on A4 ""
    # Letter, an eighth of an inch left and right, a quarter inch top and bottom that the printer
    # cannot reach: the printable area still holds the whole page, which is therefore not scaled.
    print_page_on Letter "9 18 9 18"
    # The same positions in millimetres relative to the printable area, to a pixel (0.1 mm).
    paste "$results/A4" "$results/Letter" | awk '
      $1 != $7 || $2 != $8 { bad = 1 }
      { for (i = 3; i <= 5; i++) { d = $i - $(i + 6); if (d > 1 || d < -1) bad = 1 } }
      END { exit bad }' || { paste "$results/A4" "$results/Letter" >&2; fail "the lines differ between A4 and Letter"; }
    ;;
  no-printer)
    point_at_no_print_service
    print_without_printer "with no print service" "The print service does not answer."
    start_print_service A4 no "" || fail "the print service did not start"
    print_without_printer "with no default printer" "There is no default printer."
    [ "$(all_jobs)" -eq 0 ] || fail "a job reached the print service that has no default printer"
    ;;
  silent-service)
    print_on_silent_service
    ;;
  stalled)
    for how in button Return Escape; do cancel_while_stalled "$how" last-document; done
    cancel_while_stalled Escape job-name
    ;;
  stalled-wm)
    begin_wm_session
    cancel_while_stalled Escape last-document
    ;;
  abort)
    abandon_at_each_call
    ;;
  jobs)
    two_jobs_and_a_refused_one
    ;;
  paper)
    print_on_users_paper
    ;;
  margins)
    print_within_margins
    ;;
  password)
    print_needing_password
    ;;
  slow-service)
    print_on_slow_service
    ;;
  save-pdf)
    save_page_instead
    ;;
  escape-at-once)
    escape_at_once
    ;;
  cancel-quit)
    cancel_then_quit
    ;;
  refusing)
    cancel_while_refusing
    ;;
  *)
    fail "unknown mode $mode"
    ;;
esac
echo "print e2e ($mode) passed"
