#!/usr/bin/env bash
# Builds the window-free tests (core and disk) with clang under AddressSanitizer
# and UndefinedBehaviorSanitizer in a folder of their own, $N7V_BUILD_DIR-sanitize
# (default build-sanitize/), and runs them: the first memory error, leak or
# undefined behaviour fails the run. The whole suite runs sanitized with
#   N7V_SANITIZE=ON N7V_BUILD_DIR=build-asan bash scripts/test.sh
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${N7V_BUILD_DIR:-$root/build}-sanitize
CC=clang CXX=clang++ N7V_BUILD_DIR=$build N7V_SANITIZE=ON N7V_WERROR=ON N7V_BUILD_TYPE=Debug \
  "$root/scripts/build.sh" core_tests disk_tests
cd "$build"
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 --label-regex window-free
