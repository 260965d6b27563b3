#!/usr/bin/env bash
# 'make run': translate the example program, compile it with the run-time library and run it.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cflags=$(grep -v '^#' "$root/tools/reference_cflags.txt")

cp "$root/examples/hello.f" "$work/"
cd "$work"
echo "== korv hello.f"
KVHOME="$root/runtime" "$root/$build/korv" hello.f || { echo "korv reported errors"; exit 1; }
echo "== hello.c"
cat hello.c
if [ -f "$root/$build/runtime/libkvrt.a" ]; then
  echo "== gcc $cflags hello.c"
  # shellcheck disable=SC2086
  gcc $cflags -w -I "$root/runtime" hello.c "$root/$build/runtime/libkvrt.a" -lm -o hello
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
