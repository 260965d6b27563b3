/* runtime/namelist.c - NAMELIST READ and WRITE over the tables the translator writes.
 *
 * A table entry gives an object's address, FORTRAN name, type code, CHARACTER length and
 * shape: 1,1 for a scalar, the two extents of a two-dimensional array (the last FORTRAN
 * dimension first), or the element count and 1. Output follows gfortran's layout: "&GROUP",
 * " NAME=" with the values each followed by a comma (equal neighbours as r*value), " /".
 * Input finds &group (or $group), then name=values, name(i)=values and name(i,j)=values
 * with the list-directed value forms, up to a slash or &END.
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
    [LOG4] = {KV_LD_LOG, 4, sizeof(long)}, [LOG8] = {KV_LD_LOG, 8, sizeof(long long)},
    [BYT] = {KV_LD_INT, 1, 1},             [SHORT] = {KV_LD_INT, 2, sizeof(short)},
    [LONG] = {KV_LD_INT, 4, sizeof(long)}, [DBLLONG] = {KV_LD_INT, 8, sizeof(long long)},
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

static long elements(const NAMELIST *e) { return e->d1 * e->d2 > 0 ? e->d1 * e->d2 : 1; }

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
            : bytes == 4 ? *(const long *)p : *(const long long *)p;
        snprintf(t, n, "%-*lld", width[bytes], i);
        return;
    }
    case KV_LD_LOG:
        i = bytes == 1 ? *(const char *)p : bytes == 2 ? *(const short *)p
            : bytes == 4 ? *(const long *)p : *(const long long *)p;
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
    long n = elements(e), run = 0;
    for (long k = 0; k <= n; k++) {
        if (k < n) value_text(e, (const char *)e->obj + (size_t)k * size, t, tn);
        if (k > 0 && (k == n || strcmp(t, prev))) {
            char count[24] = "";
            if (run > 1) snprintf(count, sizeof count, "%ld*", run);
            const char *v = run > 1 ? trimmed(prev) : prev;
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
    if (fwrite(o.text, 1, o.len, up->fp) != o.len) kv_fail_errno(up, EIO, "Cannot write");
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

/* (i) or (i,j): the element's offset, or -1 */
static long subscript(kv_unit *up, const NAMELIST *e)
{
    long sub[2] = {1, 1};
    int n = 0;
    up->rec_pos++;
    for (;;) {
        while (up->rec_pos < up->rec_len && up->rec[up->rec_pos] == ' ') up->rec_pos++;
        char *end;
        long v = strtol(up->rec + up->rec_pos, &end, 10);
        if (end == up->rec + up->rec_pos || n == 2) return -1;
        sub[n++] = v;
        up->rec_pos = (size_t)(end - up->rec);
        while (up->rec_pos < up->rec_len && up->rec[up->rec_pos] == ' ') up->rec_pos++;
        if (up->rec_pos >= up->rec_len) return -1;
        int c = up->rec[up->rec_pos++];
        if (c == ')') break;
        if (c != ',') return -1;
    }
    long off = n == 1 ? sub[0] - 1 : (sub[0] - 1) + (sub[1] - 1) * e->d2;
    if (n == 2 && (e->d2 <= 1 || sub[0] < 1 || sub[0] > e->d2)) return -1;
    return off >= 0 && off < elements(e) ? off : -1;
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
    long at = 0;
    while (up->rec_pos < up->rec_len && up->rec[up->rec_pos] == ' ') up->rec_pos++;
    if (kv_ld_peek(up) == '(' && (at = subscript(up, e)) < 0) {
        kv_fail(up, KV_IOS_READ_VALUE, "Bad subscript for namelist object %s", name);
        return 0;
    }
    while (up->rec_pos < up->rec_len && up->rec[up->rec_pos] == ' ') up->rec_pos++;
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
    for (long k = at;; k++) {
        if (up->ld.repeat_left == 0) {  /* r*c goes on without looking at the input */
            kv_ld_comma(up);
            if (!kv_ld_blanks(up)) return 0;
            int c = kv_ld_peek(up);
            if (c == '/' || c == '&' || c == '$' || name_follows(up)) break;
        }
        if (k >= elements(e)) {
            kv_fail(up, KV_IOS_READ_VALUE, "Too many values for namelist object %s", name);
            return 0;
        }
        kv_ld_item(up, ld, bytes, (char *)e->obj + (size_t)k * size, e->len);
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
        if (!kv_ld_blanks(up)) break;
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
