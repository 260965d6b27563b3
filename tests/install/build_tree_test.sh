#!/usr/bin/env bash
# tests/install/build_tree_test.sh - the build tree used without installing: build/tools/korvcc
# builds a program, and build/runtime/libkvrt.a links it natively and, where gcc -m32 works, with
# the 32-bit reference flags (the library of the program's target is taken either way).
set -euo pipefail
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset KVHOME
export TMPDIR="$work"
fail() { echo "FAIL: $*"; exit 1; }
cd "$work"
cat > p.f <<'F'
      PROGRAM P
      INTEGER I, S
      S = 0
      DO 10 I = 1, 4
         S = S + I
   10 CONTINUE
      WRITE(*,'(A,I3)') 'SUM', S
      END
F
"$build/tools/korvcc" p.f -o prog 2>korvcc.err || fail "korvcc: $(cat korvcc.err)"
grep -q WARNING korvcc.err && fail "korvcc from the build tree warns: $(cat korvcc.err)"
[ "$(./prog)" = "SUM 10" ] || fail "korvcc program output: $(./prog)"

mkdir c && KVHOME="$src/runtime" "$build/korv" -C=6 p.f -out=c/ >/dev/null
read -r -a native < <(grep -v '^#' "$src/tools/native_cflags.txt")
gcc "${native[@]}" -w -I "$src/runtime" c/p.c "$build/runtime/libkvrt.a" -lm -o native \
  || fail "native link with build/runtime/libkvrt.a"
[ "$(./native)" = "SUM 10" ] || fail "native program output: $(./native)"

[ -f "$build/runtime/m32/libkvrt.a" ] || exit 0
rm -f c/p.c && KVHOME="$src/runtime" "$build/korv" p.f -out=c/ >/dev/null
read -r -a ref < <(grep -v '^#' "$src/tools/reference_cflags.txt")
gcc "${ref[@]}" -w -I "$src/runtime" c/p.c "$build/runtime/libkvrt.a" -lm -o ref 2>/dev/null \
  || fail "32-bit link with build/runtime/libkvrt.a"
out=$(./ref 2>/dev/null || qemu-i386 ./ref)
[ "$out" = "SUM 10" ] || fail "32-bit program output: $out"
