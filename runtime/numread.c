/* runtime/numread.c - converting input fields: integers, reals and logicals.
 *
 * Formatted fields (X3.9-1978 13.5.9): blanks before the first digit never count; later ones
 * are ignored (BN) or are zeros (BZ); a field of blanks is zero. A real without a decimal point takes d
 * decimals, a real without an exponent is divided by 10**k under kP. The decimal text is
 * converted by the C library, correctly rounded to the item's own precision.
 * Results: 0 done, KV_IOS_READ_VALUE bad character, KV_IOS_READ_OVERFLOW too large.
 */
#include <ctype.h>
#include <errno.h>
#include <limits.h>
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "iounit.h"

static int digit_value(int c, int base)
{
    int v = isdigit(c) ? c - '0' : isalpha(c) ? toupper(c) - 'A' + 10 : 99;
    return v < base ? v : -1;
}

int kv_read_int(const char *s, int n, int blank_zero, int base, long long *out)
{
    int i = 0, neg = 0, any = 0, sign = 0;
    unsigned long long v = 0, lim = (unsigned long long)LLONG_MAX + 1;
    while (i < n && s[i] == ' ') i++;
    if (i < n && (s[i] == '+' || s[i] == '-') && base == 10) {
        sign = 1;
        neg = s[i++] == '-';
    }
    for (; i < n; i++) {
        int c = (unsigned char)s[i], d;
        if (c == ' ' || c == '\t') {
            if (!blank_zero || !any) continue;  /* BZ: blanks after the first digit are zeros */
            d = 0;
        } else if ((d = digit_value(c, base)) < 0) {
            return KV_IOS_READ_VALUE;
        }
        any = 1;
        if (v > (ULLONG_MAX - (unsigned)d) / (unsigned)base) return KV_IOS_READ_OVERFLOW;
        v = v * (unsigned)base + (unsigned)d;
    }
    if (sign && !any && s[n - 1] != ' ') return KV_IOS_READ_VALUE;  /* the sign ends the field */
    if (base != 10) {
        *out = (long long)v;
        return 0;
    }
    if (v > lim || (!neg && v == lim)) return KV_IOS_READ_OVERFLOW;
    *out = neg ? (long long)(0ULL - v) : (long long)v;
    return 0;
}

static void store_real(void *dst, int kind, const char *text)
{
    if (kind == 4) *(float *)dst = strtof(text, NULL);
    else if (kind == 8) *(double *)dst = strtod(text, NULL);
    else *(long double *)dst = strtold(text, NULL);
}

/* "Inf", "Infinity", "NaN" with an optional sign, blanks around */
static int special(const char *s, int n, int kind, void *dst)
{
    char t[16];
    int i = 0, k = 0;
    while (i < n && s[i] == ' ') i++;
    int first = i < n && (s[i] == '+' || s[i] == '-') ? i + 1 : i;
    if (first >= n || !strchr("iInN", s[first])) return 0;
    while (n > i && s[n - 1] == ' ') n--;
    if (n - i > 10) return 0;
    for (; i < n; i++) t[k++] = (char)tolower((unsigned char)s[i]);
    t[k] = '\0';
    const char *p = t + (t[0] == '+' || t[0] == '-');
    if (strcmp(p, "inf") && strcmp(p, "infinity") && strcmp(p, "nan")) return 0;
    store_real(dst, kind, t);
    return 1;
}

/* "e" and the exponent, NUL-terminated */
static void put_exponent(char *t, Int_4 exp)
{
    char d[24];
    int n = 0;
    unsigned long m = exp < 0 ? 0UL - (unsigned long)exp : (unsigned long)exp;
    *t++ = 'e';
    if (exp < 0) *t++ = '-';
    do {
        d[n++] = (char)('0' + m % 10);
        m /= 10;
    } while (m);
    while (n) *t++ = d[--n];
    *t = '\0';
}

/* Builds digits[.digits]e<exp> from a formatted field: mantissa into t; returns 0 or an error. */
int kv_read_real(const char *s, int n, int d, int scale, int blank_zero, int kind, void *dst)
{
    if (special(s, n, kind, dst)) return 0;
    char small[128];
    char *t = (size_t)n + 32 <= sizeof small ? small : malloc((size_t)n + 32);
    if (!t) return KV_IOS_READ_VALUE;
    int i = 0, k = 0, point = 0, digits = 0, err = 0;
    Int_4 exp = 0;
    int has_exp = 0;
    while (i < n && s[i] == ' ') i++;
    if (i < n && (s[i] == '+' || s[i] == '-')) t[k++] = s[i++];
    int signlen = k;
    for (; i < n; i++) {
        int c = (unsigned char)s[i];
        if (c == ' ') {
            if (blank_zero && (digits || point)) t[k++] = '0', digits++;
        } else if (isdigit(c)) {
            t[k++] = (char)c;
            digits++;
        } else if (c == '.' && !point) {
            t[k++] = '.';
            point = 1;
        } else {
            break;
        }
    }
    if (i < n) {
        int c = toupper((unsigned char)s[i]);
        if (c == 'E' || c == 'D' || c == 'Q') {
            i++;
            while (i < n && s[i] == ' ') i++;
        } else if (c != '+' && c != '-') {
            err = 1;
        }
        int neg = 0, edig = 0;
        if (!err && i < n && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
        for (; !err && i < n; i++) {
            int e = (unsigned char)s[i];
            if (e == ' ') {
                if (!blank_zero) continue;
                e = '0';
            }
            if (!isdigit(e)) {
                err = 1;
                break;
            }
            edig++;
            if (exp < 100000) exp = exp * 10 + (e - '0');
        }
        if (!edig) err = 1;
        if (neg) exp = -exp;
        has_exp = 1;
    }
    if (!err) {
        if (!point) exp -= d;
        if (!has_exp) exp -= scale;
        if (!digits) {  /* a sign, a point or nothing: zero, signed only with its point */
            k = point ? signlen : 0;
            t[k++] = '0';
        }
        put_exponent(t + k, exp);
        store_real(dst, kind, t);
    }
    if (t != small) free(t);
    return err ? KV_IOS_READ_VALUE : 0;
}

int kv_read_logical(const char *s, int n, int *v)
{
    int i = 0;
    while (i < n && s[i] == ' ') i++;
    if (i < n && s[i] == '.') i++;
    if (i >= n) return KV_IOS_READ_VALUE;
    int c = toupper((unsigned char)s[i]);
    if (c != 'T' && c != 'F') return KV_IOS_READ_VALUE;
    *v = c == 'T';
    return 0;
}

/* A list-directed real: sign, digits with one point, an exponent with E, D, Q or a sign
 * alone, or Inf and NaN; the whole text must be used. */
int kv_ld_real(const char *s, int n, int kind, void *dst)
{
    if (special(s, n, kind, dst)) return 0;
    char small[128];
    char *t = (size_t)n + 8 <= sizeof small ? small : malloc((size_t)n + 8);
    if (!t) return KV_IOS_READ_VALUE;
    int i = 0, k = 0, digits = 0, point = 0, err = 0;
    if (i < n && (s[i] == '+' || s[i] == '-')) t[k++] = s[i++];
    for (; i < n && (isdigit((unsigned char)s[i]) || (s[i] == '.' && !point)); i++) {
        if (s[i] == '.') point = 1;
        else digits++;
        t[k++] = s[i];
    }
    if (!digits) err = 1;
    if (!err && i < n) {
        int c = toupper((unsigned char)s[i]);
        if (c == 'E' || c == 'D' || c == 'Q') i++;
        else if (c != '+' && c != '-') err = 1;
        t[k++] = 'e';
        if (!err && i < n && (s[i] == '+' || s[i] == '-')) t[k++] = s[i++];
        int edig = 0;
        for (; !err && i < n && isdigit((unsigned char)s[i]); i++, edig++) t[k++] = s[i];
        if (!edig || i < n) err = 1;
    }
    t[k] = '\0';
    if (!err) store_real(dst, kind, t);
    if (t != small) free(t);
    return err ? KV_IOS_READ_VALUE : 0;
}
