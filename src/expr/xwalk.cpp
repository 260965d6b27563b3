// src/expr/xwalk.cpp - generic tree walks: copying, structural equality, the constant test and
// the searches for references, terms, function references and the first object.
//
// Each walk loops along one link and recurses only through the other, choosing the link that
// can grow without bound: the left spine of a chain of binary operators, or the `right` chain of
// a list. The searches that must keep left-to-right order use an explicit stack instead.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "diag/diag.h"
#include "expr/xtree.h"

// List-like kinds: the element in `left`, the next cell in `right`.
static bool chained_right(int code)
{
    switch (code) {
    case XN_LIST: case XN_SUB: case XN_ARGDESCR: case XN_ARGREFC: case XN_ARGVAL: case XN_ARGREF:
        return true;
    default:
        return false;
    }
}

static char *dup_owned(const char *text)
{
    size_t n = strlen(text) + 1;
    char *c = (char *)malloc(n);
    if (!c) memory_error_quoted_at(text);
    return (char *)memcpy(c, text, n);
}

xnode *copytree(const xnode *t)
{
    xnode *head = nullptr;
    xnode **link = &head;
    while (t) {
        xnode *c = xt_take();
        *c = *t;
        if ((t->xflags & XF_OWNTEXT) && t->text) c->text = dup_owned(t->text);
        *link = c;
        if (xn_link(t->code) != 'N') {
            link = &c->right;
            t = t->right;
        } else if (chained_right(t->code)) {
            c->left = copytree(t->left);
            link = &c->right;
            t = t->right;
        } else {
            c->right = copytree(t->right);
            link = &c->left;
            t = t->left;
        }
    }
    *link = nullptr;
    return head;
}

static bool same_text(const xnode *a, const xnode *b)
{
    return a->text && b->text && strcmp(a->text, b->text) == 0;
}

bool sametree(const xnode *a, const xnode *b)
{
    while (a && b) {
        if (a->code != b->code) return false;
        switch (a->code) {
        case XN_PAREN: case XN_BNOT: case XN_NOT:
            a = a->right, b = b->right;
            continue;
        case XN_MINUS:
            if ((a->left == nullptr) != (b->left == nullptr)) return false;
            if (a->left) break;
            a = a->right, b = b->right;
            continue;
        case XN_VAR: case XN_PARAM:
            return a->sym == b->sym;
        case XN_ARRAY:
            return a->sym == b->sym && samelist(a->right, b->right);
        case XN_STR: case XN_HEX: case XN_OCT: case XN_HOLL: case XN_NUM:
            return same_text(a, b);
        case XN_CPLX:
            return a->type == b->type && sametree(a->left, b->left);
        case XN_LIST:
            if (!sametree(a->left, b->left)) return false;
            a = a->right, b = b->right;
            continue;
        case XN_TRUE: case XN_FALSE:
            return true;
        default:
            if (xn_digit(a->code)) return true;
            if (!xn_binary(a)) return false;
            break;
        }
        // Binary operator: the right operands recursively, then on down the left spine.
        if (!sametree(a->right, b->right)) return false;
        a = a->left, b = b->left;
    }
    return a == b;
}

bool samelist(const xnode *a, const xnode *b)
{
    for (; a && b; a = a->right, b = b->right)
        if (!sametree(a->left, b->left)) return false;
    return a == b;
}

bool isconst(const xnode *t, bool strict)
{
    for (;;) {
        if (!t) return false;
        if (!strict && (t->xflags & XF_CONST)) return true;
        if (t->code == XN_PAREN || t->code == XN_CAST || (t->code == XN_MINUS && !t->left)) {
            t = t->right;
            continue;
        }
        if (xn_binary(t)) {
            if (!isconst(t->right, strict)) return false;
            t = t->left;
            continue;
        }
        switch (t->code) {
        case XN_TRUE: case XN_FALSE: case XN_CPLX: case XN_NUM: case XN_HEX: case XN_OCT:
        case XN_HOLL: case XN_SIZEOF:
            return true;
        case XN_PARAM:
            return !strict;
        case XN_MIN:
            return (!t->left || isconst(t->left, strict)) && (!t->right || isconst(t->right, strict));
        default:
            return xn_digit(t->code);
        }
    }
}

// Depth-first search in source order with an explicit stack. `enter` says which links of a node
// the search follows: 'b' both operands, 'r' the operand in right, 'l' a list (left element,
// right next cell), 0 none. `hit` decides the result.
template <class Enter, class Hit>
static xnode *search(xnode *t, Enter enter, Hit hit)
{
    static std::vector<xnode *> stack;
    stack.clear();
    if (t) stack.push_back(t);
    while (!stack.empty()) {
        xnode *n = stack.back();
        stack.pop_back();
        if (hit(n)) return n;
        switch (enter(n)) {
        case 'b': case 'l':
            if (n->right) stack.push_back(n->right);
            if (n->left) stack.push_back(n->left);
            break;
        case 'r':
            if (n->right) stack.push_back(n->right);
            break;
        default:
            break;
        }
    }
    return nullptr;
}

static bool is_funcref(int code) { return code >= XN_SFUNC && code <= XN_INTRIN; }

// Operators and the unary kinds that findfunc and firstobj pass through.
static char expr_links_of(const xnode *n)
{
    if (n->xflags & XF_CONST) return 0;
    if (xn_binary(n)) return 'b';
    if (n->code == XN_PAREN || n->code == XN_BNOT || n->code == XN_NOT) return 'r';
    if (n->code == XN_MINUS && !n->left) return 'r';
    return 0;
}

xnode *findref(const symbol *s, xnode *t)
{
    auto enter = [](const xnode *n) -> char {
        if (n->xflags & XF_CONST) return 0;
        if (n->code == XN_TOCHAR || n->code == XN_CAST || n->code == XN_COMMENT || n->code == XN_VARARGS)
            return 'r';
        if (n->code == XN_ARRAY || is_funcref(n->code)) return 'r';
        if (chained_right(n->code) && n->code != XN_LIST) return 'l';
        return expr_links_of(n);
    };
    auto hit = [s](const xnode *n) {
        return (n->code == XN_VAR || n->code == XN_ARRAY || is_funcref(n->code)) && n->sym == s;
    };
    return search(t, enter, hit);
}

xnode *findterm(const symbol *s, xnode *t)
{
    std::vector<xnode *> terms;   // right operands of '+' nodes on the left spine
    while (t && (t->code == XN_ADD || (t->code == XN_MINUS && t->left))) {
        if (t->code == XN_ADD) terms.push_back(t->right);
        t = t->left;
    }
    if (t && t->code == XN_VAR && t->sym == s) return t;
    for (size_t i = terms.size(); i-- > 0;)
        if (xnode *found = findterm(s, terms[i])) return found;
    return nullptr;
}

xnode *findfunc(xnode *t)
{
    return search(t, expr_links_of, [](const xnode *n) { return is_funcref(n->code); });
}

symbol *firstobj(xnode *t)
{
    xnode *n = search(t, expr_links_of,
                      [](const xnode *x) { return x->code == XN_VAR || x->code == XN_ARRAY; });
    return n ? n->sym : nullptr;
}

xnode *lastcell(xnode *list)
{
    while (list && list->right) list = list->right;
    return list;
}
