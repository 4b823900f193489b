#!/usr/bin/env bash
# Installs what is missing, builds the game (the program and the media library it
# loads, nothing else: the tests and benchmarks are scripts/test.sh's) and starts it
# in a play folder that keeps its data/ between runs (default: the user's data
# directory; override with N7V_PLAY_DIR).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" n7v n7v_media
play=${N7V_PLAY_DIR:-${XDG_DATA_HOME:-$HOME/.local/share}/n7v}
mkdir -p "$play"
cd "$play"
exec "${N7V_BUILD_DIR:-$root/build}/src/app/n7v" "$@"
