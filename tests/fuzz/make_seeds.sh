#!/usr/bin/env bash
# tests/fuzz/make_seeds.sh OUT_DIR - the whole-translator fuzzer's seeds: every golden and
# run-test FORTRAN source, each behind a first byte that chooses the option set (see
# korv_fuzz.cpp), cycling through the sets.
set -euo pipefail
out=${1:?usage: make_seeds.sh OUT_DIR}
root=$(cd "$(dirname "$0")/../.." && pwd)
mkdir -p "$out"
n=0
while IFS= read -r -d '' f; do
  { printf "\\$(printf '%03o' $((n % 8)))"; cat "$f"; } > "$out/seed$n"
  n=$((n + 1))
done < <(find "$root/tests/golden" "$root/tests/run" "$root/tests/fuzz/regressions" -name '*.f' -print0 2>/dev/null | sort -z)
echo "$n seeds in $out"
