// src/exec/assign_stmt.cpp - the assignment statement: left side, right side, checks, and the C
// statement (X3.9-1978 10.1 to 10.3: arithmetic, logical and character assignment).
#include "exec/assign.h"
#include "exec/assign_parts.h"
#include "expr/genexpr.h"
#include "expr/parser.h"
#include "expr/xtree.h"
#include "input/token.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "stmt/routine.h"

// A numeric or CHARACTER assignment reads its right side without relational and logical
// operators (they are left over for the end-of-statement check).
static xnode *read_right_side(const xnode *l)
{
    bool full = opt_on(OPT_FX, 'l') || typ_is_log(l->type) || l->type == F_RECORD || opts.vendor == VND_HAR;
    return full ? parse_expr() : parse_concat();
}

// DG (-FOR=dg5): FLD_AVV(args) = v calls the field setter FLDSET(args, v).
static void field_setter(xnode *asg, outbuf *ob)
{
    xnode *args = asg->left->right, *value = argnode(XN_ARGVAL, asg->right);
    if (args && args->code != XN_NOARGS) lastcell(args)->right = value;
    else args = value;
    genexpr(fnode(name_symbol("fldset"), args), 1, ob);
    ob_putc(';', ob);
}

void assign_stmt()
{
    xnode *l = read_left_side();
    if (!l) return;
    if (opt_on(OPT_FX, '9') && peek_token() == TK_GT) {   // P => T
        char gt[TOKEN_BUF_SIZE];
        next_token(gt);
        pointer_assign(l, Hold);
        return end_statement();
    }
    xnode *asg = bnode(XN_ASSIGN, l, read_right_side(l));
    check_assignment(asg);
    newline_indent(0, Hold);
    if (l->xflags & XF_WHOLE) {
        array_assign(asg, Hold);
    } else if (l->code == XN_FUNC && dg_left_name(l->sym) == DG_FIELD) {
        field_setter(asg, Hold);
    } else {
        if (opt_on(OPT_OP, 'a')) compound_rewrite(asg);
        assgncod(asg, Hold);
    }
    end_statement();
}

bool return_assign(symbol *altret, outbuf *ob)
{
    xnode *value = parse_arith();
    if (!value || !typ_is_int(value->type)) return false;
    newline_indent(0, ob);
    assgncod(bnode(XN_ASSIGN, vnode(altret), value), ob);
    ob_putc('\n', ob);
    return true;
}
