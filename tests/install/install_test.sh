#!/usr/bin/env bash
# tests/install/install_test.sh - 'make install' into a scratch prefix, then what a user does with
# it: korv without KVHOME, korvcc from FORTRAN and C to a native program, -c, a refused source, the
# pkg-config file, and where the 32-bit library is installed korvcc -m32 (run under qemu-i386
# where the kernel cannot run 32-bit programs).
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
unset KVHOME kvhome
export TMPDIR="$work/tmp"
mkdir -p "$TMPDIR" "$work/src"

fail() { echo "FAIL: $*"; exit 1; }
run32() { "$@" 2>/dev/null || qemu-i386 "$@"; }

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/korv bin/korvcc include/korva/kvrt.h include/korva/kvproto.h include/korva/korv.cfg \
         lib/libkvrt.a lib/pkgconfig/kvrt.pc share/man/man1/korv.1; do
  [ -f "$prefix/$f" ] || fail "missing $f"
done

cd "$work/src"
cat > main.f <<'F'
      PROGRAM MAIN
      INTEGER N
      N = 4
      CALL TOTAL(N)
      CALL CSAYS(N)
      END
F
# A name that a shell would split and expand: korvcc hands it on as one argument.
cat > 'sub $(touch x);b.f' <<'F'
      SUBROUTINE TOTAL(N)
      INTEGER N, I, S
      S = 0
      DO 10 I = 1, N
         S = S + I
   10 CONTINUE
      WRITE(*,'(A,I3)') 'TOTAL', S
      END
F
cat > csays.c <<'F'
#include <stdio.h>
void csays(int *n) { printf("C %d\n", *n); }
F

# The installed korv finds kvproto.h and korv.cfg beside its headers; KVHOME still overrides.
out=$("$prefix/bin/korv" main.f 2>/dev/null)
case $out in *WARNING*) fail "installed korv warns: $out" ;; esac
out=$(KVHOME="$work/none" "$prefix/bin/korv" main.f 2>/dev/null)
case $out in *"can't open KORVA prototype file $work/none/kvproto.h"*) ;; *) fail "KVHOME ignored: $out" ;; esac
rm -f main.c

"$prefix/bin/korvcc" main.f 'sub $(touch x);b.f' csays.c -O2 -o prog 2>/dev/null
[ ! -e x ] || fail "a file name went through a shell"
[ "$(./prog)" = $'TOTAL 10\nC 4' ] || fail "korvcc program output: $(./prog)"
if [ -f "$prefix/lib/m32/libkvrt.a" ]; then
  "$prefix/bin/korvcc" -m32 main.f 'sub $(touch x);b.f' csays.c -o prog32 2>/dev/null
  [ "$(run32 ./prog32)" = $'TOTAL 10\nC 4' ] || fail "korvcc -m32 program output: $(run32 ./prog32)"
fi

"$prefix/bin/korvcc" -c -g main.f csays.c 2>/dev/null
[ -f main.o ] && [ -f csays.o ] || fail "-c left no objects"
"$prefix/bin/korvcc" main.o csays.o 'sub $(touch x);b.f' -o prog2 2>/dev/null
[ "$(./prog2)" = $'TOTAL 10\nC 4' ] || fail "program linked from objects"

# korvcc uses the profile -FAITHFUL: REAL constants in single precision, the DO trip count fixed
# at the start, STOP's code on standard error and as exit status; -no-faithful keeps korv's
# defaults.
cat > faith.f <<'F'
      PROGRAM FAITH
      INTEGER*2 K
      REAL R
      R = 99.99
      K = 2
      N = 0
      DO 10 I = 1, K
        K = 5
        N = N + 1
   10 CONTINUE
      WRITE(*,'(I2,L2)') N, R - 99.99 .EQ. 0.0
      STOP 4
      END
F
"$prefix/bin/korvcc" faith.f -o faith 2>/dev/null
# These programs end with a status of their own: qemu-i386 when the kernel refused ./prog.
qemu=qemu-i386
./prog >/dev/null 2>&1 && qemu=
status=0
out=$($qemu ./faith 2>err) || status=$?
[ "$out $status $(cat err)" = " 2 T 4 STOP 4" ] || fail "korvcc's profile: $out, status $status, $(cat err)"
"$prefix/bin/korvcc" -no-faithful faith.f -FX=s -o plain >/dev/null 2>&1
status=0
out=$($qemu ./plain 2>err) || status=$?
[ "$status" = 0 ] && [ -z "$(cat err)" ] || fail "korvcc -no-faithful: status $status, $(cat err)"
case $out in *"[Stop]"*) ;; *) fail "korvcc -no-faithful output: $out" ;; esac

printf '      PROGRAM B\n      X = \n      END\n' > bad.f
status=0
"$prefix/bin/korvcc" bad.f -o bad >/dev/null 2>&1 || status=$?
[ "$status" = 1 ] || fail "korvcc after korv's errors: status $status"
[ ! -e bad ] || fail "korvcc built a program from a file with errors"
[ -z "$(ls -A "$TMPDIR")" ] || fail "temporary files left: $(ls "$TMPDIR")"

if command -v pkg-config >/dev/null; then
  "$prefix/bin/korv" -C=6 main.f 'sub $(touch x);b.f' >/dev/null 2>&1
  export PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
  # shellcheck disable=SC2046
  gcc -w $(pkg-config --cflags kvrt) main.c 'sub $(touch x);b.c' csays.c $(pkg-config --libs kvrt) -o prog3
  [ "$(./prog3)" = $'TOTAL 10\nC 4' ] || fail "program built with pkg-config's flags"
fi
echo "install test passed"
