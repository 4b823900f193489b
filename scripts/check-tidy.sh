#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every source file of src/,
# with the compile commands of the build folder (build/ or $N7V_BUILD_DIR, built
# first); any finding fails.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${N7V_BUILD_DIR:-$root/build}
# Only the findings are shown: not the command of each file, nor clang's count
# of the warnings it kept quiet in library headers.
run-clang-tidy -p "$build" -j "$(nproc)" -quiet "$root/src/" \
  > >(grep -v 'clang-tidy-[0-9]* .*-p=' || true) 2> >(grep -v 'warnings\? generated\.$' >&2 || true)
