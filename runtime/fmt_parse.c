/* runtime/fmt_parse.c - FORMAT texts compiled into edit-descriptor lists, a cache, and FMTR.
 *
 * format = "(" items ")" ; blanks count only inside strings and Hollerith fields, letters in
 * either case, commas between items optional. An item is [r] data-descriptor, [r] "(" items ")",
 * [n] "X", "T" n, "TL" n, "TR" n, [r] "/", ":", k "P", "S", "SP", "SS", "BN", "BZ", "$", "\",
 * a quoted string with doubled quotes, or n "H" followed by n characters (X3.9-1978 13.2).
 */
#include <ctype.h>
#include <stdlib.h>
#include <string.h>

#include "iounit.h"

enum { MAX_WIDTH = 1000000 };  /* widths, digits and positions past this are refused */

/* Parse state: i indexes s, cap counts the node slots allocated in f->n, and poolcap and poollen
   count the bytes of f->pool. stack holds the node index of each open '(' so that its ')' can link
   back. err and errat keep only the first error and the index where it happened. */
typedef struct {
    const char *s;
    int i;
    kv_fmt *f;
    int cap, poolcap, poollen;
    int stack[KV_FMT_DEPTH], depth;
    const char *err;
    int errat;
} parser;

/* Later failures, raised while the parse unwinds, keep the first message and position. Returns 0
   so that callers can return its result directly as failure. */
static int fail(parser *p, const char *msg)
{
    if (!p->err) {
        p->err = msg;
        p->errat = p->i;
    }
    return 0;
}

/* Skips blanks and tabs without consuming the character found. Upper-casing it makes letters
   case-insensitive, and the result is 0 at the end of the text. */
static int peek(parser *p)
{
    while (p->s[p->i] == ' ' || p->s[p->i] == '\t') p->i++;
    return toupper((unsigned char)p->s[p->i]);
}

/* At the terminating NUL the index stays put, so repeated calls at the end keep returning 0
   instead of running past the text. */
static int next(parser *p)
{
    int c = peek(p);
    if (c) p->i++;
    return c;
}

/* digits, blanks allowed among them; -1 when there are none */
static int number(parser *p)
{
    if (!isdigit(peek(p))) return -1;
    Int_4 v = 0;
    while (isdigit(peek(p))) {
        v = v * 10 + (p->s[p->i++] - '0');
        /* Clamping stops the value from overflowing on long digit runs while keeping it above
           MAX_WIDTH, so the callers' limit checks still refuse it. */
        if (v > 100000000) v = 100000000;
    }
    return (int)v;
}

/* The node array grows by doubling, starting at 16. If realloc fails, the old array stays in f->n
   and NULL is returned. A new node has w, d and e at -1 (absent) and link 0. */
static kv_fnode *add(parser *p, int op, int rep, int at)
{
    if (p->f->nn == p->cap) {
        p->cap = p->cap ? 2 * p->cap : 16;
        kv_fnode *n = realloc(p->f->n, (size_t)p->cap * sizeof *n);
        if (!n) return NULL;
        p->f->n = n;
    }
    kv_fnode *n = &p->f->n[p->f->nn++];
    n->op = (unsigned char)op;
    n->rep = rep;
    n->w = n->d = n->e = -1;
    n->link = 0;
    n->at = at;
    return n;
}

static void pool_put(parser *p, char c)
{
    /* The pool doubles from 64 bytes and always keeps room beyond the byte being stored. */
    if (p->poollen + 1 >= p->poolcap) {
        p->poolcap = p->poolcap ? 2 * p->poolcap : 64;
        p->f->pool = realloc(p->f->pool, (size_t)p->poolcap);
    }
    if (p->f->pool) p->f->pool[p->poollen++] = c;
}

/* A string item: the text goes to the pool, NUL-terminated; w holds its length. */
static int string_item(parser *p, int quote, int count, int at)
{
    kv_fnode *n = add(p, KV_E_STR, 1, at);
    if (!n) return fail(p, "Out of memory in format");
    /* link is the offset of the text in the pool; kv_fmt_text adds it back to the pool pointer. */
    n->link = p->poollen;
    int len = 0;
    for (;;) {
        char c = p->s[p->i];
        if (!c) return fail(p, quote ? "Unterminated character constant in format"
                                     : "Hollerith field runs past the end of the format");
        p->i++;
        /* A doubled quote stands for one quote character: 'IT''S' stores IT'S, giving w 4. */
        if (quote && c == quote) {
            if (p->s[p->i] != quote) break;
            p->i++;
        }
        pool_put(p, c);
        len++;
        /* Hollerith text is read straight from s rather than through peek, so blanks count and
           exactly count characters are taken. */
        if (!quote && len == count) break;
    }
    pool_put(p, '\0');
    p->f->n[p->f->nn - 1].w = len;
    return 1;
}

/* w[.d][Ee] after a data letter */
static int data_item(parser *p, int op, int rep, int at)
{
    /* rep is -1 when no count was written, and that becomes 1; an explicit 0 is refused. */
    if (rep == 0) return fail(p, "Zero repeat count in item of format");
    kv_fnode *n = add(p, op, rep < 0 ? 1 : rep, at);
    if (!n) return fail(p, "Out of memory in format");
    int w = number(p), d = -1, e = -1;
    if (peek(p) == '.') {
        p->i++;
        d = number(p);
        if (d < 0) return fail(p, "Nonnegative width required in format");
    }
    /* Only E, G, EN, ES and D (which includes Q) take an exponent width. */
    if ((op == KV_E_E || op == KV_E_G || op == KV_E_EN || op == KV_E_ES || op == KV_E_D) &&
        peek(p) == 'E') {
        p->i++;
        e = number(p);
        if (e < 0) return fail(p, "Positive exponent width required in format");
    }
    if (w > MAX_WIDTH || d > MAX_WIDTH || e > MAX_WIDTH)
        return fail(p, "Field width too large in format");
    /* Only A and L may omit w; the two error messages distinguish the integer descriptors, which
       allow a zero width, from the others. */
    if (w < 0 && op != KV_E_A && op != KV_E_L) {
        if (op == KV_E_I || op == KV_E_O || op == KV_E_Z || op == KV_E_B)
            return fail(p, "Nonnegative width required in format");
        return fail(p, "Positive width required in format");
    }
    n = &p->f->n[p->f->nn - 1];
    n->w = w;
    n->d = d;
    n->e = e;
    return 1;
}

static int open_group(parser *p, int rep, int at)
{
    /* The outermost parentheses from parse take stack slot 0 with repeat 1. */
    if (rep == 0) return fail(p, "Zero repeat count in item of format");
    if (p->depth == KV_FMT_DEPTH) return fail(p, "Too many nested parentheses in format");
    if (!add(p, KV_E_LPAREN, rep < 0 ? 1 : rep, at)) return fail(p, "Out of memory in format");
    p->stack[p->depth++] = p->f->nn - 1;
    return 1;
}

static int close_group(parser *p, int at)
{
    /* parse calls this only while depth is above 0, so the pop cannot underflow. The '(' and ')'
       nodes each store the other's index in link. */
    int open = p->stack[--p->depth];
    kv_fnode *n = add(p, KV_E_RPAREN, 1, at);
    if (!n) return fail(p, "Out of memory in format");
    n->link = open;
    p->f->n[open].link = p->f->nn - 1;
    /* A group directly inside the outer parentheses becomes the reversion point, and the last such
       group wins: in (I2,(F5.1),(A)) revert is the '(' of (A). */
    if (p->depth == 1) p->f->revert = open;
    return 1;
}

/* one item after its optional leading number */
static int item(parser *p, int num, int sign, int at)
{
    /* num is -1 when no number came before the item. sign is -1 only after a '-', which parse
       allows only before P. */
    int c = next(p);
    switch (c) {
    case 'P':
        if (num < 0) return fail(p, "Expected P edit descriptor");
        /* The signed scale goes into rep, so -2P gives rep -2. */
        return add(p, KV_E_P, sign * num, at) != NULL;
    case 'X':
        if (num > MAX_WIDTH) return fail(p, "Position too large in format");
        return add(p, KV_E_X, num < 0 ? 1 : num, at) != NULL;
    case 'H':
        if (num <= 0) return fail(p, "Positive width required with H descriptor");
        return string_item(p, 0, num, at);
    case '(':
        return open_group(p, num, at);
    case '/':
        return add(p, KV_E_SLASH, num < 0 ? 1 : num, at) != NULL;
    case '\'':
    case '"':
        return string_item(p, p->s[p->i - 1], 0, at);
    case ':':
        return add(p, KV_E_COLON, 1, at) != NULL;
    case '$':
    case '\\':
        return add(p, KV_E_DOLLAR, 1, at) != NULL;
    case 'T': {
        int op = KV_E_T;
        /* TL and TR are told apart by the letter that next consumes. Plain T needs a position of
           at least 1, while TL and TR accept 0. */
        if (peek(p) == 'L' || peek(p) == 'R') op = next(p) == 'L' ? KV_E_TL : KV_E_TR;
        int n = number(p);
        if (n < 0 || (op == KV_E_T && n == 0)) return fail(p, "Positive width required with T");
        if (n > MAX_WIDTH) return fail(p, "Position too large in format");
        return add(p, op, n, at) != NULL;
    }
    case 'S':
        /* S followed by P or S is SP or SS; any other next character leaves plain S. */
        if (peek(p) == 'P' || peek(p) == 'S') return add(p, next(p) == 'P' ? KV_E_SP : KV_E_SS, 1, at) != NULL;
        return add(p, KV_E_S, 1, at) != NULL;
    case 'B':
        /* BN and BZ are blank controls; B followed by anything else is the binary data descriptor. */
        if (peek(p) == 'N' || peek(p) == 'Z') return add(p, next(p) == 'N' ? KV_E_BN : KV_E_BZ, 1, at) != NULL;
        return data_item(p, KV_E_B, num, at);
    case 'E':
        if (peek(p) == 'N' || peek(p) == 'S') return data_item(p, next(p) == 'N' ? KV_E_EN : KV_E_ES, num, at);
        return data_item(p, KV_E_E, num, at);
    case 'I': return data_item(p, KV_E_I, num, at);
    case 'F': return data_item(p, KV_E_F, num, at);
    case 'D':
    case 'Q': return data_item(p, KV_E_D, num, at);
    case 'G': return data_item(p, KV_E_G, num, at);
    case 'L': return data_item(p, KV_E_L, num, at);
    case 'A': return data_item(p, KV_E_A, num, at);
    case 'O': return data_item(p, KV_E_O, num, at);
    case 'Z': return data_item(p, KV_E_Z, num, at);
    case 0: return fail(p, "Unexpected end of format string");
    default:
        /* Stepping back makes errat point at the unexpected character itself. */
        p->i--;
        return fail(p, "Unexpected element in format");
    }
}

static int parse(parser *p)
{
    int at = p->i;
    if (next(p) != '(') return fail(p, "Missing initial left parenthesis in format");
    /* The loop ends when the outer ')' brings depth back to 0; any text after it is never looked
       at. */
    open_group(p, 1, at);
    while (p->depth > 0) {
        int c = peek(p);
        at = p->i;
        if (c == ',') {
            p->i++;
            continue;
        }
        if (c == ')') {
            p->i++;
            if (!close_group(p, at)) return 0;
            continue;
        }
        if (c == 0) return fail(p, "Missing right parenthesis in format");
        int sign = 1;
        if (c == '-' || c == '+') {
            sign = c == '-' ? -1 : 1;
            p->i++;
            /* A sign must be followed by digits and then P: -2P parses, while -2X fails at the P
               check below. */
            if (!isdigit(peek(p))) return fail(p, "Expected P edit descriptor");
        }
        int num = number(p);
        if (sign < 0 && toupper(peek(p)) != 'P') return fail(p, "Expected P edit descriptor");
        if (!item(p, num, sign, at)) return 0;
    }
    return 1;
}

static void fmt_free(kv_fmt *f)
{
    if (!f) return;
    free(f->src);
    free(f->n);
    free(f->pool);
    free(f->err);
    free(f);
}

/* The kv_fmt is returned even when parsing fails, with the error kept in f->err. That message is
   the error, the format text, and a caret under column errat. */
static kv_fmt *compile(const char *text)
{
    kv_fmt *f = calloc(1, sizeof *f);
    if (!f) return NULL;
    f->src = strdup(text);
    parser p = {.s = text, .f = f};
    if (!parse(&p)) {
        size_t n = strlen(p.err) + 2 * strlen(text) + 8;
        f->err = malloc(n);
        if (f->err)
            snprintf(f->err, n, "%s\n%s\n%*s^", p.err, text, p.errat, "");
    }
    return f;
}

/* ---- The cache -------------------------------------------------------------------------------- */
static kv_fmt *cache[KV_FMT_CACHE];
/* Round-robin index of the next cache slot to try replacing. */
static int victim;

const kv_fmt *kv_fmt_get(const char *text)
{
    /* Entries are matched by exact source text, so formats that differ only in blanks or letter
       case are compiled separately. */
    for (int i = 0; i < KV_FMT_CACHE; i++)
        if (cache[i] && strcmp(cache[i]->src, text) == 0) return cache[i];
    kv_fmt *f = compile(text);
    if (!f) return NULL;
    /* Each slot is tried once, starting at victim. Slots that kv_fmt_in_use reports busy are
       skipped; an empty or idle slot is freed and takes the new format. */
    for (int tries = 0; tries < KV_FMT_CACHE; tries++) {
        int i = victim;
        victim = (victim + 1) % KV_FMT_CACHE;
        if (cache[i] && kv_fmt_in_use(cache[i])) continue;
        fmt_free(cache[i]);
        cache[i] = f;
        return f;
    }
    return f;  /* every entry busy: this one stays outside the cache for good */
}

const char *kv_fmt_text(const kv_fnode *n, const kv_fmt *f) { return f->pool + n->link; }

/* ---- FMTR ------------------------------------------------------------------------------------- */
static Int_4 missing_label;
/* Callers compare the pointer, not the text, to tell a missing FORMAT label from an empty format. */
const char kv_nofmt[] = "";

Int_4 kv_fmt_missing(void) { return missing_label; }

const char *kv_fmtr(const F77FMT *table, Int_4 label)
{
    /* The table ends at a label of 0, and a NULL table matches nothing. A missing label is
       remembered for kv_fmt_missing. */
    for (const F77FMT *e = table; e && e->label; e++)
        if (e->label == label) return e->text;
    missing_label = label;
    return kv_nofmt;
}
