#!/usr/bin/env bash
# Fails when a rule of the code that the compiler does not check is broken: a
# function or signal written in camelCase (tools/lowercase_functions.py), or an
# include that points up a layer (tools/layer_includes.py).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! camel=$(python3 tools/lowercase_functions.py --check); then
  echo "functions and signals are written in lower case (tools/lowercase_functions.py renames them):" >&2
  echo "$camel" >&2
  exit 1
fi
python3 tools/layer_includes.py
