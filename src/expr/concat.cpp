// src/expr/concat.cpp - concatenation: constants joined at translation time, the run-time forms
// f_concat (into a CHRTMP pool element), fcpyncat and vcpyncat (into a target of either storage
// form), and the string temporary of a concatenation of known length.
#include <cstring>
#include <string>
#include <vector>

#include "diag/diag.h"
#include "expr/chrexpr.h"
#include "expr/expr_links.h"
#include "expr/gen_internal.h"
#include "output/outbuf.h"
#include "symbols/temps.h"

constexpr size_t MERGE_BUF = 512;   // joined constant text, NUL included

using operands = std::vector<const xnode *>;

// The operands of a chain of //, leftmost first; parentheses around a concatenation are
// dropped (it is associative).
static void flatten(const xnode *t, operands &ops)
{
    operands rights;
    t = gen_skip_parens(t);
    while (t->code == XN_CONCAT) {
        rights.push_back(t->right);
        t = gen_skip_parens(t->left);
    }
    ops.push_back(t);
    for (auto it = rights.rbegin(); it != rights.rend(); ++it) {
        const xnode *r = gen_skip_parens(*it);
        if (r->code == XN_CONCAT)
            flatten(r, ops);
        else
            ops.push_back(*it);
    }
}

static bool char_constant(const xnode *x) { return x->code == XN_STR || x->code == XN_HOLL; }
static bool char_param(const xnode *x) { return x->code == XN_PARAM && x->type == F_CHAR; }

bool param_chars(const symbol *s, std::string &out)
{
    const char *p = xlink.param_text(s);
    if (!p || !*p) return false;
    char quote = *p++;
    static const char letters[] = "afnrt", codes[] = "\a\f\n\r\t";
    for (; *p && *p != quote; p++) {
        if (*p != '\\' || !p[1]) {
            out += *p;
        } else if (p[1] >= '0' && p[1] <= '7') {
            int v = 0, digits = 0;
            while (digits < 3 && p[1] >= '0' && p[1] <= '7') v = v * 8 + (*++p - '0'), digits++;
            out += (char)v;
        } else {
            const char *l = strchr(letters, *++p);
            out += l ? codes[l - letters] : *p;
        }
    }
    return true;
}

// What joins at translation time: character constants; with `params` named constants; with
// `numbers` an integer constant as the character of its code.
struct joinable {
    bool params;
    bool numbers;
};

static bool constant_chars(const xnode *x, joinable j, std::string &out)
{
    if (char_constant(x)) {
        out = x->text;
        return true;
    }
    if (char_param(x)) return j.params && param_chars(x->sym, out);
    bool number = x->code == XN_NUM || x->code == XN_HEX || x->code == XN_OCT || xn_digit(x->code);
    if (!j.numbers || !number || !typ_is_int(x->type)) return false;
    out = std::string(1, (char)eval_lexpr(x));
    return true;
}

// Joins the leading constant operands while they fit; the count of operands joined.
static size_t join_leading(const operands &ops, joinable j, std::string &joined)
{
    size_t k = 0;
    for (std::string piece; k < ops.size() && constant_chars(ops[k], j, piece); k++, piece.clear()) {
        if (joined.size() + piece.size() >= MERGE_BUF - 1) break;
        joined += piece;
    }
    return k;
}

// The total length when every operand's length is known here and one of them is data; else 0.
static long known_length(const operands &ops)
{
    long sum = 0;
    bool data = false;
    for (const xnode *x : ops) {
        bool sized = (x->code == XN_VAR || (x->code == XN_ARRAY && !xn_has(x, XF_WHOLE))) && x->type == F_CHAR;
        if (!(sized || char_param(x) || char_constant(x)) || x->len >= CHRLEN_ASSUMED) return 0;
        data = data || !char_constant(x);
        sum += x->len;
    }
    return data ? sum : 0;
}

// An operand of a concatenation call, followed by "," and a line break when due.
static void gen_piece(const xnode *x, outbuf *ob)
{
    gen_chrexpr(x, ob);
    ob_putc(',', ob);
    gen_break(ob);
}

// The joined constant as an operand (nothing when nothing was joined).
static void gen_joined(const std::string &joined, size_t k, outbuf *ob)
{
    if (!k) return;
    gen_cstring(joined.c_str(), 0, ob);
    gen_break(ob);
    ob_putc(',', ob);
    gen_break(ob);
}

void gen_concat(const xnode *t, int n, outbuf *ob)
{
    if (!ob_enabled(ob)) return;
    operands ops;
    flatten(t, ops);
    if (long len = n == 0 ? known_length(ops) : 0; len > 0) {
        gen_concat_into(vnode(getstrtmp((int)len)), (int)len, t, ob);
        return;
    }
    std::string joined;
    size_t k = join_leading(ops, {n != 0, true}, joined);
    if (k == ops.size()) {
        gen_cstring(joined.c_str(), n, ob);
        gen_break(ob);
        return;
    }
    ob_puts(strf("f_concat(&_c[%d],", chrtmp_next()).c_str(), ob);
    gen_joined(joined, k, ob);
    for (size_t i = k; i < ops.size(); i++) gen_piece(ops[i], ob);
    ob_puts("NULL)", ob);
}

void gen_concat_into(const xnode *target, int n, const xnode *t, outbuf *ob)
{
    if (!ob_enabled(ob)) return;
    operands ops;
    flatten(t, ops);
    std::string joined;
    size_t k = join_leading(ops, {false, false}, joined);
    bool fixed = xn_has(target, XF_MEMBER) || (target->sym->flags & SF_FIXSTR);
    ob_puts(fixed ? "fcpyncat(" : "vcpyncat(", ob);
    gen_chraddr(target, ob);
    ob_putc(',', ob);
    if (n > 0)
        ob_puts(strf("%d", n).c_str(), ob);
    else
        outchln(target, ob);
    ob_putc(',', ob);
    gen_joined(joined, k, ob);
    for (size_t i = k; i < ops.size(); i++) {
        const xnode *x = ops[i];
        bool own = (x->code == XN_VAR || x->code == XN_ARRAY) && x->sym == target->sym && !fixed;
        if (!own) {
            gen_piece(x, ob);
            continue;
        }
        // The target is overwritten while the call reads it: the operand is a copy.
        ob_puts("ntS(", ob);
        gen_chrexpr(x, ob);
        ob_putc(',', ob);
        outchln(target, ob);
        ob_putc(')', ob);
        ob_putc(',', ob);
        gen_break(ob);
    }
    ob_puts("NULL)", ob);
}
