#!/bin/bash
# tests/cleanc/headers_clean.sh - the run-time headers that generated C includes compile without a
# warning under gcc and clang, in C17 and C23 mode, with every declaration a prototype.
# usage: headers_clean.sh RUNTIME_DIR
set -u
rt=$1
work=$(mktemp -d) || exit 2
trap 'rm -rf "$work"' EXIT
for h in "$rt"/*.h; do
    case $(basename "$h") in cmplx_template.h) continue ;; esac
    echo "#include <$(basename "$h")>" >> "$work/all.c"
done
echo 'int main( void ) { return 0; }' >> "$work/all.c"
status=0
# The 32-bit mode only where a 32-bit C library is installed.
modes=-m64
printf 'int main(void){return 0;}\n' > "$work/probe.c"
gcc -m32 "$work/probe.c" -o "$work/probe" 2>/dev/null && modes="-m32 -m64"
for cc in "gcc -Wall -Wextra" "clang -Wall -Wextra"; do
    for std in c17 c2x; do
        for bits in $modes; do
            if ! $cc -std=$std $bits -fsyntax-only -Werror -Wstrict-prototypes -Wold-style-definition \
                   -I "$rt" "$work/all.c"; then
                echo "FAIL: $cc -std=$std $bits"
                status=1
            fi
        done
    done
done
exit $status
