// src/io/io_links.cpp - stand-ins for the operations of modules not built yet (see io_links.h):
// the implied-DO control and loop head, the ASSIGN table and NAMELIST transfers. Each goes when
// its module defines the operation.
#include <string>

#include "diag/diag.h"
#include "expr/genexpr.h"
#include "expr/parser.h"
#include "expr/xtree.h"
#include "io/io.h"
#include "io/io_links.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "symbols/temps.h"

// Until the ASSIGN table exists, every integer variable counts as ASSIGNed.
bool io_label_assigned(const symbol *) { return true; }

// ---- Implied-DO control and loop head ------------------------------------------------------

// start "," limit [ "," increment ], each an arithmetic expression.
xnode *io_do_control()
{
    xnode *start = parse_arith();
    if (!start) error("expecting do initialization");
    if (!io_accept(',')) error("expecting comma");
    xnode *limit = parse_arith();
    if (!limit) error("expecting do limit");
    xnode *incr = nullptr;
    if (io_accept(',') && !(incr = parse_arith())) error("expecting do (implied) increment");
    if (!incr) incr = digit_leaf(1, typ_default_int());
    long v;
    if (io_const_int(incr, &v) && v == 0) warn1("given do incr expr evaluates to '0'");
    xnode *init = lnode(XN_DOINIT, start->type, start);
    init->right = lnode(XN_DOLIMIT, limit->type, limit);
    init->right->right = lnode(XN_DOINCR, incr->type, incr);
    return init;
}

static std::string expr_text(const xnode *t, int whole)
{
    ob_reset(Tempio);
    genexpr(t, whole, Tempio);
    return ob_text(Tempio);
}

// The loop variable as the loop head names it: in parentheses when reached through a pointer.
static std::string loop_name(const symbol *v)
{
    std::string name = expr_text(vnode(const_cast<symbol *>(v)), 0);
    return (v->flags & SF_BYADDR) ? "(" + name + ")" : name;
}

// for( v=s; v <= l; v++ ){ in the default form; a variable increment counts its trips.
void io_do_head(xnode *control, bool reduce, int delta, outbuf *ob)
{
    symbol *v = control->sym;
    xnode *init = control->right, *limit = init->right, *incr = limit->right;
    v->flags |= SF_SET;
    std::string name = loop_name(v), s = expr_text(init->left, 1);
    std::string l = expr_text(limit->left, xn_binary(limit->left) ? 1 : 0);
    if (xn_binary(limit->left)) l = "(" + l + ")";
    long d;
    std::string text = "for( " + name + "=" + s;
    if (io_const_int(incr->left, &d)) {
        text += "; " + name + (d > 0 ? " <= " : " >= ") + l + "; ";
        text += d == 1 ? name + "++" : d == -1 ? name + "--" : name + " += " + expr_text(incr->left, 1);
    } else {
        std::string n = cref(getdotmp(), 0), k = cref(getdotmp(), 0);
        text += "," + n + "=DOCNT(" + name + "," + l + "," + k + "=" + expr_text(incr->left, 1) + ")";
        text += "; " + n + " > 0 ; " + name + " += " + k + "," + n + "--";
    }
    io_newline_indent(delta, ob);
    ob_puts((text + " ){\n").c_str(), ob);
    if (!reduce) return;
    symbol *reduced = getknown_tmp(strf("%s_", v->cname ? v->cname : v->name).c_str(), v->type);
    reduced->flags |= SF_USED;
    io_newline_indent(delta + 1, ob);
    ob_puts((std::string(cref(reduced, 0)) + " = " + name + " - 1;\n").c_str(), ob);
}

void io_do_pop() {}
void io_do_check(symbol *) {}

// ---- NAMELIST ------------------------------------------------------------------------------

int io_nl_lookup(const char *) { return -1; }
void io_nl_readwrt(const io_ctl &, xnode *, bool, outbuf *) { error("NAMELIST transfers not yet translated"); }
