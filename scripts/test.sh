#!/usr/bin/env bash
# Installs what is missing, checks the layout of the code, the casing of its
# functions and the order of its layers, builds, runs every test
# (windows headless), runs the window-free tests again under the sanitizers and
# runs clang-tidy over src/. This is also the whole of CI (.ci/run).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/check-format.sh"
"$root/scripts/check-rules.sh"
"$root/scripts/build.sh"
(
  export QT_QPA_PLATFORM=offscreen
  cd "${N7V_BUILD_DIR:-$root/build}"
  ctest --output-on-failure --parallel "$(nproc)" --timeout 600
)
"$root/scripts/test-sanitized.sh"
"$root/scripts/check-tidy.sh"
