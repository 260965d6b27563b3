#!/usr/bin/env bash
# Re-records the expected output of the run tests (tests/run/<case>/) from gfortran.
#
#   tools/record_run_tests.sh [case ...]      (all cases when none is named)
#
# Each prog.f (with the case's other *.f files) is built with 'gfortran -std=legacy -O0' and run;
# its standard output becomes
# `expected`, its standard error `expected_stderr` when the case holds that file, and a non-zero
# exit status becomes `status`. Cases holding a main.c call the
# translated routines from C: their expected output is worked out by hand and left alone, unless
# the case also holds a file named gfortran_main. Its main.c passes only scalars by address whose
# sizes agree under both builds (int, float, double), so it is linked with prog.f built by
# 'gfortran -std=legacy -O0 -fno-underscoring' and its output recorded. A file named gfortran_flags
# in a case holds further gfortran options for it (for example -fcray-pointer).
# Review the changes with git diff before committing them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
command -v gfortran >/dev/null || { echo "record_run_tests: gfortran is not installed" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

if [ $# -eq 0 ]; then
  set -- $(cd "$root/tests/run" && ls -d */ | tr -d /)
fi
for name in "$@"; do
  case_dir="$root/tests/run/$name"
  [ -f "$case_dir/prog.f" ] || { echo "$name: no prog.f" >&2; exit 1; }
  flags=$(cat "$case_dir/gfortran_flags" 2>/dev/null || true)
  if [ -f "$case_dir/main.c" ] && [ -f "$case_dir/gfortran_main" ]; then
    # shellcheck disable=SC2086
    gfortran -std=legacy -O0 -fno-underscoring $flags -c "$case_dir/prog.f" -o "$work/prog.o"
    gcc -O0 "$case_dir/main.c" "$work/prog.o" -lgfortran -lm -o "$work/prog"
  elif [ -f "$case_dir/main.c" ]; then
    echo "$name: main.c case, recorded by hand"
    continue
  else
    others=$(cd "$case_dir" && ls *.f | grep -vx prog.f | sed "s|^|$case_dir/|" || true)
    # shellcheck disable=SC2086
    gfortran -std=legacy -O0 $flags "$case_dir/prog.f" $others -o "$work/prog"
  fi
  status=0
  err=/dev/null
  [ -f "$case_dir/expected_stderr" ] && err="$case_dir/expected_stderr"
  (cd "$work" && ./prog </dev/null >"$case_dir/expected" 2>"$err") || status=$?
  if [ "$status" -ne 0 ]; then echo "$status" >"$case_dir/status"; else rm -f "$case_dir/status"; fi
  echo "$name: recorded (exit status $status)"
done
