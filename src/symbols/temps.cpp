// src/symbols/temps.cpp - temporaries of generated code: the scalar pools, string, typed pointer,
// loop and vector temporaries, and the statement's share of the CHRTMP pool.
//
// Temporaries are found again by name, so a pool holds no pointers that could outlive the
// routine's symbol table.
#include "symbols/temps.h"

#include <iterator>
#include <vector>

#include "diag/diag.h"
#include "expr/expr_links.h"

// ---- Scalar families ----------------------------------------------------------------------------
struct family {
    const char *prefix;
    uint8_t type;      // type of the temporary
    uint8_t asked[2];  // the requested types it serves
    uint8_t flags;     // name flags beyond SF_USED
};

static const family families[] = {
    {"_c", F_CHAR, {F_CHAR, F_CHAR}, 0},     {"_b", F_INT1, {F_INT1, F_LOG1}, 0},
    {"_i", F_INT2, {F_INT2, F_LOG2}, 0},     {"_l", F_INT4, {F_INT4, F_LOG4}, 0},
    {"_ll", F_INT8, {F_INT8, F_LOG8}, 0},    {"_f", F_REAL, {F_REAL, F_REAL}, 0},
    {"_d", F_DBL, {F_DBL, F_DBL}, 0},        {"_q", F_QUAD, {F_QUAD, F_QUAD}, 0},
    {"_cx", F_CPLX, {F_CPLX, F_CPLX}, 0},    {"_dcx", F_DCPLX, {F_DCPLX, F_DCPLX}, 0},
    {"_p", F_SUBR, {F_SUBR, F_SUBR}, SF_BYADDR}, {"_des", F_DESCR, {F_DESCR, F_DESCR}, 0},
};
constexpr int N_FAMILIES = (int)std::size(families);
constexpr int STRING_FAMILY = N_FAMILIES;   // _s has a pool of its own after the others

// Type letters of typed pointer and vector temporaries.
struct type_letter {
    uint8_t type;
    char letter;
};
static const type_letter letters[] = {
    {F_CHAR, 'c'}, {F_LOG1, 'b'}, {F_INT1, 'b'}, {F_LOG2, 's'}, {F_INT2, 's'},
    {F_LOG4, 'l'}, {F_INT4, 'l'}, {F_LOG8, 'u'}, {F_INT8, 'u'}, {F_REAL, 'f'},
    {F_DBL, 'd'},  {F_QUAD, 'q'}, {F_CPLX, 'z'}, {F_DCPLX, 'y'},
};
static const char letter_order[] = "cbsludfqzy";   // one counter per letter, in this order
constexpr int N_LETTERS = (int)sizeof letter_order - 1;

// ---- State --------------------------------------------------------------------------------------
static int pool_next[N_FAMILIES + 1];    // per statement: next free index of each pool
static int ptr_next[N_LETTERS];          // per statement: typed pointers of each letter
static int chr_taken;                    // per statement: CHRTMP elements taken
static int chr_most;                     // per routine: NCHRTMPS
static int do_count, lp_count;           // per routine
static std::vector<vectmp> vectors;      // per routine

// A new temporary; CHARACTER ones are one fixed-length character.
static symbol *make_temp(const char *name, int type, uint8_t flags)
{
    symbol *s = enter_data(name);
    s->cls = CL_VAR;
    s->type = (uint8_t)type;
    s->flags |= SF_USED | flags;
    if (type == F_CHAR) {
        s->chrlen = 1;
        s->flags |= SF_FIXSTR;
    }
    return s;
}

static symbol *find_or_make(const char *name, int type, uint8_t flags)
{
    symbol *s = lookup(name);
    return s ? s : make_temp(name, type, flags);
}

// The next index of pool `f`; the 125th temporary of a statement ends the run.
static int take_index(int f)
{
    int i = pool_next[f]++;
    if (i >= MAX_POOL_TEMPS) limit_error_at(strf("too many temps: %d", i));
    return i;
}

symbol *gettmp(int type)
{
    for (int f = 0; f < N_FAMILIES; f++) {
        const family &fam = families[f];
        if (type != fam.asked[0] && type != fam.asked[1]) continue;
        std::string name = strf("%s%d", fam.prefix, take_index(f));
        return find_or_make(name.c_str(), fam.type, fam.flags);
    }
    internal_warningf("gettmp:badtyp: %ld", (long)type);
    return nullptr;
}

// String temporaries hold a NUL after their text, whatever -STR=f asks of other names.
symbol *getstrtmp(int length)
{
    std::string name = strf("_s%d", take_index(STRING_FAMILY));
    symbol *s = lookup(name.c_str());
    if (!s) {
        s = make_temp(name.c_str(), F_CHAR, 0);
        s->flags &= ~SF_FIXSTR;
        s->chrlen = STRTMP_MIN_LEN;
    }
    if (length > s->chrlen) s->chrlen = (uint16_t)(length > CHRLEN_MAX ? CHRLEN_MAX : length);
    return s;
}

symbol *getknown_tmp(const char *name, int type)
{
    symbol *s = lookup(name);
    if (!s) return make_temp(name, type, 0);
    if (s->type != type) internal_warningf("getknown_tmp:typ: %s", name);
    return s;
}

static int letter_of(int type)
{
    for (const type_letter &l : letters)
        if (l.type == type) return l.letter;
    return 0;
}

symbol *getptrtmp(int type)
{
    int letter = letter_of(type);
    if (!letter) {
        internal_warningf("getptrtmp:badtyp: %ld", (long)type);
        return nullptr;
    }
    int slot = 0;
    while (letter_order[slot] != letter) slot++;
    std::string name = strf("_P%c%d", letter, ptr_next[slot]++);
    return find_or_make(name.c_str(), type, SF_BYADDR);
}

symbol *getdotmp() { return make_temp(strf("_do%d", do_count++).c_str(), typ_default_int(), 0); }
symbol *getlptmp() { return make_temp(strf("_lp%d", lp_count++).c_str(), typ_default_int(), 0); }

// Vector temporaries are declared with their values (temp_decls), not with the locals.
symbol *getvectmp(int type, int count, xnode *elements)
{
    if (type < F_LOG1 || type > F_DCPLX) internal_error("getvectmp:typ");
    int number = (int)vectors.size() + 1;
    if (number >= MAX_VECTOR_TEMPS) limit_error_at("exceeded number of vector temps, (array constructors)");
    std::string name = strf("_V%c%d", letter_of(type), number);
    if (lookup(name.c_str())) internal_error("getvectmp:tmpname prev used");
    symbol *s = make_temp(name.c_str(), type, 0);
    s->cls = CL_ARRAY;
    s->flags &= ~SF_DECL;
    dataobj *d = sym_data(s);
    d->ndims = 1;
    d->nelem = count;
    vectors.push_back({s, elements});
    return s;
}

int vectmp_count() { return (int)vectors.size(); }
const vectmp &vectmp_at(int i) { return vectors[i]; }

int chrtmp_next()
{
    int i = chr_taken++;
    if (chr_taken > chr_most) chr_most = chr_taken;
    return i;
}

int chrtmp_last() { return chr_taken - 1; }
int nchrtmps() { return chr_most; }

void temps_newstmt()
{
    for (int &n : pool_next) n = 0;
    for (int &n : ptr_next) n = 0;
    chr_taken = 0;
}

void temps_newroutine()
{
    temps_newstmt();
    chr_most = 0;
    do_count = lp_count = 0;
    vectors.clear();
}

void temps_install()
{
    xlink.reset_stmt_temps = temps_newstmt;
    xlink.vector_temp = getvectmp;
}
