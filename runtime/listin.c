/* runtime/listin.c - list-directed input: fscanld, sscanld (X3.9-1978 13.6 with gfortran's choices).
 *
 * Values are separated by a comma, blanks or the end of a record (which counts as a blank);
 * two commas, or a comma first, give a null value, which leaves its item as it was; r*c is c
 * r times and r* is r null values; a slash ends the list. Character values are quoted with '
 * or " (a doubled quote is one, and they may go on in the next record) or unquoted up to a
 * separator; complex values are (re,im). A READ starts a new record; a type string that
 * starts with "%+ " continues the READ of the previous call (the list split by the translator).
 */
#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include "iounit.h"

enum { V_VALUE, V_NULL, V_SLASH, V_FAIL };          /* what next_value found */
enum { K_PLAIN, K_QUOTED, K_PAREN };               /* how the value was written */

typedef struct {
    const char *let;
    int type, bytes;
    size_t elem;
} ldconv;

static const ldconv ldconvs[] = {
    {"C", KV_LD_CHAR, 0, 1},
    {"R", KV_LD_CHARZ, 0, 1},
    {"T", KV_LD_LOG, 1, 1},
    {"ht", KV_LD_LOG, 2, sizeof(short)},
    {"lt", KV_LD_LOG, 4, sizeof(Int_4)},
    {"Lt", KV_LD_LOG, 8, sizeof(long long)},
    {"b", KV_LD_INT, 1, 1},
    {"c", KV_LD_INT, 1, 1},
    {"hd", KV_LD_INT, 2, sizeof(short)},
    {"ld", KV_LD_INT, 4, sizeof(Int_4)},
    {"Ld", KV_LD_INT, 8, sizeof(long long)},
    {"f", KV_LD_REAL, 4, sizeof(float)},
    {"lf", KV_LD_REAL, 8, sizeof(double)},
    {"Lf", KV_LD_REAL, 16, sizeof(long double)},
    {"z", KV_LD_CPLX, 4, 2 * sizeof(float)},
    {"lz", KV_LD_CPLX, 8, 2 * sizeof(double)},
};

static const ldconv *find_conv(const char *let)
{
    for (size_t i = 0; i < sizeof ldconvs / sizeof *ldconvs; i++)
        if (ldconvs[i].let[0] == let[0] && strcmp(ldconvs[i].let, let) == 0) return &ldconvs[i];
    return NULL;
}

/* ---- Characters of the records ---------------------------------------------------------------- */

enum { EOR_CH = -2 };

static int peek(kv_unit *up) { return up->rec_pos < up->rec_len ? (unsigned char)up->rec[up->rec_pos] : EOR_CH; }

/* the next record, or the end of the file (the READ's END condition) */
int kv_ld_more(kv_unit *up)
{
    if (kv_read_record(up)) return 1;
    if (!kv_stmt.failed) {
        if (up->num == INTERNAL_UNIT) up->ieof = 1;
        else up->endfile = 1;
        kv_fail(up, KV_IOS_END, "End of file");
    }
    return 0;
}

/* Blanks and record ends. A record end with no comma since the last value (or since the
 * start) is that value's separator, so that a comma opening the next record is not a null. */
static int skip_blanks(kv_unit *up)
{
    for (;;) {
        int c = peek(up);
        if (c == ' ' || c == '\t' || c == '\r') up->rec_pos++;
        else if (c == EOR_CH) {
            if (!kv_ld_more(up)) return 0;
            if (!up->ld.comma_seen) up->ld.after_value = 1;
        } else return 1;
    }
}

static int separator(int c) { return c == ' ' || c == '\t' || c == ',' || c == '/' || c == EOR_CH || c == '\r'; }

static void val_put(kv_ldstate *ld, int c)
{
    if (ld->repval_len + 2 > ld->repval_cap) {
        ld->repval_cap = ld->repval_cap ? 2 * ld->repval_cap : 64;
        ld->repval = realloc(ld->repval, ld->repval_cap);
        if (!ld->repval) exit(2);
    }
    ld->repval[ld->repval_len++] = (char)c;
    ld->repval[ld->repval_len] = '\0';
}

/* ---- Values -------------------------------------------------------------------------------------------- */

static int quoted(kv_unit *up)
{
    int q = peek(up);
    up->rec_pos++;
    for (;;) {
        int c = peek(up);
        if (c == EOR_CH) {
            if (!kv_ld_more(up)) return V_FAIL;
            continue;
        }
        up->rec_pos++;
        if (c == q) {
            if (peek(up) != q) break;
            up->rec_pos++;
        }
        val_put(&up->ld, c);
    }
    up->ld.rep_quoted = K_QUOTED;
    return V_VALUE;
}

/* (re,im): the two parts go to the value text as "re,im" */
static int parenthesized(kv_unit *up)
{
    up->rec_pos++;
    for (int part = 0; part < 2; part++) {
        if (!skip_blanks(up)) return V_FAIL;
        while (!separator(peek(up)) && peek(up) != ')') val_put(&up->ld, peek(up)), up->rec_pos++;
        if (!skip_blanks(up)) return V_FAIL;
        int want = part == 0 ? ',' : ')';
        if (peek(up) != want) {
            up->ld.rep_quoted = K_PLAIN;
            val_put(&up->ld, '?');
            return V_VALUE;
        }
        up->rec_pos++;
        if (part == 0) val_put(&up->ld, ',');
    }
    up->ld.rep_quoted = K_PAREN;
    return V_VALUE;
}

/* r* in front of a value: its repeat count, or 0 */
static int repeat_count(kv_unit *up, int *count)
{
    size_t p = up->rec_pos;
    Int_4 r = 0;
    while (p < up->rec_len && isdigit((unsigned char)up->rec[p])) {
        if (r < 100000000) r = r * 10 + (up->rec[p] - '0');
        p++;
    }
    if (p == up->rec_pos || p >= up->rec_len || up->rec[p] != '*') return 0;
    if (r == 0) {
        kv_fail(up, KV_IOS_READ_VALUE, "Zero repeat count in item %d of list input", up->ld.item);
        return -1;
    }
    up->rec_pos = p + 1;
    *count = (int)r;
    return 1;
}

static int next_value(kv_unit *up, int type)
{
    kv_ldstate *ld = &up->ld;
    if (ld->ended) return V_SLASH;
    if (ld->repeat_left > 0) {
        ld->repeat_left--;
        return ld->rep_null ? V_NULL : V_VALUE;
    }
    for (;;) {
        if (!skip_blanks(up)) return V_FAIL;
        int c = peek(up);
        if (c == ',') {
            up->rec_pos++;
            ld->comma_seen = 1;
            if (ld->after_value) {
                ld->after_value = 0;
                continue;
            }
            return V_NULL;
        }
        if (c == '/') {
            up->rec_pos++;
            ld->ended = 1;
            return V_SLASH;
        }
        break;
    }
    ld->after_value = 1;
    ld->comma_seen = 0;
    ld->rep_type = -1;
    ld->repval_len = 0;
    val_put(ld, 0);
    ld->repval_len = 0;
    int count = 1, r = repeat_count(up, &count);
    if (r < 0) return V_FAIL;
    ld->rep_null = 0;
    ld->repeat_left = count - 1;
    int c = peek(up);
    if (r && separator(c)) {
        ld->rep_null = 1;
        return V_NULL;
    }
    if (c == '\'' || c == '"') return quoted(up);
    if (c == '(' && type == KV_LD_CPLX) return parenthesized(up);
    while (!separator(peek(up))) val_put(ld, peek(up)), up->rec_pos++;
    ld->rep_quoted = K_PLAIN;
    return V_VALUE;
}

/* ---- Storing a value into an item ------------------------------------------------------------------ */

static int plain_int(const char *s, long long *v)
{
    int i = 0, neg = 0;
    if (s[i] == '+' || s[i] == '-') neg = s[i++] == '-';
    if (!isdigit((unsigned char)s[i])) return KV_IOS_READ_VALUE;
    unsigned long long m = 0;
    for (; s[i]; i++) {
        if (!isdigit((unsigned char)s[i])) return KV_IOS_READ_VALUE;
        if (m > 922337203685477580ULL) return KV_IOS_READ_OVERFLOW;
        m = m * 10 + (unsigned)(s[i] - '0');
    }
    *v = neg ? -(long long)m : (long long)m;
    return 0;
}

static int in_range(long long v, int bytes)
{
    long long hi = bytes == 1 ? 127 : bytes == 2 ? 32767 : bytes == 4 ? 2147483647LL : 0;
    return bytes >= 8 || (v >= -hi - 1 && v <= hi);
}

static void store(kv_unit *up, int type, int bytes, char *p, int len)
{
    kv_ldstate *ld = &up->ld;
    const char *s = ld->repval ? ld->repval : "";
    int n = (int)ld->repval_len, k = ld->rep_quoted, r;
    int item = ld->item;
    switch (type) {
    case KV_LD_CHAR:
    case KV_LD_CHARZ:
        kv_store_chars(p, len, s, n);
        return;
    case KV_LD_INT: {
        long long v = 0;
        r = k == K_PLAIN ? plain_int(s, &v) : KV_IOS_READ_VALUE;
        if (!r && !in_range(v, bytes)) r = KV_IOS_READ_OVERFLOW;
        if (r == KV_IOS_READ_OVERFLOW)  /* gfortran reports it as a bad value */
            return kv_fail(up, KV_IOS_READ_VALUE, "Integer overflow while reading item %d", item);
        if (r) return kv_fail(up, r, "Bad integer for item %d in list input", item);
        kv_store_int(p, bytes, v);
        return;
    }
    case KV_LD_LOG: {
        int i = s[0] == '.', t = toupper((unsigned char)s[i]);
        if (k != K_PLAIN || (t != 'T' && t != 'F'))
            return kv_fail(up, KV_IOS_READ_VALUE, "Bad logical value while reading item %d", item);
        kv_store_int(p, bytes, t == 'T');
        return;
    }
    case KV_LD_REAL:
        if (k != K_PLAIN || kv_ld_real(s, n, bytes, p))
            kv_fail(up, KV_IOS_READ_VALUE, "Bad real number in item %d of list input", item);
        return;
    default: {
        const char *comma = strchr(s, ',');
        if (k != K_PAREN || !comma || kv_ld_real(s, (int)(comma - s), bytes, p) ||
            kv_ld_real(comma + 1, (int)strlen(comma + 1), bytes, p + bytes))
            kv_fail(up, KV_IOS_READ_VALUE, "Bad complex value in item %d of list input", item);
    }
    }
}

static const char *const type_names[] = {"INTEGER", "LOGICAL", "REAL", "COMPLEX", "CHARACTER",
                                         "CHARACTER"};

/* A repeated value goes only to items of the type of the first one (gfortran). */
static int same_type(kv_unit *up, int type, int bytes)
{
    kv_ldstate *ld = &up->ld;
    if (type == KV_LD_CHARZ) type = KV_LD_CHAR;
    if (ld->rep_type < 0) {
        ld->rep_type = type;
        ld->rep_bytes = bytes;
        return 1;
    }
    if (ld->rep_type == type && (ld->rep_bytes == bytes || type == KV_LD_CHAR)) return 1;
    kv_fail(up, KV_IOS_READ_VALUE, "Read type %s where %s was expected for item %d",
            type_names[ld->rep_type], type_names[type], ld->item);
    return 0;
}

/* One item: its next value, stored unless it is null. 0 when the list has ended. */
int kv_ld_item(kv_unit *up, int type, int bytes, char *p, int len)
{
    if (kv_stmt.failed || up->ld.ended) return 0;
    up->ld.item++;
    if (type == KV_LD_CHARZ && len <= 0) len = (int)strlen(p);
    if (next_value(up, type) == V_VALUE && same_type(up, type, bytes)) store(up, type, bytes, p, len);
    return !kv_stmt.failed && !up->ld.ended;
}

static void one(kv_unit *up, const ldconv *c, char *p, int len) { kv_ld_item(up, c->type, c->bytes, p, len); }

/* For NAMELIST input, which looks between values for the next name or the group's end. */
int kv_ld_blanks(kv_unit *up) { return skip_blanks(up); }
int kv_ld_peek(kv_unit *up) { return peek(up); }

void kv_ld_comma(kv_unit *up)
{
    if (up->ld.after_value && peek(up) == ',') {
        up->rec_pos++;
        up->ld.after_value = 0;
        up->ld.comma_seen = 1;
    }
}

static void items(kv_unit *up, const char *types, va_list *ap)
{
    kv_tconv tc;
    const char *p = types ? types : "";
    while (!kv_stmt.failed && kv_tnext(&p, &tc)) {
        if (tc.cont || tc.eor) continue;
        const ldconv *c = find_conv(tc.let);
        if (!c) {
            kv_fail(up, KV_IOS_BAD_OPTION, "Unknown item type %%%s in an input list", tc.let);
            return;
        }
        if (tc.array) {
            size_t count = va_arg(*ap, size_t);
            char *base = va_arg(*ap, char *);
            int len = c->type == KV_LD_CHAR || c->type == KV_LD_CHARZ ? va_arg(*ap, int) : 0;
            size_t step = len ? (size_t)len : c->elem;
            for (size_t i = 0; i < count && !kv_stmt.failed && !up->ld.ended; i++)
                one(up, c, base + i * step, len);
        } else {
            char *a = va_arg(*ap, char *);
            int len = c->type == KV_LD_CHAR || c->type == KV_LD_CHARZ ? va_arg(*ap, int) : 0;
            if (c->type == KV_LD_CHARZ) a[len] = '\0';  /* R: len characters and their NUL */
            one(up, c, a, len);
        }
    }
}

/* ---- Statements ------------------------------------------------------------------------------------------ */

void kv_ld_reset(kv_unit *up)
{
    up->ld.comma_seen = 0;
    up->ld.repeat_left = 0;
    up->ld.rep_null = 0;
    up->ld.after_value = 0;
    up->ld.ended = 0;
    up->ld.item = 0;
}

/* A READ (cont 0) or its next call; its first record is taken at once, as an empty list also
 * passes over one record. */
void kv_ld_read(kv_unit *up, const char *types, va_list *ap, int cont)
{
    if (!cont) {
        kv_ld_reset(up);
        up->stmt = KV_ST_LREAD;
        if (!kv_stmt.failed && up->fp && up->num != INTERNAL_UNIT) kv_unit_direction(up, KV_OP_READ);
        if (!kv_stmt.failed) kv_ld_more(up);
    }
    if (up->stmt == KV_ST_LREAD && !kv_stmt.failed) items(up, types, ap);
    kv_set_lderr(kv_stmt.failed ? up->uerr : 0);
}

static int continues(const char *types) { return types && strncmp(types, "%+", 2) == 0; }

int fscanld(FILE *fp, const char *types, ...)
{
    int cont = continues(types);
    kv_unit *up = cont ? kv_cont_stream(fp) : kv_begin_stream(fp);
    va_list ap;
    va_start(ap, types);
    if (cont) {
        if (!kv_stmt.failed) kv_ld_read(up, types, &ap, 1);
    } else if (!kv_stmt.failed) {
        if (up->form == KV_FORM_UNF) {
            kv_fail(up, KV_IOS_OPTION_CONFLICT, "Format present for UNFORMATTED data transfer");
        } else if (up->endfile) {
            kv_fail(up, KV_IOS_ENDFILE, "Read past ENDFILE record");
        } else if (fp == kv_dummy_stream() || !up->fp) {
            kv_fail(up, KV_IOS_BAD_UNIT, "Unit is not connected for reading");
        } else {
            up->form = KV_FORM_FMT;
            kv_ld_read(up, types, &ap, 0);
        }
    }
    va_end(ap);
    kv_set_lderr(kv_stmt.failed ? up->uerr : 0);
    return scanlderr();
}

int sscanld(const char *str, const char *types, ...)
{
    int cont = continues(types);
    kv_unit *up = kv_unit_at(INTERNAL_UNIT);
    if (!cont) {
        up = kv_begin(INTERNAL_UNIT);
        up->ibuf_in = str ? str : "";
        up->ilen = (int)strlen(up->ibuf_in);
        up->inext = 0;
        up->inrec = 1;
        up->ieof = 0;
    }
    va_list ap;
    va_start(ap, types);
    if (!kv_stmt.failed) kv_ld_read(up, types, &ap, cont);
    va_end(ap);
    kv_set_lderr(kv_stmt.failed ? up->uerr : 0);
    return scanlderr();
}
