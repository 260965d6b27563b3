/* tests/fuzz/rt_fmt_fuzz.c - formatted READ with a fuzzed FORMAT (a variable FORMAT as the
 * program builds it) and fuzzed records: from an internal file of one record or of many, from a
 * sequential file and from a direct-access file.
 * Input: a mode byte, the I/O list (rt_items.h), the FORMAT text up to a NUL, the records.
 * The FORMAT's edits after the last item run when the unit's next statement starts, so that
 * statement (the CLOSE) catches their errors too. */
#include "rt_items.h"

enum { M_INTERNAL, M_INTERNAL_ARRAY, M_FILE, M_DIRECT, M_COUNT };

static void read_items(int mode, const char *fmt, rt_list *l)
{
    int u = mode >= M_FILE ? 10 : INTERNAL_UNIT;
    if (mode >= M_FILE) IOCATCH();
    if (l->n == 0) {
        if (mode >= M_FILE) readf(u, fmt, "");
        else readfmt(u, "");
    }
    for (int k = 0; k < l->n; k++) {
        if (k == 0 && mode == M_FILE) RT_PASS(readf, &l->it[k], 1, u, fmt);
        else if (k == 0 && mode == M_DIRECT) RT_PASS(dreadf, &l->it[k], 1, u, 2L, fmt);
        else if (k == 0) RT_PASS(readfmt, &l->it[k], 1, u);
        else RT_PASS(readfmt, &l->it[k], 0, u);
    }
}

int LLVMFuzzerTestOneInput(const uint8_t *d, size_t n)
{
    if (n < 2) return 0;
    int mode = d[0] % M_COUNT, reclen = d[0] / M_COUNT % 16 + 1;
    rt_list l;
    size_t at = 1 + rt_list_take(&l, rt_convs, RT_NCONV(rt_convs), d + 1, n - 1);
    if (at > n) at = n;
    const uint8_t *z = memchr(d + at, 0, n - at);
    size_t flen = z ? (size_t)(z - (d + at)) : n - at;
    char *fmt = malloc(flen + 1);
    memcpy(fmt, d + at, flen);
    fmt[flen] = '\0';
    at += flen + (z != NULL);
    size_t rlen = n - at;
    char *recs = malloc(rlen + 1);  /* exact: an internal file's text is exactly its records */
    memcpy(recs, d + at, rlen);
    switch (mode) {
    case M_INTERNAL:
        IOCATCH();
        Ird_seqbeg(recs, (int)rlen, fmt);
        read_items(mode, fmt, &l);
        break;
    case M_INTERNAL_ARRAY:
        IOCATCH();
        Ird_aseqbeg(recs, reclen, (int)(rlen / (size_t)reclen), fmt);
        read_items(mode, fmt, &l);
        break;
    case M_FILE:
        open_unit(10, rt_scratch(d + at, rlen), "OLD", "", "", 0);
        read_items(mode, fmt, &l);
        IOCATCH();
        readf(10, fmt, "");   /* the next statement finishes the last one */
        IOCATCH();
        close_unit(10, "");
        break;
    default:
        open_unit(10, rt_scratch(d + at, rlen), "OLD", "FORMATTED", "DIRECT", reclen);
        read_items(mode, fmt, &l);
        IOCATCH();
        dreadf(10, 1L, fmt, "");
        IOCATCH();
        close_unit(10, "");
        break;
    }
    rt_list_free(&l);
    free(fmt);
    free(recs);
    return 0;
}
