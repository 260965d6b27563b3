/* runtime/numedit.c - output fields of the numeric edit descriptors I, B, O, Z, F, E, D, G, EN, ES.
 *
 * Every editor writes its whole field of w characters into buf (right-justified, or w asterisks
 * when the value does not fit) and returns its length; w = 0 (I0, F0.d) gives the shortest
 * text. Decimal digits come from the C library's correctly rounded conversions, so exact ties
 * round to even as gfortran's output does. Errors return -1.
 */
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "iounit.h"

/* Room for any text an editor builds for ed: the digits of the largest long double, the
 * decimals, exponent and scale asked for, and the field width. */
size_t kv_edit_need(const kv_edit *ed)
{
    size_t w = ed->w > 0 ? (size_t)ed->w : 0;
    size_t d = ed->d > 0 ? (size_t)ed->d : 0;
    size_t e = ed->e > 0 ? (size_t)ed->e : 0;
    size_t k = ed->scale > 0 ? (size_t)ed->scale : (size_t)-ed->scale;
    size_t text = 5000 + d + e + k + 80;
    return (w > text ? w : text) + 1;
}

/* Places text t (length n) in a field of width w, right-justified. When it does not fit, the
 * optional zero at t[optpos] (the 0 of "0.5") is dropped if that is enough, else the field is
 * all asterisks. Width 0 asks for the shortest text, without the optional zero. */
static int fit(char *buf, const char *t, int n, int w, int optional, int optpos)
{
    if (w == 0) {
        memmove(buf, t, (size_t)optpos);
        memmove(buf + optpos, t + optpos + optional, (size_t)(n - optpos - optional));
        return n - optional;
    }
    if (n > w && optional && n - 1 <= w) {
        int pad = w - (n - 1);
        memset(buf, ' ', (size_t)pad);
        memcpy(buf + pad, t, (size_t)optpos);
        memcpy(buf + pad + optpos, t + optpos + 1, (size_t)(n - optpos - 1));
        return w;
    }
    if (n > w) {
        memset(buf, '*', (size_t)w);
        return w;
    }
    memmove(buf + (w - n), t, (size_t)n);
    memset(buf, ' ', (size_t)(w - n));
    return w;
}

/* ---- Integers -------------------------------------------------------------------------------- */

static int digits_base(char *out, unsigned long long v, int base)
{
    char tmp[72];
    int n = 0;
    do {
        tmp[n++] = "0123456789ABCDEF"[v % (unsigned)base];
        v /= (unsigned)base;
    } while (v);
    for (int i = 0; i < n; i++) out[i] = tmp[n - 1 - i];
    return n;
}

/* digits of v in base, at least m of them (m = 0 and v = 0: none, so Iw.0 of 0 is blank) */
static int min_digits(char *t, unsigned long long v, int base, int m)
{
    if (m == 0 && v == 0) return 0;
    char d[72];
    int n = digits_base(d, v, base);
    int lead = m > n ? m - n : 0;
    memset(t, '0', (size_t)lead);
    memcpy(t + lead, d, (size_t)n);
    return lead + n;
}

/* The text goes at the end of buf (size n >= w + m + 24) and is then fitted at its start. */
int kv_edit_int(char *buf, size_t size, long long v, const kv_edit *ed)
{
    int room = ed->d > 0 ? ed->d + 24 : 24;
    char *t = buf + size - (size_t)room;
    int n = 0;
    unsigned long long mag = v < 0 ? 0ULL - (unsigned long long)v : (unsigned long long)v;
    if (v < 0) t[n++] = '-';
    else if (ed->sign_plus && (v != 0 || ed->d != 0)) t[n++] = '+';  /* Iw.0 of zero: blanks */
    n += min_digits(t + n, mag, 10, ed->d);
    if (n == 0 && ed->w == 0) t[n++] = ' ';  /* I0.0 of zero */
    return fit(buf, t, n, ed->w, 0, 0);
}

int kv_edit_bits(char *buf, size_t size, unsigned long long v, int bytes, const kv_edit *ed)
{
    if (bytes < 8) v &= (1ULL << (8 * bytes)) - 1;
    int base = ed->op == KV_E_O ? 8 : ed->op == KV_E_Z ? 16 : 2;
    int room = ed->d > 0 ? ed->d + 72 : 72;
    char *t = buf + size - (size_t)room;
    int n = min_digits(t, v, base, ed->d);
    if (n == 0 && ed->w == 0) t[n++] = ' ';  /* B0.0 of zero */
    return fit(buf, t, n, ed->w, 0, 0);
}

/* ---- Decimal digits of reals ---------------------------------------------------------------- */

/* |v| rounded to sig significant digits: the digits into dig (NUL-terminated) and the decimal
 * exponent e with |v| = 0.dig x 10^e. */
static int sig_digits(long double v, int ld, int sig, char *dig, char *tmp)
{
    if (ld) sprintf(tmp, "%.*Le", sig - 1, v);
    else sprintf(tmp, "%.*e", sig - 1, (double)v);
    int n = 0;
    char *p = tmp;
    for (; *p && *p != 'e'; p++)
        if (*p >= '0' && *p <= '9') dig[n++] = *p;
    dig[n] = '\0';
    return atoi(p + 1) + 1;
}

/* |v| rounded to frac decimal places (frac may be negative: rounded to tens, hundreds, ...):
 * the digits without leading zeros into dig, and the number of them before the point. */
static int fixed_digits(long double v, int ld, int frac, char *dig, char *tmp)
{
    if (frac >= 0) {
        if (ld) sprintf(tmp, "%.*Lf", frac, v);
        else sprintf(tmp, "%.*f", frac, (double)v);
        const char *p = tmp;
        int before = 0, n = 0;
        while (*p == '0') p++;
        for (; *p && *p != '.'; p++, before++) dig[n++] = *p;
        if (*p == '.') p++;
        for (; *p; p++) dig[n++] = *p;
        dig[n] = '\0';
        return before;
    }
    if (v == 0) {
        dig[0] = '\0';
        return 0;
    }
    int e = sig_digits(v, ld, ld ? 21 : 17, dig, tmp);
    int sig = e + frac;
    if (sig <= 0) {
        /* rounds to zero or to one unit of 10^-frac */
        long double unit = powl(10.0L, (long double)-frac);
        if (v > unit / 2) {
            dig[0] = '1';
            dig[1] = '\0';
            return 1 - frac;
        }
        dig[0] = '\0';
        return 0;
    }
    return sig_digits(v, ld, sig, dig, tmp);
}

/* ---- Infinity and NaN --------------------------------------------------------------------------- */

static int special(char *buf, long double v, const kv_edit *ed)
{
    char t[16];
    int w = ed->w;
    if (isnan(v)) {
        strcpy(t, "NaN");
    } else {
        int sign = signbit(v) || ed->sign_plus;
        const char *s = signbit(v) ? "-" : ed->sign_plus ? "+" : "";
        if (w == 0 || w >= 8 + sign) snprintf(t, sizeof t, "%sInfinity", s);
        else snprintf(t, sizeof t, "%sInf", s);
    }
    return fit(buf, t, (int)strlen(t), w, 0, 0);
}

/* ---- F -------------------------------------------------------------------------------------------- */

/* Scratch text of one real edit: the C library's conversion, the digits, the field text. */
typedef struct {
    char *conv, *dig, *t;
} scratch;

/* Text of a fixed-point value whose digits dig (already rounded) have 'before' of them in
 * front of the point, with d decimals. *opt tells that the text starts with an optional 0. */
static int layout_fixed(char *t, const char *dig, int before, int d, int neg, int plus, int *opt)
{
    while (before > 0 && *dig == '0') {
        dig++;
        before--;
    }
    int n = 0, len = (int)strlen(dig);
    if (neg) t[n++] = '-';
    else if (plus) t[n++] = '+';
    *opt = before <= 0;
    if (before <= 0) t[n++] = '0';
    for (int i = 0; i < before; i++) t[n++] = i < len ? dig[i] : '0';
    t[n++] = '.';
    for (int i = 0; i < d; i++) {
        int k = before + i;
        t[n++] = k >= 0 && k < len ? dig[k] : '0';
    }
    return n;
}

static int edit_f(char *buf, long double v, int ld, const kv_edit *ed, scratch *s)
{
    int d = ed->d < 0 ? 0 : ed->d;
    int before = fixed_digits(fabsl(v), ld, d + ed->scale, s->dig, s->conv) + ed->scale;
    int opt;
    int n = layout_fixed(s->t, s->dig, before, d, signbit(v) != 0, ed->sign_plus, &opt);
    int optpos = (s->t[0] == '-' || s->t[0] == '+') ? 1 : 0;
    return fit(buf, s->t, n, ed->w, opt && d > 0, optpos);
}

/* ---- E, D, EN, ES ------------------------------------------------------------------------------------ */

/* The exponent: letter, sign and two digits, or sign and three digits without the letter;
 * with Ee the letter, the sign and e digits (E0: as many as the exponent has). -1 when it does
 * not fit. */
static int exponent_text(char *t, int x, const kv_edit *ed, int letter)
{
    int n = 0, ax = x < 0 ? -x : x;
    char d[16];
    int nd = digits_base(d, (unsigned long long)ax, 10);
    int width = ed->e > 0 ? ed->e : ed->e == 0 ? nd : ax <= 99 ? 2 : 3;
    if (nd > width || (ed->e < 0 && ax > 999)) return -1;
    if (ed->e >= 0 || ax <= 99) t[n++] = (char)letter;
    t[n++] = x < 0 ? '-' : '+';
    for (int i = nd; i < width; i++) t[n++] = '0';
    memcpy(t + n, d, (size_t)nd);
    return n + nd;
}

/* Digits of the mantissa, how many stand before the point and the exponent printed, for E and
 * D with scale factor k, ES and EN. -1 when the scale factor does not suit d. */
static int mantissa(long double a, int ld, const kv_edit *ed, scratch *s, int *before, int *x)
{
    int d = ed->d < 0 ? 0 : ed->d, k = ed->scale;
    if (ed->op == KV_E_EN) {
        if (a == 0) {
            memset(s->dig, '0', (size_t)d + 1);
            s->dig[d + 1] = '\0';
            *before = 1;
            *x = 0;
            return 0;
        }
        int e = sig_digits(a, ld, ld ? 21 : 17, s->dig, s->conv);
        int i = (((e - 1) % 3) + 3) % 3 + 1;
        e = sig_digits(a, ld, i + d, s->dig, s->conv);
        *before = (((e - 1) % 3) + 3) % 3 + 1;
        *x = e - *before;
        return 0;
    }
    int sig, lead;
    if (ed->op == KV_E_ES) {
        sig = d + 1;
        lead = 1;
    } else if (k > 0) {
        if (k >= d + 2) return -1;
        sig = d + 1;
        lead = k;
    } else {
        if (k <= -d) return -1;
        sig = d + k;
        lead = k;
    }
    int e = lead;
    if (a == 0) {
        memset(s->dig, '0', (size_t)sig);
        s->dig[sig] = '\0';
    } else {
        e = sig_digits(a, ld, sig, s->dig, s->conv);
    }
    *before = lead;
    *x = e - lead;
    return 0;
}

static int edit_e(char *buf, long double v, int ld, const kv_edit *ed, scratch *s)
{
    int d = ed->d < 0 ? 0 : ed->d;
    int before, x;
    if (mantissa(fabsl(v), ld, ed, s, &before, &x) < 0) return -1;
    char *t = s->t;
    const char *dig = s->dig;
    int n = 0, len = (int)strlen(dig);
    if (signbit(v)) t[n++] = '-';
    else if (ed->sign_plus) t[n++] = '+';
    int optpos = n, opt = before <= 0;
    if (before <= 0) {
        t[n++] = '0';
        t[n++] = '.';
        for (int i = 0; i < -before; i++) t[n++] = '0';
        for (int i = 0; i < d + before; i++) t[n++] = i < len ? dig[i] : '0';
    } else {
        for (int i = 0; i < before; i++) t[n++] = i < len ? dig[i] : '0';
        t[n++] = '.';
        int after = ed->op == KV_E_E || ed->op == KV_E_D ? d - before + 1 : d;
        for (int i = 0; i < after; i++) t[n++] = before + i < len ? dig[before + i] : '0';
    }
    int xn = exponent_text(t + n, x, ed, ed->op == KV_E_D ? 'D' : 'E');
    if (xn < 0) {
        int w = ed->w > 0 ? ed->w : 1;
        memset(buf, '*', (size_t)w);
        return w;
    }
    return fit(buf, t, n + xn, ed->w, opt, optpos);
}

/* ---- G ------------------------------------------------------------------------------------------------- */

/* The bound between exponents e and e+1 under Gw.d: 10**e - 0.5*10**(e-d), i.e.
 * 0.99..95 x 10**e with d nines, held in the item's own precision as the value is. */
static long double g_bound(int e, int d, int kind, char *tmp)
{
    int n = 0;
    tmp[n++] = '0';
    tmp[n++] = '.';
    for (int i = 0; i < d; i++) tmp[n++] = '9';
    sprintf(tmp + n, "5e%d", e);
    if (kind == 4) return strtof(tmp, NULL);
    if (kind == 8) return strtod(tmp, NULL);
    return strtold(tmp, NULL);
}

/* X3.9-1978 13.5.9.2.3: F editing followed by n blanks when 0.1 <= |v| < 10**d once rounded
 * to d significant digits (and for zero), E editing otherwise. As gfortran does, |v| is
 * compared with the rounding bounds in the item's precision. */
static int edit_g(char *buf, long double v, int kind, const kv_edit *ed, scratch *s)
{
    int d = ed->d < 0 ? 0 : ed->d, ld = kind == 16;
    int blanks = ed->e > 0 ? ed->e + 2 : 4;
    kv_edit f = *ed;
    f.op = KV_E_F;
    f.scale = 0;
    f.w = ed->w > blanks ? ed->w - blanks : 0;
    long double a = fabsl(v);
    int e = 0;
    if (a != 0 && d > 0) {
        /* the exponent after rounding to d digits; a value next to a bound (d nines, or a
         * one and zeros) is put on the side of it that the bound in the item's precision says */
        e = sig_digits(a, ld, d, s->dig, s->conv);
        if (strspn(s->dig, "9") == (size_t)d && a >= g_bound(e, d, kind, s->conv)) e++;
        else if (s->dig[0] == '1' && strspn(s->dig + 1, "0") == (size_t)d - 1 &&
                 a < g_bound(e - 1, d, kind, s->conv))
            e--;
    }
    if (a != 0 && (d == 0 || e < 0 || e > d)) {
        kv_edit x = *ed;
        x.op = KV_E_E;
        return edit_e(buf, v, ld, &x, s);
    }
    f.d = a == 0 ? (d > 0 ? d - 1 : 0) : d - e;
    if (ed->w > 0 && f.w == 0) {
        memset(buf, '*', (size_t)ed->w);
        return ed->w;
    }
    int n = edit_f(buf, v, ld, &f, s);
    if (ed->w == 0) return n;
    if (buf[0] == '*') {  /* the F part overflows: the whole field does */
        memset(buf, '*', (size_t)ed->w);
        return ed->w;
    }
    memset(buf + n, ' ', (size_t)blanks);
    return n + blanks;
}

int kv_edit_real(char *buf, size_t size, long double v, int kind, const kv_edit *ed)
{
    int ld = kind == 16;
    (void)size;
    if (isnan(v) || isinf(v)) return special(buf, v, ed);
    enum { SMALL = 5200 };
    static char small[3 * SMALL];
    size_t need = kv_edit_need(ed);
    char *mem = need <= SMALL ? small : malloc(3 * need);
    if (!mem) return -1;
    size_t part = need <= SMALL ? SMALL : need;
    scratch s = {mem, mem + part, mem + 2 * part};
    int n;
    switch (ed->op) {
    case KV_E_F: n = edit_f(buf, v, ld, ed, &s); break;
    case KV_E_G: n = edit_g(buf, v, kind, ed, &s); break;
    default: n = edit_e(buf, v, ld, ed, &s); break;
    }
    if (mem != small) free(mem);
    return n;
}
