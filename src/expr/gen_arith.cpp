// src/expr/gen_arith.cpp - binary arithmetic and bitwise operators written as C operators,
// .SHIFT. and .ROTAT., and the blank that keeps an operand from running into the text before it.
#include <iterator>
#include <vector>

#include "expr/gen_internal.h"
#include "options/settings.h"
#include "output/outbuf.h"

// How an operator's text is spaced.
enum op_spacing : uint8_t {
    OS_TIGHT,    // never blanks
    OS_SPACED,   // always a blank either side
    OS_SUM,      // spaced, but tight in call arguments (-S=s), subscripts (-S=j), index macros
};

struct arith_op {
    uint16_t code;
    const char *text;
    op_spacing spacing;
};

static constexpr arith_op arith_ops[] = {
    {XN_REM, "%", OS_TIGHT},   {XN_BAND, "&", OS_TIGHT},   {XN_MUL, "*", OS_TIGHT},
    {XN_ADD, "+", OS_SUM},     {XN_MINUS, "-", OS_SUM},    {XN_DIV, "/", OS_TIGHT},
    {XN_BXOR, "^", OS_TIGHT},  {XN_BOR, "|", OS_TIGHT},    {XN_SHR, ">>", OS_SPACED},
    {XN_SHL, "<<", OS_SPACED},
};

static const arith_op *find_op(int code)
{
    for (const arith_op &op : arith_ops)
        if (op.code == code) return &op;
    return nullptr;
}

static bool tight_sums()
{
    return (gx.call_depth > 0 && opt_on(OPT_S, 's')) || (gx.subscript_depth > 0 && opt_on(OPT_S, 'j')) ||
           gx.index_macro;
}

static void put_op(const arith_op &op, outbuf *ob)
{
    if (op.spacing == OS_SPACED || (op.spacing == OS_SUM && !tight_sums()))
        emit_spaced(op.text, ob);
    else
        ob_puts(op.text, ob);
}

static bool cray_pointer(const xnode *x) { return x && x->code == XN_VAR && x->sym && x->sym->type == F_CRAYPTR; }

static bool hex_holleriths() { return opt_on(OPT_STR, 'h'); }

// The type a Hollerith operand of an integer operation is read as: the other operand's.
static int holl_type(const xnode *op, const xnode *x, const xnode *other)
{
    if (x->code != XN_HOLL || !typ_is_int(op->type) || !other) return 0;
    return other->code == XN_HOLL ? x->type : other->type;
}

// First character of a Hollerith read as a number of `type`.
static char holl_lead(int type)
{
    if (type == F_INT1) return '\'';
    return hex_holleriths() ? '0' : '*';
}

// The first character genexpr writes for `t` as an operand, where it can matter to the text
// before it: '*' of a pointer or storage view, '-' of a negation; 0 for anything else.
static char lead(const xnode *t)
{
    while (t && t->type != F_CHAR) {
        switch (t->code) {
        case XN_VAR:
            return gen_byaddr_scalar(t) ? '*' : 0;
        case XN_HOLL:
            return holl_lead(t->type);
        case XN_CTEXT:
            return t->text ? t->text[0] : 0;
        case XN_CAST:
            if (t->right && t->right->type == t->type) {
                t = t->right;
                continue;
            }
            return typ_is_int(t->type) && t->type != F_INT1 && t->right && t->right->type == F_CHAR ? '*' : 0;
        case XN_MINUS:
            if (!t->left) return typ_is_cplx(t->type) ? 0 : '-';
            break;
        case XN_MIN: case XN_MAX:
            if (t->left && t->right) return 0;
            t = t->left ? t->left : t->right;
            if (gen_operator(t)) return 0;
            continue;
        case XN_EQV:
            if (!typ_is_log(t->type)) return 0;
            t = t->left;
            continue;
        case XN_NEQV:
            t = t->left;
            continue;
        default:
            break;
        }
        if (xn_relational(t->code) && !gen_char_operand(t->left) && !gen_char_operand(t->right) &&
            !typ_is_cplx(t->left->type)) {
            const xnode *alone = rel_zero_operand(t);
            if (!alone) {
                t = t->left;
                continue;
            }
            if (t->code == XN_EQ) return '!';
            if (xn_binary(alone)) return 0;
            t = alone;
            continue;
        }
        if (!find_op(t->code) || typ_is_cplx(t->type) || cray_pointer(t->left)) return 0;
        if (int type = holl_type(t, t->left, t->right)) return holl_lead(type);
        t = t->left;
    }
    return 0;
}

// Two characters that C would read as one token, or as the start of a comment.
static bool joins(char last, char first)
{
    if (last == '/') return first == '*' || first == '/';
    return last == first && (last == '+' || last == '-' || last == '&' || last == '|');
}

static char last_written(const outbuf *ob) { return ob->ob_cur > ob->ob_start ? ob->ob_cur[-1] : 0; }

static void blank_before(char first, outbuf *ob)
{
    if (joins(last_written(ob), first)) ob_putc(' ', ob);
}

void gen_operand(const xnode *t, outbuf *ob)
{
    if (!t || !ob_enabled(ob)) return;
    blank_before(lead(t), ob);
    genexpr(t, 0, ob);
}

// ISHFT to the right is a logical shift: the left operand of ">>" is shifted as unsigned.
static const char *unsigned_cast(int type)
{
    switch (type) {
    case F_INT1: return "(unsigned char)";
    case F_INT2: return "(unsigned short)";
    case F_INT8: return "(unsigned long long)";
    default: return typ_lp64() ? "(unsigned)" : "(unsigned long)";
    }
}

// One operand of a binary operator `op`: Cray-style pointers as integers, a Hollerith as the
// other operand's type.
static void gen_side(const xnode *op, const xnode *x, const xnode *other, outbuf *ob)
{
    if (int type = holl_type(op, x, other)) {
        blank_before(holl_lead(type), ob);
        gen_holl_as(x, type, hex_holleriths(), ob);
        return;
    }
    if (cray_pointer(x)) ob_puts("(long)", ob);
    if (op->code == XN_SHR && x == op->left) ob_puts(unsigned_cast(op->type), ob);
    gen_operand(x, ob);
}

// A left operand that continues the same chain of C operators (no parentheses of its own).
static bool continues_chain(const xnode *x)
{
    return x && find_op(x->code) && (x->code != XN_MINUS || x->left) && !typ_is_cplx(x->type) &&
           x->type != F_CHAR;
}

// l op r, written left to right along the left spine without recursion, so that a sum of
// thousands of terms costs no stack.
void gen_arith(const xnode *n, outbuf *ob)
{
    if (typ_is_cplx(n->type)) {
        gen_complex_op(n, ob);
        return;
    }
    std::vector<const xnode *> spine{n};
    while (continues_chain(spine.back()->left)) spine.push_back(spine.back()->left);
    const xnode *bottom = spine.back();
    gen_side(bottom, bottom->left, bottom->right, ob);
    for (auto it = spine.rbegin(); it != spine.rend(); ++it) {
        const xnode *m = *it;
        put_op(*find_op(m->code), ob);
        gen_break(ob);
        gen_side(m, m->right, m->left, ob);
    }
}

// Harris .SHIFT. and .ROTAT.: h7_shift(l,r), h7_rotat(l,r).
void gen_shift(const xnode *n, outbuf *ob)
{
    ob_puts(n->code == XN_SHIFT ? "h7_shift(" : "h7_rotat(", ob);
    genexpr(n->left, 1, ob);
    ob_putc(',', ob);
    genexpr(n->right, 1, ob);
    ob_putc(')', ob);
}
