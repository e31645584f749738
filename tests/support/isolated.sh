#!/bin/sh
# Runs a test program with a home, XDG folders and a runtime folder of its own, made fresh for this
# one process and removed after it, so that no test reads or writes the tester's own files (the
# save backups under ~/Documents, the user folder under ~/.local/share, the single-instance lock).
root=$(mktemp -d "${TMPDIR:-/tmp}/vesk-test.XXXXXX") || exit 1
cleanup() { rm -rf "$root"; }
trap 'cleanup; exit 143' TERM
trap 'cleanup; exit 130' INT
mkdir -p "$root/home" "$root/config" "$root/data" "$root/cache" "$root/state" "$root/runtime"
chmod 700 "$root/runtime"
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data" \
       XDG_CACHE_HOME="$root/cache" XDG_STATE_HOME="$root/state" XDG_RUNTIME_DIR="$root/runtime"
# The documents folder follows the home.
unset XDG_DOCUMENTS_DIR
"$@"
status=$?
cleanup
exit $status
