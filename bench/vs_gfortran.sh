#!/usr/bin/env bash
# bench/vs_gfortran.sh [build dir] - times the translated programs of bench/vs_gfortran (and
# the formatted I/O one) against the same FORTRAN built by gfortran -O2: whole-process CPU time
# (user + sys), the best of RUNS runs (default 5) of each, and prints the ratio
# translated/gfortran. Both versions must print the same results (fmtio_bench's two times
# aside): a row whose results differ says so, and the script then ends with status 1.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-5}
cmake --build "$build" --target bench_vs_gfortran >/dev/null
dir=$build/bench/vs_gfortran
cd "$dir"

# The CPU seconds (user + sys) of one run of a program with its standard input from $2; its
# output goes to $3.
cpu_time() {
  local TIMEFORMAT='%3U %3S' t
  t=$({ time "./$1" <"$2" >"$3"; } 2>&1)
  awk -v t="$t" 'BEGIN { split(t, a, " "); printf "%.3f", a[1] + a[2] }'
}

# The results a run printed: fmtio_bench's first two fields are its own wall-clock times.
results() {
  if [ "$1" = fmtio_bench ]; then awk '{ $1 = $2 = ""; print }' "$2"; else cat "$2"; fi
}

# One row of the table: program, the input that selects its case, the row's label.
row() {
  local prog=$1 input=$2 label=$3 best_gf=999 best_kv=999 t
  printf '%s\n' "$input" >input.txt
  for _ in $(seq "$runs"); do
    t=$(cpu_time "${prog}_gf" input.txt out_gf.txt)
    best_gf=$(awk -v a="$best_gf" -v b="$t" 'BEGIN { print (b < a) ? b : a }')
    t=$(cpu_time "${prog}_kv" input.txt out_kv.txt)
    best_kv=$(awk -v a="$best_kv" -v b="$t" 'BEGIN { print (b < a) ? b : a }')
  done
  local note=""
  if ! diff <(results "$prog" out_gf.txt) <(results "$prog" out_kv.txt) >diff.txt; then
    note="  RESULTS DIFFER"
    differ+=("$label")
    sed "s/^/    /" diff.txt >&2
  fi
  awk -v l="$label" -v g="$best_gf" -v k="$best_kv" -v n="$note" \
    'BEGIN { printf "%-22s %10.3f %10.3f %7.2f%s%s\n", l, g, k, k / g, (k / g > 1.10) ? "  *" : "", n }'
}

differ=()

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg); best of $runs runs, CPU seconds"
printf '%-22s %10s %10s %7s\n' program gfortran korva ratio
row lu "" "LU n=500 (DP)"
row matmul 1 "matmul REAL IJK"
row matmul 2 "matmul REAL IKJ"
row matmul 3 "matmul REAL JKI"
row matmul 4 "matmul DOUBLE IJK"
row matmul 5 "matmul DOUBLE IKJ"
row matmul 6 "matmul DOUBLE JKI"
row fft "" "FFT 2**16 (COMPLEX)"
row nbody "" "n-body (COMMON)"
row fmtio_bench "" "formatted I/O 1e6"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg); * marks a ratio above 1.10"
[ ${#differ[@]} -eq 0 ] || { echo "vs_gfortran: results differ: ${differ[*]}" >&2; exit 1; }
