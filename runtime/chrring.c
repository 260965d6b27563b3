/* runtime/chrring.c - short-lived strings owned by the library: ntS, ntSpad, STR1, itochr,
 * sitochr.
 *
 * Their results have no storage of the caller's, so each comes from the next buffer of a ring
 * of KV_RING_SLOTS; a buffer is taken again only after all the others, which leaves every
 * operand of one statement intact. A buffer grows as needed and is trimmed back when a much
 * smaller string reuses it.
 */
#include "kvlib.h"

enum { KV_RING_MIN = 32, KV_RING_KEEP = 1 << 16 };

static struct {
    char *p;
    size_t cap;
} ring[KV_RING_SLOTS];
static unsigned ring_next;

char *kv_ring_take(size_t n) {
    unsigned k = ring_next;
    ring_next = (ring_next + 1) % KV_RING_SLOTS;
    size_t need = n + 1 < KV_RING_MIN ? KV_RING_MIN : n + 1;
    if (ring[k].cap < need || (ring[k].cap > KV_RING_KEEP && need <= KV_RING_KEEP)) {
        ring[k].p = kv_realloc(ring[k].p, need);
        ring[k].cap = need;
    }
    return ring[k].p;
}

char *ntS(const void *src, Int_4 n) {
    size_t len = n > 0 ? (size_t)n : 0;
    char *s = kv_ring_take(len);
    if (len) memcpy(s, src, len);
    s[len] = '\0';
    return s;
}

/* A NUL-terminated value as n characters: blank-padded or cut. */
char *ntSpad(const char *src, Int_4 n) {
    size_t len = n > 0 ? (size_t)n : 0;
    char *s = kv_ring_take(len);
    size_t have = src ? strnlen(src, len) : 0;
    if (have) memcpy(s, src, have);
    memset(s + have, ' ', len - have);
    s[len] = '\0';
    return s;
}

static char *one_char(int ch) {
    char *s = kv_ring_take(1);
    s[0] = (char)ch;
    s[1] = '\0';
    return s;
}

char *STR1(char *tmp, int ch) {
    tmp[0] = (char)ch;
    return one_char(ch);
}

char *itochr(Int_4 code) { return one_char((int)(code & 0xff)); }
char *sitochr(short code) { return one_char(code & 0xff); }
