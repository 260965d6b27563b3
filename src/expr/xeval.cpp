// src/expr/xeval.cpp - constant evaluation: integer and logical trees in the width of their type,
// floating trees in the precision of their type.
//
// Integer arithmetic is done in 64 bits and checked against the node's width (64 bits for
// INTEGER*8 and LOGICAL*8, else 32): overflow, division by zero and the most negative value
// divided by -1 are errors that abandon the statement. Floating operations are carried out in
// the C type of the node (float, double, long double) so that a folded constant is the number
// the generated C would have computed; results that are not finite are errors.
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "diag/diag.h"
#include "expr/expr_links.h"
#include "expr/xtree.h"

[[noreturn]] static void non_constant() { error("non-constant expression"); }
[[noreturn]] static void int_overflow() { error("integer overflow in constant expression"); }
[[noreturn]] static void divide_by_zero() { error("division by zero in constant expression"); }
[[noreturn]] static void real_range() { error("floating-point constant expression out of range"); }

static bool int_or_log(int type) { return type >= F_LOG1 && type <= F_INT8; }
static bool wide(int type) { return type == F_INT8 || type == F_LOG8; }

static const xnode *skip_parens(const xnode *t)
{
    while (t && t->code == XN_PAREN) t = t->right;
    return t;
}

// The value checked against the width of `type`.
static int64_t in_width(int64_t v, int type)
{
    if (!wide(type) && (v < INT32_MIN || v > INT32_MAX)) int_overflow();
    return v;
}

// A bit pattern cut to the width of `type`, as two's complement.
static int64_t wrap_width(uint64_t bits, int type)
{
    return wide(type) ? (int64_t)bits : (int64_t)(int32_t)(uint32_t)bits;
}

// a**n for integers: 0 when a is 0; a negative n takes the integer quotient 1/a first.
static int64_t int_power(int64_t a, int64_t n, int type)
{
    if (a == 0) return 0;
    uint64_t bits = n < 0 ? 0 - (uint64_t)n : (uint64_t)n;
    if (n < 0) a = 1 / a;
    int64_t result = 1;
    while (bits) {
        if ((bits & 1) && __builtin_mul_overflow(result, a, &result)) int_overflow();
        in_width(result, type);
        bits >>= 1;
        if (bits && __builtin_mul_overflow(a, a, &a)) int_overflow();
        if (bits) in_width(a, type);
    }
    return result;
}

// ISHFT to the right: the bits of the type's width shifted as an unsigned value.
static int64_t logical_shr(int64_t a, int shift, int type)
{
    int bits = typ_size(type) * 8;
    uint64_t mask = bits >= 64 || bits <= 0 ? ~0ULL : (1ULL << bits) - 1;
    uint64_t v = ((uint64_t)a & mask) >> shift;
    if (bits > 0 && bits < 64 && (v >> (bits - 1)) & 1) v |= ~mask;   // sign of the type's width
    return (int64_t)v;
}

static int64_t int_op(const xnode *n, int64_t a, int64_t b)
{
    int64_t r = 0;
    int type = n->type;
    int shift = (int)(b & (wide(type) ? 63 : 31));
    switch (n->code) {
    case XN_ADD: if (__builtin_add_overflow(a, b, &r)) int_overflow(); return in_width(r, type);
    case XN_MINUS: if (__builtin_sub_overflow(a, b, &r)) int_overflow(); return in_width(r, type);
    case XN_MUL: if (__builtin_mul_overflow(a, b, &r)) int_overflow(); return in_width(r, type);
    case XN_DIV:
        if (b == 0) divide_by_zero();
        if (a == INT64_MIN && b == -1) int_overflow();
        return in_width(a / b, type);
    case XN_REM:
        if (b == 0) divide_by_zero();
        return b == -1 ? 0 : a % b;
    case XN_BAND: return a & b;
    case XN_BOR: return a | b;
    case XN_BXOR: return a ^ b;
    case XN_SHR: return logical_shr(a, shift, type);
    case XN_SHL: return wrap_width((uint64_t)a << shift, type);
    case XN_POWER: return int_power(a, b, type);
    case XN_AND: return a != 0 && b != 0;
    case XN_OR: return a != 0 || b != 0;
    case XN_EQV: return (a != 0) == (b != 0);
    case XN_NEQV: return (a != 0) != (b != 0);
    default: non_constant();
    }
}

static bool int_binop(const xnode *n)
{
    switch (n->code) {
    case XN_ADD: case XN_MINUS: case XN_MUL: case XN_DIV: case XN_REM: case XN_BAND: case XN_BOR:
    case XN_BXOR: case XN_SHR: case XN_SHL: case XN_POWER: case XN_AND: case XN_OR: case XN_EQV:
    case XN_NEQV:
        return xn_binary(n);
    default:
        return false;
    }
}

// The digits of XN_NUM text: leading blanks and one sign, digits up to the first non-digit.
static int64_t decimal_value(const char *p)
{
    while (*p == ' ') p++;
    bool neg = *p == '-';
    if (*p == '-' || *p == '+') p++;
    int64_t v = 0;
    for (; *p >= '0' && *p <= '9'; p++)
        if (__builtin_mul_overflow(v, 10, &v) || __builtin_add_overflow(v, neg ? -(*p - '0') : *p - '0', &v))
            int_overflow();
    return v;
}

// Z'..' and O'..': the digits after letter and quote up to the closing quote.
static uint64_t typeless_value(const char *text, int radix)
{
    uint64_t v = 0;
    if (!text || !text[0] || !text[1]) return 0;
    for (const char *p = text + 2; *p && *p != '\''; p++) {
        int c = *p, d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else break;
        if (d >= radix) break;
        v = v * (uint64_t)radix + (uint64_t)d;
    }
    return v;
}

static int64_t int_leaf(const xnode *t)
{
    switch (t->code) {
    case XN_NUM: return in_width(decimal_value(t->text), t->type);
    case XN_HEX: return wrap_width(typeless_value(t->text, 16), t->type);
    case XN_OCT: return wrap_width(typeless_value(t->text, 8), t->type);
    case XN_TRUE: return 1;
    case XN_FALSE: return 0;
    case XN_PARAM: return in_width(xlink.param_int(t->sym), t->type);
    case XN_CAST: return in_width(eval_intcast(t), t->type);
    case XN_MIN: case XN_MAX: return eval_minmax(t);
    case XN_STR: return t->text ? (unsigned char)t->text[0] : 0;
    case XN_SIZEOF: return eval_sizeof(t);
    default:
        if (xn_digit(t->code)) return t->code - XN_DIGIT0;
        non_constant();
    }
}

int64_t eval_lexpr64(const xnode *t)
{
    t = skip_parens(t);
    if (!t) non_constant();
    if (!int_or_log(t->type) && t->code != XN_STR) internal_error_at("eval_lexpr:non int");
    if (xn_relational(t->code)) return eval_rel(t);
    if (t->code == XN_MINUS && !t->left) {
        int64_t v = eval_lexpr64(t->right);
        if (v == INT64_MIN) int_overflow();
        return in_width(-v, t->type);
    }
    if (t->code == XN_BNOT) return ~eval_lexpr64(t->right);
    if (t->code == XN_NOT) return eval_lexpr64(t->right) == 0;
    if (!int_binop(t)) return int_leaf(t);
    std::vector<const xnode *> spine;   // a left-associated chain, evaluated bottom up
    while (int_binop(t) && int_or_log(t->type)) {
        spine.push_back(t);
        t = t->left;
    }
    int64_t v = eval_lexpr64(t);
    for (size_t i = spine.size(); i-- > 0;) v = int_op(spine[i], v, eval_lexpr64(spine[i]->right));
    return v;
}

int32_t eval_lexpr(const xnode *t)
{
    int64_t v = eval_lexpr64(t);
    if (v < INT32_MIN || v > INT32_MAX) int_overflow();
    return (int32_t)v;
}

// ---- Floating evaluation -----------------------------------------------------------------------

// A value rounded to the C type T; out of T's range is an error.
template <class T> static T narrow(long double v)
{
    if (std::isnan(v)) real_range();
    if (std::fabs(v) > (long double)std::numeric_limits<T>::max()) real_range();
    return (T)v;
}

template <class T> static long double real_op_in(int code, long double x, long double y)
{
    T a = narrow<T>(x), b = narrow<T>(y), r;
    switch (code) {
    case XN_ADD: r = a + b; break;
    case XN_MINUS: r = a - b; break;
    case XN_MUL: r = a * b; break;
    case XN_DIV:
        if (b == 0) divide_by_zero();
        r = a / b;
        break;
    case XN_POWER:
        if (a == 0 && b < 0) divide_by_zero();
        r = std::pow(a, b);
        break;
    default: non_constant();
    }
    if (!std::isfinite(r)) real_range();
    return r;
}

// One operation carried out in the C type of the node's type.
static long double real_op(const xnode *n, long double a, long double b)
{
    switch (n->type) {
    case F_REAL: return real_op_in<float>(n->code, a, b);
    case F_DBL: return real_op_in<double>(n->code, a, b);
    default: return real_op_in<long double>(n->code, a, b);
    }
}

static long double round_to(long double v, int type)
{
    switch (type) {
    case F_REAL: return narrow<float>(v);
    case F_DBL: return narrow<double>(v);
    default: return v;
    }
}

static bool real_binop(const xnode *n)
{
    return xn_binary(n) && (n->code == XN_ADD || n->code == XN_MINUS || n->code == XN_MUL ||
                            n->code == XN_DIV || n->code == XN_POWER);
}

// The text of an XN_NUM read as a floating number, any exponent letter read as 'e'.
static long double num_value(const xnode *t)
{
    char buf[128];
    size_t i = 0;
    for (const char *p = t->text; *p && i + 1 < sizeof buf; p++) {
        char c = *p;
        buf[i++] = (c == 'd' || c == 'D' || c == 'q' || c == 'Q') ? 'e' : c;
    }
    buf[i] = 0;
    switch (t->type) {
    case F_REAL: return strtof(buf, nullptr);
    case F_DBL: return strtod(buf, nullptr);
    default: return strtold(buf, nullptr);
    }
}

static long double operand_value(const xnode *t)
{
    return int_or_log(t->type) ? (long double)eval_lexpr64(t) : eval_real(t);
}

long double eval_real(const xnode *t)
{
    t = skip_parens(t);
    if (!t) non_constant();
    if (t->type == F_CHAR || t->type == F_CPLX || t->type == F_DCPLX) {
        internal_warning("eval_expr:bad type");
        return 0;
    }
    if (xn_relational(t->code)) return eval_rel(t);
    if (int_or_log(t->type)) return (long double)eval_lexpr64(t);
    if (t->code == XN_MINUS && !t->left) return -eval_real(t->right);
    if (real_binop(t)) {
        std::vector<const xnode *> spine;
        while (real_binop(t) && !int_or_log(t->type)) {
            spine.push_back(t);
            t = t->left;
        }
        long double v = operand_value(t);
        for (size_t i = spine.size(); i-- > 0;)
            v = real_op(spine[i], v, operand_value(spine[i]->right));
        return v;
    }
    switch (t->code) {
    case XN_NUM: return num_value(t);
    case XN_PARAM: return round_to(xlink.param_dbl(t->sym), t->type);
    case XN_CAST: return round_to(eval_cast(t), t->type);
    case XN_MIN:
        internal_warning("eval_expr:minop");
        return 0;
    default:
        if (xn_digit(t->code)) return t->code - XN_DIGIT0;
        non_constant();
    }
}

double eval_expr(const xnode *t) { return narrow<double>(eval_real(t)); }

int eval_rel(const xnode *t)
{
    const xnode *l = t->left, *r = t->right;
    if (!l || !r) non_constant();
    bool ints = int_or_log(l->type) && int_or_log(r->type);
    int64_t a = 0, b = 0;
    long double x = 0, y = 0;
    if (ints) a = eval_lexpr64(l), b = eval_lexpr64(r);
    else x = eval_real(l), y = eval_real(r);
    switch (t->code) {
    case XN_LT: return ints ? a < b : x < y;
    case XN_LE: return ints ? a <= b : x <= y;
    case XN_EQ: return ints ? a == b : x == y;
    case XN_NE: return ints ? a != b : x != y;
    case XN_GT: return ints ? a > b : x > y;
    default: return ints ? a >= b : x >= y;
    }
}

static bool castable(const xnode *operand)
{
    return operand && operand->type != F_CHAR && operand->type != F_CPLX && operand->type != F_DCPLX;
}

double eval_cast(const xnode *t)
{
    if (!castable(t->right)) internal_error_at("eval_cast:ill");
    return eval_expr(t->right);
}

int64_t eval_intcast(const xnode *t)
{
    if (!castable(t->right)) internal_error_at("eval_intcast:ill");
    if (int_or_log(t->right->type)) return eval_lexpr64(t->right);
    long double v = std::trunc(eval_real(t->right));
    if (!(v >= -0x1p63L && v < 0x1p63L)) int_overflow();
    return (int64_t)v;
}

int64_t eval_minmax(const xnode *t)
{
    if (!t->left && !t->right) error("evaluating constant intrinsic call");
    if (!t->left) return eval_lexpr64(t->right);
    if (!t->right) return eval_lexpr64(t->left);
    int64_t a = eval_lexpr64(t->left), b = eval_lexpr64(t->right);
    return t->code == XN_MIN ? (a < b ? a : b) : (a > b ? a : b);
}

int64_t eval_sizeof(const xnode *t)
{
    const xnode *o = t->left;
    if (!o) return 0;
    switch (o->code) {
    case XN_ARRAY: case XN_VAR: case XN_PARAM: return xlink.object_size(o->sym);
    case XN_STR: return xlink.ctext_size(o);
    default: return typ_size(o->type);
    }
}
