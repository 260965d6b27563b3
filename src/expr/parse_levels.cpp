// src/expr/parse_levels.cpp - the precedence levels of the expression grammar, loosest first.
//
//   expr     = or ((.EQV. | .NEQV.) or)*
//   or       = and (.OR. and)*
//   and      = andopd (.AND. andopd)*          andopd = shift (Harris) | not
//   shift    = not ((.SHIFT. | .ROTAT.) not)*
//   not      = [.NOT.] relation
//   relation = concat [relop (concat | arith)]
//   concat   = arith (// arith)*
//   arith    = [+|-] term ((+|-) term)*
//   term     = factor ((*|/) factor)*
//   factor   = primary [** factor]
//
// A level looks for its operators only when its left operand is acceptable to them; otherwise
// it returns the operand and leaves the next token to its caller.
#include "diag/diag.h"
#include "options/settings.h"
#include "expr/expr_links.h"
#include "expr/parse_internal.h"

static xnode *parse_or();
static xnode *parse_and();
static xnode *parse_and_operand();
static xnode *parse_not();
static xnode *parse_term();
static xnode *parse_factor();

// The logical levels, as data.
struct logic_level {
    int op1, op2;            // operator token classes (equal when the level has one)
    xnode *(*operand)();     // the next tighter level
    const char *message;     // bad right operand
};

static const logic_level eqv_level = {TK_EQV, TK_NEQV, parse_or,
                                      "missing or illegal .EQV. (or .NEQV.) operand"};
static const logic_level or_level = {TK_OR, TK_OR, parse_and, "missing or illegal .OR. operand"};
static const logic_level and_level = {TK_AND, TK_AND, parse_and_operand,
                                      "missing or illegal .AND. operand"};

static xnode *logic(const logic_level &lv)
{
    xnode *left = lv.operand();
    if (!logical_operand(left)) return left;
    for (;;) {
        int op = peek_token();
        if (op != lv.op1 && op != lv.op2) return left;
        skip_token();
        xnode *right = lv.operand();
        if (!logical_operand(right)) error(lv.message);
        left = bnode(op, left, right);
    }
}

xnode *parse_expr() { return logic(eqv_level); }
static xnode *parse_or() { return logic(or_level); }
static xnode *parse_and() { return logic(and_level); }

// Harris: .SHIFT. and .ROTAT. on an integer or logical left operand by an integer count.
static xnode *parse_shift()
{
    xnode *left = parse_not();
    if (!left || whole(left) || left->type < F_LOG1 || left->type > F_INT8) return left;
    for (;;) {
        int op = peek_token();
        if (op != TK_SHIFT && op != TK_ROTAT) return left;
        skip_token();
        xnode *right = parse_not();
        if (!int_operand(right)) error("missing or illegal .SHIFT. or .ROTAT. operand");
        int type = left->type;
        left = bnode(op, left, right);
        left->type = type;
    }
}

static xnode *parse_and_operand() { return opts.vendor == VND_HAR ? parse_shift() : parse_not(); }

static bool is_relop(int c) { return c >= TK_LT && c <= TK_GE; }

// The right operand of a relational operator, by the type of the left.
static xnode *relation_operand(const xnode *left, int op)
{
    xnode *right;
    if (left->type == F_CHAR) {
        right = parse_concat();
        if (!right || whole(right)) error("relational operation expecting char expr");
    } else if (typ_is_cplx(left->type)) {
        // X3.9-1978 6.3.3: a COMPLEX operand takes any arithmetic one, converted to COMPLEX
        if (op != TK_EQ && op != TK_NE) error_continue("complex comparisons only permitted w/.EQ. or .NE.");
        right = parse_arith();
        if (!right || whole(right) || !arith_operand(right))
            error("relational operation expecting complex expr");
    } else {
        right = parse_arith();
        if (!right || whole(right) || !(arith_operand(right) || right->type == F_CHAR))
            error("relational operation expecting arithmetic expr");
        if (typ_is_cplx(right->type) && op != TK_EQ && op != TK_NE)
            error_continue("complex comparisons only permitted w/.EQ. or .NE.");
    }
    return right;
}

// A logical left operand takes a relational operator only under loose typing, so without it
// I .EQ. J .EQ. K stops after the first comparison.
static xnode *parse_relation()
{
    xnode *left = parse_concat();
    for (;;) {
        if (!left || whole(left)) return left;
        if (!loose_typing() && left->type >= F_LOG1 && left->type <= F_LOG8) return left;
        int op = peek_token();
        if (!is_relop(op)) return left;
        skip_token();
        left = bnode(op, left, relation_operand(left, op));
        left->type = typ_default_log();
        left->len = 0;
    }
}

static xnode *parse_not()
{
    if (!accept(TK_NOT)) return parse_relation();
    xnode *operand = parse_relation();
    if (!logical_operand(operand)) error("missing or illegal .NOT. operand");
    return unode(XN_NOT, operand->type, operand);
}

// A concatenation operand: parentheses removed, character and Hollerith constants as XN_STR.
static xnode *string_operand(xnode *n)
{
    n = strip_parens(n);
    if (n && n->code == XN_HOLL) n->code = XN_STR;
    if (n && n->code == XN_STR) n->type = F_CHAR;
    return n;
}

xnode *parse_concat()
{
    xnode *left = parse_arith();
    if (!left || whole(left)) return left;
    bool chars = left->type == F_CHAR;
    if (!chars && !((int_operand(left) || loose_typing()) && peek_token() == TK_CONCAT)) return left;
    while (accept(TK_CONCAT)) {
        left = string_operand(left);
        xnode *right = string_operand(parse_arith());
        bool ok = right && !whole(right) &&
                  (right->type == F_CHAR || int_operand(right) || loose_typing());
        if (!ok) error("missing character operand");
        left = bnode(XN_CONCAT, left, right);
        left->type = F_CHAR;
    }
    return left;
}

// -(re, im): each part that is a unary minus loses it, the other parts get one.
static void negate_complex(xnode *z)
{
    xnode *pair = z->left;
    for (xnode **part : {&pair->left, &pair->right}) {
        xnode *p = *part;
        *part = (p->code == XN_MINUS && !p->left) ? p->right : unode(XN_MINUS, p->type, p);
    }
}

// An optional sign before the first term; it covers the whole term (-A*B is -(A*B)).
static xnode *signed_term()
{
    int sign = peek_token();
    if (sign != '+' && sign != '-') return parse_term();
    skip_token();
    xnode *term = parse_term();
    if (!arith_operand(term))
        error(sign == '+' ? "missing or illegal unary '+' operand" : "missing or illegal unary '-' operand");
    if (sign == '+') return term;
    if (term->code == XN_CPLX) {
        negate_complex(term);
        return term;
    }
    return unode(XN_MINUS, term->type, term);
}

// An arithmetic operation. COMPLEX with DOUBLE PRECISION is done in COMPLEX*16 when that type
// is known (-FX=z), as gfortran does, rather than in the COMPLEX of the higher type code.
static xnode *arith_node(int kind, xnode *left, xnode *right)
{
    bool mixed = (left->type == F_CPLX && right->type == F_DBL) || (left->type == F_DBL && right->type == F_CPLX);
    if (mixed && opt_on(OPT_FX, 'z')) {
        xnode *&z = left->type == F_CPLX ? left : right;
        z = unode(XN_CAST, F_DCPLX, z);
    }
    return bnode(kind, left, right);
}

xnode *parse_arith()
{
    xnode *left = signed_term();
    if (!arith_operand(left)) return left;
    for (;;) {
        int op = peek_token();
        if (op != '+' && op != '-') return left;
        skip_token();
        xnode *right = parse_term();
        if (!arith_operand(right)) error("illegal term");
        left = arith_node(op == '+' ? XN_ADD : XN_MINUS, left, right);
    }
}

static xnode *parse_term()
{
    xnode *left = parse_factor();
    if (!arith_operand(left)) return left;
    for (;;) {
        int op = peek_token();
        if (op != '*' && op != '/') return left;
        skip_token();
        xnode *right = parse_factor();
        if (!arith_operand(right)) error("illegal factor");
        left = arith_node(op == '*' ? XN_MUL : XN_DIV, left, right);
    }
}

// A constant power that can be folded: a statement-function dummy carries XF_CONST but has no
// value.
static bool foldable(const xnode *t)
{
    while (t) {
        if (t->code == XN_SFARG) return false;
        if (xn_binary(t)) {
            if (!foldable(t->right)) return false;
            t = t->left;
        } else if (xn_unary_skip(t)) {
            t = t->right;
        } else {
            return true;
        }
    }
    return true;
}

// ** is right-associative: A**B**C is A**(B**C). Among the declarations (before the first
// executable statement) a constant power is folded.
static xnode *parse_factor()
{
    nest_guard nest;
    xnode *left = xparse.dim_bounds ? parse_dimprimary() : parse_primary();
    if (!arith_operand(left) || peek_token() != TK_POWER) return left;
    skip_token();
    xnode *right = parse_factor();
    if (!arith_operand(right)) error("illegal exponential operand");
    xnode *n = arith_node(XN_POWER, left, right);
    if (!xlink.in_executable() && (n->xflags & XF_CONST) && foldable(n)) n = fold_const(n);
    return n;
}
