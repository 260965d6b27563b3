// src/pp/pp_expr.cpp - constant expressions of if, elif, $DEFINE and $SET: FORTRAN and C
// operators over integer, real and logical values, with overflow and division checks.
//
//   expr  = or {(.EQV. | .NEQV.) or}
//   or    = and {.OR. and}
//   and   = rel {.AND. rel}
//   rel   = .NOT. rel | add {relop add}
//   add   = [+ | -] mul {(+ | -) mul}
//   mul   = pow {(* | /) pow}
//   pow   = operand [** [+ | -] pow]
//   operand = integer | real | .TRUE. | .FALSE. | ( expr ) | defined ( name )
//           | metacommand variable | PARAMETER constant (C$ lines)
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <strings.h>

#include "diag/diag.h"
#include "options/settings.h"
#include "input/token.h"
#include "pp/macro.h"
#include "pp/pp_internal.h"

// Starts null. While it is null, a name on a C$ line that is not a metacommand variable is
// rejected.
bool (*pp_parameter_value)(const char *name, long *value) = nullptr;

// Holds an integer in i or a real in d, chosen by real. Mixed operations promote to real, and
// logical results are integers 0 or 1.
struct pp_value {
    bool real = false;
    long long i = 0;
    double d = 0;
    double as_real() const { return real ? d : (double)i; }
    bool truth() const { return real ? d != 0 : i != 0; }
};

static pp_value int_value(long long i) { return {false, i, 0}; }

// The lookahead token.
static int tok;
// Text of the lookahead token. eval_operand_value pushes it back with tok.
static char text[TOKEN_BUF_SIZE];
// Each entry point sets this. Only eval_condition on a C$ line enables the PARAMETER lookup.
static bool cdollar = false;

// Every parse step leaves tok on the first token after what it consumed, with macros expanded.
static void advance() { tok = pp_next(text, true); }

[[noreturn]] static void overflow() { pp_error("integer overflow in constant expression"); }

// Infinite and NaN results are rejected, so every real value in the expression stays finite.
static pp_value real_value(double d) {
    if (!std::isfinite(d)) pp_error("real overflow in constant expression");
    return {true, 0, d};
}

// ---- operands ----

static bool is_operator(int cls) {
    // Used only to choose the message: a token that could follow an operand means the operand is
    // missing.
    switch (cls) {
    case '+': case '-': case '*': case '/': case ')': case ',': case TK_POWER:
    case TK_EOS: case TK_EOF:
        return true;
    default:
        return cls >= TK_LT && cls <= TK_NEQV;
    }
}

static pp_value integer_constant() {
    errno = 0;
    // Base 10. A value beyond long long sets ERANGE and is reported as overflow.
    long long v = strtoll(text, nullptr, 10);
    if (errno == ERANGE) overflow();
    return int_value(v);
}

// The exponent letters D and Q become e so strtod accepts them; "1.5D2" is read as "1.5e2", which
// is 150.
static pp_value real_constant() {
    std::string s = text;
    for (char &c : s)
        if (c == 'd' || c == 'D' || c == 'q' || c == 'Q') c = 'e';
    return real_value(strtod(s.c_str(), nullptr));
}

// defined ( name ), the name read as written; the parentheses may be left out.
static pp_value defined_operand() {
    char name[TOKEN_BUF_SIZE];
    int cls = pp_next(name, false);
    bool paren = cls == '(';
    if (paren) cls = pp_next(name, false);
    if (cls != TK_NAME) pp_error("illegal item in constant expression");
    if (paren && pp_next(text, false) != ')') pp_error("missing ')'");
    // With the MS vendor setting, a metacommand variable also counts as defined; otherwise only
    // macros do.
    bool yes = find_macro(name) || (opts.vendor == VND_MS && find_meta_var(name, nullptr));
    return int_value(yes);
}

static pp_value name_operand() {
    // The comparison ignores case. Metacommand variables are looked up before PARAMETER constants.
    if (strcasecmp(text, "defined") == 0) return defined_operand();
    long v;
    if (find_meta_var(text, &v)) return int_value(v);
    if (cdollar && pp_parameter_value && pp_parameter_value(text, &v)) return int_value(v);
    pp_error("illegal item in constant expression");
}

static pp_value expr();

static pp_value operand() {
    pp_value v;
    // Each case leaves tok on the operand's last token, including the closing ')'. The shared
    // advance after the switch steps past it.
    switch (tok) {
    case TK_INT: v = integer_constant(); break;
    case TK_REAL: case TK_DBL: case TK_QUAD: v = real_constant(); break;
    case TK_TRUE: v = int_value(1); break;
    case TK_FALSE: v = int_value(0); break;
    case TK_NAME: v = name_operand(); break;
    case '(':
        advance();
        v = expr();
        if (tok != ')') pp_error("missing ')'");
        break;
    default:
        pp_error(is_operator(tok) ? "missing (or illegal) operand"
                                  : "illegal item in constant expression");
    }
    advance();
    return v;
}

// ---- arithmetic ----

static pp_value negate(pp_value v) {
    if (v.real) return real_value(-v.d);
    // The negation of LLONG_MIN cannot be represented, so it is reported as overflow.
    if (v.i == LLONG_MIN) overflow();
    return int_value(-v.i);
}

static long long int_power(long long base, long long e) {
    // A negative exponent follows integer division: base 1 gives 1, -1 alternates by parity, and
    // any other base truncates to 0 (2**-1 is 0). Zero to a negative power is a division by zero.
    if (e < 0) {
        if (base == 0) pp_error("division by zero in constant expression");
        return base == 1 ? 1 : base == -1 ? (e % 2 ? -1 : 1) : 0;
    }
    // Squaring and multiplying: 3**5 goes r=3 with base 9, then base 81, then r=243. The square is
    // skipped once e reaches 0, so an unneeded square cannot report overflow.
    long long r = 1;
    while (e > 0) {
        if ((e & 1) && __builtin_mul_overflow(r, base, &r)) overflow();
        e >>= 1;
        if (e > 0 && __builtin_mul_overflow(base, base, &base)) overflow();
    }
    return r;
}

static pp_value arith(int op, pp_value a, pp_value b) {
    // A real on either side makes the operation real. The default case is TK_POWER, computed with
    // pow.
    if (a.real || b.real) {
        double x = a.as_real(), y = b.as_real();
        switch (op) {
        case '+': return real_value(x + y);
        case '-': return real_value(x - y);
        case '*': return real_value(x * y);
        case '/':
            if (y == 0) pp_error("division by zero in constant expression");
            return real_value(x / y);
        default: return real_value(pow(x, y));
        }
    }
    long long r = 0;
    switch (op) {
    case '+': if (__builtin_add_overflow(a.i, b.i, &r)) overflow(); return int_value(r);
    case '-': if (__builtin_sub_overflow(a.i, b.i, &r)) overflow(); return int_value(r);
    case '*': if (__builtin_mul_overflow(a.i, b.i, &r)) overflow(); return int_value(r);
    case '/':
        if (b.i == 0) pp_error("division by zero in constant expression");
        // LLONG_MIN / -1 exceeds long long. Otherwise division truncates toward zero, so -7/2
        // gives -3.
        if (a.i == LLONG_MIN && b.i == -1) overflow();
        return int_value(a.i / b.i);
    default: return int_value(int_power(a.i, b.i));
    }
}

static bool compare(int op, pp_value a, pp_value b) {
    if (a.real || b.real) {
        double x = a.as_real(), y = b.as_real();
        switch (op) {
        case TK_LT: return x < y;
        case TK_LE: return x <= y;
        case TK_EQ: return x == y;
        case TK_NE: return x != y;
        case TK_GT: return x > y;
        default: return x >= y;
        }
    }
    switch (op) {
    case TK_LT: return a.i < b.i;
    case TK_LE: return a.i <= b.i;
    case TK_EQ: return a.i == b.i;
    case TK_NE: return a.i != b.i;
    case TK_GT: return a.i > b.i;
    default: return a.i >= b.i;
    }
}

// ---- the levels ----

static pp_value power() {
    pp_value base = operand();
    if (tok != TK_POWER) return base;
    advance();
    // A sign may follow ** directly. The right recursion makes ** right-associative: 2**3**2 is
    // 2**9 = 512.
    int sign = tok == '-' || tok == '+' ? tok : 0;
    if (sign) advance();
    pp_value e = power();
    return arith(TK_POWER, base, sign == '-' ? negate(e) : e);
}

static pp_value product() {
    pp_value v = power();
    while (tok == '*' || tok == '/') {
        int op = tok;
        advance();
        v = arith(op, v, power());
    }
    return v;
}

static pp_value sum() {
    // The leading sign is applied after the first product is complete, so -2**2 gives -4.
    int sign = tok == '-' || tok == '+' ? tok : 0;
    if (sign) advance();
    pp_value v = product();
    if (sign == '-') v = negate(v);
    while (tok == '+' || tok == '-') {
        int op = tok;
        advance();
        v = arith(op, v, product());
    }
    return v;
}

static pp_value relation() {
    // .NOT. takes a whole relation, so .NOT. 1 .LT. 2 negates the comparison and gives 0.
    if (tok == TK_NOT) {
        advance();
        return int_value(!relation().truth());
    }
    pp_value v = sum();
    // Relations chain left to right, each giving 0 or 1. In 1 .LT. 2 .LT. 3, the first comparison
    // yields 1, which is then compared with 3, giving 1.
    while (tok >= TK_LT && tok <= TK_GE) {
        int op = tok;
        advance();
        v = int_value(compare(op, v, sum()));
    }
    return v;
}

static pp_value conjunction() {
    pp_value v = relation();
    while (tok == TK_AND) {
        advance();
        // The right side is always evaluated, so errors in it are reported even when the left side
        // decides the result.
        bool r = relation().truth();
        v = int_value(v.truth() && r);
    }
    return v;
}

static pp_value disjunction() {
    pp_value v = conjunction();
    while (tok == TK_OR) {
        advance();
        bool r = conjunction().truth();
        v = int_value(v.truth() || r);
    }
    return v;
}

static pp_value expr() {
    pp_value v = disjunction();
    while (tok == TK_EQV || tok == TK_NEQV) {
        bool eqv = tok == TK_EQV;
        advance();
        bool r = disjunction().truth();
        // For .TRUE. .NEQV. 0 the truths differ, so (false) == false holds and the result is 1.
        v = int_value((v.truth() == r) == eqv);
    }
    return v;
}

// ---- entry points ----

static long to_long(pp_value v) {
    // Narrows to long for metacommand variables. Reals truncate toward zero.
    if (!v.real) {
        if (v.i < LONG_MIN || v.i > LONG_MAX) overflow();
        return (long)v.i;
    }
    // The upper bound is exclusive because LONG_MAX, once converted to double, rounds up past the
    // largest long.
    if (!(v.d >= (double)LONG_MIN && v.d < (double)LONG_MAX)) overflow();
    return (long)v.d;
}

// The whole expression up to the end of the line.
static pp_value line_expr(const char *empty_message) {
    // Primes the lookahead, so callers do not read a token first.
    advance();
    if (tok == TK_EOS || tok == TK_EOF) pp_error(empty_message);
    pp_value v = expr();
    // Any token left after a complete expression is an error.
    if (tok != TK_EOS && tok != TK_EOF) pp_error("illegal item in constant expression");
    return v;
}

long eval_condition(bool cdollar_form) {
    cdollar = cdollar_form;
    // The C$ IF form needs parentheses. Tokens after its ')' are not examined here.
    if (!cdollar) return line_expr("missing #if constant expression").truth();
    advance();
    if (tok != '(') pp_error("missing '(' in C$ IF(expr)");
    advance();
    pp_value v = expr();
    if (tok != ')') pp_error("missing ')' in C$ IF(expr)");
    return v.truth();
}

long eval_value() {
    cdollar = false;
    // An empty right side in $DEFINE reports the #if message.
    return to_long(line_expr("missing #if constant expression"));
}

long eval_operand_value() {
    cdollar = false;
    advance();
    // operand() has already advanced past the value. Pushing the lookahead back lets set_command
    // read the following ',' or ')' itself.
    long v = to_long(operand());
    push_token(tok, text);
    return v;
}
