// src/expr/gen_logical.cpp - .AND., .OR., .EQV., .NEQV. and .XOR.: C logical operators on
// LOGICAL values, bitwise ones on integers (loose typing, -FX=L).
#include "expr/gen_internal.h"
#include "options/settings.h"
#include "output/outbuf.h"

struct logical_op {
    uint16_t code;
    const char *logical;   // on LOGICAL operands
    const char *bitwise;   // on integers; null: ~(l ^ r)
};

static constexpr logical_op logical_ops[] = {
    {XN_AND, "&&", "&"},
    {XN_OR, "||", "|"},
    {XN_EQV, "==", nullptr},
    {XN_NEQV, "!=", "^"},
};

static const logical_op *find_logical(int code)
{
    for (const logical_op &op : logical_ops)
        if (op.code == code) return &op;
    return nullptr;
}

static void put_logical(const char *text, outbuf *ob)
{
    bool tight_equality = text[1] == '=' && opt_on(OPT_S, 'k');
    if (tight_equality)
        ob_puts(text, ob);
    else
        emit_spaced(text, ob);
}

// l op r, the operator followed by a line break when due.
static void gen_pair(const xnode *n, const char *text, outbuf *ob)
{
    // !l == r means (!l) == r; clean C writes the parentheses that -Wlogical-not-parentheses asks for.
    bool not_left = n->left->code == XN_NOT && text[1] == '=' && opt_on(OPT_CT, 'c');
    if (not_left) ob_putc('(', ob);
    genexpr(n->left, 0, ob);
    if (not_left) ob_putc(')', ob);
    put_logical(text, ob);
    gen_break(ob);
    gen_operand(n->right, ob);
}

void gen_logical(const xnode *n, int whole, outbuf *ob)
{
    const logical_op *op = find_logical(n->code);
    bool logical = typ_is_log(n->type);
    bool grouped = !whole && (n->code == XN_AND || n->code == XN_OR);
    if (grouped) ob_putc('(', ob);
    if (!op) {
        gen_pair(n, "?logop?", ob);
    } else if (logical || op->bitwise) {
        gen_pair(n, logical ? op->logical : op->bitwise, ob);
    } else {
        ob_puts("~(", ob);
        gen_pair(n, "^", ob);
        ob_putc(')', ob);
    }
    if (grouped) ob_putc(')', ob);
}
