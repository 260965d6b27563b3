/* runtime/fmt_write.c - formatted output: writef, wrtfmt, dwritef and the output record.
 *
 * The record is built in the unit's buffer, where T, TL and X may move back and overwrite,
 * and goes to the file (a line), the internal file (blank-padded) or the direct-access buffer
 * (blank-padded to RECL) when it ends. Items arrive by value as the type string says.
 */
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "iounit.h"

/* An output item: what the type string said and the value. */
enum { TY_INT, TY_LOG, TY_REAL, TY_CPLX, TY_CHAR };
static const char *const type_names[] = {"INTEGER", "LOGICAL", "REAL", "COMPLEX", "CHARACTER"};

/* One output item unpacked from the argument list; only the fields its type uses are set. bytes is
   the FORTRAN size and decides the raw width in bits_of and put_a. */
typedef struct {
    int type;
    int bytes;           /* size of the FORTRAN type */
    long long i;         /* INTEGER, LOGICAL */
    long double r;       /* REAL, COMPLEX part */
    const char *s;       /* CHARACTER */
    int slen;
} value;

/* How each conversion travels: letters, type, size, C argument, array element size. */
enum { ARG_INT, ARG_LONG, ARG_LLONG, ARG_DBL, ARG_LDBL, ARG_STR };
/* let is the conversion after '%' in the type string, arg says which promoted C type va_arg must
   fetch for a scalar, and elem is the stride between array elements in memory. */
typedef struct {
    const char *let;
    int type, bytes, arg;
    size_t elem;
} outconv;

/* A COMPLEX array ("f") is read one float part per step of elem, so each complex number arrives as
   two items, real part first. Scalars of 1 and 2 bytes travel as int because of argument
   promotion. */
static const outconv outconvs[] = {
    {"s", TY_CHAR, 0, ARG_STR, 1},
    {"T", TY_LOG, 1, ARG_INT, 1},
    {"ht", TY_LOG, 2, ARG_INT, sizeof(short)},
    {"lt", TY_LOG, 4, ARG_LONG, sizeof(Int_4)},
    {"Lt", TY_LOG, 8, ARG_LLONG, sizeof(long long)},
    {"c", TY_INT, 1, ARG_INT, 1},
    {"hd", TY_INT, 2, ARG_INT, sizeof(short)},
    {"ld", TY_INT, 4, ARG_LONG, sizeof(Int_4)},
    {"Ld", TY_INT, 8, ARG_LLONG, sizeof(long long)},
    {"g", TY_REAL, 4, ARG_DBL, sizeof(float)},
    {"lg", TY_REAL, 8, ARG_DBL, sizeof(double)},
    {"Lg", TY_REAL, 16, ARG_LDBL, sizeof(long double)},
    {"f", TY_CPLX, 8, ARG_DBL, sizeof(float)},
};

/* Comparing the first letter before strcmp skips most string compares. NULL for an unknown
   conversion, which kv_write_items reports as a bad option. */
static const outconv *find_conv(const char *let)
{
    for (size_t i = 0; i < sizeof outconvs / sizeof *outconvs; i++)
        if (outconvs[i].let[0] == let[0] && strcmp(outconvs[i].let, let) == 0) return &outconvs[i];
    return NULL;
}

/* ---- The output record ------------------------------------------------------------------------ */

void kv_rec_reserve(kv_unit *up, size_t n)
{
    /* The buffer only grows, doubling from 256: rec_cap 0 and n 300 give 256, then 512. Running
       out of memory ends the process with status 2, so callers never see a failure. */
    if (n <= up->rec_cap) return;
    size_t cap = up->rec_cap ? up->rec_cap : 256;
    while (cap < n) cap *= 2;
    char *r = realloc(up->rec, cap);
    if (!r) {
        fputs("Fortran runtime error: out of memory for a record\n", stderr);
        exit(2);
    }
    up->rec = r;
    up->rec_cap = cap;
}

/* A reversion ends the record when the next thing is written into the new one, so that a
 * type error on the first item after it leaves the old record unended, as gfortran does. */
static void reverted(kv_unit *up)
{
    /* Cleared before kv_rec_out so the record is ended once, even though kv_rec_out may come back
       through paths that call this again. */
    if (up->revert_pending) {
        up->revert_pending = 0;
        kv_rec_out(up, 0);
    }
}

static void rec_put(kv_unit *up, const char *s, size_t n)
{
    reverted(up);
    if (kv_stmt.failed) return;
    /* rec_limit 0 means no limit. A field that would pass the limit fails with End of record and
       writes none of its bytes. */
    size_t end = up->rec_pos + n;
    if (up->rec_limit && end > up->rec_limit) {
        kv_fail(up, KV_IOS_EOR, "End of record");
        return;
    }
    kv_rec_reserve(up, end);
    /* After T or X moved past the current end, the gap is blank-filled: rec_len 3, rec_pos 6,
       writing "AB" puts blanks in 3..5 and rec_len becomes 8. After a move back, the bytes at
       rec_pos are overwritten. */
    if (up->rec_pos > up->rec_len) memset(up->rec + up->rec_len, ' ', up->rec_pos - up->rec_len);
    memcpy(up->rec + up->rec_pos, s, n);
    up->rec_pos = end;
    if (end > up->rec_len) up->rec_len = end;
    up->rec_dirty = 1;
}

/* The static blanks are filled on first use, detected by blanks[0] still being 0. Long runs go in
   chunks of 64; n of zero or less writes nothing. */
static void rec_blanks(kv_unit *up, int n)
{
    static char blanks[64];
    if (!blanks[0]) memset(blanks, ' ', sizeof blanks);
    for (; n > 0 && !kv_stmt.failed; n -= 64) rec_put(up, blanks, (size_t)(n < 64 ? n : 64));
}

static void rec_move(kv_unit *up, const kv_fnode *n)
{
    reverted(up);
    /* The column count of the position descriptor comes in rep. Only rec_pos moves; rec_len is
       untouched, so a move past the end adds blanks only if something is written there. */
    size_t pos = up->rec_pos, k = (size_t)n->rep;
    switch (n->op) {
    /* T is 1-based: T1 gives position 0. TL stops at column 1: at position 5, TL8 gives 0. TR and
       X add to the position. */
    case KV_E_T: pos = k - 1; break;
    case KV_E_TL: pos = pos > k ? pos - k : 0; break;
    default: pos += k; break;
    }
    up->rec_pos = pos;
}

/* The record is complete: to the file as a line (without the newline after '$'), or into the
 * internal file or the direct-access buffer, which hold one record per statement. */
void kv_rec_out(kv_unit *up, int last)
{
    /* Internal and direct records have a fixed length, rec_limit: the record is cut to it and
       padded with blanks, so a shorter record still fills its slot. */
    if (up->num == INTERNAL_UNIT || up->direct) {
        if (up->num == INTERNAL_UNIT && up->inext >= up->inrec) {  /* no record left */
            kv_fail(up, KV_IOS_END, "End of file");
            return;
        }
        /* Internal records lie ilen bytes apart in ibuf and inext is consumed here; a direct
           record is built in ubuf. */
        char *dst = up->num == INTERNAL_UNIT ? up->ibuf + (size_t)up->inext++ * (size_t)up->ilen
                                             : up->ubuf;
        size_t lim = up->rec_limit;
        size_t n = up->rec_len < lim ? up->rec_len : lim;
        memcpy(dst, up->rec, n);
        memset(dst + n, ' ', lim - n);
        /* Only records ended by '/' are written to the file here, advancing drec; the record ended
           with last set stays in ubuf. */
        if (up->direct && !last) {  /* '/': this record is done, the next one follows */
            if (!kv_direct_put(up, up->drec, up->ubuf)) return;
            up->drec++;
        }
    } else {
        /* Every record gets a newline except the last one of a statement whose format had '$'. */
        if (!last || !up->fc.dollar) {
            kv_rec_reserve(up, up->rec_len + 1);
            up->rec[up->rec_len++] = '\n';
        }
        if (fwrite(up->rec, 1, up->rec_len, up->fp) != up->rec_len)
            kv_fail_errno(up, errno ? errno : EIO, "Cannot write");
    }
    /* The count includes the newline just added. */
    up->nchars += (Int_4)up->rec_len;
    /* recno follows the unit kind: the next direct record, the number of internal records used, or
       one more sequential record. */
    up->recno = up->direct ? up->drec : up->num == INTERNAL_UNIT ? up->inext : up->recno + 1;
    up->rec_len = up->rec_pos = 0;
    up->rec_dirty = 0;
}

/* ---- Editing one item ----------------------------------------------------------------------------- */

static void type_error(kv_unit *up, const kv_fnode *n, const char *want, const value *v)
{
    /* The message quotes the format source and puts the caret after n->at + 1 blanks on the
       following line; items is already counted, so the item number starts at 1. */
    const kv_fmt *f = up->fc.f;
    kv_fail(up, KV_IOS_FORMAT, "Expected %s for item %d in formatted transfer, got %s\n%s\n%*s^",
            want, up->fc.items, type_names[v->type], f->src, n->at + 1, "");
}

/* the item's bytes as the A and Z of a non-CHARACTER item see them */
static unsigned long long bits_of(const value *v)
{
    /* A 4-byte REAL gives its float bits; REAL or COMPLEX of any other size gives the bits of the
       value as a double. Integers and logicals give their value, sign-extended to 64 bits. */
    unsigned long long b = 0;
    if (v->type == TY_REAL || v->type == TY_CPLX) {
        if (v->bytes == 4) {
            float f = (float)v->r;
            unsigned int u;
            memcpy(&u, &f, 4);
            b = u;
        } else {
            double d = (double)v->r;
            memcpy(&b, &d, 8);
        }
    } else {
        b = (unsigned long long)v->i;
    }
    return b;
}

/* A non-CHARACTER item shows its bits lowest byte first, at most 8 bytes. With no width (w < 0)
   the whole length is written; a wider field is right-justified, a narrower one keeps the leftmost
   characters: "ABC" under A5 gives "  ABC", under A2 "AB". */
static void put_a(kv_unit *up, const kv_fnode *n, const value *v)
{
    const char *s = v->s;
    int len = v->slen;
    char raw[8];
    if (v->type != TY_CHAR) {
        unsigned long long b = bits_of(v);
        len = v->bytes > 8 ? 8 : v->bytes;
        for (int i = 0; i < len; i++) raw[i] = (char)(b >> (8 * i));
        s = raw;
    }
    int w = n->w < 0 ? len : n->w;
    if (w > len) rec_blanks(up, w - len);
    rec_put(up, s, (size_t)(w < len ? w : len));
}

/* Reals take their size from kv_edit_need; other edits get w + d + 100 bytes. The static buffer
   serves most fields and larger ones use malloc; if malloc fails the item writes nothing. */
static void put_field(kv_unit *up, const kv_edit *ed, const value *v, int real)
{
    static char small[8192];
    size_t need = real ? kv_edit_need(ed)
                       : (size_t)(ed->w > 0 ? ed->w : 0) + (size_t)(ed->d > 0 ? ed->d : 0) + 100;
    char *buf = need <= sizeof small ? small : malloc(need);
    if (!buf) return;
    int n;
    /* COMPLEX parts are edited with size 8 whatever their stored precision; a negative result from
       an editor means the scale factor was out of range. */
    if (real) n = kv_edit_real(buf, need, v->r, v->type == TY_CPLX ? 8 : v->bytes, ed);
    else if (ed->op == KV_E_I) n = kv_edit_int(buf, need, v->i, ed);
    else n = kv_edit_bits(buf, need, bits_of(v), v->bytes, ed);
    if (n < 0)
        kv_fail(up, KV_IOS_FORMAT, "Scale factor out of range in format specifier 'E' or 'D'");
    else
        rec_put(up, buf, (size_t)n);
    if (buf != small) free(buf);
}

/* L without a width acts as L1 and L0 writes nothing; otherwise T or F is right-justified: L3 of a
   true value gives "  T". Any non-zero value counts as true. */
static void put_logical(kv_unit *up, int w, long long l)
{
    if (w < 0) w = 1;
    if (w == 0) return;
    rec_blanks(up, w - 1);
    rec_put(up, l ? "T" : "F", 1);
}

static void edit_item(kv_unit *up, const kv_fnode *n, const value *v)
{
    kv_edit ed = {n->op, n->w, n->d, n->e, up->fc.scale, up->fc.sign_plus};
    int numeric = v->type == TY_REAL || v->type == TY_CPLX;
    switch (n->op) {
    case KV_E_I:
        if (v->type != TY_INT) return type_error(up, n, "INTEGER", v);
        return put_field(up, &ed, v, 0);
    case KV_E_O:
    case KV_E_Z:
    case KV_E_B:
        if (v->type == TY_CHAR) return type_error(up, n, "INTEGER", v);
        return put_field(up, &ed, v, 0);
    case KV_E_L:
        if (v->type != TY_LOG && v->type != TY_INT) return type_error(up, n, "LOGICAL", v);
        return put_logical(up, n->w, v->i);
    case KV_E_A:
        return put_a(up, n, v);
    case KV_E_G:
        if (numeric) return put_field(up, &ed, v, 1);
        if (v->type == TY_INT) {
            ed.op = KV_E_I;
            ed.d = -1;
            return put_field(up, &ed, v, 0);
        }
        if (v->type == TY_LOG) return put_logical(up, n->w, v->i);
        return put_a(up, n, v);
    default:
        if (!numeric) return type_error(up, n, "REAL", v);
        return put_field(up, &ed, v, 1);
    }
}

/* ---- Walking the FORMAT -------------------------------------------------------------------------- */

/* Runs the FORMAT up to the next data descriptor (or, at_end, to its stopping point). */
static const kv_fnode *advance(kv_unit *up, int at_end)
{
    /* Strings, positions, slashes and reversions are handled here in format order until a data
       descriptor or the end is reached; any other event fails with a format error. */
    for (;;) {
        const kv_fnode *n;
        switch (kv_fstep(&up->fc, at_end, &n)) {
        case KV_EV_DATA: return n;
        case KV_EV_END: return NULL;
        case KV_EV_STR: rec_put(up, kv_fmt_text(n, up->fc.f), (size_t)n->w); break;
        case KV_EV_POS: rec_move(up, n); break;
        case KV_EV_SLASH:
            reverted(up);
            /* A slash with a count ends that many records, after any pending reversion ended its
               own. */
            for (int i = 0; i < n->rep && !kv_stmt.failed; i++) kv_rec_out(up, 0);
            break;
        /* The record is not ended here; reverted ends it at the next write or move. */
        case KV_EV_REVERT: up->revert_pending = 1; break;
        default:
            kv_fail(up, KV_IOS_FORMAT, "Insufficient data descriptors in format after reversion");
            return NULL;
        }
        if (kv_stmt.failed) return NULL;
    }
}

/* FORMAT "*" in a formatted call: each item as the translator's list-directed WRITE writes
 * it (the C conversions %lld, %g, %s, T or F), followed by a blank. */
static void put_listed(kv_unit *up, const value *v)
{
    /* 64 bytes hold any %lld or %g result. CHARACTER items are copied as they are and followed by
       one blank; REAL and COMPLEX values of any size are narrowed to double for %g. */
    char t[64];
    int n;
    switch (v->type) {
    case TY_INT: n = snprintf(t, sizeof t, "%lld ", v->i); break;
    case TY_LOG: n = snprintf(t, sizeof t, "%c ", v->i ? 'T' : 'F'); break;
    case TY_CHAR:
        rec_put(up, v->s, (size_t)v->slen);
        n = snprintf(t, sizeof t, " ");
        break;
    default: n = snprintf(t, sizeof t, "%g ", (double)v->r); break;
    }
    rec_put(up, t, (size_t)n);
}

static void put_value(kv_unit *up, const value *v)
{
    if (kv_stmt.failed) return;
    /* Counted before editing so a type error names this item. */
    up->fc.items++;
    if (!up->fc.f) return put_listed(up, v);
    const kv_fnode *n = advance(up, 0);
    if (n) edit_item(up, n, v);
}

static void finish(kv_unit *up)
{
    /* At the end the format is run to its stopping point so trailing strings and positions are
       written; the last record then goes out with last set, which lets '$' drop its newline. The
       statement is closed even after a failure. */
    if (!kv_stmt.failed && up->fc.f) advance(up, 1);
    if (!kv_stmt.failed) kv_rec_out(up, 1);
    up->stmt = KV_ST_NONE;
}

/* ---- Items from the argument list --------------------------------------------------------------- */

static void load(value *v, const outconv *c, const char *p)
{
    /* Reads one array element from memory by its FORTRAN size; a COMPLEX part is always read as a
       float. */
    v->type = c->type;
    v->bytes = c->bytes;
    if (c->type == TY_REAL || c->type == TY_CPLX) {
        if (c->bytes == 4 || c->type == TY_CPLX) v->r = *(const float *)p;
        else if (c->bytes == 8) v->r = *(const double *)p;
        else v->r = *(const long double *)p;
        return;
    }
    switch (c->bytes) {
    case 1: v->i = *(const signed char *)p; break;
    case 2: v->i = *(const short *)p; break;
    case 4: v->i = *(const Int_4 *)p; break;
    default: v->i = *(const long long *)p; break;
    }
}

static void scalar(value *v, const outconv *c, va_list *ap)
{
    v->type = c->type;
    v->bytes = c->bytes;
    /* Each value is fetched as its promoted C type, so the arg field must match what the caller
       passed or the rest of the list is misread. */
    switch (c->arg) {
    case ARG_INT: v->i = va_arg(*ap, int); break;
    case ARG_LONG: v->i = va_arg(*ap, Int_4); break;
    case ARG_LLONG: v->i = va_arg(*ap, long long); break;
    case ARG_DBL: {
        double d = va_arg(*ap, double);
        /* REAL*4 values may come computed in double: round them as gfortran holds them */
        v->r = c->type == TY_REAL && c->bytes == 4 ? (long double)(float)d : (long double)d;
        break;
    }
    case ARG_LDBL: v->r = va_arg(*ap, long double); break;
    default:
        v->s = va_arg(*ap, const char *);
        v->slen = v->s ? (int)strlen(v->s) : 0;
        /* A null string becomes an empty item of length 0. */
        if (!v->s) v->s = "";
        break;
    }
    /* Small INTEGERs are cut to their width after promotion: 300 passed for %c becomes 44.
       LOGICALs are not cut. */
    if (c->type == TY_INT && c->bytes < 8) {
        if (c->bytes == 1) v->i = (signed char)v->i;
        else if (c->bytes == 2) v->i = (short)v->i;
    }
}

static void array(kv_unit *up, const outconv *c, va_list *ap)
{
    /* An array comes as element count, base address and, for CHARACTER, the element length;
       CHARACTER elements are len bytes apart and not NUL-terminated. */
    size_t count = va_arg(*ap, size_t);
    const char *base = va_arg(*ap, const char *);
    value v = {0};
    if (c->type == TY_CHAR) {
        int len = va_arg(*ap, int);
        v.type = TY_CHAR;
        v.slen = len;
        for (size_t i = 0; i < count && !kv_stmt.failed; i++) {
            v.s = base + i * (size_t)len;
            put_value(up, &v);
        }
        return;
    }
    /* Stops at the first failure so no later element is edited into a failed statement. */
    for (size_t i = 0; i < count && !kv_stmt.failed; i++) {
        load(&v, c, base + i * c->elem);
        put_value(up, &v);
    }
}

void kv_write_items(kv_unit *up, const char *types, va_list *ap)
{
    kv_tconv tc;
    const char *p = types ? types : "";
    /* A '.' entry (eor) ends the statement; continuation entries are skipped. An unknown
       conversion stops the walk without fetching its argument. */
    while (!kv_stmt.failed && kv_tnext(&p, &tc)) {
        if (tc.eor) {
            finish(up);
            return;
        }
        if (tc.cont) continue;
        const outconv *c = find_conv(tc.let);
        if (!c) {
            kv_fail(up, KV_IOS_BAD_OPTION, "Unknown item type %%%s in an output list", tc.let);
            break;
        }
        if (tc.array) {
            array(up, c, ap);
        } else {
            value v = {0};
            scalar(&v, c, ap);
            put_value(up, &v);
        }
    }
    /* On failure the statement is closed, so a following wrtfmt reports that it has no start. */
    if (kv_stmt.failed) up->stmt = KV_ST_NONE;
}

/* ---- Statements ------------------------------------------------------------------------------------ */

void kv_write_begin(kv_unit *up, const char *fmt)
{
    /* Cleared first so any early failure leaves no statement open and no items are taken. */
    up->stmt = KV_ST_NONE;
    if (kv_stmt.failed) return;
    if (fmt == kv_nofmt) {
        kv_fail(up, KV_IOS_FORMAT, "FORMAT statement %ld not found", (long)kv_fmt_missing());
        return;
    }
    /* A format of exactly "*" is list-directed output: fc is zeroed and f stays NULL, which
       put_value and finish test. */
    int listed = fmt && fmt[0] == '*' && !fmt[1];
    const kv_fmt *f = listed ? NULL : kv_fmt_get(fmt ? fmt : "");
    if (!listed && (!f || f->err)) {
        kv_fail(up, KV_IOS_FORMAT, "%s", f ? f->err : "Out of memory for a FORMAT");
        return;
    }
    if (f) kv_fstart(&up->fc, f);
    else memset(&up->fc, 0, sizeof up->fc);
    up->fc.blank_zero = up->blank_zero;
    /* A new statement starts an empty record at column 1 with no reversion pending and no
       characters counted. */
    up->rec_len = up->rec_pos = 0;
    up->revert_pending = 0;
    up->nchars = 0;
    up->stmt = KV_ST_FWRITE;
}

/* An external unit takes formatted output: connected, not unformatted, writable. */
int kv_fmt_writable(kv_unit *up)
{
    /* Internal units need no checks. A sequential unit at its end of file loses that state, since
       writing there extends the file; a direct unit keeps it. */
    if (kv_stmt.failed) return 0;
    if (up->num == INTERNAL_UNIT) return 1;
    if (!kv_unit_connect_default(up, 0)) return 0;
    if (up->form == KV_FORM_UNF) {
        kv_fail(up, KV_IOS_OPTION_CONFLICT, "Format present for UNFORMATTED data transfer");
        return 0;
    }
    if (up->readonly) {
        kv_fail(up, KV_IOS_BAD_ACTION, "Cannot write to file opened for READ");
        return 0;
    }
    if (up->endfile && !up->direct) up->endfile = 0;
    up->form = KV_FORM_FMT;
    kv_unit_direction(up, KV_OP_WRITE);
    return 1;
}

/* Items are written only when the statement has begun; otherwise the error kv_fail recorded is
   returned. */
int writef(int u, const char *fmt, const char *types, ...)
{
    kv_unit *up;
    if (u == INTERNAL_UNIT && kv_unit_at(u)->stmt == KV_ST_FWRITE) {
        up = kv_unit_at(u);   /* after Iwrt_seqbeg: already begun */
    } else {
        up = kv_begin(u);
        if (kv_fmt_writable(up)) {
            up->rec_limit = up->recl > 0 ? (size_t)up->recl : 0;  /* RECL= of a sequential file */
            kv_write_begin(up, fmt);
        }
    }
    va_list ap;
    va_start(ap, types);
    if (up->stmt == KV_ST_FWRITE) kv_write_items(up, types, &ap);
    va_end(ap);
    return up->uerr;
}

/* Continues a statement left open by writef; without one it fails, beginning the unit first unless
   a failure is already recorded. */
int wrtfmt(int u, const char *types, ...)
{
    kv_unit *up = kv_unit_at(u);
    if (up->stmt != KV_ST_FWRITE) {
        if (!kv_stmt.failed) up = kv_begin(u);
        kv_fail(up, KV_IOS_BAD_OPTION, "Formatted WRITE continued without its start");
        return up->uerr;
    }
    va_list ap;
    va_start(ap, types);
    kv_write_items(up, types, &ap);
    va_end(ap);
    return up->uerr;
}

/* dwrite_pending and the record numbers are set before the checks; each check runs only if nothing
   failed yet, so the first problem is the one reported. */
int dwritef(int u, Int_4 rec, const char *fmt, const char *types, ...)
{
    kv_unit *up = kv_begin(u);
    up->dwrite_pending = 1;
    up->drec = up->recno = rec;
    if (!kv_stmt.failed && (!up->fp || !up->direct))
        kv_fail(up, KV_IOS_OPTION_CONFLICT, "Direct access data transfer to a unit not opened for DIRECT access");
    if (!kv_stmt.failed && rec < 1)
        kv_fail(up, KV_IOS_BAD_OPTION, "Record number %ld in a direct access WRITE is not positive", (long)rec);
    if (!kv_stmt.failed && up->form == KV_FORM_UNF)
        kv_fail(up, KV_IOS_OPTION_CONFLICT, "Format present for UNFORMATTED data transfer");
    if (!kv_stmt.failed) {
        /* Every direct record is padded to RECL in kv_rec_out, and the associate variable is set
           to the record after this one. */
        up->rec_limit = (size_t)up->recl;
        kv_write_begin(up, fmt);
        if (up->assocvar) *up->assocvar = rec + 1;
    }
    va_list ap;
    va_start(ap, types);
    if (up->stmt == KV_ST_FWRITE) kv_write_items(up, types, &ap);
    va_end(ap);
    return up->uerr;
}
