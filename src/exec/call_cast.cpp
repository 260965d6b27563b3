// src/exec/call_cast.cpp - clean C: calls that no prototype in sight takes (through a dummy
// procedure, or of a routine whose calls disagree) go through a cast of the procedure to the C
// function type their own arguments give; a procedure passed as an argument travels as the
// generic function pointer void (*)(void), which C lets be cast to and from any function type.
#include <string>

#include "exec/calls.h"
#include "expr/expr_links.h"
#include "expr/xtree.h"
#include "output/outbuf.h"
#include "symbols/symbol.h"
#include "symbols/typestmt.h"

// The C result type of a procedure, promoted as its declaration will be.
static std::string result_cname(int type)
{
    if (type == F_CHAR) return "STRING";
    return typ_cname(type && type != F_SUBR ? typ_promote(type) : F_SUBR);
}

// The C parameter (or, for CHARACTER data with its length, the two) that gen_arg writes for one
// argument cell.
static std::string param_of(const xnode *cell)
{
    const xnode *e = cell_expr(cell);
    if (cell->code == XN_ARGVAL) return typ_cname(cell->type);
    if (cell->code == XN_ARGDESCR || !e) return "void *";
    if (e->code == XN_ALTRET) return "short *";
    if (xn_proc_name(e)) return GENERIC_PROCEDURE;
    bool char_data = cell->type == F_CHAR && cell->code != XN_ARGSTR;
    if (e->type == F_CHAR && !char_data) return cell->code == XN_ARGSTR ? "char *" : "void *";
    if (char_data) return cell->code == XN_ARGREFC ? "char *" : "char *, int";
    bool element = e->code != XN_ARRAY || !xn_has(e, XF_WHOLE);
    if (element && e->type != F_RECORD && !xn_has(e, XF_MEMBER) && !xn_has(cell, XF_ANYPTR))
        return typ_cname(e->type) + std::string(" *");
    return "void *";  // a whole array, a record
}

static int argument_count(const xnode *ref)
{
    int n = 0;
    if (ref->right && ref->right->code != XN_NOARGS)
        for (const xnode *cell = ref->right; cell; cell = cell->right) {
            const xnode *e = cell_expr(cell);
            if (!e || e->code != XN_ALTRET2) ++n;
        }
    return n;
}

bool gen_cast_callee(const xnode *ref, outbuf *ob)
{
    const symbol *s = ref->sym;
    if (!xlink.cast_call(s, argument_count(ref))) return false;
    std::string params;
    if (ref->right && ref->right->code != XN_NOARGS)
        for (const xnode *cell = ref->right; cell; cell = cell->right) {
            const xnode *e = cell_expr(cell);
            if (e && e->code == XN_ALTRET2) continue;
            params += (params.empty() ? "" : ", ") + param_of(cell);
        }
    if (params.empty()) params = "void";
    ob_puts(("((" + result_cname(s->type) + " (*)(" + params + "))").c_str(), ob);
    // A routine's own type goes through kv_proc: C warns of a call through a cast of it.
    bool routine = !(s->flags & SF_BYADDR);
    if (routine) ob_puts("kv_proc((" GENERIC_PROCEDURE ")", ob);
    ob_puts(cref(s, 1), ob);
    ob_puts(routine ? "))" : ")", ob);
    return true;
}
