#!/bin/sh
# Runs a test program on the current display, or under a private Xvfb when there is none or when
# the first argument is --private (process tests that move the pointer, type and read the screen
# cannot share a display with others running side by side).
# Many of these start at once in a parallel run: a display number that looks free (no lock file)
# can be taken by another server meanwhile, so each try asks Xvfb itself (-displayfd), which writes
# the number only once it holds the display and takes connections, and ends when it cannot.
# Numbers start at 99, above those people use by hand.
private=
if [ "$1" = "--private" ]; then
  private=yes
  shift
fi
if [ -n "$DISPLAY" ] && [ -z "$private" ]; then
  exec "$@"
fi
dir=$(mktemp -d "${TMPDIR:-/tmp}/vesk-xvfb.XXXXXX") || exit 1
server=
cleanup() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap 'cleanup; exit 143' TERM
trap 'cleanup; exit 130' INT
n=99
number=
while [ -z "$number" ] && [ $n -lt 400 ]; do
  if [ -e "/tmp/.X$n-lock" ]; then
    n=$((n + 1))
    continue
  fi
  rm -f "$dir/display"
  mkfifo "$dir/display" || break
  Xvfb ":$n" -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$dir/display" 2>"$dir/xvfb.log" &
  server=$!
  # Blocks until the server writes its number, or gives up the pipe by ending.
  read -r number <"$dir/display"
  case "$number" in
    '' | *[!0-9]*)
      wait "$server" 2>/dev/null
      server=
      number=
      n=$((n + 1))
      ;;
  esac
done
if [ -z "$number" ]; then
  echo "with_display.sh: Xvfb did not start" >&2
  cat "$dir/xvfb.log" >&2
  cleanup
  exit 1
fi
DISPLAY=":$number" "$@"
status=$?
cleanup
exit $status
