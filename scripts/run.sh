#!/usr/bin/env bash
# Builds everything and starts the menu in a window. Options are passed on
# to the menu (see --help), e.g.: bash scripts/run.sh --colours 4
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/setup.sh"
bash "$here/scripts/build.sh"
menu=${BUILD_DIR:-$here/build}/bin/zenitro
if [ ! -x "$menu" ]; then
  echo "Everything is built; the menu program is not there yet."
  exit 0
fi
exec "$menu" "$@"
