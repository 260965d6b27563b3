#!/usr/bin/env bash
# 'make run': translate the example program, compile it with the run-time library and run it.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cp "$root/examples/hello.f" "$work/"
cd "$work"
echo "== korv hello.f"
KVHOME="$root/runtime" "$root/$build/korv" hello.f || { echo "korv reported errors"; exit 1; }
echo "== hello.c"
cat hello.c
if [ -f "$root/$build/runtime/libkvrt.a" ]; then
  echo "== gcc -m32 hello.c"
  gcc -m32 -std=gnu17 -fcommon -fpermissive -w -I "$root/runtime" hello.c \
      "$root/$build/runtime/libkvrt.a" -lm -o hello
  echo "== ./hello"
  ./hello
  echo "(exit status $?)"
fi
