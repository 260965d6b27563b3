/* runtime/fmt_read.c - formatted input: readf, readfmt, dreadf and the input record.
 *
 * A READ takes its first record when it starts; '/' and reversion take the next ones. Fields
 * past the end of a short record read as blanks. The walk through the FORMAT after the last
 * item (which may skip records with '/') runs when the unit's next statement starts, since the
 * generated calls do not say which call of a READ is its last.
 */
#include <ctype.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "iounit.h"

/* An input item: where it goes and what it is. */
enum { IT_INT, IT_LOG, IT_REAL, IT_CHAR, IT_CHARZ, IT_BYTE };
static const char *const item_names[] = {"INTEGER", "LOGICAL", "REAL", "CHARACTER", "CHARACTER",
                                         "INTEGER"};

typedef struct {
    const char *let;
    int type, bytes;
    size_t elem;
} inconv;

static const inconv inconvs[] = {
    {"C", IT_CHAR, 0, 1},
    {"R", IT_CHARZ, 0, 1},
    {"T", IT_LOG, 1, 1},
    {"ht", IT_LOG, 2, sizeof(short)},
    {"lt", IT_LOG, 4, sizeof(Int_4)},
    {"Lt", IT_LOG, 8, sizeof(long long)},
    {"b", IT_INT, 1, 1},
    {"c", IT_BYTE, 1, 1},
    {"hd", IT_INT, 2, sizeof(short)},
    {"ld", IT_INT, 4, sizeof(Int_4)},
    {"Ld", IT_INT, 8, sizeof(long long)},
    {"f", IT_REAL, 4, sizeof(float)},
    {"lf", IT_REAL, 8, sizeof(double)},
    {"Lf", IT_REAL, 16, sizeof(long double)},
    {"z", IT_REAL, -4, 2 * sizeof(float)},
    {"lz", IT_REAL, -8, 2 * sizeof(double)},
};

static const inconv *find_conv(const char *let)
{
    for (size_t i = 0; i < sizeof inconvs / sizeof *inconvs; i++)
        if (inconvs[i].let[0] == let[0] && strcmp(inconvs[i].let, let) == 0) return &inconvs[i];
    return NULL;
}

/* ---- Storing ---------------------------------------------------------------------------------------- */

void kv_store_int(void *p, int bytes, long long v)
{
    switch (bytes) {
    case 1: *(signed char *)p = (signed char)v; break;
    case 2: *(short *)p = (short)v; break;
    case 4: *(Int_4 *)p = (Int_4)v; break;
    default: *(long long *)p = v; break;
    }
}

/* a CHARACTER item of length len from n characters: blank-padded or truncated */
void kv_store_chars(char *dst, int len, const char *src, int n)
{
    if (n >= len) {
        memcpy(dst, src, (size_t)len);
    } else {
        memcpy(dst, src, (size_t)n);
        memset(dst + n, ' ', (size_t)(len - n));
    }
}

static int int_fits(long long v, int bytes)
{
    if (bytes == 1) return v >= -128 && v <= 127;
    if (bytes == 2) return v >= -32768 && v <= 32767;
    if (bytes == 4) return v >= -2147483647LL - 1 && v <= 2147483647LL;
    return 1;
}

/* ---- The input record ---------------------------------------------------------------------------- */

/* Record rec of a direct-access unit; one past the end of the file is an error. */
static int direct_record(kv_unit *up, long rec)
{
    kv_unit_direction(up, KV_OP_READ);
    up->recno = rec;
    kv_rec_reserve(up, (size_t)up->recl + 1);
    if (fseek(up->fp, (rec - 1) * up->recl, SEEK_SET) != 0 ||
        fread(up->rec, 1, (size_t)up->recl, up->fp) != (size_t)up->recl) {
        clearerr(up->fp);
        kv_fail(up, KV_IOS_BAD_OPTION, "Non-existing record number %ld", rec);
        return 0;
    }
    up->rec_len = (size_t)up->recl;
    up->rec_pos = 0;
    up->drec = rec;
    if (up->assocvar) *up->assocvar = rec + 1;
    return 1;
}

int kv_read_record(kv_unit *up)
{
    if (up->num == INTERNAL_UNIT) {
        if (up->inext >= up->inrec) return 0;
        kv_rec_reserve(up, (size_t)up->ilen + 1);
        memcpy(up->rec, up->ibuf_in + (size_t)up->inext++ * (size_t)up->ilen, (size_t)up->ilen);
        up->recno = up->inext;
        up->rec_len = (size_t)up->ilen;
        up->rec_pos = 0;
        return 1;
    }
    if (up->direct) return direct_record(up, up->drec + 1);
    errno = 0;
    ssize_t n = getline(&up->rec, &up->rec_cap, up->fp);
    if (n < 0) {
        if (ferror(up->fp)) kv_fail_errno(up, errno ? errno : EIO, "Cannot read");
        return 0;
    }
    if (n > 0 && up->rec[n - 1] == '\n') n--;
    else clearerr(up->fp);  /* a last line without its newline is a record */
    if (n > 0 && up->rec[n - 1] == '\r') n--;
    up->rec_len = (size_t)n;
    up->rec_pos = 0;
    up->nchars += n;
    up->recno++;
    return 1;
}

/* The next record; its absence is the end of the file (internal: UEOF). */
static void next_record(kv_unit *up)
{
    if (kv_read_record(up) || kv_stmt.failed) return;
    if (up->num != INTERNAL_UNIT) up->endfile = 1;
    else up->ieof = 1;
    kv_fail(up, KV_IOS_END, "End of file");
}

/* The next field of width w: at most w characters, fewer at the end of the record (blanks
 * stand for the rest, PAD='YES'); a comma ends a numeric field early. */
static const char *field(kv_unit *up, int w, int comma, int *len)
{
    size_t pos = up->rec_pos, end = pos + (size_t)w;
    size_t stop = end < up->rec_len ? end : up->rec_len;
    if (pos >= up->rec_len) stop = pos;
    if (up->pad_no && end > up->rec_len) {
        kv_fail(up, KV_IOS_EOR, "End of record");
        *len = 0;
        return "";
    }
    if (comma) {
        const char *c = pos < stop ? memchr(up->rec + pos, ',', stop - pos) : NULL;
        if (c) {
            *len = (int)(c - (up->rec + pos));
            up->rec_pos = (size_t)(c - up->rec) + 1;
            return up->rec + pos;
        }
    }
    *len = (int)(stop - pos);
    up->rec_pos = end;
    return pos < up->rec_len ? up->rec + pos : "";
}

/* ---- Editing one item ------------------------------------------------------------------------------- */

typedef struct {
    int type, bytes;   /* bytes of one part; a COMPLEX item arrives as two REAL parts */
    char *p;
    int len;           /* CHARACTER length */
} item;

static void type_error(kv_unit *up, const kv_fnode *n, const char *want, const item *it)
{
    kv_fail(up, KV_IOS_FORMAT, "Expected %s for item %d in formatted transfer, got %s\n%s\n%*s^",
            want, up->fc.items, item_names[it->type], up->fc.f->src, n->at + 1, "");
}

static void bad_value(kv_unit *up, int code, const char *what)
{
    if (code == KV_IOS_READ_OVERFLOW) kv_fail(up, code, "Value overflowed during %s read", what);
    else kv_fail(up, code, "Bad value during %s read", what);
}

/* Aw: of the w characters (fewer when the record ends first), the rightmost len when there
 * are at least len of them, else all of them, blank-padded. */
static void read_a(kv_unit *up, const kv_fnode *n, const item *it)
{
    int len = it->type == IT_CHAR || it->type == IT_CHARZ ? it->len : it->bytes;
    int w = n->w < 0 ? len : n->w, got;
    const char *s = field(up, w, 0, &got);
    if (got >= len) kv_store_chars(it->p, len, s + (got - len), len);
    else kv_store_chars(it->p, len, s, got);
}

static void read_int(kv_unit *up, const kv_fnode *n, const item *it, int base)
{
    int len;
    const char *s = field(up, n->w, 1, &len);
    long long v = 0;
    int r = kv_read_int(s, len, up->fc.blank_zero, base, &v);
    if (!r && base == 10 && !int_fits(v, it->bytes)) r = KV_IOS_READ_OVERFLOW;
    if (r) return bad_value(up, r, "integer");
    if (base != 10 && it->bytes < 8) v = (long long)((unsigned long long)v & ((1ULL << (8 * it->bytes)) - 1));
    kv_store_int(it->p, it->bytes, v);
}

static void read_logical(kv_unit *up, const kv_fnode *n, const item *it)
{
    int len, v;
    const char *s = field(up, n->w < 0 ? 1 : n->w, 1, &len);
    if (kv_read_logical(s, len, &v)) return bad_value(up, KV_IOS_READ_VALUE, "logical");
    kv_store_int(it->p, it->bytes, v);
}

static void read_real(kv_unit *up, const kv_fnode *n, const item *it)
{
    int len;
    const char *s = field(up, n->w, 1, &len);
    int r = kv_read_real(s, len, n->d < 0 ? 0 : n->d, up->fc.scale, up->fc.blank_zero, it->bytes,
                         it->p);
    if (r) bad_value(up, r, "floating point");
}

static void edit_item(kv_unit *up, const kv_fnode *n, const item *it)
{
    int character = it->type == IT_CHAR || it->type == IT_CHARZ;
    switch (n->op) {
    case KV_E_A:
        return read_a(up, n, it);
    case KV_E_I:
        if (it->type != IT_INT && it->type != IT_BYTE) return type_error(up, n, "INTEGER", it);
        return read_int(up, n, it, 10);
    case KV_E_O:
    case KV_E_Z:
    case KV_E_B:
        if (character || it->type == IT_REAL) return type_error(up, n, "INTEGER", it);
        return read_int(up, n, it, n->op == KV_E_O ? 8 : n->op == KV_E_Z ? 16 : 2);
    case KV_E_L:
        if (it->type != IT_LOG) return type_error(up, n, "LOGICAL", it);
        return read_logical(up, n, it);
    case KV_E_G:
        if (it->type == IT_REAL) return read_real(up, n, it);
        if (it->type == IT_LOG) return read_logical(up, n, it);
        if (character) return read_a(up, n, it);
        return read_int(up, n, it, 10);
    default:
        if (it->type != IT_REAL) return type_error(up, n, "REAL", it);
        return read_real(up, n, it);
    }
}

/* ---- Walking the FORMAT ---------------------------------------------------------------------------- */

static void move(kv_unit *up, const kv_fnode *n)
{
    size_t pos = up->rec_pos, k = (size_t)n->rep;
    switch (n->op) {
    case KV_E_T: pos = k - 1; break;
    case KV_E_TL: pos = pos > k ? pos - k : 0; break;
    default: pos += k; break;
    }
    up->rec_pos = pos;
}

static void string_error(kv_unit *up, const kv_fnode *n)
{
    kv_fail(up, KV_IOS_FORMAT, "Constant string in input format\n%s\n%*s^", up->fc.f->src,
            n->at + 1, "");
}

static const kv_fnode *advance(kv_unit *up, int at_end)
{
    for (;;) {
        const kv_fnode *n;
        switch (kv_fstep(&up->fc, at_end, &n)) {
        case KV_EV_DATA: return n;
        case KV_EV_END: return NULL;
        case KV_EV_STR: string_error(up, n); return NULL;
        case KV_EV_POS: move(up, n); break;
        case KV_EV_SLASH:
            for (int i = 0; i < n->rep && !kv_stmt.failed; i++) next_record(up);
            break;
        case KV_EV_REVERT: next_record(up); break;
        default:
            kv_fail(up, KV_IOS_FORMAT, "Insufficient data descriptors in format after reversion");
            return NULL;
        }
        if (kv_stmt.failed) return NULL;
    }
}

static void get_item(kv_unit *up, const item *it)
{
    if (kv_stmt.failed) return;
    up->fc.items++;
    const kv_fnode *n = advance(up, 0);
    if (n) edit_item(up, n, it);
}

/* After a call's items: the edits before the next data descriptor, '/' or ':' run now when they
 * need no record (positions; a string is an error), so that their error is this READ's even when
 * the call was its last. The rest waits for the next item or for kv_read_finish. */
static void settle(kv_unit *up)
{
    while (!kv_stmt.failed) {
        kv_fcursor before = up->fc;
        const kv_fnode *n;
        int ev = kv_fstep(&up->fc, 1, &n);
        if (ev == KV_EV_POS) {
            move(up, n);
            continue;
        }
        if (ev == KV_EV_STR) return string_error(up, n);
        up->fc = before;
        return;
    }
}

/* The FORMAT's remaining edits after the last item of the READ. */
void kv_read_finish(kv_unit *up)
{
    up->input_pending = 0;
    if (up->stmt != KV_ST_FREAD) return;
    up->stmt = KV_ST_NONE;
    /* a direct-access READ's trailing '/' would only name records it does not read: the next
     * statement, which runs this, must not fail on one past the end of the file */
    if (!kv_stmt.failed && up->num != INTERNAL_UNIT && !up->direct) advance(up, 1);
}

/* ---- Items from the argument list ------------------------------------------------------------------ */

static void one(kv_unit *up, const inconv *c, char *p, int len)
{
    item it = {c->type, c->bytes, p, len};
    if (c->bytes < 0) {  /* COMPLEX: two REAL parts */
        it.bytes = -c->bytes;
        get_item(up, &it);
        it.p = p + it.bytes;
        get_item(up, &it);
        return;
    }
    get_item(up, &it);
}

void kv_read_items(kv_unit *up, const char *types, va_list *ap)
{
    kv_tconv tc;
    const char *p = types ? types : "";
    while (!kv_stmt.failed && kv_tnext(&p, &tc)) {
        if (tc.cont || tc.eor) continue;
        const inconv *c = find_conv(tc.let);
        if (!c) {
            kv_fail(up, KV_IOS_BAD_OPTION, "Unknown item type %%%s in an input list", tc.let);
            break;
        }
        if (tc.array) {
            size_t count = va_arg(*ap, size_t);
            char *base = va_arg(*ap, char *);
            int len = c->type == IT_CHAR || c->type == IT_CHARZ ? va_arg(*ap, int) : 0;
            size_t step = len ? (size_t)len : c->elem;
            for (size_t i = 0; i < count && !kv_stmt.failed; i++) one(up, c, base + i * step, len);
        } else {
            char *a = va_arg(*ap, char *);
            int len = c->type == IT_CHAR || c->type == IT_CHARZ ? va_arg(*ap, int) : 0;
            if (c->type == IT_CHARZ) a[len] = '\0';  /* R: len characters and their NUL */
            one(up, c, a, len);
        }
    }
    if (!kv_stmt.failed) settle(up);
    if (kv_stmt.failed) {
        up->stmt = KV_ST_NONE;
        up->input_pending = 0;
    }
}

/* ---- Statements ------------------------------------------------------------------------------------ */

void kv_read_begin(kv_unit *up, const char *fmt)
{
    up->stmt = KV_ST_NONE;
    if (kv_stmt.failed) return;
    if (fmt == kv_nofmt) {
        kv_fail(up, KV_IOS_FORMAT, "FORMAT statement %ld not found", (long)kv_fmt_missing());
        return;
    }
    const kv_fmt *f = kv_fmt_get(fmt ? fmt : "");
    if (!f || f->err) {
        kv_fail(up, KV_IOS_FORMAT, "%s", f ? f->err : "Out of memory for a FORMAT");
        return;
    }
    kv_fstart(&up->fc, f);
    up->fc.blank_zero = up->blank_zero;
    up->nchars = 0;
    up->stmt = KV_ST_FREAD;
    up->input_pending = 1;
}

/* An external unit gives formatted input: connected, formatted, not after its end. */
int kv_fmt_readable(kv_unit *up)
{
    if (kv_stmt.failed) return 0;
    if (!kv_unit_connect_default(up, 1)) return 0;
    if (up->form == KV_FORM_UNF) {
        kv_fail(up, KV_IOS_OPTION_CONFLICT, "Format present for UNFORMATTED data transfer");
        return 0;
    }
    if (up->endfile) {
        kv_fail(up, KV_IOS_ENDFILE, "Read past ENDFILE record");
        return 0;
    }
    up->form = KV_FORM_FMT;
    kv_unit_direction(up, KV_OP_READ);
    return 1;
}

static int read_statement(kv_unit *up, const char *fmt, const char *types, va_list *ap)
{
    kv_read_begin(up, fmt);
    if (up->stmt == KV_ST_FREAD) next_record(up);
    if (up->stmt == KV_ST_FREAD && !kv_stmt.failed) kv_read_items(up, types, ap);
    return up->uerr;
}

int readf(int u, const char *fmt, const char *types, ...)
{
    va_list ap;
    va_start(ap, types);
    kv_unit *up = kv_unit_at(u);
    if (u == INTERNAL_UNIT && up->stmt == KV_ST_FREAD) {
        /* after Ird_seqbeg: the statement has begun with the same FORMAT */
        kv_read_items(up, types, &ap);
    } else if (fmt && fmt[0] == '*' && !fmt[1]) {
        up = kv_begin(u);
        if (kv_fmt_readable(up)) kv_ld_read(up, types, &ap, 0);
    } else {
        up = kv_begin(u);
        if (kv_fmt_readable(up)) read_statement(up, fmt, types, &ap);
    }
    va_end(ap);
    return up->uerr;
}

int readfmt(int u, const char *types, ...)
{
    kv_unit *up = kv_unit_at(u);
    va_list ap;
    va_start(ap, types);
    if (up->stmt == KV_ST_FREAD && !kv_stmt.failed) kv_read_items(up, types, &ap);
    else if (up->stmt == KV_ST_LREAD && !kv_stmt.failed) kv_ld_read(up, types, &ap, 1);
    va_end(ap);
    return up->uerr;
}

int dreadf(int u, Int_4 rec, const char *fmt, const char *types, ...)
{
    kv_unit *up = kv_begin(u);
    if (!kv_stmt.failed && (!up->fp || !up->direct))
        kv_fail(up, KV_IOS_OPTION_CONFLICT, "Direct access data transfer to a unit not opened for DIRECT access");
    if (!kv_stmt.failed && rec < 1)
        kv_fail(up, KV_IOS_BAD_OPTION, "Record number %ld in a direct access READ is not positive", (long)rec);
    if (!kv_stmt.failed && up->form == KV_FORM_UNF)
        kv_fail(up, KV_IOS_OPTION_CONFLICT, "Format present for UNFORMATTED data transfer");
    if (!kv_stmt.failed) direct_record(up, rec);
    va_list ap;
    va_start(ap, types);
    if (!kv_stmt.failed) {
        kv_read_begin(up, fmt);
        if (up->stmt == KV_ST_FREAD) kv_read_items(up, types, &ap);
    }
    va_end(ap);
    return up->uerr;
}
