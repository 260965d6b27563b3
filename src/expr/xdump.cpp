// src/expr/xdump.cpp - debug printing of trees: an indented dump and a one-line prefix form for
// test tables ("FORTRAN expression -> tree").
#include <string>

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

std::string xshow(const xnode *t, bool types)
{
    if (!t) return "_";
    std::string h = head(t) + annotations(t, types);
    bool left_node = xn_link(t->code) == 'N' && t->left;
    if (!left_node && !t->right) return h;
    std::string s = "(" + h;
    if (left_node) s += " " + xshow(t->left, types);
    else if (xn_link(t->code) == 'N' && t->code != XN_MINUS) s += " _";
    if (t->right) s += " " + xshow(t->right, types);
    return s + ")";
}

static void dump(const xnode *t, int depth, std::string &out)
{
    out.append(2 * depth, ' ');
    if (!t) {
        out += "none\n";
        return;
    }
    out += head(t) + " [" + std::to_string(t->code) + "] type " + std::to_string(t->type) +
           " len " + std::to_string(t->len);
    if (t->xflags & XF_CONST) out += " const";
    if (t->xflags & XF_WHOLE) out += " whole";
    if (t->xflags & XF_MEMBER) out += " member";
    out += "\n";
    if (xn_link(t->code) == 'N' && t->left) dump(t->left, depth + 1, out);
    if (t->right) dump(t->right, depth + 1, out);
}

std::string xdump(const xnode *t)
{
    std::string out;
    dump(t, 0, out);
    return out;
}
