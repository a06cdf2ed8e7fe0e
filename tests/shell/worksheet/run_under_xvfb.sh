#!/bin/sh
# Runs a test program under a virtual X server; skipped (77) where there is none to start.
if ! command -v xvfb-run >/dev/null 2>&1; then
  echo "xvfb-run is missing: the test that needs a real X server is skipped"
  exit 77
fi
exec xvfb-run -a "$@"
