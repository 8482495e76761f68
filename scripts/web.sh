#!/usr/bin/env bash
# The series in a browser: installs what building the pages needs (Debian's
# Emscripten and Node.js), builds them into build-web/web and serves that
# folder on 127.0.0.1, printing the address to open.
#
#   bash scripts/web.sh [--port N]     build and serve (default port 8080; 0: any free port)
#   bash scripts/web.sh --build        build only
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)

port=${PORT:-8080}
serve=1
while [ $# -gt 0 ]; do
  case "$1" in
    --build) serve=0 ;;
    --port) port=${2:?--port needs a number}; shift ;;
    --port=*) port=${1#--port=} ;;
    *) echo "usage: bash scripts/web.sh [--build] [--port N]" >&2; exit 2 ;;
  esac
  shift
done

bash "$here/scripts/setup.sh" emscripten nodejs cmake ninja-build

# Debian's Emscripten runs its JavaScript tools with the system's node modules.
export NODE_PATH=/usr/share/nodejs
cd "$here"
cmake --preset web >/dev/null
cmake --build --preset web

[ "$serve" -eq 1 ] || exit 0
exec node "$here/web/serve.mjs" --port "$port" "$here/build-web/web"
