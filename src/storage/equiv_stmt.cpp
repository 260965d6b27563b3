// src/storage/equiv_stmt.cpp - the EQUIVALENCE statement: its objects as written, and, once the
// declarations are settled, their byte offsets and the merging of sets with the consistency
// errors (a set with a member in COMMON is rooted on it).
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

// One object as written: its subscripts (kept in the routine pool, last first) and the first
// character of its substring. Its offset is taken once the declarations are settled, since
// X3.9-1978 allows DIMENSION, COMMON and type statements after the EQUIVALENCE.
struct equiv_item {
    symbol *s;
    xnode *subs;           // none for a whole name
    int nsubs;
    xnode *first;          // substring start, none when absent
    bool substring;
};
static std::vector<std::vector<equiv_item>> pending;

// The leaders of the routine's sets; a leader left behind by a merge stays here until the reset.
static std::vector<std::unique_ptr<eqv_leader>> leaders;

void equiv_reset()
{
    leaders.clear();
    pending.clear();
}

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

// After '(' and an optional first bound: ':' [last] ')'.
static void substring_rest(equiv_item &it, xnode *first)
{
    if (first && !isconst(first, false))
        errorf("expecting constant substr start for %s in equivalence", it.s->name);
    it.first = first;
    it.substring = true;
    if (peek_token() != ')' && !parse_arith()) error("expecting ')' of substr operation");
    if (!accept(')')) error("expecting ')' of substr operation");
}

// '(' subscripts ')' or '(' substring ')', told apart by the ':' whatever the name turns into.
static void parenthesized(equiv_item &it)
{
    accept('(');
    if (accept(':')) return substring_rest(it, nullptr);
    xnode *e = parse_arith();
    if (accept(':')) return substring_rest(it, e);
    for (;;) {
        if (!e) error("illegal subscript");
        if (!isconst(e, false)) error("expecting constant subscripts in equivalence");
        xnode *cell = subnode(e);
        cell->right = it.subs;
        it.subs = cell;
        if (++it.nsubs > XP_MAX_SUBS) limit_error_at("too many subscripts");
        if (accept(')')) return;
        if (!accept(',')) error("illegal subscript");
        e = parse_arith();
    }
}

// A name that may be equivalenced. Its shape and type may still come from later statements:
// what the name is, is checked now; where it lies, at equiv_settle.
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

// object = name [ '(' subscripts ')' ] [ substring ]; none at the ')' that ends a set.
static bool equiv_object(equiv_item &it)
{
    it = {};
    if (peek_token() == ')') return false;
    char tok[TOKEN_BUF_SIZE];
    if (next_token(tok) != TK_NAME) error("expecting name");
    symbol *s = it.s = equiv_name(tok);
    dataobj *d = sym_data(s);
    if (!d->common) s->flags |= SF_BYADDR;
    s->flags &= ~SF_DECL;
    if (peek_token() == '(') parenthesized(it);
    if (it.subs && peek_token() == '(') parenthesized(it);
    if (s->type == F_CHAR) s->flags |= SF_FIXSTR;
    d->eqv_incl = (uint16_t)common_include_index();
    return true;
}

// The object's byte offset within its name, from the name's final shape and type.
static long item_offset(const equiv_item &it)
{
    symbol *s = it.s;
    if (!it.subs && !it.substring) return 0;
    if (!s->type) implicit_type(s);
    if (s->type == F_RECORD) error("can't use RECORD in an equivalence");
    long offset = 0;
    if (it.subs) {
        if (s->cls != CL_ARRAY) errorf("array %s needs to be dimensioned", s->name);
        int ndims = sym_data(s)->ndims;
        if (it.nsubs != ndims)
            errorf("number of subscripts (%d) differs with dimensions (%d) for %s", it.nsubs, ndims, s->name);
        offset = const_offset(s, it.subs);
        if (s->type != F_CHAR) offset *= typ_size(s->type);
    }
    if (it.substring && s->type != F_CHAR) errorf("substring of non-CHARACTER %s in equivalence", s->name);
    if (it.first) offset += eval_lexpr(it.first) - 1;
    return offset;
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

// The item's place is known now: its name has its shape and type (a whole name needs neither).
static bool settled(const equiv_item &it)
{
    if (!it.subs && !it.substring) return true;
    return it.s->type != F_NONE && (!it.subs || it.s->cls == CL_ARRAY);
}

// The set's objects become one location.
static void join(const std::vector<equiv_item> &set)
{
    long first_offset = item_offset(set[0]);
    for (size_t i = 1; i < set.size(); i++) {
        long oq = item_offset(set[i]);
        long op = first_offset;
        symbol *p = root_of(set[0].s, op);
        symbol *q = root_of(set[i].s, oq);
        merge(p, op, q, oq);
    }
}

// '(' object ',' object { ',' object } ')', after the '('. A set naming an element or substring
// of a name whose shape or type is still to come waits for equiv_settle, its objects each a set
// of their own meanwhile.
static void equiv_set()
{
    std::vector<equiv_item> set;
    equiv_item it;
    if (!equiv_object(it)) error("missing object in equiv. set");
    set.push_back(it);
    if (!accept(',')) error("expecting comma");
    do {
        if (!equiv_object(it)) error("missing object in equiv. set");
        set.push_back(it);
    } while (accept(','));
    bool now = true;
    for (const equiv_item &m : set) now = now && settled(m);
    if (now) {
        join(set);
    } else {
        for (const equiv_item &m : set) {
            long none = 0;
            root_of(m.s, none);
        }
        pending.push_back(std::move(set));
    }
    if (!accept(')')) error("unexpected character(s)");
}

void equivalence_stmt()
{
    xt_keep();
    for (;;) {
        if (!accept('(')) error("unexpected character(s)");
        equiv_set();
        accept(',');
        int t = peek_token();
        if (t == TK_EOS || t == TK_EOF) break;
    }
    xt_stmt();
}

bool equiv_settle()
{
    bool joined = true;
    for (const std::vector<equiv_item> &set : pending) {
        try {
            join(set);
        } catch (const stmt_abort &) {
            joined = false;
        }
    }
    pending.clear();
    return joined;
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
