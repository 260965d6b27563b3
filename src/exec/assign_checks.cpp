// src/exec/assign_checks.cpp - what an assignment's two sides must agree on, and the warning for
// a value that loses precision on the way.
#include "diag/diag.h"
#include "exec/assign_parts.h"
#include "expr/xtree.h"
#include "options/settings.h"

// A variable or array element of length 1 (C = I stores the character whose code is I).
static bool one_char_object(const xnode *l)
{
    return (l->code == XN_VAR || l->code == XN_ARRAY) && l->sym->chrlen == 1;
}

static void check_char_target(const xnode *l, xnode *r)
{
    if (r->code == XN_HOLL) {
        r->code = XN_STR;
        r->type = F_CHAR;
    }
    if (r->type == F_CHAR) return;
    bool integer = typ_is_int(r->type);
    if (!integer || (opt_on(OPT_STR, '7') && !one_char_object(l)))
        error("use conversion function for 'char=arith' assignment");
}

static bool is_real(int type) { return type >= F_REAL && type <= F_QUAD; }

// Warning from -W=2 when the left type code is below the right one.
static void check_precision(int left, int right)
{
    if (left >= right) return;
    std::string msg = "loss of precision in assignment";
    if (typ_is_cplx(right) && !typ_is_cplx(left)) msg += " - complex imaginary part lost";
    else if (is_real(right) && (typ_is_int(left) || typ_is_log(left))) msg += " - floating point truncated";
    warn2(msg);
}

void check_assignment(xnode *asg)
{
    xnode *l = asg->left, *r = asg->right;
    if (!r) error("missing RHS of assignment, OR bad expr");
    // A whole array on the right takes a whole array on the left (-FX=9).
    if ((r->xflags & XF_WHOLE) && !(opt_on(OPT_FX, '9') && (l->xflags & XF_WHOLE)))
        error("improper use of entire array, (missing subscripts)");
    if (l->type == F_CHAR) check_char_target(l, r);
    if ((r->type == F_RECORD) != (l->type == F_RECORD)) error("illegal aggregate assignment (or operation)");
    check_precision(l->type, r->type);
}
