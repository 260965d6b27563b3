#!/usr/bin/env python3
"""bench/translate/make_project.py - writes a plain FORTRAN 77 project of about N lines.

Many routines mixing declarations, COMMON, DO loops, IF blocks, calls, CHARACTER and formatted
I/O, with comment lines in a realistic proportion (about one in four). The same seed gives the
same project. Usage: make_project.py OUT_DIR LINES FILES [SEED]
"""
import os
import random
import sys

COMMON = [
    "      INTEGER NCOUNT, NLIMIT",
    "      DOUBLE PRECISION TOTAL, SCALE",
    "      REAL GRID(100)",
    "      COMMON /STATE/ NCOUNT, NLIMIT, TOTAL, SCALE, GRID",
    "      CHARACTER*16 TITLE",
    "      COMMON /NAMES/ TITLE",
]

COMMENTS = [
    "C     Accumulate the running totals over the grid.",
    "C     Values outside the limits are clipped before they are used.",
    "C",
    "C     The title is carried in COMMON so that every report can show it.",
    "C     Scale factor applied to each element.",
    "*     Work arrays are local: they are not saved between calls.",
]


def comment(rng, out):
    out.append(rng.choice(COMMENTS))


def body_block(rng, name, k, out):
    kind = rng.randrange(6)
    comment(rng, out)
    lab = 100 + 10 * k
    if kind == 0:
        comment(rng, out)
        out += [f"      DO {lab} I = 1, N",
                f"         A(I) = A(I) * SCALE + REAL(I) / {k + 2}.0",
                f"         B(I) = A(I) - B(I)",
                f"  {lab} CONTINUE"]
    elif kind == 1:
        out += [f"      IF (N .GT. {k + 3}) THEN",
                f"         X = X + A({k % 10 + 1}) * 2.5",
                f"         NCOUNT = NCOUNT + 1",
                f"      ELSE IF (N .LT. 0) THEN",
                f"         X = 0.0",
                f"      ELSE",
                f"         X = X - 1.0",
                f"      END IF"]
    elif kind == 2:
        comment(rng, out)
        out += [f"      WRITE (*, {lab + 1}) N, X, TITLE",
                f" {lab + 1:4d} FORMAT (1X, 'N=', I6, ' X=', F12.4, 1X, A)"]
    elif kind == 3:
        out += [f"      LABEL = 'STEP' // TITLE(1:4)",
                f"      IF (LABEL(1:4) .EQ. 'STEP') LEN1 = LEN1 + 1",
                f"      CALL Q{name[1:]}(A, N, X)"]
    elif kind == 4:
        out += [f"      DO {lab} J = 1, N, 2",
                f"         DO {lab + 5} I = 1, J",
                f"            S = S + DBLE(A(I)) * DBLE(B(J))",
                f" {lab + 5:4d}    CONTINUE",
                f"         IF (S .GT. 1.0D6) GO TO {lab + 9}",
                f"  {lab} CONTINUE",
                f"  {lab + 9} TOTAL = TOTAL + S"]
    else:
        comment(rng, out)
        out += [f"      X = MAX(X, A({k % 7 + 1})) + ABS(B({k % 5 + 1}))",
                f"      K = MOD(N + {k}, 7)",
                f"      GRID(K + 1) = GRID(K + 1) + X"]


def routine(rng, name, size, out):
    """One subroutine of about `size` lines, and the small routine it calls."""
    start = len(out)
    out += ["C", f"C     {name}: one step of the benchmark model.", "C",
            f"      SUBROUTINE {name}(A, B, N, X)",
            "      INTEGER N, I, J, K, LEN1",
            "      REAL A(N), B(N), X",
            "      DOUBLE PRECISION S",
            "      CHARACTER*8 LABEL"] + COMMON
    out += ["      S = 0.0D0", "      LEN1 = 0"]
    k = 0
    while len(out) - start < size - 12:
        body_block(rng, name, k, out)
        k += 1
    out += ["      RETURN", "      END",
            f"      SUBROUTINE Q{name[1:]}(A, N, X)",
            "      INTEGER N",
            "      REAL A(N), X",
            "      X = X + A(1)",
            "      RETURN", "      END"]


def routine_name(number):
    """R and five base-36 digits: a FORTRAN 77 name (its helper is Q and the same digits)."""
    digits = ""
    for _ in range(5):
        number, d = divmod(number, 36)
        digits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"[d] + digits
    return "R" + digits


def main():
    out_dir, lines, files = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    os.makedirs(out_dir, exist_ok=True)
    per_file = max(lines // files, 200)
    number = 0
    for f in range(files):
        out = []
        if f == 0:
            out += ["      PROGRAM BENCH", "      REAL A(100), B(100), X"] + COMMON + [
                "      TITLE = 'BENCH'", "      X = 0.0", "      NCOUNT = 0",
                f"      CALL {routine_name(0)}(A, B, 100, X)", "      END"]
        while len(out) < per_file:
            routine(rng, routine_name(number), rng.randrange(80, 220), out)
            number += 1
        with open(os.path.join(out_dir, f"m{f:04d}.f"), "w") as fh:
            fh.write("\n".join(out) + "\n")


main()
