// src/exec/do_heads.cpp - the DO statement and its loop control, and the for-line heads of
// statement and implied DO loops in the default and the FORTRAN 77 trip-count forms.
//
// X3.9-1978 11.10: the default head tests the loop variable against the limit on every trip.
// When the increment is not a constant, and for every loop on a REAL or DOUBLE PRECISION
// variable, the head counts the trips instead (DOCNT), as FORTRAN 77 defines the iteration count:
// a real variable stepped by a real increment must not gain or lose a trip by rounding.
#include <climits>
#include <string>

#include "diag/diag.h"
#include "exec/assign.h"
#include "exec/do_loops.h"
#include "expr/genexpr.h"
#include "expr/parser.h"
#include "input/token.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/braces.h"
#include "stmt/routine.h"
#include "symbols/temps.h"

static char tok[TOKEN_BUF_SIZE];

// ---- DO v = s, l [, d] ------------------------------------------------------------------------

static xnode *control_cell(int kind, xnode *e) {
    xnode *cell = lnode(kind, e->type, e);
    cell->xflags |= e->xflags & XF_CONST;
    return cell;
}

xnode *do_control() {
    xnode *start = parse_arith();
    if (!start) error("expecting do initialization");
    if (next_token(tok) != ',') error("expecting comma");
    xnode *limit = parse_arith();
    if (!limit) error("expecting do limit");
    xnode *incr = nullptr;
    if (peek_token() == ',') {
        next_token(tok);
        incr = parse_arith();
        if (!incr) error("expecting do (implied) increment");
        if (isconst(incr, false) && eval_expr(incr) == 0)
            warn1("given do incr expr evaluates to '0'");
    }
    if (!incr) incr = digit_leaf(1, typ_default_int());
    xnode *init = control_cell(XN_DOINIT, start);
    init->right = control_cell(XN_DOLIMIT, limit);
    init->right->right = control_cell(XN_DOINCR, incr);
    return init;
}

static bool loop_type(int type) { return typ_is_int(type) || (type >= F_REAL && type <= F_QUAD); }

void do_stmt() {
    xnode *v = parse_primary();
    if (v && (v->xflags & XF_MEMBER)) error("can't use record member as DO index");
    if (!v || v->code != XN_VAR || !loop_type(v->type))
        error("expecting do index, (integer, real, or dbl prec variable)");
    if (next_token(tok) != '=') error("expecting '='");
    xnode *control = lnode(XN_DOVAR, v->type, v->sym);
    control->right = do_control();
    bool reduce = opt_on(OPT_DO, 'r');
    if (opt_on(OPT_DO, '7'))
        do_head77(control, reduce, -1, Hold);
    else
        do_head(control, reduce, -1, Hold);
    end_statement();
}

// ---- The parts of a loop -----------------------------------------------------------------------

// What a head needs to know of its control chain.
struct loop {
    symbol *var;
    const xnode *start, *extra, *limit, *incr;
    bool integer;    // the loop variable is an integer
    bool incr_const; // a constant increment of an integer loop: its value is known
    long incr_value; // that value; 0 counts as a positive step
    symbol *reduced; // -DO=r: the reduced index variable
    symbol *test;    // the limit's test variable (without -DO=t)
};

static loop read_chain(const xnode *control) {
    loop lp = {};
    lp.var = control->sym;
    const xnode *c = control->right;
    lp.start = c->left;
    c = c->right;
    if (c->code == XN_DOINIT) {
        lp.extra = c->left;
        c = c->right;
    }
    lp.limit = c->left;
    lp.incr = c->right->left;
    lp.integer = typ_is_int(lp.var->type);
    lp.incr_const = lp.integer && isconst(lp.incr, false);
    if (lp.incr_const)
        lp.incr_value =
            typ_is_int(lp.incr->type) ? (long)eval_lexpr64(lp.incr) : (long)eval_expr(lp.incr);
    return lp;
}

// The loop variable as written in the head: through its pointer for a by-address dummy.
static void var_text(const symbol *v, outbuf *ob) { emit_name(v, ob); }

// v++ or v-- for a literal step of 1 or -1; "(*k)++" for a by-address dummy.
static bool unit_step(const loop &lp) {
    return lp.incr_const && isconst(lp.incr, true) && (lp.incr_value == 1 || lp.incr_value == -1);
}

static void step_var(const symbol *v, const char *op, outbuf *ob) {
    bool pointer = v->flags & SF_BYADDR;
    if (pointer) ob_putc('(', ob);
    var_text(v, ob);
    if (pointer) ob_putc(')', ob);
    ob_puts(op, ob);
}

// A trip counter; the DOCNT macro works in the scratch names _d_l and _d_m.
static symbol *trip_counter() {
    getknown_tmp("_d_l", F_DBL);
    getknown_tmp("_d_m", F_INT4);
    return getdotmp();
}

// The holder of a variable increment takes the loop variable's type: a loop temporary is never
// reused within the routine, so it can be retyped.
static symbol *incr_holder(const symbol *var) {
    symbol *k = getdotmp();
    k->type = var->type;
    return k;
}

// The limit in a test: an operator expression in parentheses.
static void limit_text(const xnode *l, outbuf *ob) {
    bool paren = xn_binary(l);
    if (paren) ob_putc('(', ob);
    genexpr(l, paren ? 1 : 0, ob);
    if (paren) ob_putc(')', ob);
}

// An implied DO's extra initial assignment inside the initialisation part, without its ';'.
static void extra_assignment(const xnode *a, outbuf *ob) {
    ob_reset(Temp);
    assgncod(a, Temp);
    std::string text = ob_text(Temp);
    ob_reset(Temp);
    if (!text.empty() && text.back() == ';') text.pop_back();
    ob_puts(", ", ob);
    ob_puts(text.c_str(), ob);
    ob_putc(' ', ob);
}

// -DO=r: every trip starts by setting the reduced index, v_ = v - 1.
static void reduced_line(const loop &lp, int delta, outbuf *ob) {
    ob_putc('\n', ob);
    newline_indent(delta + 1, ob);
    xnode *minus = bnode(XN_MINUS, vnode(lp.var), digit_leaf(1, lp.var->type));
    assgncod(bnode(XN_ASSIGN, vnode(lp.reduced), minus), ob);
}

// Steps 1 to 4 of both heads: the variable is set, the reduced index and the test variable are
// found, the DO stack is pushed. False when the output is off (the loop is only stacked).
static bool open_loop(loop &lp, bool reduce, bool test_var, bool statement_loop, outbuf *ob) {
    lp.var->flags |= SF_SET;
    if (!ob_enabled(ob)) {
        do_push(lp.var, nullptr, nullptr, statement_loop);
        return false;
    }
    if (reduce && lp.integer) {
        std::string name = std::string(lp.var->cname ? lp.var->cname : lp.var->name) + "_";
        lp.reduced = getknown_tmp(name.c_str(), lp.var->type);
        lp.reduced->flags |= SF_USED;
    }
    if (test_var && !opt_on(OPT_DO, 't') && !isconst(lp.limit, false)) {
        lp.test = firstobj(const_cast<xnode *>(lp.limit));
        if (findfunc(const_cast<xnode *>(lp.limit)))
            warn1("DO=t option must be ON for proper translation w/this DO");
    }
    do_push(lp.var, lp.reduced, lp.test, statement_loop);
    return true;
}

// Statement loops are written one level less indented than the stack (the driver has pushed
// their entry); implied loops at their nesting depth.
static bool statement_loop(int delta) { return delta < 0; }

// -DO=c: ",v=v_+1" keeps the loop variable one above the reduced index.
static void var_from_reduced(const loop &lp, outbuf *ob) {
    ob_putc(',', ob);
    var_text(lp.var, ob);
    ob_putc('=', ob);
    ob_puts(cref(lp.reduced, 0), ob);
    ob_puts("+1", ob);
}

// ---- The default head
// ----------------------------------------------------------------------------

// -DO=4: a loop that runs at least once anyway needs no first-trip flag.
static bool needs_first_trip(const loop &lp) {
    if (!opt_on(OPT_DO, '4')) return false;
    if (!isconst(lp.start, false) || !isconst(lp.limit, false) || !isconst(lp.incr, false))
        return true;
    double s = eval_expr(lp.start), l = eval_expr(lp.limit), d = eval_expr(lp.incr);
    if (lp.integer) d = lp.incr_value;
    bool up = d >= 0;
    return up ? s > l : s < l;
}

// -FAITHFUL: an integer loop stepped by other than 1 or -1 counts its trips, as gfortran's does,
// unless its constant limit plus the step stays inside the variable's range, so that the loop
// variable cannot wrap past the limit and run on.
static bool may_step_past_range(const loop &lp) {
    if (!opt_given(OPT_FAITHFUL) || !lp.integer || unit_step(lp)) return false;
    if (!isconst(lp.limit, false)) return true;
    int bits = typ_size(lp.var->type) * 8;
    long long top = bits >= 64 ? LLONG_MAX : (1LL << (bits - 1)) - 1, bottom = -top - 1;
    long long limit = eval_lexpr64(lp.limit);
    return lp.incr_value > 0 ? limit > top - lp.incr_value : limit < bottom - lp.incr_value;
}

void do_head(xnode *control, bool reduce, int delta, outbuf *ob) {
    loop lp = read_chain(control);
    if (!open_loop(lp, reduce, true, statement_loop(delta), ob)) return;
    symbol *first = needs_first_trip(lp) ? getknown_tmp("_fst", typ_default_int()) : nullptr;
    bool c_style = opt_on(OPT_DO, 'c') && lp.reduced && !first && lp.incr_const &&
                   (!opt_on(OPT_DO, 't') || isconst(lp.limit, false));
    bool counted = !lp.incr_const || (!c_style && may_step_past_range(lp));
    const symbol *own = c_style ? lp.reduced : lp.var;
    const xnode *start = lp.start, *limit = lp.limit;
    if (c_style) {
        start = simp_sum(bnode(XN_MINUS, const_cast<xnode *>(start), digit_leaf(1, lp.var->type)));
        limit = simp_sum(bnode(XN_MINUS, const_cast<xnode *>(limit), digit_leaf(1, lp.var->type)));
    }
    newline_indent(delta, ob);
    ob_puts("for", ob);
    ob_puts(paren_open(), ob);
    // Initialisation.
    var_text(own, ob);
    ob_putc('=', ob);
    genexpr(start, 1, ob);
    if (c_style) var_from_reduced(lp, ob);
    if (first) ob_puts(strf(", %s=1", cref(first, 0)).c_str(), ob);
    symbol *limit_temp = nullptr;
    if (opt_on(OPT_DO, 't') && !isconst(limit, false) && !counted) {
        limit_temp = getdotmp();
        ob_puts(", ", ob);
        ob_puts(cref(limit_temp, 0), ob);
        emit_spaced("=", ob);
        genexpr(limit, 1, ob);
    }
    symbol *trips = nullptr, *holder = nullptr;
    if (counted) {
        trips = trip_counter();
        ob_puts(strf(",%s=DOCNT(", cref(trips, 0)).c_str(), ob);
        var_text(lp.var, ob);
        ob_putc(',', ob);
        genexpr(limit, 1, ob);
        ob_putc(',', ob);
        if (!isconst(lp.incr, false)) {
            holder = incr_holder(lp.var);
            ob_puts(cref(holder, 0), ob);
            ob_putc('=', ob);
        }
        genexpr(lp.incr, 1, ob);
        ob_putc(')', ob);
    }
    if (lp.extra) extra_assignment(lp.extra, ob);
    // Test.
    ob_puts("; ", ob);
    if (first) ob_putc('(', ob);
    if (counted) {
        ob_puts(cref(trips, 0), ob);
        ob_puts(" > 0 ", ob);
    } else {
        var_text(own, ob);
        emit_spaced(lp.incr_value >= 0 ? "<=" : ">=", ob);
        if (limit_temp)
            ob_puts(cref(limit_temp, 0), ob);
        else
            limit_text(limit, ob);
    }
    if (first) ob_puts(strf(") || %s", cref(first, 0)).c_str(), ob);
    // Increment.
    ob_puts("; ", ob);
    if (counted) {
        var_text(lp.var, ob);
        emit_spaced("+=", ob);
        if (holder)
            ob_puts(cref(holder, 0), ob);
        else
            genexpr(lp.incr, 0, ob);
        ob_puts(strf(",%s--", cref(trips, 0)).c_str(), ob);
    } else if (unit_step(lp)) {
        step_var(own, lp.incr_value > 0 ? "++" : "--", ob);
    } else {
        var_text(own, ob);
        emit_spaced("+=", ob);
        genexpr(lp.incr, 0, ob);
    }
    if (c_style) var_from_reduced(lp, ob);
    if (first) ob_puts(strf(", %s=0", cref(first, 0)).c_str(), ob);
    ob_puts(paren_close(), ob);
    open_brace(ob, delta);
    if (lp.reduced && !c_style) reduced_line(lp, delta, ob);
}

// ---- The trip-count head of -DO=7
// ----------------------------------------------------------------

void do_head77(xnode *control, bool reduce, int delta, outbuf *ob) {
    loop lp = read_chain(control);
    if (!open_loop(lp, reduce, false, statement_loop(delta), ob)) return;
    bool one = lp.integer && isconst(lp.incr, true) && lp.incr_value == 1;
    symbol *trips = trip_counter();
    symbol *holder = one ? nullptr : incr_holder(lp.var);
    newline_indent(delta, ob);
    ob_puts("for", ob);
    ob_puts(paren_open(), ob);
    var_text(lp.var, ob);
    ob_putc('=', ob);
    genexpr(lp.start, 1, ob);
    ob_puts(strf(",%s=DOCNT(", cref(trips, 0)).c_str(), ob);
    var_text(lp.var, ob);
    ob_putc(',', ob);
    genexpr(lp.limit, 1, ob);
    ob_putc(',', ob);
    if (holder) {
        ob_puts(cref(holder, 0), ob);
        ob_putc('=', ob);
        genexpr(lp.incr, 1, ob);
    } else {
        ob_putc('1', ob);
    }
    ob_putc(')', ob);
    if (lp.extra) extra_assignment(lp.extra, ob);
    const char *n = cref(trips, 0);
    ob_puts(strf("; %s; %s--,", n, n).c_str(), ob);
    if (one) {
        step_var(lp.var, "++", ob);
    } else {
        ob_putc(' ', ob);
        var_text(lp.var, ob);
        emit_spaced("+=", ob);
        ob_puts(cref(holder, 0), ob);
    }
    ob_puts(paren_close(), ob);
    open_brace(ob, delta);
    if (lp.reduced) reduced_line(lp, delta, ob);
}
