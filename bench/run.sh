#!/bin/bash
# Runs every benchmark executable built under <build dir>/bench (default: build).
set -e
build=${1:-build}
cmake --build "$build" >/dev/null
for exe in "$build"/bench/*; do
  if [ -f "$exe" ] && [ -x "$exe" ]; then
    echo "== $(basename "$exe")"
    "$exe"
  fi
done
echo "== translate_bench (korv against f2c)"
bash "$(dirname "$0")/translate/translate_bench.sh" "$build"
echo "== vs_gfortran (translated programs against gfortran -O2)"
bash "$(dirname "$0")/vs_gfortran.sh" "$build"
