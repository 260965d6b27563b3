/* tests/fuzz/rt_unf_fuzz.c - unformatted sequential and direct-access records read back from a
 * fuzzed file: record markers, short records, records continued over calls.
 * Input: a mode byte (odd: direct; RECL - 1 in bits 1-5), the I/O list (rt_items.h), the file. */
#include "rt_items.h"

int LLVMFuzzerTestOneInput(const uint8_t *d, size_t n)
{
    rt_list l;
    uint8_t mode = 0;
    size_t at = rt_input(&l, rt_unfconvs, RT_NCONV(rt_unfconvs), &mode, d, n);
    if (at == 0) return 0;
    if (mode & 1) {
        rt_open(d + at, n - at, "UNFORMATTED", "DIRECT", mode / 2 % 32 + 1);
        for (Int_4 rec = 1; rec <= 3; rec++) {
            IOCATCH();
            fseek_rd(UFPr(RT_UNIT), UOS(RT_UNIT, rec), URECL(RT_UNIT), UBUF(RT_UNIT));
            RT_PASS_ALL(sscanunf, &l, UBUF(RT_UNIT));
        }
    } else {
        rt_open(d + at, n - at, "UNFORMATTED", "", 0);
        for (int rec = 0; rec < 3; rec++) {
            IOCATCH();
            RT_PASS_ALL(fscanunf, &l, UFPr(RT_UNIT));
        }
    }
    rt_close();
    rt_list_free(&l);
    return 0;
}
