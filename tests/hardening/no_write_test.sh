#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A whole session of the program (hardening_no_write_driver) under strace, on a copy of the sample
# database: fails if the run opens any file for anything but reading or changes any file at all,
# or if a byte or a time stamp of the database changes. Then the same on a read-only copy, run as
# an ordinary user where the test runs as root.
#   no_write_test.sh DRIVER SAMPLE_DIR
set -euo pipefail
driver=$(realpath "$1")
sample=$(realpath "$2")

work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
chmod 755 "$work"
mkdir -m 755 "$work/start"
cp -r "$sample" "$work/start/db"
chmod 755 "$work/start/db"
chmod 644 "$work/start/db"/*

fail() { echo "FAIL: $*" >&2; exit 1; }

# Every call that creates, changes, moves or removes a file or its metadata, and every open.
calls=open,openat,openat2,creat,truncate,ftruncate,rename,renameat,renameat2,unlink,unlinkat,link,linkat
calls=$calls,symlink,symlinkat,mkdir,mkdirat,rmdir,mknod,mknodat,chmod,fchmod,fchmodat,chown,fchown,lchown
calls=$calls,fchownat,utime,utimes,utimensat,futimesat,setxattr,lsetxattr,fsetxattr,removexattr
calls=$calls,lremovexattr,fremovexattr,fallocate

snapshot() { (cd "$work/start/db" && for f in *; do printf '%s %s %s\n' "$f" "$(sha256sum <"$f" | cut -d' ' -f1)" "$(stat -c '%s %y' "$f")"; done); }

run_session() {
  local name=$1; shift
  local trace=$work/$name.trace
  local before after
  before=$(snapshot)
  # LeakSanitizer cannot stop the world under a tracer; the leak checks run in the test suite.
  (cd "$work/start" && ASAN_OPTIONS=detect_leaks=0 strace -f -qq -o "$trace" -e trace="$calls" "$@" "$driver") \
    || fail "$name: the session failed"
  after=$(snapshot)
  [ "$before" = "$after" ] || fail "$name: the database changed:"$'\n'"$before"$'\n'"---"$'\n'"$after"

  # Reading only: no open with a flag that writes, creates or truncates, and none of the other calls.
  if grep -E '(open|openat|openat2)\(.*(O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|O_APPEND)' "$trace"; then
    fail "$name: a file was opened for writing"
  fi
  if grep -vE '^[0-9]+ +((open|openat|openat2)\(|<\.\.\. (open|openat|openat2) resumed>|\+\+\+ |--- )' "$trace"; then
    fail "$name: a file was created, changed, moved or removed"
  fi
  # The session did read the database (so the test sees the opens it is about).
  for f in INDIV2.DAT MARR2.DAT NAME2.DAT; do
    grep -qE "openat\(AT_FDCWD, \"$f\", O_RDONLY.*= [0-9]+$" "$trace" || fail "$name: $f was never opened"
  done
  echo "$name: $(grep -cE '2\.DAT", O_RDONLY.*= [0-9]+$' "$trace") read-only opens of the database, nothing written"
}

run_session writable

chmod -R a-w "$work/start/db"
as_user=()
if [ "$(id -u)" -eq 0 ]; then as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups); fi
run_session read-only "${as_user[@]}"
