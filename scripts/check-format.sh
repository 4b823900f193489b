#!/usr/bin/env bash
# Fails when a C++ file of src/, tests/ or bench/ is not laid out as the repo's
# .clang-format lays it out; `clang-format -i FILE` mends a file.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format --dry-run --Werror
