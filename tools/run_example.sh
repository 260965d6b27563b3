#!/usr/bin/env bash
# 'make run': translate the example program, compile it with the run-time library and run it.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Native by default; 'M32=1 make run' uses the 32-bit reference build (korv without -C=6).
if [ "${M32:-0}" = 1 ]; then
  cflags=$(grep -v '^#' "$root/tools/reference_cflags.txt"); korvopt=""; lib="$root/$build/runtime/m32/libkvrt.a"
else
  cflags=$(grep -v '^#' "$root/tools/native_cflags.txt"); korvopt="-C=6"; lib="$root/$build/runtime/native/libkvrt.a"
fi

cp "$root/examples/hello.f" "$work/"
cd "$work"
echo "== korv $korvopt hello.f"
# shellcheck disable=SC2086
KVHOME="$root/runtime" "$root/$build/korv" $korvopt hello.f || { echo "korv reported errors"; exit 1; }
echo "== hello.c"
cat hello.c
if [ -f "$lib" ]; then
  echo "== gcc $cflags hello.c"
  # shellcheck disable=SC2086
  gcc $cflags -w -I "$root/runtime" hello.c "$lib" -lm -o hello
  echo "== ./hello"
  # A kernel without 32-bit support refuses the program ("Exec format error", status 126):
  # it then runs under qemu-i386.
  status=0
  ./hello 2>"$work/stderr" || status=$?
  if [ "$status" -eq 126 ] && grep -q "Exec format error" "$work/stderr"; then
    echo "(this kernel cannot run 32-bit programs: running under qemu-i386)"
    status=0
    qemu-i386 ./hello || status=$?
  else
    cat "$work/stderr" >&2
  fi
  echo "(exit status $status)"
fi
