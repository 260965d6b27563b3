/* bench/fmtio_bench.c - formatted WRITE of a million numbers (I, F, E, G) and the READ back
 * through the run-time library, called as the generated C calls it; fmtio_bench.f does the
 * same work in FORTRAN. Prints the two times in seconds and a checksum. */
#include <stdio.h>
#include <time.h>

#include <kvrt.h>

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

int main(int argc, char *argv[])
{
    static F77FMT _fmts[] = {{100L, "(i10,f16.6,e16.8,g16.8)"}, {0L, ""}};
    const long n = 250000;
    long i, k;
    double x, y, z, s = 0;
    f77ini(argc, argv);
    open_unit(10, "fmtio_bench_kv.tmp", "REPLACE", "", "", 0);
    double t0 = now();
    for (i = 1; i <= n; i++) {
        x = (double)i * 1.2345;
        writef(10, FMTR(100), "%ld %lg %lg %lg \n", i, x, 1.0 / x, x * x);
    }
    double t1 = now();
    rewind(UFP(10));
    URESETF(10);
    for (i = 1; i <= n; i++) {
        readf(10, FMTR(100), "%ld %lf %lf %lf ", &k, &x, &y, &z);
        s += (double)k + x + y + z;
    }
    double t2 = now();
    close_unit(10, "DELETE");
    printf("%10.4f%10.4f%14.6E\n", t1 - t0, t2 - t1, s);
    clos_units();
    return 0;
}
