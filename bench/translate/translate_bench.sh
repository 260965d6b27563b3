#!/usr/bin/env bash
# bench/translate/translate_bench.sh - translation speed and peak memory of korv against f2c (a
# yardstick only: the Debian package, installed here when missing) on the same generated FORTRAN
# 77 project, in one paired run: about 60,000 and 600,000 lines, as one big file and as files of
# about 1,000 lines. Lines per second are counted on CPU time (user + system), since the machine
# may be shared; peak memory is the maximum resident set size (/usr/bin/time -v).
# Usage: translate_bench.sh [build dir] [line counts...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(60000 600000)
korv="$build/korv"
[ -x "$korv" ] || { echo "no korv in $build: build it first" >&2; exit 1; }

if ! command -v f2c >/dev/null; then
  echo "installing f2c (the yardstick)" >&2
  sudo=()
  [ "$(id -u)" = 0 ] || sudo=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq >/dev/null
  "${sudo[@]}" apt-get install -y -qq f2c >/dev/null
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# measure NAME OUTDIR COMMAND...: runs the command in the project folder; prints "seconds kbytes".
measure() {
  local out=$1
  shift
  rm -rf "$out" && mkdir -p "$out"
  if ! (cd "$work/src" && /usr/bin/time -v -o "$work/time.txt" "$@" >"$work/log.txt" 2>&1); then
    echo "$1 failed:" >&2
    tail -20 "$work/log.txt" >&2
    exit 1
  fi
  awk -F': ' '/User time/ {u=$2} /System time/ {s=$2} /Maximum resident/ {m=$2}
              END {printf "%.3f %d\n", u + s, m}' "$work/time.txt"
}

printf '%-8s %-6s %7s | %12s %8s | %12s %8s | %6s\n' lines layout files \
  "korv lines/s" "korv MB" "f2c lines/s" "f2c MB" ratio
for size in "${sizes[@]}"; do
  for layout in one many; do
    files=1
    [ "$layout" = many ] && files=$(( (size + 999) / 1000 ))
    rm -rf "$work/src"
    python3 "$here/make_project.py" "$work/src" "$size" "$files"
    names=()
    while IFS= read -r f; do names+=("$f"); done < <(cd "$work/src" && ls -- *.f)
    lines=$(cat "$work/src"/*.f | wc -l)
    read -r kt km < <(KVHOME="$root/runtime" measure "$work/korv" "$korv" "${names[@]}" "-out=$work/korv/")
    read -r ft fm < <(measure "$work/f2c" f2c -Nx100000 "-d$work/f2c" "${names[@]}")
    awk -v l="$lines" -v lay="$layout" -v n="$files" -v kt="$kt" -v km="$km" -v ft="$ft" -v fm="$fm" \
      'BEGIN { kr = kt > 0 ? l / kt : 0; fr = ft > 0 ? l / ft : 0;
               printf "%-8d %-6s %7d | %12.0f %8.1f | %12.0f %8.1f | %6.2f\n",
                      l, lay, n, kr, km / 1024, fr, fm / 1024, (fr > 0 ? kr / fr : 0) }'
  done
done
