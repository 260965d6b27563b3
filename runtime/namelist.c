/* runtime/namelist.c - NAMELIST READ and WRITE over the tables the translator writes.
 *
 * A table entry gives an object's address, FORTRAN name, type code, CHARACTER length and
 * shape: 1,1 for a scalar, the two extents of a two-dimensional array (the last FORTRAN
 * dimension first), or the element count and 1. Output follows gfortran's layout: "&GROUP",
 * " NAME=" with the values each followed by a comma (equal neighbours as r*value), " /".
 * Input finds &group (or $group), then name=values and name(subscripts)=values with the
 * list-directed value forms, up to a slash or &END; "!" starts a comment to the record's end. Subscripts follow the entry's bounds in
 * FORTRAN order; a triplet lo:hi:step selects a section, whose elements take the values in
 * array element order; a single element starts a run of consecutive elements.
 */
#include <ctype.h>
#include <errno.h>
#include <stdlib.h>
#include <string.h>

#include "iounit.h"

/* How each type code is stored: the list-directed class, the size of a value (a COMPLEX
 * part) and the element size; CHARACTER sizes come from the entry. */
static const struct {
    int ld, bytes;
    size_t elem;
} layout[] = {
    [CHAR] = {KV_LD_CHAR, 0, 0},           [CSTR] = {KV_LD_CHAR, 0, 0},
    [LOG1] = {KV_LD_LOG, 1, 1},            [LOG2] = {KV_LD_LOG, 2, sizeof(short)},
    [LOG4] = {KV_LD_LOG, 4, sizeof(Int_4)}, [LOG8] = {KV_LD_LOG, 8, sizeof(long long)},
    [BYT] = {KV_LD_INT, 1, 1},             [SHORT] = {KV_LD_INT, 2, sizeof(short)},
    [LONG] = {KV_LD_INT, 4, sizeof(Int_4)}, [DBLLONG] = {KV_LD_INT, 8, sizeof(long long)},
    [FLOAT] = {KV_LD_REAL, 4, sizeof(float)},
    [DBL] = {KV_LD_REAL, 8, sizeof(double)},
    [LONGDBL] = {KV_LD_REAL, 16, sizeof(long double)},
    [CMPLX] = {KV_LD_CPLX, 4, 2 * sizeof(float)},
    [DCMPLX] = {KV_LD_CPLX, 8, 2 * sizeof(double)},
};

static int known(const NAMELIST *e) { return e->type >= CHAR && e->type <= DCMPLX; }

static size_t elem_size(const NAMELIST *e)
{
    if (e->type == CHAR) return (size_t)e->len;
    if (e->type == CSTR) return (size_t)e->len + 1;
    return layout[e->type].elem;
}

static Int_4 elements(const NAMELIST *e) { return e->d1 * e->d2 > 0 ? e->d1 * e->d2 : 1; }

/* ---- Output ------------------------------------------------------------------------------------ */

typedef struct {
    char *text;
    size_t len, cap;
    size_t line;  /* where the current line starts */
} outbuf;

static void out_put(outbuf *o, const char *s, size_t n)
{
    if (o->len + n + 1 > o->cap) {
        o->cap = (o->len + n + 1) * 2;
        o->text = realloc(o->text, o->cap);
        if (!o->text) exit(2);
    }
    memcpy(o->text + o->len, s, n);
    o->len += n;
    o->text[o->len] = '\0';
}

static void out_str(outbuf *o, const char *s) { out_put(o, s, strlen(s)); }

/* a real as gfortran's list-directed output writes it: G with 9 (17) significant digits, and
 * 1PE with one digit less when G would use an exponent */
static void real_text(char *t, size_t n, long double v, int kind)
{
    static const struct { int w, d, e; } form[] = {{16, 9, 2}, {25, 17, 3}, {45, 36, 4}};
    int k = kind == 4 ? 0 : kind == 8 ? 1 : 2;
    kv_edit ed = {KV_E_G, form[k].w, form[k].d, form[k].e, 0, 0};
    int len = kv_edit_real(t, n, v, kind, &ed);
    if (len > 0 && memchr(t, 'E', (size_t)len)) {
        ed = (kv_edit){KV_E_E, form[k].w, form[k].d - 1, form[k].e, 1, 0};
        len = kv_edit_real(t, n, v, kind, &ed);
    }
    t[len > 0 ? len : 0] = '\0';
}

static const char *trimmed(char *t)
{
    while (*t == ' ') t++;
    size_t n = strlen(t);
    while (n > 0 && t[n - 1] == ' ') t[--n] = '\0';
    return t;
}

/* one element's value text */
static void value_text(const NAMELIST *e, const char *p, char *t, size_t n)
{
    int bytes = layout[e->type].bytes;
    long long i;
    switch (layout[e->type].ld) {
    case KV_LD_INT: {
        static const int width[] = {0, 4, 6, 0, 11, 0, 0, 0, 20};
        i = bytes == 1 ? *(const signed char *)p : bytes == 2 ? *(const short *)p
            : bytes == 4 ? *(const Int_4 *)p : *(const long long *)p;
        snprintf(t, n, "%-*lld", width[bytes], i);
        return;
    }
    case KV_LD_LOG:
        i = bytes == 1 ? *(const char *)p : bytes == 2 ? *(const short *)p
            : bytes == 4 ? *(const Int_4 *)p : *(const long long *)p;
        snprintf(t, n, "%c", i ? 'T' : 'F');
        return;
    case KV_LD_REAL:
        real_text(t, n, bytes == 4 ? *(const float *)p : bytes == 8 ? *(const double *)p
                                   : *(const long double *)p, bytes);
        return;
    case KV_LD_CPLX: {
        char re[128], im[128];
        long double r = bytes == 4 ? ((const float *)p)[0] : ((const double *)p)[0];
        long double m = bytes == 4 ? ((const float *)p)[1] : ((const double *)p)[1];
        real_text(re, sizeof re, r, bytes);
        real_text(im, sizeof im, m, bytes);
        snprintf(t, n, "(%s,%s)", trimmed(re), trimmed(im));
        return;
    }
    default: {
        size_t k = 0;
        t[k++] = '"';
        for (int c = 0; c < e->len && k + 3 < n; c++) {
            if (p[c] == '"') t[k++] = '"';
            t[k++] = p[c];
        }
        t[k++] = '"';
        t[k] = '\0';
    }
    }
}

/* the values of one entry, equal neighbours as r*value, lines broken past 80 columns */
static void write_entry(outbuf *o, const NAMELIST *e)
{
    char head[80];
    snprintf(head, sizeof head, " %s=", e->name);
    for (char *c = head; *c; c++) *c = (char)toupper((unsigned char)*c);
    out_str(o, head);
    size_t size = elem_size(e), tn = (size_t)(e->type <= CSTR ? 2 * e->len + 8 : 256);
    char *t = malloc(tn), *prev = malloc(tn);
    if (!t || !prev) exit(2);
    Int_4 n = elements(e), run = 0;
    for (Int_4 k = 0; k <= n; k++) {
        if (k < n) value_text(e, (const char *)e->obj + (size_t)k * size, t, tn);
        if (k > 0 && (k == n || strcmp(t, prev))) {
            char count[24] = "";
            const char *v = prev;
            if (run > 1) {  /* " r*value": the value moves left within its field */
                snprintf(count, sizeof count, " %ld*", (long)run);
                size_t width = strlen(prev), lead = strspn(prev, " ");
                memmove(prev, prev + lead, width - lead + 1);
                memset(prev + width - lead, ' ', lead);
                prev[width] = '\0';
            }
            if (o->len - o->line + strlen(count) + strlen(v) > 80 && o->len - o->line > strlen(head)) {
                out_str(o, "\n ");
                o->line = o->len - 2;
            }
            out_str(o, count);
            out_str(o, v);
            out_str(o, ",");
            run = 0;
        }
        char *swap = prev;
        prev = t;
        t = swap;
        run++;
    }
    out_str(o, "\n");
    o->line = o->len;
    free(t);
    free(prev);
}

static int write_group(int u, const char *group, NAMELIST *tbl, int n)
{
    kv_unit *up = kv_begin(u);
    if (!kv_fmt_writable(up)) return up->uerr;
    outbuf o = {0};
    out_str(&o, "&");
    for (const char *g = group ? group : ""; *g; g++) out_put(&o, &(char){(char)toupper((unsigned char)*g)}, 1);
    out_str(&o, "\n");
    o.line = o.len;
    for (int k = 0; k < n; k++) {
        if (!known(&tbl[k]) || !tbl[k].obj) continue;
        write_entry(&o, &tbl[k]);
    }
    out_str(&o, " /\n");
    errno = 0;
    if (fwrite(o.text, 1, o.len, up->fp) != o.len) kv_fail_errno(up, errno ? errno : EIO, "Cannot write");
    free(o.text);
    return up->uerr;
}

int wrtnamelist(int u, const char *group, NAMELIST *tbl, int n) { return write_group(u, group, tbl, n); }
int wrt90namelist(int u, const char *group, NAMELIST *tbl, int n) { return write_group(u, group, tbl, n); }

/* ---- Input ------------------------------------------------------------------------------------- */

static int ident(int c) { return isalnum(c) || c == '_'; }

/* the identifier at the record position (at most n-1 characters, upper case) */
static size_t read_name(kv_unit *up, char *name, size_t n)
{
    size_t k = 0;
    while (up->rec_pos < up->rec_len && ident((unsigned char)up->rec[up->rec_pos])) {
        if (k + 1 < n) name[k++] = (char)toupper((unsigned char)up->rec[up->rec_pos]);
        up->rec_pos++;
    }
    name[k] = '\0';
    return k;
}

/* the record holds "name [(...)] =" from here on: the next object, not a value */
static int name_follows(kv_unit *up)
{
    size_t p = up->rec_pos;
    const char *r = up->rec;
    if (p >= up->rec_len || !isalpha((unsigned char)r[p])) return 0;
    while (p < up->rec_len && ident((unsigned char)r[p])) p++;
    while (p < up->rec_len && r[p] == ' ') p++;
    if (p < up->rec_len && r[p] == '(') {
        while (p < up->rec_len && r[p] != ')') p++;
        p++;
        while (p < up->rec_len && r[p] == ' ') p++;
    }
    return p < up->rec_len && r[p] == '=';
}

/* blanks, record ends and "!" comments up to the record end; 0 at the end of the file */
static int nl_blanks(kv_unit *up)
{
    for (;;) {
        if (!kv_ld_blanks(up)) return 0;
        if (kv_ld_peek(up) != '!') return 1;
        up->rec_pos = up->rec_len;
    }
}

/* records up to the one that opens the group with &name or $name */
static int find_group(kv_unit *up, const char *group)
{
    char want[64], got[64];
    size_t k = 0;
    for (; group[k] && k + 1 < sizeof want; k++) want[k] = (char)toupper((unsigned char)group[k]);
    want[k] = '\0';
    for (;;) {
        if (!kv_ld_more(up)) return 0;
        while (up->rec_pos < up->rec_len && up->rec[up->rec_pos] == ' ') up->rec_pos++;
        if (up->rec_pos >= up->rec_len) continue;
        int c = up->rec[up->rec_pos];
        if (c != '&' && c != '$') continue;
        up->rec_pos++;
        read_name(up, got, sizeof got);
        if (!strcmp(got, want)) return 1;
    }
}

/* The dimensions of an entry in FORTRAN order: the bounds of its table entry, or, without
 * them, the shape counted from 1 (the extents of a two-dimensional array come last first). */
typedef struct {
    int n;
    Int_4 lo[NL_MAX_DIMS], hi[NL_MAX_DIMS];
} nl_dims;

static nl_dims dims_of(const NAMELIST *e)
{
    nl_dims d = {0};
    if (e->ndims > 0 && e->ndims <= NL_MAX_DIMS) {
        d.n = e->ndims;
        for (int i = 0; i < d.n; i++) d.lo[i] = e->lbound[i], d.hi[i] = e->ubound[i];
    } else if (e->d2 > 1) {
        d.n = 2, d.lo[0] = d.lo[1] = 1, d.hi[0] = e->d2, d.hi[1] = e->d1;
    } else {
        d.n = 1, d.lo[0] = 1, d.hi[0] = elements(e);
    }
    return d;
}

/* The elements a name's subscripts select, walked in array element order: lo:hi:step per
 * dimension, `at` the current subscripts. A single element (no ':') starts a run of
 * consecutive elements up to the array's end. */
typedef struct {
    nl_dims d;
    Int_4 lo[NL_MAX_DIMS], hi[NL_MAX_DIMS], step[NL_MAX_DIMS], at[NL_MAX_DIMS];
    int section;
    Int_4 offset;  /* current element, -1 once the selection is used up */
} nl_sel;

static Int_4 sel_offset(const nl_sel *s)
{
    Int_4 off = 0;
    for (int i = s->d.n - 1; i >= 0; i--) off = off * (s->d.hi[i] - s->d.lo[i] + 1) + (s->at[i] - s->d.lo[i]);
    return off;
}

static int sel_empty(const nl_sel *s)
{
    for (int i = 0; i < s->d.n; i++)
        if (s->step[i] > 0 ? s->lo[i] > s->hi[i] : s->lo[i] < s->hi[i]) return 1;
    return 0;
}

static void sel_next(nl_sel *s, Int_4 count)
{
    if (!s->section) {
        s->offset = s->offset + 1 < count ? s->offset + 1 : -1;
        return;
    }
    for (int i = 0; i < s->d.n; i++) {
        s->at[i] += s->step[i];
        if (s->step[i] > 0 ? s->at[i] <= s->hi[i] : s->at[i] >= s->hi[i]) {
            s->offset = sel_offset(s);
            return;
        }
        s->at[i] = s->lo[i];
    }
    s->offset = -1;
}

static void skip_blanks(kv_unit *up)
{
    while (up->rec_pos < up->rec_len && up->rec[up->rec_pos] == ' ') up->rec_pos++;
}

/* an optionally signed integer at the record position */
static int sub_number(kv_unit *up, Int_4 *v)
{
    skip_blanks(up);
    char *end;
    *v = strtol(up->rec + up->rec_pos, &end, 10);
    if (end == up->rec + up->rec_pos) return 0;
    up->rec_pos = (size_t)(end - up->rec);
    skip_blanks(up);
    return 1;
}

static int sub_char(kv_unit *up)
{
    skip_blanks(up);
    return up->rec_pos < up->rec_len ? (unsigned char)up->rec[up->rec_pos] : -1;
}

/* one subscript or triplet [lo]:[hi][:step] of dimension i */
static int triplet(kv_unit *up, nl_sel *s, int i)
{
    Int_4 v;
    s->lo[i] = s->d.lo[i], s->hi[i] = s->d.hi[i], s->step[i] = 1;
    int have = sub_number(up, &v);
    if (have) s->lo[i] = v;
    if (sub_char(up) != ':') {
        if (!have) return 0;
        s->hi[i] = s->lo[i];
        return 1;
    }
    s->section = 1;
    up->rec_pos++;
    if (sub_number(up, &v)) s->hi[i] = v;
    if (sub_char(up) == ':') {
        up->rec_pos++;
        if (!sub_number(up, &v) || v == 0) return 0;
        s->step[i] = v;
    }
    return 1;
}

/* (subscripts): the selection; 0 for a malformed or out-of-bounds list */
static int subscript(kv_unit *up, const NAMELIST *e, nl_sel *s)
{
    int n = 0;
    up->rec_pos++;
    for (;;) {
        if (n == s->d.n || !triplet(up, s, n)) return 0;
        n++;
        int c = sub_char(up);
        if (c < 0) return 0;
        up->rec_pos++;
        if (c == ')') break;
        if (c != ',') return 0;
    }
    if (n != s->d.n) return 0;
    for (int i = 0; i < n; i++) {
        Int_4 a = s->lo[i], b = s->hi[i];
        if (a < s->d.lo[i] || a > s->d.hi[i] || (s->section && !sel_empty(s) && (b < s->d.lo[i] || b > s->d.hi[i])))
            return 0;
        s->at[i] = a;
    }
    if (s->section && sel_empty(s)) return s->offset = -1, 1;
    s->offset = sel_offset(s);
    return s->offset < elements(e);
}

static const NAMELIST *find_entry(const NAMELIST *tbl, int n, const char *name)
{
    for (int k = 0; k < n; k++) {
        const char *a = tbl[k].name, *b = name;
        while (*a && toupper((unsigned char)*a) == *b) a++, b++;
        if (!*a && !*b && known(&tbl[k])) return &tbl[k];
    }
    return NULL;
}

/* name[(subscripts)] = values: the values fill the elements from the one named on */
static int read_entry(kv_unit *up, const NAMELIST *tbl, int n)
{
    char name[64];
    read_name(up, name, sizeof name);
    const NAMELIST *e = find_entry(tbl, n, name);
    if (!e || !e->obj) {
        kv_fail(up, KV_IOS_READ_VALUE, "Cannot match namelist object name %s", name);
        return 0;
    }
    nl_sel sel = {dims_of(e)};
    sel.offset = 0;
    skip_blanks(up);
    if (kv_ld_peek(up) == '(' && !subscript(up, e, &sel)) {
        kv_fail(up, KV_IOS_READ_VALUE, "Bad subscript for namelist object %s", name);
        return 0;
    }
    skip_blanks(up);
    if (kv_ld_peek(up) != '=') {
        kv_fail(up, KV_IOS_READ_VALUE, "Equal sign missing after namelist object %s", name);
        return 0;
    }
    up->rec_pos++;
    up->ld.after_value = 0;
    up->ld.comma_seen = 0;
    up->ld.repeat_left = 0;
    int ld = layout[e->type].ld, bytes = e->type <= CSTR ? e->len : layout[e->type].bytes;
    size_t size = elem_size(e);
    for (;; sel_next(&sel, elements(e))) {
        if (up->ld.repeat_left == 0) {  /* r*c goes on without looking at the input */
            if (!nl_blanks(up)) return 0;
            kv_ld_comma(up);
            if (!nl_blanks(up)) return 0;
            int c = kv_ld_peek(up);
            if (c == '/' || c == '&' || c == '$' || name_follows(up)) break;
        }
        if (sel.offset < 0) {
            kv_fail(up, KV_IOS_READ_VALUE, "Too many values for namelist object %s", name);
            return 0;
        }
        kv_ld_item(up, ld, bytes, (char *)e->obj + (size_t)sel.offset * size, e->len);
        if (kv_stmt.failed) return 0;
    }
    return 1;
}

int readnamelist(int u, const char *group, NAMELIST *tbl, int n)
{
    kv_unit *up = kv_begin(u);
    if (!kv_fmt_readable(up)) return up->uerr;
    kv_ld_reset(up);
    up->stmt = KV_ST_LREAD;
    if (!find_group(up, group ? group : "")) return up->uerr;
    while (!kv_stmt.failed) {
        if (!nl_blanks(up)) break;
        int c = kv_ld_peek(up);
        if (c == ',') {
            up->rec_pos++;
            continue;
        }
        if (c == '/' || c == '&' || c == '$') break;  /* the end of the group: / or &END */
        if (!read_entry(up, tbl, n)) break;
    }
    up->stmt = KV_ST_NONE;
    return up->uerr;
}
