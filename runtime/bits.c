/* runtime/bits.c - MIL-STD-1753 bit functions ISHFT, ISHFTC, IBITS, IBSET, IBCLR and BTEST on
 * INTEGER*4, INTEGER*2 and INTEGER*1 values (i, s and b names).
 *
 * Each works on the value's own width w: bit 0 is the least significant, shifts are logical,
 * a shift by w or more gives 0, and a bit position outside 0..w-1 leaves the value as it is
 * (BTEST gives false there). Results are the w-bit patterns, sign-extended. The Harris
 * .SHIFT. and .ROTAT. operators are here too.
 */
#include "kvrt.h"

#include <stdint.h>

static uint32_t ones(Int_4 n) { return n >= 32 ? 0xffffffffu : n <= 0 ? 0 : (1u << n) - 1; }

static Int_4 sign_extend(uint32_t v, int w) {
    uint32_t sign = 1u << (w - 1);
    v &= ones(w);
    return (int32_t)((v ^ sign) - sign);
}

static Int_4 shift(Int_4 i, Int_4 n, int w) {
    uint32_t u = (uint32_t)i & ones(w);
    if (n >= w || n <= -w) return 0;
    return sign_extend(n >= 0 ? u << n : u >> -n, w);
}

/* Rotates the rightmost size bits by n places (left when n > 0), keeping the others. */
static Int_4 rotate(Int_4 i, Int_4 n, Int_4 size, int w) {
    uint32_t u = (uint32_t)i, field = ones(size);
    if (size < 1 || size > w) return sign_extend(u, w);
    Int_4 s = n % size;
    if (s < 0) s += size;
    uint32_t v = u & field;
    if (s) v = ((v << s) | (v >> (size - s))) & field;
    return sign_extend((u & ~field) | v, w);
}

static Int_4 extract(Int_4 i, Int_4 pos, Int_4 len, int w) {
    if (pos < 0 || pos >= w || len <= 0) return 0;
    return sign_extend(((uint32_t)i & ones(w)) >> pos & ones(len), w);
}

static int in_range(Int_4 pos, int w) { return pos >= 0 && pos < w; }

static Int_4 set_bit(Int_4 i, Int_4 pos, int w) {
    return sign_extend(in_range(pos, w) ? (uint32_t)i | 1u << pos : (uint32_t)i, w);
}

static Int_4 clear_bit(Int_4 i, Int_4 pos, int w) {
    return sign_extend(in_range(pos, w) ? (uint32_t)i & ~(1u << pos) : (uint32_t)i, w);
}

static int test_bit(Int_4 i, Int_4 pos, int w) {
    return in_range(pos, w) && ((uint32_t)i >> pos & 1);
}

/* The five functions of one integer type T of w bits, under their names. */
#define KV_BITFUNCS(T, w, shft, shftc, bits, bset, bclr)                                           \
    T shft(T i, Int_4 n) { return (T)shift(i, n, w); }                                             \
    T shftc(T i, Int_4 n, Int_4 size) { return (T)rotate(i, n, size, w); }                         \
    T bits(T i, Int_4 pos, Int_4 len) { return (T)extract(i, pos, len, w); }                       \
    T bset(T i, Int_4 pos) { return (T)set_bit(i, pos, w); }                                       \
    T bclr(T i, Int_4 pos) { return (T)clear_bit(i, pos, w); }
KV_BITFUNCS(Int_4, 32, ishft, ishftc, ibits, ibset, ibclr)
KV_BITFUNCS(short, 16, sshft, sshftc, sbits, sbset, sbclr)
KV_BITFUNCS(byte, 8, bshft, bshftc, bbits, bbset, bbclr)

LOGICAL32 btest(Int_4 i, Int_4 pos) { return test_bit(i, pos, 32); }
LOGICAL16 sbtest(short i, Int_4 pos) { return test_bit(i, pos, 16); }

/* Harris .SHIFT. and .ROTAT. operators on INTEGER*4: left for n > 0, right for n < 0. */
Int_4 h7_shift(Int_4 v, Int_4 n) { return shift(v, n, 32); }
Int_4 h7_rotat(Int_4 v, Int_4 n) { return rotate(v, n, 32, 32); }

/* MVBITS: len bits of from starting at frompos replace the bits of to starting at topos; a
 * field that does not fit in 32 bits leaves to as it is. */
void kv_mvbits(const Int_4 *from, const Int_4 *frompos, const Int_4 *len, Int_4 *to,
               const Int_4 *topos) {
    Int_4 n = *len, fp = *frompos, tp = *topos;
    if (n < 0 || fp < 0 || tp < 0 || fp + n > 32 || tp + n > 32) return;
    uint32_t field = ones(n);
    uint32_t bits = ((uint32_t)*from >> fp) & field;
    *to = (Int_4)(int32_t)(((uint32_t)*to & ~(field << tp)) | bits << tp);
}
