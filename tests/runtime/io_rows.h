/* tests/runtime/io_rows.h - helpers of the I/O tables: rows of FORMAT, item types, items and
 * the text gfortran gives (tools/record_io_cases.py records it), and a scratch file. */
#ifndef IO_ROWS_H
#define IO_ROWS_H

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <kvrt.h>

/* One row: FORMAT (or "*"), item types (i r d l c z, the last repeats), items or input
 * records, and what gfortran wrote or read. */
typedef struct {
    const char *fmt, *types, *items, *want;
} io_row;

enum { IO_MAXITEMS = 9, IO_TEXT = 4096 };

static inline char io_type(const io_row *r, int k)
{
    int n = (int)strlen(r->types);
    return r->types[k < n ? k : n - 1];
}

/* Splits the items at '|' into copies; returns their number. */
static inline int io_items(const char *items, char out[IO_MAXITEMS][64])
{
    int n = 0;
    if (!*items) return 0;
    for (const char *p = items; n < IO_MAXITEMS; n++) {
        const char *bar = strchr(p, '|');
        size_t len = bar ? (size_t)(bar - p) : strlen(p);
        if (len > 63) len = 63;
        memcpy(out[n], p, len);
        out[n][len] = '\0';
        if (!bar) return n + 1;
        p = bar + 1;
    }
    return n;
}

static inline double io_number(const char *s)
{
    if (!strcmp(s, "nan")) return NAN;
    if (!strcmp(s, "inf")) return INFINITY;
    if (!strcmp(s, "-inf")) return -INFINITY;
    char t[64];
    snprintf(t, sizeof t, "%.63s", s);
    for (char *p = t; *p; p++)
        if (*p == 'd' || *p == 'D') *p = 'e';
    return strtod(t, NULL);
}

/* The whole text of a file, without its last newline. */
static inline void io_slurp(const char *path, char *buf, size_t n)
{
    FILE *f = fopen(path, "rb");
    size_t got = f ? fread(buf, 1, n - 1, f) : 0;
    if (f) fclose(f);
    if (got > 0 && buf[got - 1] == '\n') got--;
    buf[got] = '\0';
}

static inline void io_put(const char *path, const char *text)
{
    FILE *f = fopen(path, "wb");
    if (!f) return;
    fputs(text, f);
    fputc('\n', f);
    fclose(f);
}

/* ---- Items of a READ and how gfortran shows them ----------------------------------------- */

typedef struct {
    Int_4 i[IO_MAXITEMS], l[IO_MAXITEMS];
    float r[IO_MAXITEMS];
    double d[IO_MAXITEMS];
    char c[IO_MAXITEMS][6];
    complexf z[IO_MAXITEMS];
} io_vals;

/* the values items have before the READ (a null value leaves them) */
static inline void io_init(io_vals *v)
{
    for (int k = 0; k < IO_MAXITEMS; k++) {
        v->i[k] = -7;
        v->l[k] = 1;
        v->r[k] = -7;
        v->d[k] = -7;
        memcpy(v->c[k], "------", 6);
        v->z[k].r = v->z[k].i = -7;
    }
}

/* appends an internal file's text to out, without its trailing blanks */
static inline void io_append(char *out, size_t size, const char *buf, int len)
{
    while (len > 0 && buf[len - 1] == ' ') len--;
    size_t at = strlen(out);
    if (at + (size_t)len + 1 > size) return;
    memcpy(out + at, buf, (size_t)len);
    out[at + (size_t)len] = '\0';
}

/* "IOSTAT=n" and the items, each under the FORMAT the recording program uses */
static inline void io_show(const io_row *r, int n, int iostat, io_vals *v, char *out, size_t size)
{
    char buf[80], cz[7];
    const int len = (int)sizeof buf;
    snprintf(out, size, "IOSTAT=%d", iostat);
    for (int k = 0; k < n; k++) {
        switch (io_type(r, k)) {
        case 'i': Iwrt_seqbeg(buf, len, "(1X,I0)"), wrtfmt(INTERNAL_UNIT, "%ld \n", v->i[k]); break;
        case 'r':
            Iwrt_seqbeg(buf, len, "(1X,1PE16.8)");
            wrtfmt(INTERNAL_UNIT, "%g \n", (double)v->r[k]);
            break;
        case 'd': Iwrt_seqbeg(buf, len, "(1X,1PE26.17)"), wrtfmt(INTERNAL_UNIT, "%lg \n", v->d[k]); break;
        case 'l': Iwrt_seqbeg(buf, len, "(1X,L1)"), wrtfmt(INTERNAL_UNIT, "%lt \n", v->l[k]); break;
        case 'c':
            memcpy(cz, v->c[k], 6);
            cz[6] = '\0';
            Iwrt_seqbeg(buf, len, "(1X,'[',A,']')");
            wrtfmt(INTERNAL_UNIT, "%s \n", cz);
            break;
        default:
            Iwrt_seqbeg(buf, len, "(1X,'(',1PE16.8,',',1PE16.8,')')");
            wrtfmt(INTERNAL_UNIT, "%f %f \n", ZPAIR(v->z[k]));
            break;
        }
        io_append(out, size, buf, len);
    }
}

/* The address arguments of item k for an input call: the type string and the call. */
#define IO_READ_ITEM(call, first, v, r, k, ...)                                                    \
    do {                                                                                           \
        switch (io_type((r), (k))) {                                                               \
        case 'i': call(__VA_ARGS__, (first) ? "%ld " : "%+ %ld ", &(v)->i[k]); break;            \
        case 'r': call(__VA_ARGS__, (first) ? "%f " : "%+ %f ", &(v)->r[k]); break;              \
        case 'd': call(__VA_ARGS__, (first) ? "%lf " : "%+ %lf ", &(v)->d[k]); break;            \
        case 'l': call(__VA_ARGS__, (first) ? "%lt " : "%+ %lt ", &(v)->l[k]); break;            \
        case 'c': call(__VA_ARGS__, (first) ? "%C " : "%+ %C ", (v)->c[k], 6); break;            \
        default: call(__VA_ARGS__, (first) ? "%z " : "%+ %z ", &(v)->z[k]); break;               \
        }                                                                                          \
    } while (0)

#endif
