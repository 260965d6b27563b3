#!/usr/bin/env bash
# bench/fmtio_bench.sh - runs the formatted I/O benchmark: a million numbers written under
# (I10,F16.6,E16.8,G16.8) and read back, by gfortran -O2 and by the run-time library (both
# built for this machine; best of five runs each), and prints the library's time as a ratio
# of gfortran's. The reference build (i386, under qemu-i386) is timed once, for information.
set -euo pipefail
dir=$(cd "$(dirname "$0")" && pwd)/fmtio
cd "$dir"
# Runs both programs in turn five times (the machine may be busy) and keeps the best write and
# read times of each; the checksums of the values read back must agree.
gw=999 gr=999 kw=999 kr=999 sum=""
for _ in 1 2 3 4 5; do
  read -r tw tr s < <(./fmtio_bench_gf)
  gw=$(awk -v a="$gw" -v b="$tw" 'BEGIN { print (b < a) ? b : a }')
  gr=$(awk -v a="$gr" -v b="$tr" 'BEGIN { print (b < a) ? b : a }')
  read -r tw tr ks < <(./fmtio_bench_kv)
  kw=$(awk -v a="$kw" -v b="$tw" 'BEGIN { print (b < a) ? b : a }')
  kr=$(awk -v a="$kr" -v b="$tr" 'BEGIN { print (b < a) ? b : a }')
  [ "$s" = "$ks" ] || { echo "fmtio_bench: gfortran read back $s, the library $ks" >&2; exit 1; }
done
awk -v gw="$gw" -v gr="$gr" -v kw="$kw" -v kr="$kr" 'BEGIN {
  printf "formatted WRITE of 1e6 numbers: gfortran %.3f s, library %.3f s, ratio %.2f\n", gw, kw, kw / gw
  printf "formatted READ of 1e6 numbers:  gfortran %.3f s, library %.3f s, ratio %.2f\n", gr, kr, kr / gr
}'
if [ -x ./fmtio_bench_ref ] && command -v qemu-i386 >/dev/null; then
  read -r rw rr rs < <(qemu-i386 ./fmtio_bench_ref)
  [ "$rs" = "$ks" ] || { echo "fmtio_bench: the reference build read back $rs" >&2; exit 1; }
  echo "reference build (i386) under qemu-i386, one run: WRITE $rw s, READ $rr s"
fi
