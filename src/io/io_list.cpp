// src/io/io_list.cpp - I/O lists: items, implied DOs and parenthesised item lists into
// XN_IOITEM cells, the checks of input items, and the split of input lists whose later items
// are addressed through values read earlier in the same statement.
#include <algorithm>
#include <vector>

#include "diag/diag.h"
#include "expr/parser.h"
#include "expr/xtree.h"
#include "input/token.h"
#include "io/io.h"
#include "io/io_links.h"

// The parser reads parenthesised item lists while this is alive.
struct io_list_mode {
    bool was = xparse.io_list;
    io_list_mode() { xparse.io_list = true; }
    ~io_list_mode() { xparse.io_list = was; }
};

static xnode *cell(xnode *item) { return lnode(XN_IOITEM, item ? item->type : 0, item); }

static bool at_statement_end()
{
    int c = peek_token();
    return c == TK_EOS || c == TK_EOF || c == ';';
}

// A name written alone that is neither a variable, an array nor (on output) a named constant.
static bool stray_name(const xnode *t, bool input)
{
    switch (t->code) {
    case XN_VAR: case XN_ARRAY: return false;
    case XN_PARAM: return input;
    case XN_SFUNC: case XN_FUNC: case XN_STRUCTCON: case XN_INTRIN:
        return t->right && t->right->code == XN_NOARGS && !xn_has(t->right, XF_PARENS);
    default: return false;
    }
}

static bool input_object(const xnode *t)
{
    return t->code == XN_VAR || t->code == XN_ARRAY || t->code == XN_SUBSTR || t->code == XN_IMPDO;
}

static symbol *item_symbol(const xnode *t)
{
    if (t->code == XN_SUBSTR) t = t->right;
    return (t && (t->code == XN_VAR || t->code == XN_ARRAY)) ? t->sym : nullptr;
}

static void check_item(xnode *t, bool input, bool formatted, bool in_impdo)
{
    if (stray_name(t, input)) error("illegal alpha in READ/WRITE i/o list");
    if (formatted && t->type == F_RECORD) error("illegal aggregate use");
    // An unformatted WRITE passes a dummy scalar as a value the routine may have set.
    if (!input && !formatted && t->code == XN_VAR && (t->sym->flags & SF_DUMMY)) t->sym->flags |= SF_SET;
    if (!input || t->code == XN_IMPDO) return;
    if (!input_object(t))
        error(in_impdo ? "expecting array element or implied do in input list"
                       : "expecting variable, array, or implied do in input list");
    if (symbol *s = item_symbol(t)) {
        s->flags |= SF_SET;
        io_do_check(s);
    }
}

// Appends the items of one list entry: an implied DO, an expression, or the elements of a
// parenthesised list.
static void append_items(xnode **&tail, bool input, bool formatted, bool in_impdo)
{
    xnode *t;
    if (impdo_follows()) {
        io_accept('(');
        t = io_impldo(input, formatted);
    } else {
        t = parse_expr();
    }
    if (!t) error("expecting expr/obj in the READ/WRITE i/o list");
    if (t->code == XN_PAREN && t->type == 0 && t->right && t->right->code == XN_LIST) {
        for (xnode *l = t->right; l; l = l->right) {
            check_item(l->left, input, formatted, in_impdo);
            *tail = cell(l->left);
            tail = &(*tail)->right;
        }
        return;
    }
    check_item(t, input, formatted, in_impdo);
    *tail = cell(t);
    tail = &(*tail)->right;
}

xnode *impdo_incr(xnode *impdo)
{
    xnode *c = impdo->right;
    while (c && c->code != XN_DOINCR) c = c->right;
    if (!c) internal_error("impdo_incr:no_increment");
    return c;
}

// ---- Input-list split ----------------------------------------------------------------------

static bool refers(const std::vector<symbol *> &read, xnode *t)
{
    for (symbol *s : read)
        if (findref(s, t)) return true;
    return false;
}

// Subscripts and substring bounds of an item name a variable read earlier in the call.
static bool depends(const std::vector<symbol *> &read, const xnode *item)
{
    if (item->code == XN_SUBSTR) {
        const xnode *range = item->left;
        if (range && (refers(read, range->left) || refers(read, range->right))) return true;
        item = item->right;
    }
    if (!item || item->code != XN_ARRAY || xn_has(item, XF_WHOLE)) return false;
    for (xnode *sub = item->right; sub; sub = sub->right)
        if (refers(read, sub->left)) return true;
    return false;
}

// Inserts an empty cell before each item that depends on a value read earlier in its call.
static xnode *split_input(xnode *list)
{
    std::vector<symbol *> read;
    xnode **link = &list;
    for (xnode *c = list; c; link = &c->right, c = c->right) {
        xnode *item = c->left;
        if (!item) continue;
        if (item->code == XN_IMPDO) {
            xnode *incr = impdo_incr(item);
            incr->right = split_input(incr->right);
            read.clear();
            continue;
        }
        if (item->code != XN_VAR && depends(read, item)) {
            xnode *split = cell(nullptr);
            split->right = c;
            *link = split;
            read.clear();
        }
        if (symbol *s = item_symbol(item))
            if (std::find(read.begin(), read.end(), s) == read.end()) read.push_back(s);
    }
    return list;
}

// ---- Lists ---------------------------------------------------------------------------------

xnode *io_list(bool input, bool formatted)
{
    io_list_mode mode;
    xnode *head = nullptr, **tail = &head;
    for (;;) {
        append_items(tail, input, formatted, false);
        if (at_statement_end()) break;
        if (!io_accept(',')) error("expecting expr/obj in the READ/WRITE i/o list");
    }
    return input ? split_input(head) : head;
}

// The DO variable: a scalar variable that is no record or record member.
static xnode *do_variable()
{
    xnode *v = parse_primary();
    if (!v) error("missing implied do expr (or nested implied do's)");
    if (v->type == F_RECORD || xn_has(v, XF_MEMBER)) error("can't use record (member) as DO index");
    if (v->code != XN_VAR) error("expecting do index, (integer, real, or dbl prec variable)");
    return v;
}

// After the '(': items, then "v = control )".
xnode *io_impldo(bool input, bool formatted)
{
    xnode *items = nullptr, **tail = &items;
    while (!keyword_item_follows()) {
        append_items(tail, input, formatted, true);
        if (!io_accept(',')) error("missing ')' of implied do");
    }
    if (!items) error("missing implied do expr (or nested implied do's)");
    xnode *v = do_variable();
    v->sym->flags |= SF_SET;
    io_accept('=');
    xnode *control = io_do_control();
    if (!io_accept(')')) error("missing ')' of implied do");
    xnode *last = lastcell(control);
    last->right = items;
    xnode *impdo = lnode(XN_IMPDO, v->type, v->sym);
    impdo->right = control;
    return impdo;
}
