/* tests/fuzz/rt_items.h - the I/O list of a run-time fuzz input: items of every input type, each
 * in its own heap block of its exact size (so that AddressSanitizer sees a write past one), and
 * the calls that pass them to the library as the generated C does. */
#ifndef RT_ITEMS_H
#define RT_ITEMS_H

#include <stddef.h>
#include <stdio.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <kvrt.h>

/* How an item travels: by address; CHARACTER with its length; a whole array (count, base);
 * a CHARACTER array (count, base, element length). */
enum { RT_SCALAR, RT_CHAR, RT_ARRAY, RT_CHARARRAY };

typedef struct {
    const char *first, *cont;  /* type strings of a statement's first call and of a later one */
    int shape;
    size_t size;               /* bytes of one element (CHARACTER: 0, the length decides) */
    int nul;                   /* "%R": the NUL stored after the length */
} rt_conv;

static const rt_conv rt_convs[] = {
    {"%C ", "%+ %C ", RT_CHAR, 0, 0},        {"%R ", "%+ %R ", RT_CHAR, 0, 1},
    {"%T ", "%+ %T ", RT_SCALAR, 1, 0},      {"%ht ", "%+ %ht ", RT_SCALAR, sizeof(short), 0},
    {"%lt ", "%+ %lt ", RT_SCALAR, sizeof(LOGICAL32), 0},
    {"%b ", "%+ %b ", RT_SCALAR, 1, 0},      {"%c ", "%+ %c ", RT_SCALAR, 1, 0},
    {"%hd ", "%+ %hd ", RT_SCALAR, sizeof(short), 0},
    {"%ld ", "%+ %ld ", RT_SCALAR, sizeof(Int_4), 0},
    {"%Ld ", "%+ %Ld ", RT_SCALAR, sizeof(long long), 0},
    {"%f ", "%+ %f ", RT_SCALAR, sizeof(float), 0},
    {"%lf ", "%+ %lf ", RT_SCALAR, sizeof(double), 0},
    {"%Lf ", "%+ %Lf ", RT_SCALAR, sizeof(long double), 0},
    {"%z ", "%+ %z ", RT_SCALAR, 2 * sizeof(float), 0},
    {"%lz ", "%+ %lz ", RT_SCALAR, 2 * sizeof(double), 0},
    {"%Ald ", "%+ %Ald ", RT_ARRAY, sizeof(Int_4), 0},
    {"%Alf ", "%+ %Alf ", RT_ARRAY, sizeof(double), 0},
    {"%Aht ", "%+ %Aht ", RT_ARRAY, sizeof(short), 0},
    {"%Az ", "%+ %Az ", RT_ARRAY, 2 * sizeof(float), 0},
    {"%AC ", "%+ %AC ", RT_CHARARRAY, 0, 0},
    {"%Alt ", "%+ %Alt ", RT_ARRAY, sizeof(LOGICAL32), 0},
    {"%Alz ", "%+ %Alz ", RT_ARRAY, 2 * sizeof(double), 0},
    {"%Ab ", "%+ %Ab ", RT_ARRAY, 1, 0},
};
/* the same for unformatted input: "%&" and "%S" are a byte count and an address */
static const rt_conv rt_unfconvs[] = {
    {"%c ", "%+ %c ", RT_SCALAR, 1, 0},      {"%hi ", "%+ %hi ", RT_SCALAR, 2, 0},
    {"%li ", "%+ %li ", RT_SCALAR, sizeof(Int_4), 0},
    {"%Li ", "%+ %Li ", RT_SCALAR, 8, 0},    {"%f ", "%+ %f ", RT_SCALAR, sizeof(float), 0},
    {"%lf ", "%+ %lf ", RT_SCALAR, sizeof(double), 0},
    {"%Lf ", "%+ %Lf ", RT_SCALAR, sizeof(long double), 0},
    {"%z ", "%+ %z ", RT_SCALAR, 2 * sizeof(float), 0},
    {"%lz ", "%+ %lz ", RT_SCALAR, 2 * sizeof(double), 0},
    {"%& ", "%+ %& ", RT_ARRAY, 1, 0},       {"%S ", "%+ %S ", RT_ARRAY, 1, 1},
};
#define RT_NCONV(t) (sizeof(t) / sizeof(t)[0])
enum { RT_MAXITEMS = 8 };

typedef struct {
    const rt_conv *c;
    int len;      /* CHARACTER length */
    size_t count; /* array elements */
    char *p;
} rt_item;

typedef struct {
    rt_item it[RT_MAXITEMS];
    int n;
} rt_list;

/* Takes the list from the input: a count byte, then two bytes per item (type, length/count). */
static inline size_t rt_list_take(rt_list *l, const rt_conv *convs, size_t nconv,
                                  const uint8_t *d, size_t n)
{
    size_t at = 0;
    l->n = n > 0 ? d[at++] % (RT_MAXITEMS + 1) : 0;
    for (int k = 0; k < l->n; k++) {
        uint8_t t = at < n ? d[at++] : 0, x = at < n ? d[at++] : 0;
        rt_item *it = &l->it[k];
        it->c = &convs[t % nconv];
        it->len = x % 12 + 1;
        it->count = it->c->shape < RT_ARRAY ? 1 : it->c->size == 1 ? (size_t)(x % 24) + 1
                                                                   : (size_t)(x % 5) + 1;
        size_t bytes = it->c->size ? it->c->size : (size_t)it->len;
        bytes = bytes * it->count + (size_t)it->c->nul;
        it->p = malloc(bytes);
        memset(it->p, 0x5a, bytes);
    }
    return at;
}

static inline void rt_list_free(rt_list *l)
{
    for (int k = 0; k < l->n; k++) free(l->it[k].p);
    l->n = 0;
}

/* One item passed to `call`, whose leading arguments follow. */
#define RT_PASS(call, item, lead, ...)                                                          \
    do {                                                                                         \
        const rt_item *it_ = (item);                                                             \
        const char *ty_ = (lead) ? it_->c->first : it_->c->cont;                                \
        switch (it_->c->shape) {                                                                 \
        case RT_SCALAR: call(__VA_ARGS__, ty_, (void *)it_->p); break;                           \
        case RT_CHAR: call(__VA_ARGS__, ty_, it_->p, it_->len); break;                           \
        case RT_ARRAY: call(__VA_ARGS__, ty_, it_->count, (void *)it_->p); break;                \
        default: call(__VA_ARGS__, ty_, it_->count, it_->p, it_->len); break;                    \
        }                                                                                        \
    } while (0)

/* Every item of the list passed to `call` in one statement, as the generated C passes them: the
 * first with the statement's type string, the others continuing it; an empty list passes "". */
#define RT_PASS_ALL(call, list, ...)                                                            \
    do {                                                                                         \
        const rt_list *l_ = (list);                                                              \
        if (l_->n == 0) call(__VA_ARGS__, "");                                                   \
        for (int k_ = 0; k_ < l_->n; k_++) RT_PASS(call, &l_->it[k_], k_ == 0, __VA_ARGS__);    \
    } while (0)

/* The head of an input: a mode byte (returned in *mode), then the I/O list; the offset of the
 * rest. An input too short for a mode byte gives 0 and an empty list. */
static inline size_t rt_input(rt_list *l, const rt_conv *convs, size_t nconv, uint8_t *mode,
                              const uint8_t *d, size_t n)
{
    l->n = 0;
    if (n < 2) return 0;
    *mode = d[0];
    return 1 + rt_list_take(l, convs, nconv, d + 1, n - 1);
}

/* A scratch file of this process holding the given bytes; its name. */
static inline const char *rt_scratch(const uint8_t *d, size_t n)
{
    static char path[64];
    if (!path[0]) snprintf(path, sizeof path, "/tmp/kvrt_fuzz_%d.tmp", (int)getpid());
    FILE *f = fopen(path, "wb");
    if (f) {
        if (n) fwrite(d, 1, n, f);
        fclose(f);
    }
    return path;
}

/* Unit RT_UNIT connected to a scratch file of the given bytes; and its CLOSE, which also ends
 * what the last READ left (the FORMAT's edits after its last item). Both catch their errors. */
enum { RT_UNIT = 10 };

static inline void rt_open(const uint8_t *d, size_t n, const char *form, const char *access,
                           Int_4 recl)
{
    IOCATCH();
    open_unit(RT_UNIT, rt_scratch(d, n), "OLD", form, access, recl);
}

static inline void rt_close(void)
{
    IOCATCH();
    close_unit(RT_UNIT, "");
}

#endif
