/* tests/fuzz/rt_list_fuzz.c - list-directed READ of every type (repeat counts, null values,
 * slashes, quotes, complex values) from a string and, in two statements, from a file.
 * Input: a mode byte, the I/O list (rt_items.h), the text. */
#include "rt_items.h"

int LLVMFuzzerTestOneInput(const uint8_t *d, size_t n)
{
    if (n < 2) return 0;
    rt_list l;
    size_t at = 1 + rt_list_take(&l, rt_convs, RT_NCONV(rt_convs), d + 1, n - 1);
    if (at > n) at = n;
    if (d[0] & 1) {
        char *s = malloc(n - at + 1);
        memcpy(s, d + at, n - at);
        s[n - at] = '\0';
        IOCATCH();
        if (l.n == 0) sscanld(s, "");
        for (int k = 0; k < l.n; k++) RT_PASS(sscanld, &l.it[k], k == 0, s);
        free(s);
    } else {
        open_unit(10, rt_scratch(d + at, n - at), "OLD", "", "", 0);
        for (int pass = 0; pass < 2; pass++) {
            IOCATCH();
            if (l.n == 0) fscanld(UFPr(10), "");
            for (int k = 0; k < l.n; k++) RT_PASS(fscanld, &l.it[k], k == 0, UFPr(10));
        }
        IOCATCH();
        close_unit(10, "");
    }
    rt_list_free(&l);
    return 0;
}
