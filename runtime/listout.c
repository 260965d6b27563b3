/* runtime/listout.c - list-directed WRITE in gfortran's layout: ldwrite, one call per item
 * (ldwint, ldwlog, ldwreal, ldwc8, ldwc16, ldwchr) and ldwend.
 *
 * A record starts with a blank, written with its first item; every further item is preceded
 * by a blank, except a CHARACTER item that follows a CHARACTER item. Items have fixed widths:
 * INTEGER right-justified in 4, 6, 11 or 20 columns by size; LOGICAL one letter; REAL with 9,
 * DOUBLE PRECISION with 17 and REAL*16 with 36 significant digits in a field of 16, 25 or 45
 * (fixed notation from 0.1 up to 10**digits, followed by as many blanks as an exponent takes;
 * otherwise one digit before the point and an exponent of 2, 3 or 4 digits); COMPLEX as
 * "(re,im)" without blanks, right-justified in twice the REAL field plus 3; CHARACTER as its
 * characters. Records are never split: a record longer than the internal file or the RECL of
 * its file is an end-of-record error, and the item that does not fit is not written.
 */
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "iounit.h"
#include "kvrt.h"

/* The statement in progress: its unit, whether the record has an item, the last item's type. */
static kv_unit *lw;
static int lw_started, lw_last_char;

/* ---- The record ----------------------------------------------------------------------------- */

/* An internal file keeps what was written before the item that did not fit, unpadded. */
static void overflow(kv_unit *up)
{
    if (up->num == INTERNAL_UNIT && up->inext < up->inrec)
        memcpy(up->ibuf + (size_t)up->inext * (size_t)up->ilen, up->rec, up->rec_len);
    kv_fail(up, KV_IOS_EOR, "End of record");
}

static int append(kv_unit *up, const char *s, size_t n)
{
    if (up->rec_limit && up->rec_len + n > up->rec_limit) {
        overflow(up);
        return 0;
    }
    kv_rec_reserve(up, up->rec_len + n);
    memcpy(up->rec + up->rec_len, s, n);
    up->rec_len += n;
    up->rec_pos = up->rec_len;
    up->rec_dirty = 1;
    return 1;
}

/* The item's text after the blank that goes before it. */
static void put_item(const char *s, size_t n, int is_char)
{
    kv_unit *up = lw;
    if (!up || kv_stmt.failed || up->stmt != KV_ST_LWRITE) return;
    int blank = !lw_started || !(is_char && lw_last_char);
    lw_started = 1;
    lw_last_char = is_char;
    if (blank && !append(up, " ", 1)) return;
    append(up, s, n);
}

/* ---- Numbers ---------------------------------------------------------------------------------- */

/* Digits, field width and exponent digits of each REAL size. */
typedef struct {
    int bytes, digits, width, expdigits;
} real_layout;

static const real_layout layouts[] = {{4, 9, 16, 2}, {8, 17, 25, 3}, {16, 36, 45, 4}};

static const real_layout *layout_of(int bytes)
{
    for (size_t i = 0; i < sizeof layouts / sizeof *layouts; i++)
        if (layouts[i].bytes == bytes) return &layouts[i];
    return &layouts[0];
}

/* The text of n significant digits of |v| (without the point) and its decimal exponent: v is
 * d.ddd times 10**exp. */
static void digits_of(long double v, int n, char *digits, int *exp)
{
    char t[128];
    snprintf(t, sizeof t, "%.*Le", n - 1, fabsl(v));
    char *e = strchr(t, 'e');
    int k = 0;
    for (char *p = t; p < e; p++)
        if (*p != '.') digits[k++] = *p;
    digits[k] = '\0';
    *exp = atoi(e + 1);
}

/* A value's text without blanks: fixed notation or exponent notation. extra: digits beyond the
 * layout's in exponent notation (a COMPLEX part has one more). Returns the text's length;
 * *fixed tells which notation it took. */
static int real_text(char *out, long double v, const real_layout *l, int extra, int *fixed)
{
    char digits[80];
    int exp = 0;
    char *o = out;
    if (signbit(v)) *o++ = '-';
    if (v == 0) {
        *fixed = 1;
        o += sprintf(o, "0.%0*d", l->digits - 1, 0);
        return (int)(o - out);
    }
    digits_of(v, l->digits, digits, &exp);
    *fixed = exp >= -1 && exp < l->digits;
    if (*fixed) {
        if (exp < 0) {
            o += sprintf(o, "0.%s", digits);
        } else {
            memcpy(o, digits, (size_t)exp + 1);
            o += exp + 1;
            o += sprintf(o, ".%s", digits + exp + 1);
        }
        return (int)(o - out);
    }
    if (extra) digits_of(v, l->digits + extra, digits, &exp);
    o += sprintf(o, "%c.%sE%c%0*d", digits[0], digits + 1, exp < 0 ? '-' : '+', l->expdigits,
                 exp < 0 ? -exp : exp);
    return (int)(o - out);
}

/* NaN and Infinity: "Infinity" in a REAL field, "Inf" inside a COMPLEX one. */
static int special_text(char *out, long double v, int in_complex)
{
    if (isnan(v)) return sprintf(out, "NaN");
    return sprintf(out, "%s%s", v < 0 ? "-" : "", in_complex ? "Inf" : "Infinity");
}

static int part_text(char *out, long double v, const real_layout *l)
{
    int fixed;
    if (!isfinite(v)) return special_text(out, v, 1);
    return real_text(out, v, l, 1, &fixed);
}

/* Right-justifies text t of length n in a field of w, followed by `after` blanks. */
static void put_field(const char *t, int n, int w, int after)
{
    char f[256];
    int lead = n < w ? w - n : 0;
    memset(f, ' ', (size_t)lead);
    memcpy(f + lead, t, (size_t)n);
    memset(f + lead + n, ' ', (size_t)after);
    put_item(f, (size_t)(lead + n + after), 0);
}

/* ---- Items ------------------------------------------------------------------------------------- */

void ldwint(long long v, int bytes)
{
    static const int widths[] = {4, 6, 11, 20};
    /* the value in its own kind: a C long result (labs of the most negative INTEGER*4) wraps */
    if (bytes == 4) v = (Int_4)v;
    else if (bytes == 2) v = (short)v;
    else if (bytes <= 1) v = (signed char)v;
    int w = widths[bytes <= 1 ? 0 : bytes == 2 ? 1 : bytes == 4 ? 2 : 3];
    char t[32];
    put_field(t, sprintf(t, "%lld", v), w, 0);
}

void ldwlog(long long v) { put_item(v ? "T" : "F", 1, 0); }

void ldwreal(long double v, int bytes)
{
    const real_layout *l = layout_of(bytes);
    if (bytes == 4) v = (float)v;  /* a REAL*4 value computed in a wider type */
    else if (bytes == 8) v = (double)v;
    char t[128];
    int n, fixed = 0;
    if (!isfinite(v)) n = special_text(t, v, 0);
    else n = real_text(t, v, l, 0, &fixed);
    int exp_width = l->expdigits + 2;
    if (fixed) put_field(t, n, l->width - exp_width, exp_width);
    else put_field(t, n, l->width, 0);
}

static void complex_item(long double re, long double im, int bytes)
{
    const real_layout *l = layout_of(bytes);
    char t[256];
    int n = 0;
    t[n++] = '(';
    n += part_text(t + n, re, l);
    t[n++] = ',';
    n += part_text(t + n, im, l);
    t[n++] = ')';
    put_field(t, n, 2 * l->width + 3, 0);
}

void ldwc8(complexf z) { complex_item(z.r, z.i, 4); }
void ldwc16(complex z) { complex_item(z.r, z.i, 8); }

void ldwchr(const char *s, int len)
{
    put_item(s ? s : "", s && len > 0 ? (size_t)len : 0, 1);
}

/* ---- The statement ----------------------------------------------------------------------------- */

/* Begins the statement on unit u; on INTERNAL_UNIT it goes on with the file Iwrt_seqbeg began
 * (when that failed, the statement's items are not written). */
int ldwrite(int u)
{
    kv_unit *up;
    lw = NULL;
    lw_started = lw_last_char = 0;
    if (u == INTERNAL_UNIT) {
        up = kv_unit_at(u);
        if (up->stmt != KV_ST_FWRITE) return up->uerr;
    } else {
        up = kv_begin(u);
        if (!kv_fmt_writable(up)) return up->uerr;
        if (up->direct) {
            kv_fail(up, KV_IOS_OPTION_CONFLICT, "List-directed WRITE on a unit opened for DIRECT access");
            return up->uerr;
        }
        memset(&up->fc, 0, sizeof up->fc);
        up->rec_limit = up->recl > 0 ? (size_t)up->recl : 0;
    }
    up->rec_len = up->rec_pos = 0;
    up->revert_pending = 0;
    up->nchars = 0;
    up->stmt = KV_ST_LWRITE;
    lw = up;
    return up->uerr;
}

int ldwend(void)
{
    kv_unit *up = lw;
    lw = NULL;
    if (!up) return kv_stmt.up ? kv_stmt.up->uerr : 0;
    if (!kv_stmt.failed && up->stmt == KV_ST_LWRITE) kv_rec_out(up, 1);
    up->stmt = KV_ST_NONE;
    return up->uerr;
}
