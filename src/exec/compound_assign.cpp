// src/exec/compound_assign.cpp - the -OP=a rewrite of an assignment into C's compound forms:
// X = X + 1 gives x += 1, X = A + X + B gives x += a + b, X = X * (Y + 1) gives x *= (y + 1).
#include "exec/assign.h"
#include "exec/assign_parts.h"
#include "expr/xtree.h"

static bool arithmetic(int type) { return typ_is_int(type) || (type >= F_REAL && type <= F_QUAD); }

static bool binary_minus(const xnode *n) { return n->code == XN_MINUS && n->left; }
static bool unary_minus(const xnode *n) { return n && n->code == XN_MINUS && !n->left; }

// The E of X = X - E and X = X / E: a constant, a named constant, a variable, an array element,
// a parenthesis, or a reference to a statement function or to a function with arguments.
static bool simple_operand(const xnode *e)
{
    switch (e->code) {
    case XN_PARAM: case XN_VAR: case XN_PAREN: case XN_SFUNC:
        return true;
    case XN_ARRAY:
        return !(e->xflags & XF_WHOLE);
    case XN_FUNC: case XN_INTRIN:
        return e->right && e->right->code != XN_NOARGS;
    default:
        return xn_literal(e->code);
    }
}

// Operator classes the search stays in: + and - together, or * alone.
enum op_class { OTHER, ADDITIVE, MULTIPLICATIVE };

static op_class class_of(const xnode *n)
{
    if (n && (n->code == XN_ADD || binary_minus(n))) return ADDITIVE;
    if (n && n->code == XN_MUL) return MULTIPLICATIVE;
    return OTHER;
}

static xnode **past_unary_minus(xnode **link) { return unary_minus(*link) ? &(*link)->right : link; }

// Down the left spine of the right side, within the class of its top operator: a node with L
// as its right operand (+ and * only) or as its left operand gives up L, and the assignment
// takes the compound form of the class.
static void spine_rewrite(xnode *asg)
{
    const xnode *l = asg->left;
    xnode **link = past_unary_minus(&asg->right);
    op_class cls = class_of(*link);
    int compound = cls == ADDITIVE ? XN_ADDASSIGN : XN_MULASSIGN;
    for (xnode *n; cls != OTHER && class_of(n = *link) == cls; link = past_unary_minus(&n->left)) {
        if (!binary_minus(n) && sametree(n->right, l)) {
            asg->code = compound;
            *link = n->left;
            return;
        }
        if (sametree(n->left, l)) {
            asg->code = compound;
            if (binary_minus(n)) n->left = nullptr;   // the unary minus of its right operand
            else *link = n->right;
            return;
        }
    }
}

void compound_rewrite(xnode *asg)
{
    const xnode *l = asg->left;
    xnode *r = asg->right;
    if (l->code != XN_VAR && l->code != XN_ARRAY) return;
    if ((l->xflags & XF_MEMBER) || !arithmetic(l->type) || !arithmetic(r->type)) return;
    if (l->sym && l->sym->type == F_CRAYPTR) return;  // byte arithmetic on a C pointer
    if ((binary_minus(r) || r->code == XN_DIV) && sametree(r->left, l) && simple_operand(r->right)) {
        asg->code = r->code == XN_DIV ? XN_DIVASSIGN : XN_SUBASSIGN;
        asg->right = r->right;
        return;
    }
    spine_rewrite(asg);
}
