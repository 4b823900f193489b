#!/usr/bin/env bash
# Configures and builds the project into build/ (or $N7V_BUILD_DIR). Arguments name
# the targets to build (cmake's --target); without any, everything is built.
# The play and test commands share this folder, so they configure it alike: a
# cache option that one of them flipped would make the other compile every file
# again. Warnings are errors in both (N7V_WERROR=OFF turns that off for a build
# of one's own).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${N7V_BUILD_DIR:-$root/build}
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${N7V_BUILD_TYPE:-RelWithDebInfo} \
  -DN7V_WERROR=${N7V_WERROR:-ON} -DN7V_SANITIZE=${N7V_SANITIZE:-OFF} >/dev/null
# Qt's moc step only knows the files it saw last time: a newly added header with
# Q_OBJECT would be skipped, so let it look at every source again (it keeps its
# own cache, so this costs little).
find "$build" -path '*_autogen/timestamp' -delete 2>/dev/null || true
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake --build "$build" --parallel "$(nproc)" "${targets[@]}"
