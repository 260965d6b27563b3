// src/storage/data_once.cpp - one-time initialisation: the block at the top of a routine's body
// that assigns the initial values on the first call, guarded by `_aini`, with its loops over
// whole arrays and implied-DO lists and their tables of values.
//
// The block is written while the routine is assembled, before its declarations, into a buffer
// of its own, so that every temporary it takes is declared with the other locals; gen_aini then
// moves it to its place after the declarations.
#include <string>

#include "symbols/element_count.h"
#include "diag/diag.h"
#include "expr/expr_links.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "storage/data.h"
#include "storage/data_internal.h"
#include "storage/storage_links.h"
#include "symbols/temps.h"

static outbuf *once_text;   // the rendered block
static int rs_count;        // names _rs<n>: run-wide
static int itmp_count;      // names _itmp<n>: run-wide

// object = value; at `level`.
static void assign_line(int level, xnode *object, const xnode *value, outbuf *ob)
{
    data_indent(level, ob);
    slink.assign(bnode(XN_ASSIGN, object, const_cast<xnode *>(value)), ob);
    ob_putc('\n', ob);
}

// The list is one repeat covering all `count` values.
static bool single_repeat(const xnode *values, long count)
{
    return values && !values->right && data_repeat_count(values->left) == count;
}

// A value written as C text; CHARACTER values are `chrlen` characters long.
static xnode *c_text(int type, int chrlen, const std::string &text)
{
    xnode *n = snode(XN_CTEXT, type, text.c_str());
    if (type == F_CHAR) n->len = (uint16_t)chrlen;
    return n;
}

// The length a CHARACTER table holds its values in: the length of the elements they are given
// to, so that a copy of that many characters stays inside every value.
static int table_length(int type, const xnode *object)
{
    if (type != F_CHAR) return 0;
    while (object->code == XN_IMPDO) object = object->right->right->right->right->left;
    return object->code == XN_SUBSTR ? 0 : object->sym->chrlen;
}

// The run-length table _rs<n> of a list, opening the block that the caller closes; CHARACTER
// values are `chrlen` characters long (0: as written).
static std::string gen_rcini(const xnode *values, int type, int chrlen, outbuf *ob)
{
    std::string name = strf("_rs%d", rs_count++);
    data_indent(1, ob);
    ob_puts(strf("{ static struct{ long rc; %s %sini; } %s[] = {\n", typ_cname(type),
                 type == F_CHAR ? "*" : "", name.c_str()).c_str(), ob);
    // Clean C braces each row and ends with a zero row.
    bool braced = opt_on(OPT_CT, 'c');
    for (const xnode *cell = values; cell; cell = cell->right) {
        data_indent(2, ob);
        ob_puts(strf("%s%ld,\t", braced ? "{" : "", data_repeat_count(cell->left)).c_str(), ob);
        gen_datval(data_const_of(cell->left), type, chrlen, ob);
        ob_puts(braced ? "},\n" : ",\n", ob);
    }
    data_indent(2, ob);
    ob_puts(braced ? "{0} };\n" : "0L, 0 };\n", ob);
    return name;
}

// A whole array: a loop over its elements by a linear index.
static void gen_arrini(const xnode *g, outbuf *ob)
{
    symbol *s = g->left->sym;
    long n = sym_data(s)->nelem;
    std::string bound = (s->flags & SF_BYADDR) || s->type == F_CHAR
                            ? strf("%ld", n)
                            : element_count(cref(s, 0), strf("sizeof(%s)", typ_cname(s->type)));
    xnode *element = anode(s, lnode(XN_LINIDX, F_INT4, getknown_tmp("_i", F_INT4)));
    if (single_repeat(g->right, n)) {
        data_indent(1, ob);
        ob_puts(strf("for(_i=0L; _i < %s; _i++)\n", bound.c_str()).c_str(), ob);
        assign_line(2, element, data_const_of(g->right->left), ob);
        return;
    }
    int chrlen = table_length(s->type, g->left);
    std::string table = gen_rcini(g->right, s->type, chrlen, ob);
    data_indent(1, ob);
    ob_puts(strf("for(_i=_r=0L; _i < %s; _i++)\n", bound.c_str()).c_str(), ob);
    assign_line(2, element, c_text(s->type, chrlen, "RC_INI(" + table + ")"), ob);
    data_indent(1, ob);
    ob_puts("}\n", ob);
}

// The loop head of an implied-DO at `level`, its extra initialisation `_r = 0` when asked.
static void impdo_head(const xnode *impdo, bool reset_r, int level, outbuf *ob)
{
    symbol *v = impdo->sym;
    xnode *control = lnode(XN_DOVAR, v->type, v), **tail = &control->right;
    const xnode *c = impdo->right;
    for (int k = 0; k < 3; k++, c = c->right) {
        *tail = lnode(c->code, c->type, c->left);
        (*tail)->xflags |= c->xflags & XF_CONST;
        tail = &(*tail)->right;
        if (k == 0 && reset_r) {
            xnode *r = vnode(getknown_tmp("_r", F_INT4));
            *tail = lnode(XN_DOINIT, F_INT4, bnode(XN_ASSIGN, r, digit_leaf(0, F_INT4)));
            tail = &(*tail)->right;
        }
    }
    int base = opt_on(OPT_CT, 'n') ? 1 : 0;
    slink.do_head(control, opt_on(OPT_DO, 'i'), 1 + level + base - xlink.indent_depth(), ob);
    ob_putc('\n', ob);
}

// The loops of an implied-DO: each item is given `value`, nested lists loop inside.
static void impldo_ini(const xnode *impdo, const xnode *value, bool reset_r, int level, outbuf *ob)
{
    impdo_head(impdo, reset_r, level, ob);
    for (const xnode *cell = impdo->right->right->right->right; cell; cell = cell->right) {
        if (cell->left->code == XN_IMPDO) impldo_ini(cell->left, value, false, level + 1, ob);
        else assign_line(level + 1, cell->left, value, ob);
    }
    slink.do_pop();
    data_indent(level + 1, ob);
    ob_puts("}\n", ob);
}

// An implied-DO list: one repeated value, a run-length table or a table of the values.
static void gen_doini(const xnode *g, outbuf *ob)
{
    const xnode *values = g->right;
    if (single_repeat(values, data_count(g->left))) {
        impldo_ini(g->left, data_const_of(values->left), false, 1, ob);
        return;
    }
    xnode *value;
    int chrlen = table_length(g->type, g->left);
    if (data_long(values)) {
        value = c_text(g->type, chrlen, "RC_INI(" + gen_rcini(values, g->type, chrlen, ob) + ")");
    } else {
        std::string table = strf("_itmp%d", itmp_count++);
        data_indent(1, ob);
        ob_puts(strf("{ static %s%s %s[] = ", typ_cname(g->type), g->type == F_CHAR ? "*" : "",
                     table.c_str()).c_str(), ob);
        gen_datlist(values, g->type, chrlen, ob);
        ob_puts(";\n", ob);
        value = c_text(g->type, chrlen, table + "[_r++]");
    }
    impldo_ini(g->left, value, true, 1, ob);
    data_indent(1, ob);
    ob_puts("}\n", ob);
}

static void group_once(const xnode *g, outbuf *ob)
{
    const xnode *object = g->left;
    switch (object->code) {
    case XN_ARRAY:
        if (xn_has(object, XF_WHOLE)) return gen_arrini(g, ob);
        [[fallthrough]];
    case XN_VAR: case XN_SUBSTR:
        return assign_line(1, g->left, data_const_of(g->right->left), ob);
    case XN_IMPDO: return gen_doini(g, ob);
    default: internal_warning("gen_aini:!obj");
    }
}

void data_render_once()
{
    if (!once_text) {
        once_text = create_outbuf(4096, "Dataini");
        once_text->ob_flags |= OB_MAYSPILL;
    }
    ob_reset(once_text);
    if (!data_once()) return;
    outbuf *ob = once_text;
    data_indent(0, ob);
    ob_puts("if( _aini ){ /*Do 1 TIME INITIALIZATIONS!*/\n", ob);
    for (int i = 0; i < data_groups(); i++) {
        const xnode *g = data_group_at(i);
        if (g->code != XN_DATAONCE) continue;
        xt_newstmt();
        group_once(g, ob);
    }
    data_indent(1, ob);
    ob_puts("_aini = 0;\n", ob);
    data_indent(1, ob);
    ob_puts("}\n", ob);
}

void gen_aini(outbuf *ob)
{
    if (data_once()) ob_append(ob, once_text);
}
