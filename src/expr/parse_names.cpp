// src/expr/parse_names.cpp - names in expressions: classifying a name at its reference (variable,
// array element, function or statement-function reference, named constant), entry-point names,
// the CHARACTER function-or-substring test, and bare names and labels as arguments.
#include <cstring>
#include <string>
#include <vector>

#include "diag/diag.h"
#include "options/settings.h"
#include "expr/expr_links.h"
#include "expr/parse_internal.h"
#include "symbols/arrays.h"
#include "symbols/decl_links.h"
#include "symbols/typestmt.h"

symbol *name_symbol(const char *name)
{
    symbol *s = lookup(name);
    return s ? s : enter(name);
}

void make_variable(symbol *s)
{
    s->cls = CL_VAR;
    if (!s->obj) s->obj = new_dataobj();
    if (opt_on(OPT_S, 'y') && xlink.in_executable() && !s->cname) shroud_name(s);
}

// The function-value variable when s is the routine's name or one of its ENTRY names; s
// otherwise. `is_value` tells which.
static symbol *entry_value_of(symbol *s, bool &is_value)
{
    is_value = false;
    for (int i = 0; i < entry_count(); i++) {
        if (entry_symbol(i) != s) continue;
        symbol *v = entry_value(i);
        if (!v) error("name used in conflicting classification");
        is_value = true;
        return v;
    }
    return s;
}

// A CHARACTER name followed by '(' is a variable with a substring when the first ':' or ','
// at the parenthesis's own level is a ':'. Every token read is pushed back.
static bool substring_follows()
{
    std::vector<std::pair<int, std::string>> seen;
    size_t chars = 0;
    int depth = 0;
    bool colon = false;
    char text[TOKEN_BUF_SIZE];
    for (;;) {
        int c = next_token(text);
        seen.emplace_back(c, text);
        chars += strlen(text) + 1;
        if (chars > XP_LOOKAHEAD) limit_error_at("exceeded array trying to resolve char funct/var");
        if (c == TK_EOS || c == TK_EOF) break;
        if (c == '(') depth++;
        if (c == ')' && --depth == 0) break;
        if (depth == 1 && (c == ':' || c == ',')) {
            colon = c == ':';
            break;
        }
    }
    for (size_t i = seen.size(); i-- > 0;) push_token(seen[i].first, seen[i].second.c_str());
    return colon;
}

// A name not yet classified, or of unknown shape, met in an expression.
static void classify_at_reference(symbol *s)
{
    if (peek_token() != '(') {
        make_variable(s);
        return;
    }
    if (s->cls == CL_DATA) {
        if (s->type != F_CHAR) errorf("array %s needs to be dimensioned", s->name);
        make_variable(s);
        return;
    }
    if (!(s->flags & SF_DUMMY) && xlink.intrinsic_lookup(s)) return;
    if (!s->type) implicit_type(s);
    if (s->type == F_CHAR && substring_follows()) {
        make_variable(s);
        return;
    }
    if (dataobj *d = sym_data(s)) {   // a procedure's obj is its prototype record
        free_dims(d->dims);
        delete d;
        s->obj = nullptr;
    }
    s->cls = CL_PROC;
    proc_suffix(s);
    if ((s->flags & SF_DUMMY) && xlink.dummy_by_value(s))
        error("function in arg list can't be passed by value");
}

static bool is_procedure(int cls)
{
    return cls == CL_SFUNC || cls == CL_PROC || cls == CL_STRUCT || cls == CL_INTRIN;
}

// Untyped names get their implicit type; a procedure is linked to its prototype at its first
// reference; the name is marked used.
static void note_use(symbol *s)
{
    if (!s->type && !is_procedure(s->cls)) implicit_type(s);
    if (is_procedure(s->cls) && !(s->flags & SF_USED)) xlink.proto_use(s);
    s->flags |= SF_USED;
}

static xnode *reference(symbol *s)
{
    switch (s->cls) {
    case CL_VAR: {
        xnode *n = lnode(XN_VAR, s->type, s);
        if (s->type == F_CRAYPTR) n->type = F_INT4;
        return n;
    }
    case CL_ARRAY:
        return anode(s, parse_subs(s, false));
    case CL_SFARG: case CL_PARAM:
        return lnode(s->cls, s->type, s);
    case CL_SFUNC: case CL_PROC: case CL_STRUCT: case CL_INTRIN:
        if (!s->type) implicit_type(s);
        if (s->type == F_SUBR) {
            if (!opt_on(OPT_FX, 'c')) error("illegal subroutine call from expr");
            warn1("illegal subroutine call from expr");
            s->type = F_NONE;
            implicit_type(s);
        }
        return fnode(s, parse_args(s));
    default:
        error("name used in conflicting classification");
    }
}

// CHARACTER names: the assumed-length check and a substring after variables and elements.
static xnode *character_reference(symbol *s, xnode *n, bool is_value)
{
    bool chars = s->type == F_CHAR || (s->type == F_INT1 && s->chrlen == 1);
    if (!chars) return n;
    if (s->chrlen >= CHRLEN_ASSUMED && !(s->flags & SF_DUMMY) && !is_value && s->cls != CL_PARAM &&
        s->cls != CL_PROC && !chr_automatic(s))
        error("illegal use of *(*) with character name");
    if (s->cls == CL_ARRAY || s->cls == CL_VAR || s->cls == CL_SFARG) return parse_substr(n);
    return n;
}

// RECORD objects: the member path that follows, and a substring of a CHARACTER member.
static xnode *record_reference(xnode *n)
{
    n = xlink.parse_member(n);
    if (n->type == F_CHAR && !whole(n)) n = parse_substr(n);
    return n;
}

// SIZEOF(object) with -FXV=s.
static xnode *sizeof_primary()
{
    skip_token();   // '('
    xnode *object = parse_primary();
    bool bad = !object || (object->code >= XN_SFUNC && object->code <= XN_INTRIN) ||
               object->code == XN_PAREN || object->code == XN_SIZEOF || object->code == XN_LOC;
    if (bad) error("illegal object in SIZEOF() operator");
    if (!accept(')')) error("missing ')' of SIZEOF() operator");
    return lnode(XN_SIZEOF, typ_default_int(), object);
}

xnode *name_primary()
{
    if (opt_on(OPT_FXV, 's') && strcmp(xp_tok, "sizeof_") == 0 && peek_token() == '(')
        return sizeof_primary();
    bool is_value;
    symbol *s = entry_value_of(name_symbol(xp_tok), is_value);
    if (s->cls == CL_NONE || s->cls == CL_DATA) classify_at_reference(s);
    note_use(s);
    xnode *n = reference(s);
    if (s->type == F_RECORD && (s->cls == CL_VAR || s->cls == CL_ARRAY)) return record_reference(n);
    return character_reference(s, n, is_value);
}

// ---- Bare names and labels as arguments ---------------------------------------------------------

static bool ends_argument() { int c = peek_token(); return c == ',' || c == ')'; }

// `*label` (or the -FX=a character) in a CALL: an alternate-return label.
static xnode *altret_label()
{
    if (read_token() != TK_INT) error("unexpected character(s)");
    if (!ends_argument()) error("unexpected character(s)");
    xlink.label_ref(xp_tok);
    xparse.alt_returns = true;
    xlink.mark_altret();
    return snode(XN_ALTRET, 0, xp_tok);
}

static xnode *bare_name()
{
    bool is_value;
    symbol *s = name_symbol(xp_tok);
    if (s->cls == CL_NONE || s->cls == CL_DATA) make_variable(s);
    if (s->cls == CL_SFUNC) error("statement function can't be passed as argument");
    s = entry_value_of(s, is_value);
    note_use(s);
    switch (s->cls) {
    case CL_ARRAY: return anode(s, nullptr);
    case CL_INTRIN: return xlink.intrinsic_arg(s);
    default: return lnode(s->cls, is_procedure(s->cls) && !s->type ? (int)F_SUBR : (int)s->type, s);
    }
}

xnode *parse_argname(symbol *callee)
{
    int c = read_token();
    bool subroutine = callee && callee->type == F_SUBR;
    if (subroutine && (c == '*' || c == opts.altret_char) && peek_token() == TK_INT) return altret_label();
    if (subroutine && c == TK_HOLL && ends_argument()) {
        const char *p = xp_tok;
        while (*p >= '0' && *p <= '9') p++;
        return snode(XN_HOLL, F_CHAR, *p ? p + 1 : p);
    }
    if (c == TK_NAME && ends_argument()) return bare_name();
    unread_token(c);
    return nullptr;
}
