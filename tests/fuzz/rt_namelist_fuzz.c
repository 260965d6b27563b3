/* tests/fuzz/rt_namelist_fuzz.c - NAMELIST READ of fuzzed text (names, subscripts, sections,
 * repeat counts, comments, the group's end) into a group of every type, scalars and arrays with
 * and without bounds, each object in its own heap block of its exact size.
 * Input: the file's text; two READs of the group, then one of a second group. */
#include "rt_items.h"

static const NAMELIST shapes[] = {
    {NULL, "k", LONG, 0, 1, 1},
    {NULL, "ia", LONG, 0, 3, 1},
    {NULL, "h", SHORT, 0, 1, 1},
    {NULL, "by", BYT, 0, 2, 1},
    {NULL, "q", DBLLONG, 0, 1, 1},
    {NULL, "r", FLOAT, 0, 2, 1},
    {NULL, "d", DBL, 0, 1, 1},
    {NULL, "x", LONGDBL, 0, 1, 1},
    {NULL, "l", LOG4, 0, 1, 1},
    {NULL, "l1", LOG1, 0, 2, 1},
    {NULL, "l2", LOG2, 0, 1, 1},
    {NULL, "l8", LOG8, 0, 1, 1},
    {NULL, "c", CSTR, 5, 1, 1},
    {NULL, "ca", CHAR, 3, 2, 1},
    {NULL, "z", CMPLX, 0, 1, 1},
    {NULL, "zz", DCMPLX, 0, 2, 1},
    {NULL, "m", SHORT, 0, 3, 2},
    {NULL, "b", LONG, 0, 2, 3, 2, {-1, 0}, {1, 1}},
    {NULL, "e", DBL, 0, 8, 1, 3, {1, 1, 1}, {2, 2, 2}},
};
enum { NSHAPES = sizeof shapes / sizeof shapes[0] };

static size_t bytes_of(const NAMELIST *e)
{
    static const size_t size[] = {0, 0, 1, sizeof(short), sizeof(LOGICAL32), sizeof(long long), 1,
                                  sizeof(short), sizeof(Int_4), sizeof(long long), sizeof(float),
                                  sizeof(double), sizeof(long double), 2 * sizeof(float),
                                  2 * sizeof(double)};
    size_t one = e->type == CHAR ? (size_t)e->len : e->type == CSTR ? (size_t)e->len + 1
                                                                     : size[e->type];
    return one * (size_t)(e->d1 * e->d2);
}

int LLVMFuzzerTestOneInput(const uint8_t *d, size_t n)
{
    NAMELIST grp[NSHAPES];
    memcpy(grp, shapes, sizeof grp);
    for (int k = 0; k < NSHAPES; k++) {
        size_t b = bytes_of(&grp[k]);
        grp[k].obj = malloc(b);
        memset(grp[k].obj, 0, b);
        if (grp[k].type == CSTR) memset(grp[k].obj, ' ', b - 1);
    }
    rt_open(d, n, "", "", 0);
    for (int pass = 0; pass < 2; pass++) {
        IOCATCH();
        readnamelist(RT_UNIT, "grp", grp, NSHAPES);
    }
    IOCATCH();
    readnamelist(RT_UNIT, "two", grp + NSHAPES - 3, 3);
    rt_close();
    for (int k = 0; k < NSHAPES; k++) free(grp[k].obj);
    return 0;
}
