// src/exec/select_case.cpp - SELECT CASE: the selector copied once, each CASE an if / else if
// test of it, CASE DEFAULT the final else.
//
// A chain of if and else if (rather than a C switch) keeps break and continue for the loops
// around the construct. CASE DEFAULT may stand anywhere among the CASEs but must run only when
// none matches, so its body is set aside while it is written and placed after the last CASE:
// the text before the default is parked, the body collects in Hold as usual, and at the next
// CASE or at END SELECT the pieces are put back in order.
#include <iterator>
#include <vector>

#include "diag/diag.h"
#include "exec/assign.h"
#include "exec/branches.h"
#include "expr/chrexpr.h"
#include "expr/genexpr.h"
#include "expr/parser.h"
#include "input/token.h"
#include "output/outbuf.h"
#include "stmt/braces.h"
#include "stmt/classify.h"
#include "stmt/routine.h"
#include "symbols/symbol.h"
#include "symbols/temps.h"

constexpr int PARK_BUFFER_SIZE = 16384;

// One open SELECT CASE construct.
struct select_state {
    int level;         // its control-stack level
    xnode *selector;   // what the CASEs compare (routine pool): the temporary, or in place
    int type_class;    // F_CHAR, F_INT4 or F_LOG4
    bool case_written; // a CASE test has opened a block
    bool default_seen; // CASE DEFAULT has been read
    bool in_default;   // the default's body is being written
    outbuf *parked;    // while in_default: the routine's text before the default's body
    outbuf *body;      // the default's body
};
static std::vector<select_state> selects;
// Buffers for parked text, two per nesting depth, made when first needed and kept for the run
// like the named buffers.
static outbuf *spare[2 * CS_MAX];

static outbuf *park_buffer(size_t index) {
    if (index >= std::size(spare)) internal_error("SELECT CASE nesting");
    if (!spare[index]) {
        spare[index] = create_outbuf(PARK_BUFFER_SIZE, "Select");
        spare[index]->ob_flags |= OB_MAYSPILL;
    }
    ob_reset(spare[index]);
    return spare[index];
}

// The construct of the innermost SELECT on the control stack; constructs that an error left
// behind are dropped. Null when the SELECT statement itself failed.
static select_state *current() {
    while (!selects.empty() && selects.back().level > cs.top)
        selects.pop_back();
    if (selects.empty() || selects.back().level != cs.top) return nullptr;
    return &selects.back();
}

static int type_class(int type) {
    if (type == F_CHAR) return F_CHAR;
    if (typ_is_int(type)) return F_INT4;
    return F_LOG4;
}

// ---- SELECT CASE (e)
// ------------------------------------------------------------------------------

// The temporary that holds the selector: INTEGER*4 (INTEGER*8 for an INTEGER*8 selector),
// LOGICAL*4, or a string of the selector's own length, so that no CASE sees it cut. A CHARACTER
// selector of unknown length has none.
static symbol *selector_temp(const xnode *e) {
    if (e->type == F_CHAR) return e->len > 0 && e->len <= CHRLEN_MAX ? getstrtmp(e->len) : nullptr;
    if (typ_is_int(e->type)) return gettmp(e->type == F_INT8 ? F_INT8 : F_INT4);
    return gettmp(F_LOG4);
}

// A CHARACTER selector of unknown length (a CHARACTER*(*) dummy or function, TRIM, a
// concatenation of such) is evaluated once, into a character pointer to its NUL-terminated
// value: a CHARACTER*(*) function's buffer, the library's ring or the statement's CHRTMP
// element. That storage stays untouched while the CASE tests run, as they compare it with
// constants only; once a test holds, the selector is not read again, so a CASE body may reuse
// the storage, and a jump out of the construct leaves nothing to release.
static xnode *selector_pointer(xnode *e) {
    symbol *p = getptrtmp(F_CHAR);
    if (!p) internal_error("SELECT CASE: no pointer temporary");
    newline_indent(-1, Hold);
    ob_puts(strf("%s = ", cref(p, 1)).c_str(), Hold);
    gen_chrexpr(e, Hold);
    ob_puts(";", Hold);
    return snode(XN_CTEXT, F_CHAR, cref(p, 1));
}

void select_stmt() {
    char tok[TOKEN_BUF_SIZE];
    if (next_token(tok) != '(') error("missing '(' in SELECT CASE stmt");
    xnode *e = parse_expr();
    if (!e) error("expecting SELECT CASE expression");
    if (next_token(tok) != ')') error("bad SELECT CASE expr, or missing ')'");
    bool usable = e->type == F_CHAR || typ_is_int(e->type) || typ_is_log(e->type);
    if (!usable) error_continue("expecting INTEGER,LOGICAL,or CHARACTER expr in SELECT CASE");
    symbol *temp = usable ? selector_temp(e) : nullptr;
    bool pointer = usable && !temp && e->type == F_CHAR;
    select_state s = {cs.top, nullptr, type_class(e->type), false, false, false, nullptr, nullptr};
    xt_keep();
    if (pointer)
        s.selector = selector_pointer(e);
    else
        s.selector = temp ? vnode(temp) : copytree(e);
    xt_stmt();
    selects.push_back(s);
    if (temp) {
        newline_indent(-1, Hold);
        assgncod(bnode(XN_ASSIGN, vnode(temp), e), Hold);
    }
    end_statement();
}

// ---- Setting the default's body aside
// -------------------------------------------------------------

static void park_before_default(select_state &s) {
    size_t depth = 2 * (&s - selects.data());
    s.parked = park_buffer(depth);
    s.body = park_buffer(depth + 1);
    bool on = ob_enabled(Hold);
    ob_set_enabled(Hold, true);
    ob_append(s.parked, Hold);
    ob_set_enabled(Hold, on);
    s.in_default = true;
}

// The default's body leaves Hold and the parked text comes back. When an error switched the
// output off meanwhile, the body stays behind the parked text, as it was written.
static void unpark(select_state &s) {
    bool on = ob_enabled(Hold);
    ob_set_enabled(Hold, true);
    ob_append(s.body, Hold);
    ob_append(Hold, s.parked);
    if (!on) {
        ob_append(Hold, s.body);
        ob_set_enabled(Hold, false);
    }
    s.in_default = false;
}

// ---- CASE (item, ...) ---------------------------------------------------------------------------

static xnode *case_value(const select_state &s) {
    xnode *v = parse_expr();
    if (!v) error("expecting case range value");
    if (type_class(v->type) != s.type_class)
        error_continue(
            strf("expecting %s CASE type, not %s", typ_fname(s.type_class), typ_fname(v->type)));
    if (!xn_has(v, XF_CONST)) error_continue("expecting constant CASE expression");
    return v;
}

static xnode *compare(int kind, xnode *l, xnode *r) {
    xnode *n = bnode(kind, l, r);
    n->type = typ_default_log();
    return n;
}

// value, lo:hi, :hi or lo: as a test of the selector.
static xnode *case_item(const select_state &s) {
    char tok[TOKEN_BUF_SIZE];
    xnode *lo = peek_token() == ':' ? nullptr : case_value(s);
    if (peek_token() != ':') return compare(XN_EQ, s.selector, lo);
    next_token(tok);
    if (s.type_class == F_LOG4) error_continue("illegal ':' with logical case type");
    int next = peek_token();
    xnode *hi = next == ',' || next == ')' ? nullptr : case_value(s);
    if (!lo && !hi) error("expecting case range value");
    if (!lo) return compare(XN_LE, s.selector, hi);
    if (!hi) return compare(XN_LE, lo, s.selector);
    return compare(XN_AND, compare(XN_LE, lo, s.selector), compare(XN_LE, s.selector, hi));
}

// Before a CASE or the default: after an earlier CASE its closing brace and "else", otherwise a
// new line at the SELECT's indentation.
static void case_opening(const select_state &s) {
    if (!s.case_written) return newline_indent(-1, Hold);
    close_before_else(-1, Hold);
    ob_puts("else", Hold);
}

static std::vector<xnode *> case_items(const select_state &s) {
    char tok[TOKEN_BUF_SIZE];
    if (next_token(tok) != '(') error("missing '(' in CASE stmt");
    std::vector<xnode *> items = {case_item(s)};
    while (peek_token() == ',') {
        next_token(tok);
        items.push_back(case_item(s));
    }
    if (next_token(tok) != ')') error("bad CASE value-range, or missing ')'");
    return items;
}

// The driver checks the construct name and ends the statement.
void case_stmt() {
    select_state *s = current();
    if (!s) return skip_statement();
    if (s->in_default) unpark(*s);
    std::vector<xnode *> items = case_items(*s);
    case_opening(*s);
    ob_puts(s->case_written ? " if" : "if", Hold);
    ob_puts(paren_open(), Hold);
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) emit_spaced("||", Hold);
        if (items.size() > 1) ob_putc('(', Hold);
        genexpr(items[i], 1, Hold);
        if (items.size() > 1) ob_putc(')', Hold);
    }
    ob_puts(paren_close(), Hold);
    open_brace(Hold, -1);
    s->case_written = true;
}

// ---- CASE DEFAULT and END SELECT
// ------------------------------------------------------------------

void case_default() {
    select_state *s = current();
    if (!s) return skip_statement();
    s->default_seen = true;
    park_before_default(*s);
    end_statement();
}

void select_end() {
    select_state *s = current();
    if (!s) return;
    if (!rt.pending_label.empty()) c_line(0, ";");
    if (s->in_default) unpark(*s);
    if (s->default_seen) {
        case_opening(*s);
        open_brace(Hold, -1);
        ob_append(Hold, s->body);
    } else if (!s->case_written) {
        newline_indent(-1, Hold);
        ob_puts("{\n", Hold);
    }
    selects.pop_back();
}

void select_abandon() {
    while (!selects.empty()) {
        if (selects.back().in_default) unpark(selects.back());
        selects.pop_back();
    }
}
