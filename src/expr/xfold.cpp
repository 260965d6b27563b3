// src/expr/xfold.cpp - folding constant trees into one leaf, and gathering the literal constants
// of sums, products and MIN operations.
//
// A folded real keeps its value: the "%g" text when it reads back as the same number in the
// precision of its type, otherwise the shortest text that does.
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "options/settings.h"
#include "expr/xtree.h"

static bool int_or_log(int type) { return type >= F_LOG1 && type <= F_INT8; }
static bool is_real(int type) { return type >= F_REAL && type <= F_QUAD; }

// The text read back in the precision of `type` equals v (already of that precision).
static bool reads_back(const char *text, long double v, int type)
{
    switch (type) {
    case F_REAL: return strtof(text, nullptr) == (float)v;
    case F_DBL: return strtod(text, nullptr) == (double)v;
    default: return strtold(text, nullptr) == v;
    }
}

std::string real_text(long double v, int type)
{
    char buf[64];
    snprintf(buf, sizeof buf, "%Lg", v);
    if (reads_back(buf, v, type)) return buf;
    int most = type == F_REAL ? 9 : type == F_DBL ? 17 : 21;
    for (int digits = 7; digits < most; digits++) {
        snprintf(buf, sizeof buf, "%.*Lg", digits, v);
        if (reads_back(buf, v, type)) return buf;
    }
    snprintf(buf, sizeof buf, "%.*Lg", most, v);
    return buf;
}

// The leaf of a folded value: digit 0 or 1, else the text, under a unary minus when negative.
static xnode *value_leaf(bool zero, bool one, bool negative, const std::string &text, int type)
{
    if (zero) return digit_leaf(0, type);
    if (one && !negative) return digit_leaf(1, type);
    xnode *n = snode(XN_NUM, type, text.c_str());
    return negative ? unode(XN_MINUS, type, n) : n;
}

xnode *fold_const(const xnode *t)
{
    if (!t) return nullptr;
    if (int_or_log(t->type)) {
        int64_t v = eval_lexpr64(t);
        uint64_t mag = v < 0 ? 0 - (uint64_t)v : (uint64_t)v;
        std::string text = std::to_string(mag);
        if (t->type == F_INT4 && typ_default_int() == F_INT4 && !opts.c_int32 && v >= -32768 &&
            v <= 32767)
            text += 'L';
        return value_leaf(v == 0, v == 1, v < 0, text, t->type);
    }
    if (!is_real(t->type)) return copytree(t);   // complex and character trees keep their form
    long double x = eval_real(t);
    return value_leaf(x == 0, x == 1, x < 0, real_text(std::fabs(x), t->type), t->type);
}

static bool arithmetic(int type) { return type >= typ_lowest_int() && type <= F_QUAD; }
static bool literal(const xnode *n) { return n && xn_literal(n->code); }
static bool is_neg(const xnode *n) { return n && n->code == XN_MINUS && !n->left; }
static bool plus_minus(const xnode *n) { return n && (n->code == XN_ADD || (n->code == XN_MINUS && n->left)); }

static void simplify_operand(xnode *&op)
{
    if (!op) return;
    if (op->code == XN_MUL || op->code == XN_DIV) op = simp_prod(op);
    else if (op->code == XN_MIN) op = simp_min(op);
}

// Swaps a literal left operand of '+' or '-' to the right; true when the node's right operand
// is a literal constant afterwards (the node is then gathered).
static bool constant_to_right(xnode *n)
{
    bool l = literal(n->left) || (is_neg(n->left) && literal(n->left->right));
    bool r = literal(n->right);
    if (l && !r) {
        xnode *old_left = n->left;
        n->left = n->right;
        n->right = old_left;
        if (n->code == XN_MINUS) {
            n->left = unode(XN_MINUS, n->left->type, n->left);
            n->code = XN_ADD;
        }
        if (is_neg(n->right)) {
            n->code = XN_MINUS;
            n->right = n->right->right;
        }
    }
    return l || r;
}

// Moves the spine node at *pos onto the chain of gathered nodes; the chain's top carries the
// largest type met so far, so that the folded chain is evaluated in the sum's type.
static void gather(xnode **pos, xnode *&chain)
{
    xnode *n = *pos;
    *pos = n->left;
    if (chain->type > n->type) n->type = chain->type;
    n->left = chain;
    chain = n;
}

xnode *simp_sum(xnode *t)
{
    if (!t || !arithmetic(t->type) || xn_literal(t->code)) return t;
    if (isconst(t, true)) return fold_const(t);
    if (t->code == XN_MUL || t->code == XN_DIV) return simp_prod(t);
    xnode *zero = digit_leaf(0, typ_default_int());
    xnode *chain = zero;   // gathered nodes, linked through left, ending in the zero
    xnode **pos = &t;
    while (plus_minus(*pos)) {
        xnode *n = *pos;
        simplify_operand(n->left);
        simplify_operand(n->right);
        if (!constant_to_right(n)) {
            pos = &n->left;
            continue;
        }
        gather(pos, chain);
    }
    if (chain == zero) return t;
    xnode *f = fold_const(chain);
    if (f->code == XN_DIGIT0) return t;
    if (is_neg(f)) return bnode(XN_MINUS, t, f->right);
    return bnode(XN_ADD, t, f);
}

xnode *simp_prod(xnode *t)
{
    if (!t) return t;
    if (isconst(t, true)) return fold_const(t);
    bool real = is_real(t->type);
    xnode *one = digit_leaf(1, typ_default_int());
    xnode *chain = one;
    xnode **pos = &t;
    while (*pos && ((*pos)->code == XN_MUL || ((*pos)->code == XN_DIV && real))) {
        xnode *n = *pos;
        if (n->code == XN_MUL && literal(n->left) && !isconst(n->right, true)) {
            xnode *l = n->left;
            n->left = n->right;
            n->right = l;
        }
        if (!literal(n->right)) {
            pos = &n->left;
            continue;
        }
        gather(pos, chain);
    }
    if (chain == one) return t;
    xnode *f = fold_const(chain);
    if (f->code == XN_DIGIT1) return t;
    return bnode(XN_MUL, t, f);
}

xnode *simp_min(xnode *t)
{
    if (!t) return t;
    t->left = simp_sum(t->left);
    t->right = simp_sum(t->right);
    if (t->type >= typ_lowest_int() && t->type <= F_INT8 && isconst(t, true)) return fold_const(t);
    return t;
}
