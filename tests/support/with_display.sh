#!/bin/sh
# Runs a test program on the current display, or under a private Xvfb when there is none.
if [ -n "$DISPLAY" ]; then
  exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1920x1200x24 -nolisten tcp" "$@"
