#!/usr/bin/env bash
# Installs the build into a staging prefix and moves the whole tree
# somewhere else, as a technician might after the fact: what the tests then
# run must find everything from where it now is.
#   install_tree.sh BUILD_DIR WORK_DIR     leaves the tree in WORK_DIR/moved/nubelia
set -euo pipefail
build=$1
work=$2
rm -rf "$work"
mkdir -p "$work/moved"
cmake --install "$build" --prefix "$work/staging" >"$work/install.log"
mv "$work/staging" "$work/moved/nubelia"
[ ! -e "$work/staging" ]
echo "installed and moved to $work/moved/nubelia"
