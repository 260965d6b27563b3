// src/symbols/dims.cpp - dimension lists: reading them into the bounds record of an array and
// deciding from the bounds how the array is reached from C.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "diag/diag.h"
#include "expr/parser.h"
#include "input/token.h"
#include "options/settings.h"
#include "symbols/arrays.h"
#include "symbols/stmt_functions.h"
#include "symbols/type_parse.h"

bool descriptor_array(const symbol *s)
{
    const dataobj *d = sym_data(s);
    return s->cls == CL_ARRAY && d && ((d->oflags & OF_ALLOCATABLE) || (d->aflags & AF_POINTER));
}

bool indexed_array(const symbol *s)
{
    const dataobj *d = sym_data(s);
    return s->cls == CL_ARRAY && d && (d->aflags & AF_INDEXED);
}

bool automatic_array(const symbol *s)
{
    const dataobj *d = sym_data(s);
    if (s->cls != CL_ARRAY || !d || !(d->aflags & AF_VARBOUNDS) || (s->flags & SF_DUMMY)) return false;
    if (d->common || (d->oflags & (OF_ALLOCATED | OF_ALLOCATABLE)) || (d->aflags & (AF_POINTEE | AF_POINTER)))
        return false;
    if (!d->dims || d->dims->deferred) return false;
    for (int k = 0; k < d->ndims; k++)
        if (!d->dims->upper[k] || d->dims->upper[k]->code == XN_STAR) return false;
    return true;
}

void free_dims(dimrec *d) { free(d); }

static dimrec *new_dimrec()
{
    dimrec *d = (dimrec *)calloc(1, sizeof(dimrec));
    if (!d) memory_error("long array duplication");
    return d;
}

void descriptor_access(symbol *s)
{
    dataobj *d = sym_data(s);
    if (!d || s->cls != CL_ARRAY) return;
    d->aflags |= AF_INDEXED;
    s->flags |= SF_MACRO | SF_BYADDR;
    add_routine_macro(s);
}

// Bounds are read in dimension-bound mode into the routine pool (they outlive the statement);
// both are put back however the list ends.
struct bounds_mode {
    // The mode states captured when the guard is built, before its constructor switches them; the
    // destructor puts back exactly these two values.
    bool was_keeping = xt_keeping();
    bool was_dim = xparse.dim_bounds;
    bounds_mode()
    {
        xt_keep();
        xparse.dim_bounds = true;
    }
    ~bounds_mode()
    {
        // The pool goes back to per-statement use only if it was not already keeping, so a reader
        // that was keeping before the list still is afterwards.
        if (!was_keeping) xt_stmt();
        xparse.dim_bounds = was_dim;
    }
};

// A lone ':' (followed by ',' or ')'): a deferred-shape dimension.
static bool deferred_dimension()
{
    char tok[TOKEN_BUF_SIZE];
    // Peeking first leaves any token other than ':' in the stream for parse_arith to read as a
    // bound.
    if (peek_token() != ':') return false;
    next_token(tok);
    int t = peek_token();
    if (t != ',' && t != ')') error("missing (or illegal) dimension upper bound");
    // A deferred dimension is accepted only with -FX=9; otherwise it is reported, though the
    // dimension is still recorded as deferred.
    if (!opt_on(OPT_FX, '9')) error("unexpected character(s)");
    return true;
}

// dims = '(' dim { ',' dim } ')', dim = ':' | [lower ':'] upper. The '(' is next.
static void read_list(const symbol *s, bounds_list &b)
{
    char tok[TOKEN_BUF_SIZE];
    // Consumes the '(' that the caller has already seen.
    next_token(tok);
    xnode *upper[MAX_DIMS], *lower[MAX_DIMS];
    bool explicit_seen = false, mixed_reported = false;
    // Cleared so that the count and the deferred flag start afresh, since read_alloc_dims hands in
    // a list owned by its caller.
    b = bounds_list{};
    for (;;) {
        // Checked before each dimension is read, so exactly MAX_DIMS dimensions fit and the next
        // one is refused.
        if (b.n == MAX_DIMS) limit_error_at("too many dimensions");
        xnode *lo = nullptr, *up = nullptr;
        if (deferred_dimension()) {
            b.deferred = true;
        } else {
            up = parse_arith();
            // The first expression is the upper bound unless ':' follows, and then it was the
            // lower: (0:9) gives lo 0 and up 9, while (10) gives no lower bound and up 10.
            if (up && accept_token(':')) {
                lo = up;
                up = parse_arith();
            }
            if (!up) error("missing (or illegal) dimension upper bound");
            explicit_seen = true;
        }
        // Both flags stay set once raised, so a mix of ':' and explicit bounds is reported once,
        // whichever kind comes first.
        if (b.deferred && explicit_seen && !mixed_reported) {
            error_continue(strf("illegal deferred shape dimension in array %s", s->name));
            mixed_reported = true;
        }
        upper[b.n] = up;
        lower[b.n] = lo;
        b.n++;
        int t = next_token(tok);
        if (t == ')') break;
        if (t != ',') error("illegal char(s) in dimension");
    }
    // Dimension 0 is the last FORTRAN dimension; a mixed list is kept as a deferred shape.
    for (int k = 0; k < b.n; k++) {
        // The order is reversed, so for A(2,3,4) b.upper[0] is 4 and b.upper[2] is 2; a mixed list
        // leaves every bound null.
        b.upper[k] = mixed_reported ? nullptr : upper[b.n - 1 - k];
        b.lower[k] = mixed_reported ? nullptr : lower[b.n - 1 - k];
    }
}

// A bound whose value is known here (named constants included).
static bool const_bound(const xnode *t) { return !t || isconst(t, false); }
// A missing bound counts as 1, the default lower bound; it is called only where const_bound holds.
static int64_t bound_value(const xnode *t) { return t ? eval_lexpr64(t) : 1; }

static xnode *int_leaf(int64_t v)
{
    // 0 to 9 use the shared digit leaves; any other value becomes a number node of its magnitude,
    // and a negative one is wrapped in unary minus, so -12 becomes MINUS(NUM "12").
    if (v >= 0 && v <= 9) return digit_leaf((int)v, typ_default_int());
    xnode *n = snode(XN_NUM, typ_default_int(), std::to_string(v < 0 ? -v : v).c_str());
    return v < 0 ? unode(XN_MINUS, n->type, n) : n;
}

// The extent of dimension k as a tree: upper, or (upper-(lower)+1).
static xnode *extent_tree(const dimrec *r, int k)
{
    // A nonzero extent is a constant settled by settle_extents (calloc leaves the others 0);
    // otherwise (0:N) becomes (N-(0)+1), and with no lower bound the extent is the upper bound
    // itself.
    if (r->extents[k]) return int_leaf(r->extents[k]);
    xnode *up = r->upper[k];
    if (!r->lower[k]) return up;
    xnode *lo = unode(XN_PAREN, r->lower[k]->type, r->lower[k]);
    xnode *diff = bnode(XN_MINUS, up, lo);
    return unode(XN_PAREN, diff->type, bnode(XN_ADD, diff, digit_leaf(1, diff->type)));
}

static xnode *count_tree(const dimrec *r, int n)
{
    xnode *count = nullptr;
    // Multiplies from dimension n-1 down to 0, giving extent(n-1)*...*extent(0); the result is
    // null when n is 0.
    for (int k = n; k-- > 0;) {
        xnode *e = extent_tree(r, k);
        count = count ? bnode(XN_MUL, count, e) : e;
    }
    return count;
}

// Extents of the constant dimensions; the element count when all are constant, else 0.
// A variable bound before the last FORTRAN dimension makes `indexed` true.
static int32_t settle_extents(dimrec *r, int n, bool &indexed)
{
    // The count is kept in 64 bits so that crossing INT32_MAX is seen before it is narrowed.
    int64_t count = 1;
    bool known = true;
    indexed = false;
    for (int k = 0; k < n; k++) {
        if (!const_bound(r->upper[k]) || !const_bound(r->lower[k])) {
            // An assumed-size '*' upper bound is allowed only in dimension 0, the last FORTRAN
            // dimension.
            if (r->upper[k]->code == XN_STAR && k > 0) error("missing (or illegal) dimension upper bound");
            known = false;
            // A variable bound in dimension 0 alone does not make the array indexed; one in any
            // other dimension does.
            if (k > 0) indexed = true;
            continue;
        }
        // For (-2:3) the extent is 3-(-2)+1 = 6; for (5:4) it is 0, which is refused.
        int64_t extent = bound_value(r->upper[k]) - bound_value(r->lower[k]) + 1;
        if (extent <= 0) error("illegal dimension, (dimension <= 0)");
        // Both factors are at most INT32_MAX here, so their product cannot overflow the 64-bit
        // count before it is compared.
        if (extent > INT32_MAX || (count *= extent) > INT32_MAX) error("array too large");
        r->extents[k] = (int32_t)extent;
    }
    // 0 means at least one extent is not constant; record_bounds takes that as variable bounds.
    return known ? (int32_t)count : 0;
}

// Outside ALLOCATE only a name of no shape yet takes a dimension list.
static dataobj *dimensionable(symbol *s)
{
    if (s->cls == CL_ARRAY) error("array can't be dimensioned twice");
    if (s->cls != CL_NONE && s->cls != CL_DATA) error("name used in conflicting classification");
    // A name first seen in this list gets its data object here.
    if (!s->obj) s->obj = new_dataobj();
    return sym_data(s);
}

static void dummy_array(symbol *s, dataobj *d)
{
    // A dummy array always has variable bounds, since its storage belongs to the caller; passing
    // it by value is an error, or only a warning with -PRO.
    d->aflags |= AF_VARBOUNDS;
    if (s->flags & SF_BYADDR) return;
    if (opt_given(OPT_PRO)) warn1("array in arg list can't be passed by value");
    else error("array in arg list can't be passed by value");
}

static void record_bounds(symbol *s, dataobj *d, const bounds_list &b)
{
    // Each call builds a fresh record and frees the previous one before replacing it.
    dimrec *r = new_dimrec();
    for (int k = 0; k < b.n; k++) {
        r->upper[k] = b.upper[k];
        r->lower[k] = b.lower[k];
    }
    r->deferred = b.deferred;
    free_dims(d->dims);
    d->dims = r;
    d->ndims = (uint8_t)b.n;
    s->cls = CL_ARRAY;
    if (s->type == F_CHAR) s->flags |= SF_FIXSTR;
    if (b.deferred) {
        // A deferred shape has no element count until ALLOCATE, so no extents or count tree are
        // built for it.
        d->nelem = 0;
        return;
    }
    bool indexed;
    d->nelem = settle_extents(r, b.n, indexed);
    bool variable = d->nelem == 0;
    if (variable) d->aflags |= AF_VARBOUNDS;
    // A count tree is kept for variable arrays and also for dummies with constant bounds;
    // elem_count_tree returns it before nelem.
    if (variable || (s->flags & SF_DUMMY)) r->count = count_tree(r, b.n);
    if (indexed) {
        d->aflags |= AF_INDEXED;
        s->flags |= SF_MACRO | SF_BYADDR;
        add_routine_macro(s);
    }
    if (s->type == F_CHAR && (s->flags & SF_DUMMY)) setchrargs(s);
}

bool read_dims(symbol *s, int mode)
{
    // In DIMS_DECL mode a missing list just returns false, so the caller keeps the name as it is;
    // every other mode requires the list.
    if (peek_token() != '(') {
        if (mode == DIMS_DECL) return false;
        error("missing dimension");
    }
    dataobj *d = dimensionable(s);
    if (s->flags & SF_DUMMY) dummy_array(s, d);
    // The guard lives until read_dims returns, so record_bounds and descriptor_access also run
    // before the modes are put back.
    bounds_mode reading;
    bounds_list b;
    read_list(s, b);
    record_bounds(s, d, b);
    // This comes after record_bounds because descriptor_array tests for the CL_ARRAY class set
    // there.
    if (descriptor_array(s)) descriptor_access(s);
    return true;
}

// An ALLOCATE list is read into the caller's list without the bounds guard or a bounds record, and
// its rank must equal the declared deferred rank.
void read_alloc_dims(symbol *s, bounds_list &b)
{
    if (peek_token() != '(') error("missing dimension");
    read_list(s, b);
    const dataobj *d = sym_data(s);
    int declared = d ? d->ndims : 0;
    if (b.n != declared)
        errorf("array %s no. allocated dims (%d) differs w/deferred shape no. (%d)", s->name, b.n,
               declared);
    // Every allocated dimension needs an upper bound; a lone ':' leaves it null.
    for (int k = 0; k < b.n; k++)
        if (!b.upper[k]) error("missing (or illegal) dimension upper bound");
}

xnode *elem_count_tree(const symbol *s)
{
    const dataobj *d = sym_data(s);
    // The count tree is used when one was built; otherwise nelem becomes a constant leaf, which is
    // 0 for a deferred shape and 1 for a name with no data object.
    if (d && d->dims && d->dims->count) return d->dims->count;
    return int_leaf(d ? d->nelem : 1);
}
