// src/storage/data_stmt.cpp - the DATA statement: its object lists (variables, arrays, elements,
// substrings, implied-DO lists), the checks of an initialised name, and the pairing of each
// object with its constants.
#include <vector>

#include "diag/diag.h"
#include "expr/parser.h"
#include "input/token.h"
#include "storage/data.h"
#include "storage/data_internal.h"
#include "storage/storage_links.h"
#include "symbols/typestmt.h"

static int unit_kind;  // header code of the routine the statement is in

static bool accept(int cls)
{
    if (peek_token() != cls) return false;
    char text[TOKEN_BUF_SIZE];
    next_token(text);
    return true;
}

static void expect(int cls, const char *message)
{
    if (!accept(cls)) error(message);
}

void data_object(symbol *s, int kind)
{
    if (s->cls == CL_NONE || s->cls == CL_DATA) make_variable(s);
    if (s->cls != CL_VAR && s->cls != CL_ARRAY) error("only variables or arrays can be initialized");
    if (!s->type) implicit_type(s);
    if (s->type == F_RECORD) error("can't use RECORD in DATA statement");
    s->flags |= SF_USED | SF_SET;
    dataobj *d = sym_data(s);
    if (!d->common) d->oflags |= OF_STATIC;
    else if (kind != DATA_IN_BLOCKDATA && kind != DATA_IN_PROGRAM)
        warn2("common member should be initialized in blockdata or program!");
    if (s->flags & SF_DUMMY) error("can't initialize an argument");
}

// A variable or whole array is initialised once only.
static void mark_initialised(symbol *s)
{
    dataobj *d = sym_data(s);
    if (d->oflags & OF_DATAINIT) error("variable/array has already been initialized");
    d->oflags |= OF_DATAINIT;
}

// CHARACTER data (and INTEGER*1 of length 1) may be initialised by substrings.
static bool char_data(const symbol *s) { return s->type == F_CHAR || (s->type == F_INT1 && s->chrlen == 1); }

// object = name | name '(' subscripts ')' [substring] | name substring
static xnode *named_object(const char *name)
{
    symbol *s = name_symbol(name);
    data_object(s, unit_kind);
    if (s->cls == CL_ARRAY && peek_token() != '(') {
        mark_initialised(s);
        return anode(s, nullptr);
    }
    xnode *n = s->cls == CL_ARRAY ? anode(s, parse_subs(s, false)) : vnode(s);
    if (char_data(s) && peek_token() == '(') return parse_substr(n);
    if (n->code == XN_VAR) mark_initialised(s);
    return n;
}

static bool is_do_variable(const symbol *s)
{
    return s->cls == CL_NONE || s->cls == CL_DATA || s->cls == CL_VAR;
}

// '=' first ',' limit [',' step] ')' after the DO variable: the cells XN_DOINIT, XN_DOLIMIT
// and XN_DOINCR, all constant.
static xnode *impdo_control()
{
    expect('=', "expecting '='");
    xnode *control = slink.do_control();
    for (const xnode *c = control; c; c = c->right)
        if (!isconst(c->left, false)) error("only constant do controls are allowed in data implied doloops");
    expect(')', "missing ')' of implied do");
    return control;
}

// The DO variable ends the item list: the implied-DO node, its control continued by the items.
static xnode *impldo_end(symbol *s, xnode *items)
{
    if (peek_token() == '(') errorf("array %s needs to be dimensioned", s->name);
    if (s->cls != CL_VAR) make_variable(s);
    if (!s->type) implicit_type(s);
    if (!items) error("missing implied do array element (or nested implied do's) list");
    xnode *impdo = lnode(XN_IMPDO, s->type, s);
    impdo->right = impdo_control();
    lastcell(impdo->right)->right = items;
    return impdo;
}

// An item named inside an implied-DO: an element of an array not yet initialised as a whole.
static xnode *impldo_element(symbol *s)
{
    data_object(s, unit_kind);
    if (s->cls != CL_ARRAY) error("expecting array or implied do index variable");
    if (peek_token() != '(') error("missing subscripts");
    if (sym_data(s)->oflags & OF_DATAINIT) error("variable/array has already been initialized");
    xnode *element = anode(s, parse_subs(s, false));
    return char_data(s) ? parse_substr(element) : element;
}

// impldo = '(' item { ',' item } ',' name '=' first ',' limit [',' step] ')'
// item = array-element | impldo
static xnode *data_impldo()
{
    xnode *items = nullptr, **tail = &items;
    char text[TOKEN_BUF_SIZE];
    for (;;) {
        int cls = next_token(text);
        xnode *item;
        if (cls == '(') {
            item = data_impldo();
        } else if (cls == TK_NAME) {
            symbol *s = name_symbol(text);
            if (is_do_variable(s)) return impldo_end(s, items);
            item = impldo_element(s);
        } else {
            error("unexpected character(s)");
        }
        *tail = lnode(XN_DOITEM, item->type, item);
        tail = &(*tail)->right;
        expect(',', "expecting comma");
    }
}

// The objects of one pair, up to and including the '/' that opens its constants.
static std::vector<xnode *> data_objects()
{
    std::vector<xnode *> objects;
    char text[TOKEN_BUF_SIZE];
    if (peek_token() == '/') error("missing variable/array in data stmt");
    for (;;) {
        int cls = next_token(text);
        if (cls == '(') objects.push_back(data_impldo());
        else if (cls == TK_NAME) objects.push_back(named_object(text));
        else error("expecting variable, array, or implied do in data stmt");
        if ((int)objects.size() > DATA_MAX_OBJECTS) fatal("too many items in data stmt variable list");
        if (accept('/')) return objects;
        expect(',', "expecting comma");
    }
}

// pair = objects '/' constants '/'
static void data_pair()
{
    std::vector<xnode *> objects = data_objects();
    std::vector<xnode *> values;
    data_values_start();
    for (xnode *o : objects) values.push_back(data_values(data_count(o), data_type(o)));
    if (!accept('/')) error("too many constants in data list, expecting '/'");
    data_values_end();
    for (size_t i = 0; i < objects.size(); i++) data_group(objects[i], values[i]);
}

// data = DATA pair { [','] pair }
void data_stmt(int kind)
{
    unit_kind = kind;
    xt_keep();
    do {
        data_pair();
        accept(',');
    } while (peek_token() != TK_EOS && peek_token() != TK_EOF);
    xt_stmt();
}
