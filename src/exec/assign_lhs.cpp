// src/exec/assign_lhs.cpp - the left side of an assignment: its name, what the name turns out to
// be (variable, array element, substring, record member, or a statement function being
// defined), and its node.
#include <cstring>
#include <string>
#include <vector>

#include "diag/diag.h"
#include "exec/assign_parts.h"
#include "exec/do_loops.h"
#include "expr/expr_links.h"
#include "expr/parser.h"
#include "input/token.h"
#include "options/settings.h"
#include "symbols/decl_links.h"
#include "symbols/stmt_functions.h"
#include "symbols/typestmt.h"

bool char_data(const symbol *s) { return s->type == F_CHAR || (s->type == F_INT1 && s->chrlen == 1); }

dg_name dg_left_name(const symbol *s)
{
    if (opts.vendor != VND_DG5 || s->cls != CL_PROC) return DG_NONE;
    if (strcmp(s->name, "byte_av") == 0) return DG_BYTE;
    return strcmp(s->name, "fld_avv") == 0 ? DG_FIELD : DG_NONE;
}

// Blanks mean nothing in a name; the classifier may have cut it into name and integer tokens
// (DO10I = 1.5 is an assignment to DO10I).
static std::string joined_name()
{
    char tok[TOKEN_BUF_SIZE];
    if (next_token(tok) != TK_NAME) error("expecting alpha");
    std::string name = tok;
    for (int c = peek_token(); c == TK_NAME || c == TK_INT; c = peek_token()) {
        next_token(tok);
        name += tok;
    }
    return name;
}

// The routine's function name and its ENTRY names stand for their function-value variables.
static symbol *value_variable(symbol *s)
{
    for (int i = 0; i < entry_count(); i++)
        if (entry_symbol(i) == s && entry_value(i)) return entry_value(i);
    return s;
}

// C(...) = with CHARACTER C defines a statement function when the parenthesis begins with a
// name followed by ',' or ')'; otherwise the parenthesis is a substring. Tokens read go back.
static bool char_sfunc_follows()
{
    std::vector<std::pair<int, std::string>> seen;
    char tok[TOKEN_BUF_SIZE];
    for (int i = 0; i < 3; i++) {
        int c = next_token(tok);
        seen.emplace_back(c, tok);
        if (c == TK_EOS || c == TK_EOF) break;
    }
    for (size_t i = seen.size(); i-- > 0;) push_token(seen[i].first, seen[i].second.c_str());
    return seen.size() == 3 && seen[1].first == TK_NAME &&
           (seen[2].first == ',' || seen[2].first == ')');
}

static bool defines_sfunc(const symbol *s)
{
    if (s->cls != CL_NONE || peek_token() != '(') return false;
    return !char_data(s) || char_sfunc_follows();
}

// What the name may be on the left; false for a statement-function definition.
static bool classify_left(symbol *s)
{
    if (defines_sfunc(s)) return false;
    if (s->cls == CL_DATA && peek_token() == '(' && s->type != F_CHAR)
        errorf("array %s needs to be dimensioned", s->name);
    if (s->cls == CL_NONE || s->cls == CL_DATA) make_variable(s);
    if (s->cls != CL_VAR && s->cls != CL_ARRAY && dg_left_name(s) == DG_NONE) error("illegal assignment");
    return true;
}

static void no_whole_array(const xnode *n)
{
    if ((n->xflags & XF_WHOLE) && !opt_on(OPT_FX, '9')) error("missing subscripts");
}

// -PRO: a dummy argument that a prototype passes by value cannot be given a value.
static void check_by_value(const symbol *s)
{
    if (opt_given(OPT_PRO) && (s->flags & SF_DUMMY) && xlink.dummy_by_value(s))
        warn1("not expecting argument on LHS since prototype indicates pbv");
}

static xnode *left_node(symbol *s)
{
    xnode *n;
    switch (s->cls) {
    case CL_VAR:
        check_by_value(s);
        n = vnode(s);
        break;
    case CL_ARRAY:
        n = anode(s, parse_subs(s, false));
        no_whole_array(n);
        break;
    default:   // a DG predeclared name
        return fnode(s, parse_args(s));
    }
    s->flags |= SF_SET;
    if (s->type == F_RECORD) {
        n = xlink.parse_member(n);
        no_whole_array(n);
    }
    bool chars = n->type == F_CHAR || (s->type != F_RECORD && char_data(s));
    if (chars && !(n->xflags & XF_WHOLE)) n = parse_substr(n);
    return n;
}

// left = name [ '(' subscripts ')' ] [ member path ] [ '(' substring ')' ] '='
xnode *read_left_side()
{
    symbol *s = value_variable(name_symbol(joined_name().c_str()));
    s->flags |= SF_USED;
    if (!s->type) implicit_type(s);
    if (!classify_left(s)) {
        drop_dataobj(s); // left by an abandoned declaration; a statement function has none
        s->cls = CL_SFUNC;
        stmt_function(s);
        return nullptr;
    }
    do_check(s);
    xnode *l = left_node(s);
    char tok[TOKEN_BUF_SIZE];
    if (peek_token() != '=') error("expecting '='");   // a statement end stays for the recovery
    next_token(tok);
    return l;
}
