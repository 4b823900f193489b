#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test (windows headless).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
N7V_WERROR=ON "$root/scripts/build.sh"
export QT_QPA_PLATFORM=offscreen
cd "${N7V_BUILD_DIR:-$root/build}"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600
