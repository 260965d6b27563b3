// src/storage/data_consts.cpp - the constants of DATA lists and of Fortran 90 initial values: one
// constant with its sign, repeat counts shared out among the objects of a list, and the checks
// of the constants against the type of what they initialise.
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>

#include "diag/diag.h"
#include "expr/expr_links.h"
#include "expr/parser.h"
#include "input/token.h"
#include "options/settings.h"
#include "storage/data.h"
#include "storage/data_internal.h"

// The messages that differ between DATA lists and Fortran 90 initial values.
struct const_words {
    bool f90;
    const char *intrinsic;        // an intrinsic call without -FX=f
    const char *bad_intrinsic;    // a call that is no constant
    const char *names_only;       // a name that is no PARAMETER
    const char *quad;             // a REAL*16 constant without -FX=q
    const char *expecting;        // anything else
    const char *negated_complex;  // '-' before a complex PARAMETER
};
static const const_words data_words = {
    false,
    "intrinsic call in DATA statement",
    "illegal intrinsic call in DATA statement",
    "only parameter names allowed in DATA stmt constant list",
    "quad precision constant in DATA statement",
    "expecting constant in DATA stmt list",
    "can't negate DATA complex constant (negate components instead)",
};
static const const_words f90_words = {
    true,
    "intrinsic call in F90 initialization",
    "illegal intrinsic call in F90 initialization",
    "only parameter names allowed in F90 constant list",
    "quad precision constant used",
    "expecting constant in initialization list",
    "can't negate complex parameter (use negated complex param)",
};

// The list being read: the value and remaining count of a repeat that reaches into the next
// object, and whether the constant read last was followed by its comma.
static struct {
    xnode *repeat_value = nullptr;
    long repeat_left = 0;
    bool separated = true;
} list;

// ---- Value cells --------------------------------------------------------------------------------

const xnode *data_const_of(const xnode *element)
{
    return element && element->code == XN_REPEAT ? element->right : element;
}

long data_repeat_count(const xnode *element)
{
    return element && element->code == XN_REPEAT ? atol(element->left->text) : 1;
}

xnode *data_repeat(long count, xnode *value)
{
    xnode *n = bnode(XN_REPEAT, snode(XN_NUM, F_INT4, std::to_string(count).c_str()), value);
    n->type = value->type;
    return n;
}

// Appends value cells to a list.
struct cell_list {
    xnode *head = nullptr;
    xnode **tail = &head;
    void add(xnode *element)
    {
        *tail = lnode(XN_LIST, element->type, element);
        tail = &(*tail)->right;
    }
    void add(long count, xnode *value) { add(count == 1 ? value : data_repeat(count, value)); }
};

// ---- One constant ---------------------------------------------------------------------------------

// A constant token read again by the expression parser (kind suffixes, vendor forms).
static xnode *reparse(int cls, const char *text, const const_words &w)
{
    push_token(cls, text);
    xnode *v = parse_primary();
    if (!v) error(w.expecting);
    return v;
}

// A character constant becomes an INTEGER*1 constant for a one-byte numeric target and a
// Hollerith constant of the target's type for an integer target.
static void fit_character(xnode *v, int target)
{
    if (target == F_CHAR) return;
    if (typ_size(target) == 1) v->type = F_INT1;
    else if (target >= F_INT1 && target <= F_INT8) v->code = XN_HOLL, v->type = (uint8_t)target;
}

// A Hollerith constant: characters for a CHARACTER target, the target's own type for an integer
// target, the default INTEGER type for any other.
static void fit_hollerith(xnode *v, int target)
{
    if (target == F_CHAR) v->code = XN_STR, v->type = F_CHAR;
    else if (target >= F_INT1 && target <= F_INT8) v->type = (uint8_t)(v->type == F_INT1 ? F_INT1 : target);
    else v->type = (uint8_t)typ_default_int();
}

static bool is_hex_text(const char *p)
{
    if (!*p) return false;
    for (; *p; p++)
        if (!isxdigit((unsigned char)*p)) return false;
    return true;
}

// IBM VS: the unknown names T and F are .TRUE. and .FALSE., Z followed by hexadecimal digits a
// hexadecimal constant. Null for any other name.
static xnode *ibm_constant(const char *name)
{
    if (opts.vendor != VND_IBMVS) return nullptr;
    if (!name[1] && (name[0] == 't' || name[0] == 'f'))
        return lnode(name[0] == 't' ? XN_TRUE : XN_FALSE, typ_default_log(), nullptr);
    if ((name[0] != 'z' && name[0] != 'Z') || !is_hex_text(name + 1)) return nullptr;
    std::string digits = name + 1;
    for (char &c : digits) c = (char)toupper((unsigned char)c);
    return snode(XN_HEX, typ_default_int(), ("Z'" + digits + "'").c_str());
}

static bool names_intrinsic(const char *name)
{
    symbol *s = name_symbol(name);
    return s->cls == CL_INTRIN || (s->cls == CL_NONE && xlink.intrinsic_lookup(s));
}

// name = PARAMETER | intrinsic call (-FX=f, folding to a constant) | IBM VS forms
static xnode *named_constant(const char *name, const const_words &w)
{
    const symbol *s = lookup(name);
    if (s && s->cls == CL_PARAM) return reparse(TK_NAME, name, w);
    if (!s || s->cls == CL_NONE)
        if (xnode *v = ibm_constant(name)) return v;
    if (peek_token() == '(' && names_intrinsic(name)) {
        if (!opt_on(OPT_FX, 'f')) error(w.intrinsic);
        xnode *v = reparse(TK_NAME, name, w);
        if (!isconst(v, false)) error(w.bad_intrinsic);
        return v;
    }
    error(w.names_only);
}

static xnode *unsigned_constant(int cls, const char *text, int target, const const_words &w)
{
    switch (cls) {
    case TK_NAME: return named_constant(text, w);
    case TK_QUAD:
        if (!opt_on(OPT_FX, 'q')) error(w.quad);
        return reparse(cls, text, w);
    case TK_INT: case TK_REAL: case TK_DBL: case TK_TRUE: case TK_FALSE:
        return reparse(cls, text, w);
    case TK_CHAR: {
        xnode *v = reparse(cls, text, w);
        if (!w.f90) fit_character(v, target);
        return v;
    }
    case TK_HOLL: {
        xnode *v = reparse(cls, text, w);
        fit_hollerith(v, target);
        return v;
    }
    case TK_BIN: case TK_HEX: case TK_OCT:
        if (!w.f90 && !opt_on(OPT_FX, 'm'))
            error_needing("Binary/Octal/Hex constant in DATA statement", "BOZ constant in DATA");
        return reparse(cls, text, w);
    case '(': {
        if (peek_token() == '/') error(w.expecting);
        xnode *v = reparse(cls, text, w);
        if (v->code != XN_CPLX) error(w.expecting);
        return v;
    }
    default: error(w.expecting);
    }
}

static xnode *flip_sign(xnode *n)
{
    return n->code == XN_MINUS && !n->left ? n->right : unode(XN_MINUS, n->type, n);
}

// '-' before a numeric constant; a complex literal is negated part by part.
static xnode *negate(xnode *v, const const_words &w)
{
    if (v->type < F_INT1 || v->type > F_DCPLX) error("illegal use of '-'");
    if (v->code == XN_PARAM && typ_is_cplx(v->type)) error(w.negated_complex);
    if (v->code != XN_CPLX) return unode(XN_MINUS, v->type, v);
    v->left->left = flip_sign(v->left->left);
    v->left->right = flip_sign(v->left->right);
    return v;
}

// constant = ['+' | '-'] unsigned-constant
static xnode *one_constant(int target, const const_words &w)
{
    char text[TOKEN_BUF_SIZE];
    int cls = next_token(text);
    int sign = 0;
    if (cls == '+' || cls == '-') {
        sign = cls;
        cls = next_token(text);
    }
    xnode *v = unsigned_constant(cls, text, target, w);
    return sign == '-' ? negate(v, w) : v;
}

// ---- Checks -----------------------------------------------------------------------------------------

static bool accepts(int target, int value)
{
    if (target >= F_LOG1 && target <= F_QUAD) return value >= F_LOG1 && value <= F_QUAD;
    if (target == F_CHAR) return value == F_CHAR || (value >= typ_lowest_int() && value <= F_INT8);
    if (typ_is_cplx(target)) return typ_is_cplx(value);
    return false;
}

static std::string value_text(const xnode *v)
{
    bool negative = v->code == XN_MINUS && !v->left;
    if (negative) v = v->right;
    std::string text = v->code == XN_NUM     ? v->text
                       : v->code == XN_PARAM ? v->sym->name
                       : xn_digit(v->code)   ? std::string(1, (char)v->code)
                                             : "?";
    return negative ? "-" + text : text;
}

// Whether a number changes when C converts it to the target: for an integer target a fraction
// or a value outside the target's range, for REAL*4 a value beyond its range.
static bool changes_in(double x, int target)
{
    if (target == F_REAL) return std::isfinite(x) && std::fabs(x) > FLT_MAX;
    double bound = std::ldexp(1.0, 8 * typ_size(target) - 1);
    return x != std::trunc(x) || x < -bound || x >= bound;
}

static void check_conversion(const xnode *v, int target)
{
    if ((target < F_INT1 || target > F_INT4) && target != F_REAL) return;
    const xnode *c = v->code == XN_MINUS && !v->left ? v->right : v;
    if (c->code != XN_NUM && c->code != XN_PARAM && !xn_digit(c->code)) return;
    double x;
    if (v->type >= F_REAL && v->type <= F_QUAD) x = eval_expr(v);
    else if (v->type >= F_INT1 && v->type <= F_INT8) x = (double)eval_lexpr64(v);
    else return;
    if (changes_in(x, target))
        warn1f("initial value %s changes when converted to %s", value_text(v).c_str(), typ_fname(target));
}

static void check_constant(const xnode *v, int target, const char *incompatible)
{
    if (!accepts(target, v->type)) error(incompatible);
    check_conversion(v, target);
}

// ---- DATA lists -----------------------------------------------------------------------------------

void data_values_start() { list = {}; }

void data_values_end()
{
    if (list.repeat_left > 0) error("repeat count reaches past the last item of the data list");
}

// The next constant of the list: it must follow a comma (or open the list), and the list must
// not have ended.
static xnode *list_constant(int target)
{
    if (peek_token() == '/') error("expecting another constant in data list");
    if (!list.separated) error("expecting comma");
    return one_constant(target, data_words);
}

// After a constant: a comma, or the '/' that ends the list; anything else while the object
// still needs values is a missing comma.
static void after_constant(long still_needed)
{
    int cls = peek_token();
    list.separated = cls == ',';
    if (cls == ',') {
        char text[TOKEN_BUF_SIZE];
        next_token(text);
    } else if (cls != '/' && still_needed > 0) {
        error("expecting comma");
    }
}

static long repeat_count(const xnode *c)
{
    bool integer = c->type >= typ_lowest_int() && c->type <= F_INT8;
    if (!integer || !isconst(c, false) || eval_lexpr64(c) <= 0)
        error("expecting a positive integer const for repeat count");
    return (long)eval_lexpr64(c);
}

// The part of a pending repeat that this object takes.
static void take_pending(long &n, cell_list &out)
{
    if (!list.repeat_value) return;
    long take = list.repeat_left > n ? n : list.repeat_left;
    out.add(take, copytree(list.repeat_value));
    list.repeat_left -= take;
    n -= take;
    if (list.repeat_left == 0) list.repeat_value = nullptr;
}

xnode *data_values(int count, int type)
{
    long n = count;
    cell_list out;
    take_pending(n, out);
    while (n > 0) {
        xnode *c = list_constant(type);
        char star[TOKEN_BUF_SIZE];
        if (peek_token() == '*') {
            next_token(star);
            long times = repeat_count(c);
            c = one_constant(type, data_words);
            out.add(times < n ? times : n, c);
            n -= times;
        } else {
            out.add(c);
            n -= 1;
        }
        after_constant(n);
        if (n < 0) {
            list.repeat_value = c;
            list.repeat_left = -n;
        }
    }
    for (xnode *cell = out.head; cell; cell = cell->right)
        check_constant(data_const_of(cell->left), type, "data type incompatible with var/array initialized");
    return out.head;
}

// ---- Fortran 90 initial values --------------------------------------------------------------------

xnode *f90_const(int type)
{
    xnode *v = one_constant(type, f90_words);
    check_constant(v, type, "data type incompatible with f90 variable initialized");
    cell_list out;
    out.add(v);
    return out.head;
}

// array-constructor = "(/" constant { [","] constant } "/)"
xnode *f90_arrcons(int count, int type)
{
    char text[TOKEN_BUF_SIZE];
    int cls = next_token(text);
    if (cls != '(' || peek_token() != '/') errorf("expect array constructor lead: \"(/\", not %s", text);
    next_token(text);
    cell_list out;
    for (int i = 0; i < count; i++) {
        if (peek_token() == '/') error("expecting another constant in data list");
        xnode *v = one_constant(type, f90_words);
        check_constant(v, type, "data type incompatible with f90 array initialized");
        out.add(v);
        if (peek_token() == ',') next_token(text);
    }
    cls = next_token(text);
    if (cls != '/' || peek_token() != ')') errorf("expect array constructor trailer: \"/)\", not %s", text);
    next_token(text);
    return out.head;
}
