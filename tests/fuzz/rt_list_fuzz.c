/* tests/fuzz/rt_list_fuzz.c - list-directed READ of every type (repeat counts, null values,
 * slashes, quotes, complex values) from a string and, in two statements, from a file.
 * Input: a mode byte (odd: a string), the I/O list (rt_items.h), the text. */
#include "rt_items.h"

int LLVMFuzzerTestOneInput(const uint8_t *d, size_t n)
{
    rt_list l;
    uint8_t mode = 0;
    size_t at = rt_input(&l, rt_convs, RT_NCONV(rt_convs), &mode, d, n);
    if (at == 0) return 0;
    if (mode & 1) {
        char *s = malloc(n - at + 1);
        memcpy(s, d + at, n - at);
        s[n - at] = '\0';
        IOCATCH();
        RT_PASS_ALL(sscanld, &l, s);
        free(s);
    } else {
        rt_open(d + at, n - at, "", "", 0);
        for (int pass = 0; pass < 2; pass++) {
            IOCATCH();
            RT_PASS_ALL(fscanld, &l, UFPr(RT_UNIT));
        }
        rt_close();
    }
    rt_list_free(&l);
    return 0;
}
