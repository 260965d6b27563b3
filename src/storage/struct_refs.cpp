// src/storage/struct_refs.cpp - member references: the path after a record name (R.A(2).B,
// T%C), the facts of its innermost member, and the C text of a reference and of its address.
#include <cstring>
#include <string>

#include "diag/diag.h"
#include "expr/parser.h"
#include "expr/xtree.h"
#include "input/token.h"
#include "options/settings.h"
#include "output/outbuf.h"
#include "storage/structures.h"
#include "symbols/arrays.h"

// ---- Path cells ----------------------------------------------------------------------------

// The XN_MEMBER cell that ends a leaf's list (behind its subscripts), or null.
static xnode *member_cell(const xnode *leaf)
{
    // A leaf's right chain holds its XN_SUB cells, then at most one XN_MEMBER cell. Anything else
    // there means there is no member cell.
    for (xnode *c = leaf->right; c; c = c->right) {
        if (c->code == XN_MEMBER) return c;
        if (c->code != XN_SUB) return nullptr;
    }
    return nullptr;
}

static void append_cell(xnode *leaf, xnode *cell)
{
    // The member cell goes after the subscripts.
    xnode **link = &leaf->right;
    while (*link && (*link)->code == XN_SUB) link = &(*link)->right;
    *link = cell;
}

// A leaf's subscript cells without the member cell behind them (statement pool copies).
static xnode *subscripts_only(const xnode *leaf)
{
    xnode *head = nullptr, **link = &head;
    for (const xnode *c = leaf->right; c && c->code == XN_SUB; c = c->right) {
        // Each subscript cell is copied shallowly, with its right link cut, so that writing the
        // subscripts stops before the member cell.
        xnode *copy = xt_take();
        *copy = *c;
        copy->right = nullptr;
        *link = copy;
        link = &copy->right;
    }
    return head;
}

static const symbol *inner_view(const xnode *n)
{
    const xnode *leaf = n;
    while (const xnode *cell = member_cell(leaf)) leaf = cell->left;
    return leaf->sym;
}

static const xnode *inner_leaf(const xnode *n)
{
    const xnode *leaf = n;
    while (const xnode *cell = member_cell(leaf)) leaf = cell->left;
    return leaf;
}

// ---- Parsing -------------------------------------------------------------------------------

static xnode *path_after(const member *list);

static xnode *member_leaf(const member *m)
{
    symbol *v = m->view;
    xnode *leaf;
    if (v->cls == CL_ARRAY) {
        // An array member takes its subscripts from the source. A CHARACTER member carries its
        // length.
        leaf = anode(v, parse_subs(v, false));
    } else {
        leaf = vnode(v);
    }
    leaf->type = v->type;
    if (v->type == F_CHAR) leaf->len = v->chrlen;
    if (v->type == F_RECORD && m->msindex) {
        // A record member may be followed by a further selector, which is parsed against its own
        // structure's members.
        if (xnode *next = path_after(structtbl[m->msindex].smembers)) {
            append_cell(leaf, next);
            leaf->xflags |= XF_MEMBER;
        }
    }
    return leaf;
}

static xnode *cell_of(xnode *leaf)
{
    xnode *cell = bnode(XN_MEMBER, leaf, nullptr);
    // The cell takes the type of the innermost member, so each cell tells the type of the rest of
    // the path.
    cell->type = inner_leaf(leaf)->type;
    return cell;
}

// The member of that name, searched through unions and maps; its leaf, or null.
static xnode *find_member(const member *list, const char *name)
{
    for (const member *m = list; m; m = m->mnext) {
        if (m->mflags & (MF_UNION | MF_MAP)) {
            // Unions and maps have no source names. A member found inside one is reached through
            // the made-up name. For example, R.A with A in a multi-member map of an unnamed union
            // gives R._u0._m0.A.
            if (xnode *inner = find_member(m->malts, name)) {
                xnode *leaf = vnode(m->view);
                leaf->type = F_RECORD;
                leaf->xflags |= XF_MEMBER;
                leaf->right = cell_of(inner);
                return leaf;
            }
            continue;
        }
        if (strcmp(m->view->name, name) == 0) return member_leaf(m);
    }
    return nullptr;
}

// '.' name or (-FX=9) '%' name: the member cell, or null when no selector follows.
static xnode *path_after(const member *list)
{
    char text[TOKEN_BUF_SIZE];
    int t = peek_token();
    // '%' selects a component only with -FX=9. Otherwise only '.' does.
    bool percent = t == '%' && opt_on(OPT_FX, '9');
    if (t != '.' && !percent) return nullptr;
    const char *message = percent ? "expecting derived type component name" : "expecting record member";
    next_token(text);
    if (peek_token() != TK_NAME) error(message);
    next_token(text);
    xnode *leaf = find_member(list, text);
    if (!leaf) error("name is not a valid structure member");
    return cell_of(leaf);
}

xnode *member_path(xnode *record)
{
    const dataobj *d = sym_data(record->sym);
    // A name that is not a record, or that has no selector after it, comes back unchanged.
    if (!d || !d->stindex) return record;
    xnode *cell = path_after(structtbl[d->stindex].smembers);
    if (!cell) return record;
    append_cell(record, cell);
    const xnode *leaf = inner_leaf(record);
    record->xflags |= XF_MEMBER;
    // The whole reference takes the innermost member's XF_WHOLE flag, type and length, so R.C
    // behaves as C.
    record->xflags = (record->xflags & ~XF_WHOLE) | (leaf->xflags & XF_WHOLE);
    record->type = leaf->type;
    record->len = leaf->len;
    return record;
}


int mem_chrlen(const xnode *n) { return inner_view(n)->chrlen; }

// ---- C text ---------------------------------------------------------------------------------

static bool by_pointer(const xnode *leaf)
{
    const symbol *s = leaf->sym;
    const dataobj *d = sym_data(s);
    // A scalar is reached through a pointer when it is passed by address. An array is reached that
    // way when it is AF_INDEXED.
    if (leaf->code == XN_VAR) return s->flags & SF_BYADDR;
    return d && (d->aflags & AF_INDEXED);
}

static void outmem(const xnode *cell, outbuf *ob)
{
    const xnode *leaf = cell->left;
    if (leaf->code != XN_VAR && leaf->code != XN_ARRAY) internal_error("outmem:!va");
    ob_puts(leaf->sym->name, ob);
    if (leaf->code == XN_ARRAY && leaf->right && leaf->right->code == XN_SUB)
        write_subscripts(subscripts_only(leaf), leaf->sym, ob);
    if (const xnode *next = member_cell(leaf)) {
        ob_putc('.', ob);
        outmem(next, ob);
    }
}

static void outrec(const xnode *n, outbuf *ob)
{
    const symbol *s = n->sym;
    const xnode *cell = member_cell(n);
    if (n->code == XN_VAR) {
        // The '*' dereference is written only when no member follows. With a path, "->" is used
        // instead.
        if (!cell && (s->flags & SF_BYADDR)) ob_putc('*', ob);
        ob_puts(cref(s, 1), ob);
    } else if (n->code == XN_ARRAY) {
        xnode *subs = subscripts_only(n);
        if (subs) {
            if (!cell && by_pointer(n)) ob_putc('*', ob);
            ob_puts(cref(s, 1), ob);
            write_subscripts(subs, s, ob);
        } else {
            // An array without subscripts is written by cref with 0.
            ob_puts(cref(s, 0), ob);
        }
    } else {
        internal_warningf("outrec:!va: %s", s ? s->name : "");
        return;
    }
    if (!cell) return;
    ob_puts(by_pointer(n) ? "->" : ".", ob);
    outmem(cell, ob);
}

void recref(const xnode *n, outbuf *ob)
{
    const xnode *leaf = inner_leaf(n);
    // An innermost array member with a linear index is cast to an element pointer and indexed by
    // it. For a CHARACTER member, the index is scaled by the length: a length of 4 gives
    // "(char*)path+i*4".
    if (leaf->code == XN_ARRAY && leaf->right && leaf->right->code == XN_LINIDX) {
        outbuf *tmp = TmpRec;
        ob_reset(tmp);
        outrec(n, tmp);
        std::string path = ob_text(tmp), index = cref(leaf->right->sym, 0);
        ob_reset(tmp);
        if (leaf->type == F_CHAR) {
            ob_puts(strf("(char*)%s+%s", path.c_str(), index.c_str()).c_str(), ob);
            if (leaf->sym->chrlen >= 2) ob_puts(strf("*%d", leaf->sym->chrlen).c_str(), ob);
        } else {
            ob_puts(strf("((%s*)%s)[%s]", typ_cname(leaf->type), path.c_str(), index.c_str()).c_str(), ob);
        }
        return;
    }
    outrec(n, ob);
}

void recaddr(const xnode *n, outbuf *ob)
{
    const xnode *leaf = inner_leaf(n);
    bool path = member_cell(n) != nullptr;
    // A whole-array member is written as the array itself, without '&'.
    if (xn_has(leaf, XF_WHOLE) && leaf->code == XN_ARRAY) return recref(n, ob);
    // A scalar passed by address, without a path, is written as the pointer itself.
    if (!path && n->code == XN_VAR && (n->sym->flags & SF_BYADDR)) return (void)ob_puts(cref(n->sym, 1), ob);
    ob_putc('&', ob);
    recref(n, ob);
}
