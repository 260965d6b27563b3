#!/usr/bin/env bash
# Generated C builds and runs natively with the host's gcc: nothing to install. With M32=1
# ('M32=1 make setup') installs what the 32-bit reference leg needs: 32-bit gcc and, where the
# kernel cannot run 32-bit programs, qemu-i386. Does nothing when both are there already.
set -euo pipefail
[ "${M32:-0}" = 1 ] || exit 0

need=()
probe=$(mktemp -d)
trap 'rm -rf "$probe"' EXIT
printf 'int main(void){return 0;}\n' > "$probe/t.c"
if ! gcc -m32 "$probe/t.c" -o "$probe/t" 2>/dev/null; then
  need+=(gcc-multilib)
fi
command -v qemu-i386 >/dev/null 2>&1 || need+=(qemu-user)

if [ ${#need[@]} -gt 0 ]; then
  if [ "$(id -u)" != 0 ]; then
    echo "setup: please install ${need[*]} (as root: apt-get install ${need[*]})" >&2
    exit 0
  fi
  echo "setup: installing ${need[*]}" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >/dev/null
  apt-get install -y -qq "${need[@]}" >/dev/null
fi
