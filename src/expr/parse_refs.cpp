// src/expr/parse_refs.cpp - what follows a name: subscript lists, substrings, and argument lists
// with their pass kinds and the checks for intrinsics, statement functions and prototypes.
#include <cctype>
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "expr/intrinsic.h"
#include "options/settings.h"
#include "expr/expr_links.h"
#include "expr/intrinsic.h"
#include "expr/parse_internal.h"
#include "input/function_scan.h"

// ---- Subscripts -------------------------------------------------------------------------------

// One subscript: integer, or under loose typing any arithmetic value (reals cast to INTEGER*4).
static xnode *subscript()
{
    xnode *e = loose_typing() ? parse_expr() : parse_arith();
    if (!e || whole(e)) error("illegal subscript");
    if (loose_typing() && real_type(e->type)) return unode(XN_CAST, F_INT4, e);
    if (!int_operand(e)) error("illegal subscript type, expecting integer");
    return e;
}

xnode *parse_subs(symbol *s, bool lenient)
{
    if (!accept('(')) return nullptr;
    xnode *list = nullptr;
    int count = 0;
    for (;;) {
        xnode *cell = subnode(subscript());
        if (++count > XP_MAX_SUBS) limit_error_at("too many subscripts");
        cell->right = list;
        list = cell;
        int c = read_token();
        if (c == ')') break;
        if (c != ',') error("illegal subscript");
    }
    const dataobj *d = sym_data(s);
    int ndims = d ? d->ndims : 0;
    if (count != ndims) {
        std::string msg = strf("number of subscripts (%d) differs with dimensions (%d) for %s", count,
                               ndims, s ? s->name : "");
        if (lenient) warn1(msg);
        else error(msg);
    }
    return list;
}

// ---- Substrings -------------------------------------------------------------------------------

static xnode *substring_bound(int closing)
{
    if (peek_token() == closing) return nullptr;
    xnode *e = parse_arith();
    if (e && !int_operand(e)) error("expecting integer substr expr");
    return e;
}

// A statement function's dummy is a constant leaf, but its value comes with each reference.
static bool mentions_sfarg(const xnode *t)
{
    if (!t) return false;
    if (t->code == XN_SFARG) return true;
    if (xn_binary(t)) return mentions_sfarg(t->left) || mentions_sfarg(t->right);
    return xn_unary_skip(t) && mentions_sfarg(t->right);
}

// A bound whose value is known while the statement is read.
static bool known_bound(const xnode *b) { return isconst(b, false) && !mentions_sfarg(b); }

// A constant bound's value, or `missing` when the bound is absent; -1 when not constant.
static int64_t bound_value(const xnode *b, int64_t missing)
{
    if (!b) return missing;
    return known_bound(b) ? eval_lexpr64(b) : -1;
}

// The substring is the whole object: the range can be left out.
static bool whole_string(const xnode *obj, const xnode *first, const xnode *last)
{
    int len = (obj->xflags & XF_MEMBER) ? xlink.member_len(obj) : obj->len;
    if (!first && !last) return true;
    if (len == 1 || (obj->type == F_INT1 && len == 1)) return true;
    if (first && !known_bound(first)) return false;
    if (last && !known_bound(last)) return false;
    bool known = len > 0 && len <= CHRLEN_MAX;
    if (bound_value(first, 1) != 1) return false;
    return !last || (known && bound_value(last, len) >= len);
}

xnode *parse_substr(xnode *obj)
{
    if (!accept('(')) return obj;
    xnode *first = substring_bound(':');
    if (!accept(':')) error("missing substr operator ':'");
    xnode *last = substring_bound(')');
    if (!accept(')')) error("expecting ')' of substr operation");
    if (!last && xn_link(obj->code) == 'S' && obj->sym && (obj->sym->flags & SF_DUMMY))
        obj->sym->flags |= SF_SET;
    if (whole_string(obj, first, last)) return obj;
    xnode *range = bnode(XN_RANGE, first, last);
    xnode *n = bnode(XN_SUBSTR, range, obj);
    n->type = F_CHAR;
    n->len = sametree(first, last) ? 1 : 0;
    return n;
}

// ---- Argument lists ---------------------------------------------------------------------------

int promoted_type(int type)
{
    if (loose_typing()) {
        if (type == F_LOG1 || type == F_LOG2 || type == F_INT1) type = F_INT2;
        else if (type == F_LOG4) type = F_INT4;
        else if (type == F_LOG8) type = F_INT8;
    }
    bool bits64 = opt_on(OPT_FX, '8') || opts.vendor == VND_CRAY;
    if (bits64) {
        if (type >= F_INT1 && type <= F_INT8) return F_INT8;
        if (type >= F_LOG1 && type <= F_LOG8) return F_LOG8;
        if (type == F_REAL) return F_DBL;
        if (type == F_CPLX) return F_DCPLX;
        return type;
    }
    if (type == F_LOG1 || type == F_LOG2) return opts.c_int32 ? F_LOG4 : F_LOG2;
    if (type == F_INT1 || type == F_INT2) return opts.c_int32 ? F_INT4 : F_INT2;
    return type;
}

// What one argument list is being read for.
struct arg_context {
    symbol *callee;     // the procedure, or none (%LOC)
    int count;          // argument positions so far
    int first_type;     // promoted type of an intrinsic's first argument
    xnode *first_cell;  // its cell
    bool altret_seen;   // an alternate-return label has been read
    bool elemental;     // a conversion intrinsic that may take a whole array (CALL argument)
};

// The type conversions applied element by element to a whole array passed to a subroutine
// (names that are C words carry a trailing '_').
static bool conversion_intrinsic(const symbol *s)
{
    static const char *const names[] = {"real", "float_", "sngl", "dble", "dfloat", "int_", "ifix", "idint"};
    for (const char *n : names)
        if (strcmp(s->name, n) == 0) return true;
    return false;
}

static bool is_name_without_args(const xnode *e)
{
    if (e && e->code == XN_SFUNC) return !e->right || (e->right->code == XN_NOARGS && !xn_has(e->right, XF_PARENS));
    return xn_proc_name(e);
}

// %VAL(...), %REF(...), %DESCR(...) with -FXV=%: the pass kind, 0 when none is written.
static int percent_form(bool &closing)
{
    closing = false;
    if (!opt_on(OPT_FXV, '%') || peek_token() != '%') return 0;
    skip_token();
    int c = read_token();
    if (c == TK_NAME && strcmp(xp_tok, "loc") == 0) {
        unread_token(c);
        push_token('%', "%");
        return 0;
    }
    int kind = 0;
    if (c == TK_NAME && strcmp(xp_tok, "val") == 0) kind = XN_ARGVAL;
    else if (c == TK_NAME && strcmp(xp_tok, "ref") == 0) kind = XN_ARGREF;
    else if (c == TK_NAME && strcmp(xp_tok, "descr") == 0) kind = XN_ARGDESCR;
    else warn1("ignoring unknown '%' argument list descriptor");
    if (kind && !accept('(')) error("illegal argument expr");
    closing = kind != 0;
    return kind;
}

static bool real_kind(int type) { return type == F_REAL || type == F_DBL; }

// -FX=o: MAX, MIN, MOD and DIM (and AMAX1, DMAX1, AMIN1, DMIN1) take REAL and DOUBLE PRECISION
// arguments together, as gfortran does: the generics compute in DOUBLE PRECISION, a specific in
// its own type.
static bool mixes_real_kinds(const symbol *callee)
{
    static const char *const names[] = {"max_", "min_", "max", "min", "mod", "dim", "amax1", "dmax1", "amin1", "dmin1"};
    if (!opt_on(OPT_FX, 'o')) return false;
    for (const char *n : names)
        if (strcmp(callee->name, n) == 0) return true;
    return false;
}

// A CHARACTER argument of an intrinsic: a constant as CHARACTER, a number viewed as one.
static void character_form(xnode *&e)
{
    if (e->code == XN_STR || e->code == XN_HOLL) {
        e->code = XN_STR;
        e->type = F_CHAR;
    } else if (e->type != F_CHAR) {
        e = unode(XN_TOCHAR, F_CHAR, e);
        e->len = 1;
    }
}

// An argument of an intrinsic whose arguments have kinds of their own (intr_arg_kinds).
static void typed_intrinsic_argument(arg_context &ac, const char *kinds, xnode *&e, int &type)
{
    char kind = ac.count <= (int)strlen(kinds) ? (char)toupper((unsigned char)kinds[ac.count - 1]) : 0;
    if (kind == 'C') character_form(e);
    if (kind == 'I' && !typ_is_int(e->type)) error("expecting INTEGER intrinsic argument");
    if (kind == 'L' && !typ_is_log(e->type) && !(loose_typing() && typ_is_int(e->type)))
        error("expecting LOGICAL intrinsic argument");
    type = promoted_type(e->type);
    if (ac.first_cell) return;
    ac.first_type = type;
}

// An intrinsic's argument: CHARACTER forms, the promoted type, one type for all arguments.
static void intrinsic_argument(arg_context &ac, xnode *&e, int &type)
{
    if (is_name_without_args(e)) error("illegal function argument passed to intrinsic");
    if (intr_mixed_args(ac.callee)) {
        type = e->type;
        return;
    }
    if (whole(e) && ac.elemental && ac.count == 1 && e->type != F_CHAR) {
        ++xparse.elemental_args;
    } else if (whole(e) && !opt_on(OPT_FX, '9')) {
        error("illegal array argument passed to intrinsic");
    }
    const char *kinds = intr_arg_kinds(ac.callee);
    if (kinds) return typed_intrinsic_argument(ac, kinds, e, type);
    if (xlink.intrinsic_argtype(ac.callee) == F_CHAR) character_form(e);
    type = promoted_type(e->type);
    bool mixed_reals = mixes_real_kinds(ac.callee);
    if (mixed_reals && ac.callee->type != F_GENERIC && real_kind(type) && type != xlink.intrinsic_argtype(ac.callee)) {
        type = xlink.intrinsic_argtype(ac.callee);   // AMAX1(X, D): D rounded to REAL
        e = unode(XN_CAST, type, e);
    }
    if (!ac.first_cell) {
        ac.first_type = type;
        return;
    }
    if (type == ac.first_type) return;
    bool generic = (loose_typing() || mixed_reals) && ac.callee->type == F_GENERIC;
    auto pair = [&](int a, int b) { return (type == a && ac.first_type == b) || (type == b && ac.first_type == a); };
    if (generic && pair(F_REAL, F_DBL)) {
        if (!mixed_reals) warn2("intrinsic args differ - REAL*4 vs. *8");
        type = ac.first_type = ac.first_cell->type = F_DBL;
    } else if (generic && pair(F_INT2, F_INT4)) {
        warn2("intrinsic args differ - INTEGER*2 vs. *4");
        e = unode(XN_CAST, ac.first_type, e);
        type = ac.first_type;
    } else {
        error("intrinsic args must all be the same type");
    }
}

static void mark_stored(xnode *e)
{
    xnode *obj = e && e->code == XN_SUBSTR ? e->right : e;
    if (obj && (obj->code == XN_VAR || obj->code == XN_ARRAY) && obj->sym) obj->sym->flags |= SF_SET;
}

// The pass kind and type of one argument, by what the callee is.
static xnode *argument_cell(arg_context &ac, xnode *e, int pass)
{
    symbol *s = ac.callee;
    int type = e->type;
    if (pass == XN_ARGVAL) {
        if (whole(e)) error("missing subscripts");
        if (e->type >= F_LOG1 && e->type <= F_INT8) {
            bool narrow = e->type != F_INT4 && e->type != F_LOG4 && e->type != F_INT8 && e->type != F_LOG8;
            if (narrow && !opts.c_int32 && !(s && xlink.has_prototype(s))) e = unode(XN_CAST, F_INT4, e);
            type = F_INT4;
        }
    }
    // A Hollerith constant passed to a procedure travels as CHARACTER data, its length with it;
    // to a dummy the run declares otherwise (an INTEGER array, FORTRAN 66 style), the address of
    // its characters alone.
    if (e->code == XN_HOLL && s && s->cls != CL_INTRIN && s->cls != CL_SFUNC) {
        e->type = F_CHAR;
        type = run_dummy_is_character(s->name, ac.count) == 0 ? F_INT4 : F_CHAR;
        if (type == F_INT4) {  // blank-filled to whole words, as the dummy reads them
            std::string padded = e->text;
            padded.append((4 - padded.size() % 4) % 4, ' ');
            e = snode(XN_HOLL, F_CHAR, padded.c_str());
        }
    }
    if (pass == XN_ARGREF && e->type == F_CHAR) pass = XN_ARGREFC;
    if (s && s->cls == CL_INTRIN) {
        intrinsic_argument(ac, e, type);
        pass = XN_ARGVAL;
    } else if (s && s->cls == CL_STRUCT) {
        pass = (e->code == XN_ARRAY || e->type == F_CHAR) ? XN_ARGREF : XN_ARGVAL;
    } else if (s && s->cls == CL_SFUNC) {
        if (whole(e) || is_name_without_args(e)) error("illegal argument passed to statement function");
        pass = XN_ARGVAL;
    }
    xnode *cell = argnode(pass ? pass : XN_ARGREF, e);
    cell->type = type;
    bool plain = !s || (s->cls != CL_INTRIN && s->cls != CL_STRUCT && s->cls != CL_SFUNC);
    if (plain && !(s && xlink.proto_arg(s, ac.count, cell))) mark_stored(e);
    if (s && s->cls == CL_INTRIN && !ac.first_cell) ac.first_cell = cell;
    return cell;
}

// An inline comment after the argument becomes a comment leaf in front of its expression.
static void attach_comment(xnode *cell)
{
    if (!xlink.in_executable()) return;
    const char *text = xlink.inline_comment();
    if (!text) return;
    xnode *c = snode(XN_COMMENT, 0, text);
    c->right = cell->left;
    cell->left = c;
}

// keyword '=' in front of an argument of an intrinsic with argument keywords: it must name the
// argument's own position (the keywords are taken in order).
static void keyword_argument(const arg_context &ac)
{
    if (peek_token() != TK_NAME) return;
    read_token();
    char name[TOKEN_BUF_SIZE];
    strcpy(name, xp_tok);
    int next = read_token();
    if (next != '=') {
        unread_token(next);
        push_token(TK_NAME, name);
        return;
    }
    if (intr_keyword_position(ac.callee, name) != ac.count + 1)
        errorf("intrinsic argument keyword %s out of place", name);
}

// One argument; none for an alternate-return label after the first (it shares its position).
static xnode *one_argument(arg_context &ac)
{
    int c = peek_token();
    if (c == ',' || c == ')') {
        ++ac.count;
        return argnode(XN_ARGREF, nullptr);
    }
    if (intr_arg_kinds(ac.callee)) keyword_argument(ac);
    bool closing;
    int pass = percent_form(closing);
    xnode *e = parse_argname(ac.callee);
    if (!e) e = parse_expr();
    if (!e) error("illegal argument expr");
    if (closing && !accept(')')) error("illegal argument expr");
    e = strip_parens(e);
    if (e->code == XN_ALTRET) {
        bool later = ac.altret_seen;
        ac.altret_seen = true;
        if (later) e->code = XN_ALTRET2;
        else ++ac.count;
        xnode *cell = argnode(XN_ARGREF, e);
        if (!later && ac.callee && ac.callee->cls == CL_PROC) xlink.proto_arg(ac.callee, ac.count, cell);
        return cell;
    }
    ++ac.count;
    xnode *cell = argument_cell(ac, e, pass);
    attach_comment(cell);
    return cell;
}

// An intrinsic's call decides for itself whether it may have none (intr_call).
static xnode *no_arguments(bool parens)
{
    xnode *n = lnode(XN_NOARGS, 0, nullptr);
    if (parens) n->xflags |= XF_PARENS;
    return n;
}

xnode *parse_args(symbol *s)
{
    xparse.alt_returns = false;
    if (!accept('(')) {
        if (s && s->cls == CL_PROC && s->type != F_SUBR) warn1("missing arguments");
        if (s && s->cls == CL_PROC) xlink.proto_count(s, 0);
        return no_arguments(false);
    }
    if (accept(')')) {
        if (s && s->cls == CL_PROC) xlink.proto_count(s, 0);
        return no_arguments(true);
    }
    bool elemental_ok = xparse.elemental_ok;
    xparse.elemental_ok = elemental_ok && s && s->cls == CL_PROC;
    arg_context ac = {s, 0, 0, nullptr, false, elemental_ok && s && s->cls == CL_INTRIN && conversion_intrinsic(s)};
    xnode *head = nullptr, **tail = &head;
    for (;;) {
        if (ac.count == XP_MAX_ARGS) limit_error_at("too many arguments");
        xnode *cell = one_argument(ac);
        *tail = cell;
        tail = &cell->right;
        int c = read_token();
        if (c == ')') break;
        if (c != ',') error("illegal argument expr");
    }
    if (s && s->cls == CL_PROC) xlink.proto_count(s, ac.count);
    xparse.elemental_ok = elemental_ok;
    return head;
}
