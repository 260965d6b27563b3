/* tests/fuzz/rt_fmt_fuzz.c - formatted READ with a fuzzed FORMAT (a variable FORMAT as the
 * program builds it) and fuzzed records: from an internal file of one record or of many, from a
 * sequential file and from a direct-access file.
 * Input: a mode byte (mode + 4 * (RECL - 1)), the I/O list (rt_items.h), the FORMAT text up to a
 * NUL, the records. The FORMAT's edits after the last item run when the unit's next statement
 * starts, so that statement (a READ of the next record, then the CLOSE) catches their errors. */
#include "rt_items.h"

enum { M_INTERNAL, M_INTERNAL_ARRAY, M_FILE, M_DIRECT, M_COUNT };

/* The item calls of one statement (its IOCATCH() comes before them, and before Ird_seqbeg for an
 * internal file): the first names the FORMAT (external units) or continues Ird_seqbeg. */
static void read_items(int mode, const char *fmt, const rt_list *l)
{
    if (l->n == 0) {
        if (mode == M_FILE) readf(RT_UNIT, fmt, "");
        else if (mode == M_DIRECT) dreadf(RT_UNIT, 2, fmt, "");
        else readfmt(INTERNAL_UNIT, "");
    }
    for (int k = 0; k < l->n; k++) {
        if (k == 0 && mode == M_FILE) RT_PASS(readf, &l->it[k], 1, RT_UNIT, fmt);
        else if (k == 0 && mode == M_DIRECT) RT_PASS(dreadf, &l->it[k], 1, RT_UNIT, 2, fmt);
        else if (k == 0) RT_PASS(readfmt, &l->it[k], 1, INTERNAL_UNIT);
        else RT_PASS(readfmt, &l->it[k], 0, mode >= M_FILE ? RT_UNIT : INTERNAL_UNIT);
    }
}

int LLVMFuzzerTestOneInput(const uint8_t *d, size_t n)
{
    rt_list l;
    uint8_t head = 0;
    size_t at = rt_input(&l, rt_convs, RT_NCONV(rt_convs), &head, d, n);
    if (at == 0) return 0;
    int mode = head % M_COUNT, reclen = head / M_COUNT % 16 + 1;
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
        rt_open(d + at, rlen, "", "", 0);
        IOCATCH();
        read_items(mode, fmt, &l);
        IOCATCH();
        readf(RT_UNIT, fmt, "");
        rt_close();
        break;
    default:
        rt_open(d + at, rlen, "FORMATTED", "DIRECT", reclen);
        IOCATCH();
        read_items(mode, fmt, &l);
        IOCATCH();
        dreadf(RT_UNIT, 1, fmt, "");
        rt_close();
        break;
    }
    rt_list_free(&l);
    free(fmt);
    free(recs);
    return 0;
}
