// src/storage/equiv_stmt.cpp - the EQUIVALENCE statement: its objects and their byte offsets,
// the merging of sets with the consistency errors, and the re-rooting of a set on a member that
// enters COMMON.
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "diag/diag.h"
#include "expr/parser.h"
#include "input/token.h"
#include "storage/common.h"
#include "storage/equiv.h"
#include "symbols/arrays.h"
#include "symbols/typestmt.h"

// The leaders of the routine's sets; a leader left behind by a merge stays here until the reset.
static std::vector<std::unique_ptr<eqv_leader>> leaders;

void equiv_reset() { leaders.clear(); }

static bool in_set(const dataobj *d) { return d && (d->equiv || (d->oflags & OF_EQROOT)); }

symbol *eqv_root(const symbol *s, long &offset)
{
    offset = 0;
    const dataobj *d = sym_data(s);
    if (!in_set(d)) return nullptr;
    while (!(d->oflags & OF_EQROOT)) {
        offset += d->eqv_offset;
        s = (const symbol *)d->equiv;
        d = sym_data(s);
    }
    return const_cast<symbol *>(s);
}

static bool accept(int cls)
{
    if (peek_token() != cls) return false;
    char text[TOKEN_BUF_SIZE];
    next_token(text);
    return true;
}

// X3.9-1978 8.2: array element names take constant subscripts.
static long element_offset(symbol *s)
{
    xnode *subs = parse_subs(s, false);
    for (const xnode *cell = subs; cell; cell = cell->right)
        if (!isconst(cell->left, false)) error("expecting constant subscripts in equivalence");
    long offset = const_offset(s, subs);
    return s->type == F_CHAR ? offset : offset * typ_size(s->type);
}

// The first character of a substring: its distance from the start of the object.
static long substring_offset(symbol *s)
{
    xnode *n = parse_substr(vnode(s));
    if (n->code != XN_SUBSTR) return 0;
    const xnode *first = n->left ? n->left->left : nullptr;
    if (!first) return 0;
    if (!isconst(first, false)) errorf("expecting constant substr start for %s in equivalence", s->name);
    return eval_lexpr(first) - 1;
}

// A name that may be equivalenced. Its shape and type may still come from later statements
// (X3.9-1978 allows DIMENSION, COMMON and type statements after the EQUIVALENCE): the extent of
// its set is taken when the routine's declarations end, at its first executable statement.
static symbol *equiv_name(const char *name)
{
    symbol *s = name_symbol(name);
    if (s->cls == CL_NONE) s->cls = CL_DATA;
    if (s->cls != CL_DATA && s->cls != CL_VAR && s->cls != CL_ARRAY)
        error("only variables or arrays can be equivalenced");
    if (!s->obj) s->obj = new_dataobj();
    dataobj *d = sym_data(s);
    if (d->aflags & AF_POINTEE)
        errorf("pointer-based name %s can't be used in COMMON/DATA/EQUIVALENCE", s->name);
    if ((d->aflags & (AF_CRAYPTR | AF_POINTER)) || (d->oflags & OF_ALLOCATABLE))
        error("only variables or arrays can be equivalenced");
    if (s->flags & SF_DUMMY) error("dummy argument can't be equivalenced");
    if (s->type == F_RECORD) error("can't use RECORD in an equivalence");
    return s;
}

// A subscript or substring needs the element size: an untyped name takes its implicit type.
static void typed(symbol *s)
{
    if (!s->type) implicit_type(s);
    if (s->type == F_RECORD) error("can't use RECORD in an equivalence");
}

// object = name [ '(' subscripts ')' ] [ substring ]; none at the ')' that ends a set.
static symbol *equiv_object(long &offset)
{
    offset = 0;
    if (peek_token() == ')') return nullptr;
    char tok[TOKEN_BUF_SIZE];
    if (next_token(tok) != TK_NAME) error("expecting name");
    symbol *s = equiv_name(tok);
    dataobj *d = sym_data(s);
    if (!d->common) s->flags |= SF_BYADDR;
    s->flags &= ~SF_DECL;
    if (peek_token() == '(') {
        typed(s);
        if (s->cls == CL_ARRAY) offset = element_offset(s);
        else if (s->type != F_CHAR) errorf("array %s needs to be dimensioned", s->name);
    }
    if (s->type == F_CHAR) s->flags |= SF_FIXSTR;
    if (s->type == F_CHAR && peek_token() == '(') offset += substring_offset(s);
    d->eqv_incl = (uint16_t)common_include_index();
    return s;
}

static eqv_leader *new_leader()
{
    eqv_leader *l = new (std::nothrow) eqv_leader;
    if (!l) memory_error("array leader struct");
    leaders.emplace_back(l);
    return l;
}

// The object's set root and the object's offset from it; a name in no set starts one.
static symbol *root_of(symbol *s, long &offset)
{
    long from_root;
    if (symbol *r = eqv_root(s, from_root)) {
        offset += from_root;
        return r;
    }
    dataobj *d = sym_data(s);
    d->equiv = new_leader();
    d->oflags |= OF_EQROOT;
    return s;
}

// Byte op of root p and byte oq of root q are one location: q's set joins p's. A root in
// COMMON stays the root.
static void merge(symbol *p, long op, symbol *q, long oq)
{
    if (p == q) {
        if (op != oq) error("object previously equivalenced to two different locations");
        return;
    }
    if (sym_data(p)->common && sym_data(q)->common) error("two names in common are equivalenced");
    if (sym_data(q)->common) {
        std::swap(p, q);
        std::swap(op, oq);
    }
    dataobj *dq = sym_data(q);
    dq->oflags &= ~OF_EQROOT;
    dq->equiv = p;
    dq->eqv_offset = op - oq;
}

// '(' object ',' object { ',' object } ')', after the '('.
static void equiv_set()
{
    long first_offset;
    symbol *first = equiv_object(first_offset);
    if (!first) error("missing object in equiv. set");
    if (!accept(',')) error("expecting comma");
    do {
        long oq;
        symbol *s = equiv_object(oq);
        if (!s) error("missing object in equiv. set");
        long op = first_offset;
        symbol *p = root_of(first, op);
        symbol *q = root_of(s, oq);
        merge(p, op, q, oq);
    } while (accept(','));
    if (!accept(')')) error("unexpected character(s)");
}

void equivalence_stmt()
{
    for (;;) {
        if (!accept('(')) error("unexpected character(s)");
        equiv_set();
        accept(',');
        int t = peek_token();
        if (t == TK_EOS || t == TK_EOF) return;
    }
}

void equiv_common(symbol *s)
{
    long v;
    symbol *r = eqv_root(s, v);
    if (!r || r == s) return;
    s->flags &= ~SF_BYADDR;
    if (sym_data(r)->common) error("two names in common are equivalenced");
    void *leader = sym_data(r)->equiv;
    // The members from s up to the old root, with their offsets from the root.
    std::vector<std::pair<symbol *, long>> path;
    long offset = v;
    for (symbol *m = s; m != r;) {
        dataobj *d = sym_data(m);
        path.emplace_back(m, offset);
        offset -= d->eqv_offset;
        m = (symbol *)d->equiv;
    }
    path.emplace_back(r, 0);
    for (size_t i = 1; i < path.size(); i++) {
        dataobj *d = sym_data(path[i].first);
        d->equiv = s;
        d->eqv_offset = path[i].second - v;
    }
    dataobj *ds = sym_data(s);
    ds->equiv = leader;
    sym_data(r)->oflags &= ~OF_EQROOT;
    ds->eqv_offset = 0;
    ds->oflags |= OF_EQROOT;
}
