// src/expr/xdump.cpp - debug printing of trees: an indented dump and a one-line prefix form for
// test tables ("FORTRAN expression -> tree").
#include <string>
#include <vector>

#include "expr/intrinsic.h"
#include "expr/xtree.h"

static const char *type_tag(int type)
{
    static const char *const tags[] = {"", "ch", "l1", "l2", "l4", "l8", "i1", "i2", "i4", "i8",
                                       "r4", "r8", "r16", "c8", "c16", "subr", "uns", "gen", "rec",
                                       "?19", "descr", "ptr"};
    return type < (int)(sizeof tags / sizeof tags[0]) ? tags[type] : "?";
}

// Kind name with the symbol name or text of the leaf.
static std::string head(const xnode *n)
{
    std::string h = xn_name(n->code);
    char link = xn_link(n->code);
    if (link == 'S' && n->sym) h += std::string(":") + n->sym->name;
    if (link == 'I' && n->spf) h += std::string(":") + (n->spf->name ? n->spf->name : n->spf->cname);
    if (link == 'T' && n->text) h += std::string(":") + n->text;
    return h;
}

static std::string annotations(const xnode *n, bool types)
{
    std::string a;
    if (types && n->type) a += std::string("{") + type_tag(n->type) + "}";
    if (types && n->len) a += "*" + std::to_string(n->len);
    if (n->xflags & XF_WHOLE) a += "[]";
    return a;
}

// Nodes whose printed form continues down the left link: "(" head left right ")".
static bool left_spine(const xnode *t)
{
    return t && xn_link(t->code) == 'N' && t->left && t->right;
}

// The left spine of binary operators is walked iteratively, so that a sum of thousands of
// terms prints without deep recursion.
std::string xshow(const xnode *t, bool types)
{
    if (!t) return "_";
    std::vector<const xnode *> spine;
    for (; left_spine(t); t = t->left) spine.push_back(t);
    std::string s;
    for (const xnode *n : spine) s += "(" + head(n) + annotations(n, types) + " ";
    std::string h = head(t) + annotations(t, types);
    bool left_node = xn_link(t->code) == 'N' && t->left;
    if (!left_node && !t->right) {
        s += h;
    } else {
        s += "(" + h;
        if (left_node) s += " " + xshow(t->left, types);
        else if (xn_link(t->code) == 'N' && t->code != XN_MINUS) s += " _";
        if (t->right) s += " " + xshow(t->right, types);
        s += ")";
    }
    for (size_t i = spine.size(); i-- > 0;) s += " " + xshow(spine[i]->right, types) + ")";
    return s;
}

std::string xdump(const xnode *t)
{
    std::string out;
    std::vector<std::pair<const xnode *, int>> stack = {{t, 0}};
    while (!stack.empty()) {
        auto [n, depth] = stack.back();
        stack.pop_back();
        out.append(2 * depth, ' ');
        if (!n) {
            out += "none\n";
            continue;
        }
        out += head(n) + " [" + std::to_string(n->code) + "] type " + std::to_string(n->type) +
               " len " + std::to_string(n->len);
        if (n->xflags & XF_CONST) out += " const";
        if (n->xflags & XF_WHOLE) out += " whole";
        if (n->xflags & XF_MEMBER) out += " member";
        out += "\n";
        if (n->right) stack.push_back({n->right, depth + 1});
        if (xn_link(n->code) == 'N' && n->left) stack.push_back({n->left, depth + 1});
    }
    return out;
}
