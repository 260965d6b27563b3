// src/symbols/type_statements90.cpp - the Fortran 90 type statement (-FX=9): KIND selectors,
// attributes, '::', and initial values after '='.
#include <cstring>
#include <iterator>
#include <string>
#include <strings.h>

#include "diag/diag.h"
#include "expr/xtree.h"
#include "input/reader.h"
#include "input/token.h"
#include "symbols/arrays.h"
#include "symbols/decl_links.h"
#include "symbols/params.h"
#include "symbols/storage_class.h"
#include "symbols/type_parse.h"
#include "symbols/typestmt.h"

// Holds one flag per attribute. The bounds are kept as text so they can be pushed back into the
// stream for every name.
struct f90_attrs {
    bool allocatable = false, dimension = false, external = false, parameter = false;
    bool pointer = false, save = false, target = false;
    std::string bounds;  // the DIMENSION attribute's parenthesised bounds, as text
};

// Member pointers let one loop set whichever flag a name matches. Matching ignores case through
// strcasecmp.
static constexpr struct {
    const char *name;
    bool f90_attrs::*flag;
} attr_names[] = {
    {"allocatable", &f90_attrs::allocatable}, {"dimension", &f90_attrs::dimension},
    {"external", &f90_attrs::external},       {"parameter", &f90_attrs::parameter},
    {"pointer", &f90_attrs::pointer},         {"save", &f90_attrs::save},
    {"target", &f90_attrs::target},
};

// Spelling of the tokens whose text the tokenizer leaves empty.
static constexpr struct {
    int cls;
    const char *text;
} op_spellings[] = {
    {TK_LT, ".lt."},   {TK_LE, ".le."},     {TK_EQ, ".eq."},     {TK_NE, ".ne."},
    {TK_GT, ".gt."},   {TK_GE, ".ge."},     {TK_NOT, ".not."},   {TK_AND, ".and."},
    {TK_OR, ".or."},   {TK_EQV, ".eqv."},   {TK_NEQV, ".neqv."}, {TK_CONCAT, "//"},
    {TK_SHIFT, ".shift."}, {TK_ROTAT, ".rotat."}, {TK_POWER, "**"}, {TK_TRUE, ".true."},
    {TK_FALSE, ".false."},
};

static std::string token_text(int t, const char *tok)
{
    // Token text is used when the tokenizer gave some. Operators with empty text are spelled from
    // op_spellings, and any other token is its single character, such as ','.
    if (*tok) return tok;
    for (const auto &op : op_spellings)
        if (op.cls == t) return op.text;
    return std::string(1, (char)t);
}

// The bounds of a DIMENSION attribute: '(' ... ')' kept as text for each name.
std::string read_bounds_text()
{
    char tok[TOKEN_BUF_SIZE];
    if (next_token(tok) != '(') error("expecting '(' for F90 dimension attribute");
    std::string text = "(";
    // Parenthesis depth lets nested bounds such as (f(2),3) pass. For example, (n,2) is kept as "(
    // n , 2 ) ", with one space before each token and a trailing one.
    for (int depth = 1; depth > 0;) {
        int t = next_token(tok);
        if (t == TK_EOS || t == TK_EOF) error("missing closing ')' for F90 dimension attribute");
        depth += (t == '(') - (t == ')');
        text += ' ' + token_text(t, tok);
        // The text is limited to F90_DIM_TEXT_MAX characters, that is 255.
        if (text.size() > (size_t)F90_DIM_TEXT_MAX) fatal_at("dimension attribute is too large");
    }
    return text + ' ';
}

static f90_attrs read_attributes()
{
    char tok[TOKEN_BUF_SIZE];
    f90_attrs a;
    // Each attribute follows a comma. The loop stops at the first token that is not a comma, such
    // as '::' or a name, which accept_token is expected to leave unread.
    while (accept_token(',')) {
        if (next_token(tok) != TK_NAME) error("expecting type statement attribute");
        bool f90_attrs::*flag = nullptr;
        for (const auto &row : attr_names)
            if (strcasecmp(row.name, tok) == 0) flag = row.flag;
        if (!flag) errorf("unsupported F90 type attribute: %s", tok);
        // A repeated attribute just sets its flag again. A second DIMENSION replaces the saved
        // bounds.
        a.*flag = true;
        if (flag == &f90_attrs::dimension) a.bounds = read_bounds_text();
    }
    bool others = a.allocatable || a.dimension || a.parameter || a.pointer || a.save || a.target;
    // EXTERNAL must stand alone. PARAMETER may not be combined with any attribute except EXTERNAL,
    // which the line above already refuses.
    if (a.external && others) error("EXTERNAL attribute improperly used with other attribute");
    if (a.parameter && (a.allocatable || a.dimension || a.pointer || a.save || a.target))
        error("PARAMETER attribute improperly used with other attribute");
    return a;
}

// The DIMENSION attribute's bounds are read again behind each name that has none of its own.
static void insert_bounds(const f90_attrs &a)
{
    char tok[TOKEN_BUF_SIZE];
    // The next token is only peeked at and put back. The saved bounds are added only when the name
    // has no '(' of its own, so read_dims finds them in either case.
    int t = next_token(tok);
    push_token(t, tok);
    if (a.dimension && t != '(') push_text(a.bounds.c_str());
}

// name '=' value
static void initial_value90(symbol *s, int unit_kind)
{
    char tok[TOKEN_BUF_SIZE];
    begin_initial_value(s, unit_kind);
    if (s->cls != CL_VAR && s->cls != CL_ARRAY) internal_error("assoc90ini:!var && !arr");
    data_value90(s);
    // After the value, only a comma or the end of statement may follow. The token is put back for
    // end_decl_item and decl_name.
    int t = next_token(tok);
    if (t != TK_EOS && t != ',') error("too many constants in initialization list");
    push_token(t, tok);
}

static void apply_attributes(symbol *s, const f90_attrs &a)
{
    // Of POINTER, SAVE and TARGET, only the first one set, in that order, is applied.
    if (a.allocatable) make_allocatable(s);
    if (a.external) external_name(s);
    if (a.pointer) pointer_attr(s);
    else if (a.save) save_name(s);
    else if (a.target) target_attr(s);
}

// type_stmt90 = keyword [kind | len] { ',' attribute } ['::'] decl { ',' decl }
// decl = name [dims] ['*' len] ['=' value]
void typestmt90(int keyword, int length, int unit_kind)
{
    xnode *stmt_lenexpr = keyword == KW_CHARACTER ? last_lenexpr : nullptr;
    int stmt_type;
    // A '(' after a non-CHARACTER keyword is a KIND selector. CHARACTER lengths have already been
    // read by the caller.
    if (keyword != KW_CHARACTER && peek_token() == '(') {
        stmt_type = kind_selector(keyword);
        check_dialect(keyword, stmt_type);
    } else {
        stmt_type = statement_type(keyword, length);
    }
    f90_attrs a = read_attributes();
    // double_colon is always called first. The PARAMETER form is taken only when '::' was present;
    // without it, the names are read as ordinary declarations.
    if (double_colon() && a.parameter) {
        parameter90(stmt_type, (uint16_t)length, stmt_lenexpr);
        return;
    }
    while (symbol *s = decl_name()) {
        ms_attributes(s);
        // The bounds are inserted before read_dims, so each name without bounds of its own gets
        // the DIMENSION attribute's bounds.
        insert_bounds(a);
        read_dims(s, 0);
        if (keyword == KW_CHARACTER) {
            int own = char_length();
            declare_type(s, F_CHAR, (uint16_t)(own ? own : length), own ? last_lenexpr : stmt_lenexpr);
            // A CHARACTER name with the POINTER attribute is marked SF_FIXSTR.
            if (a.pointer) s->flags |= SF_FIXSTR;
        } else {
            declare_type(s, stmt_type, 0, nullptr);
        }
        // The initial value is read before the attributes are applied, so the DATA item exists
        // when PARAMETER or SAVE takes effect.
        if (accept_token('=')) initial_value90(s, unit_kind);
        apply_attributes(s, a);
        end_decl_item(s);
    }
}
