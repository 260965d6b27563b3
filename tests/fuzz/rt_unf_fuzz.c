/* tests/fuzz/rt_unf_fuzz.c - unformatted sequential and direct-access records read back from a
 * fuzzed file: record markers, short records, records continued over calls.
 * Input: a mode byte (sequential or direct, RECL), the I/O list (rt_items.h), the file. */
#include "rt_items.h"

int LLVMFuzzerTestOneInput(const uint8_t *d, size_t n)
{
    if (n < 2) return 0;
    int direct = d[0] & 1;
    long recl = d[0] / 2 % 32 + 1;
    rt_list l;
    size_t at = 1 + rt_list_take(&l, rt_unfconvs, RT_NCONV(rt_unfconvs), d + 1, n - 1);
    if (at > n) at = n;
    const char *path = rt_scratch(d + at, n - at);
    if (direct) {
        open_unit(10, path, "OLD", "UNFORMATTED", "DIRECT", recl);
        for (long rec = 1; rec <= 3; rec++) {
            IOCATCH();
            fseek_rd(UFPr(10), UOS(10, rec), URECL(10), UBUF(10));
            for (int k = 0; k < l.n; k++) RT_PASS(sscanunf, &l.it[k], k > 0 ? 0 : 1, UBUF(10));
        }
    } else {
        open_unit(10, path, "OLD", "UNFORMATTED", "", 0);
        for (int rec = 0; rec < 3; rec++) {
            IOCATCH();
            if (l.n == 0) fscanunf(UFPr(10), "");
            for (int k = 0; k < l.n; k++) RT_PASS(fscanunf, &l.it[k], k == 0, UFPr(10));
        }
    }
    IOCATCH();
    close_unit(10, "");
    rt_list_free(&l);
    return 0;
}
