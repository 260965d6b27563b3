/* tests/runtime/rt_check.h - checks for the run-time library tests: each failure is reported
 * with its place, and rt_finish prints the tally and gives the exit status. */
#ifndef RT_CHECK_H
#define RT_CHECK_H

#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>

static int rt_passed, rt_failed;

/* Records one check; on failure prints file:line and the printf-style message. */
__attribute__((format(printf, 4, 5))) static inline int rt_check(int ok, const char *file, int line,
                                                                 const char *fmt, ...) {
    if (ok) {
        rt_passed++;
        return 1;
    }
    rt_failed++;
    va_list ap;
    va_start(ap, fmt);
    fprintf(stderr, "%s:%d: ", file, line);
    vfprintf(stderr, fmt, ap);
    fputc('\n', stderr);
    va_end(ap);
    return 0;
}

#define CHECK(cond, ...) rt_check((cond) != 0, __FILE__, __LINE__, __VA_ARGS__)
#define CHECK_LONG(got, want, what)                                                                \
    CHECK((long long)(got) == (long long)(want), "%s: got %lld, want %lld", (what),                \
          (long long)(got), (long long)(want))
#define CHECK_STR(got, want, what)                                                                 \
    CHECK(strcmp((got), (want)) == 0, "%s: got \"%s\", want \"%s\"", (what), (got), (want))
#define CHECK_MEM(got, want, n, what)                                                              \
    CHECK(memcmp((got), (want), (n)) == 0, "%s: got \"%.*s\", want \"%.*s\"", (what), (int)(n),    \
          (got), (int)(n), (want))

static inline uint32_t rt_bits_float(float f) {
    uint32_t u;
    memcpy(&u, &f, sizeof u);
    return u;
}

static inline uint64_t rt_bits_double(double d) {
    uint64_t u;
    memcpy(&u, &d, sizeof u);
    return u;
}

/* Exact bit patterns, so that the rounding of every step counts. */
#define CHECK_FLOAT_BITS(got, want, what)                                                          \
    CHECK(rt_bits_float(got) == (uint32_t)(want), "%s: got %08X (%.9g), want %08X", (what),        \
          (unsigned)rt_bits_float(got), (double)(got), (unsigned)(want))
#define CHECK_DOUBLE_BITS(got, want, what)                                                         \
    CHECK(rt_bits_double(got) == (uint64_t)(want), "%s: got %016llX (%.17g), want %016llX",        \
          (what), (unsigned long long)rt_bits_double(got), (double)(got),                          \
          (unsigned long long)(want))

/* Within a relative (or, near zero, absolute) tolerance. */
#define CHECK_NEAR(got, want, tol, what)                                                           \
    CHECK(rt_near((got), (want), (tol)), "%s: got %.17g, want %.17g", (what), (double)(got),       \
          (double)(want))
static inline int rt_near(double got, double want, double tol) {
    double scale = want < 0 ? -want : want;
    double diff = got - want;
    if (diff < 0) diff = -diff;
    return diff <= tol * (scale > 1 ? scale : 1);
}

#define RT_COUNT(table) (sizeof(table) / sizeof((table)[0]))

static inline int rt_finish(void) {
    printf("%d passed, %d failed\n", rt_passed, rt_failed);
    return rt_failed != 0;
}

#endif
