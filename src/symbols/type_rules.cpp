// src/symbols/type_rules.cpp - the type rules: type keyword and length (or kind) to type code,
// promotion for C calls, widening of intrinsic arguments, and type-mismatch messages.
#include "symbols/typestmt.h"
#include "symbols/type_parse.h"

#include <iterator>

#include "diag/diag.h"
#include "options/settings.h"

// Results of the mapping tables that depend on the options or mean "refused".
enum : uint8_t { M_ERR = 0xff, M_DEFINT = 0xfe, M_DEFLOG = 0xfd, M_DEFREAL = 0xfc };

// Turns a table entry into a type code. The three option-dependent markers are resolved at each
// call, so the current -FX letters and default integer size apply. Any other entry, which is a
// real type code, passes through unchanged.
static int settle(uint8_t m)
{
    switch (m) {
    case M_DEFINT: return typ_default_int();
    case M_DEFLOG: return typ_default_log();
    // REAL with no length is double precision under -FX=r.
    case M_DEFREAL: return opt_on(OPT_FX, 'r') ? F_DBL : F_REAL;
    default: return m;
    }
}

// Standard mapping; lengths and kinds are byte counts.
struct std_map_row {
    int keyword;
    // Column i holds the type for the length std_lengths[i]. For example, the INTEGER row's column
    // 2 holds the entry for INTEGER*2.
    uint8_t by_len[6];  // no length, 1, 2, 4, 8, 16
};
static constexpr std_map_row std_map[] = {
    {KW_BYTE, {F_INT1, F_INT1, M_ERR, M_ERR, M_ERR, M_ERR}},
    {KW_COMPLEX, {F_CPLX, M_ERR, M_ERR, M_ERR, F_CPLX, F_DCPLX}},
    {KW_DCOMPLEX, {F_DCPLX, M_ERR, M_ERR, M_ERR, M_ERR, F_DCPLX}},
    {KW_DOUBLE, {F_DBL, M_ERR, M_ERR, M_ERR, F_DBL, M_ERR}},
    {KW_INTEGER, {M_DEFINT, F_INT1, F_INT2, F_INT4, F_INT8, M_ERR}},
    {KW_LOGICAL, {M_DEFLOG, F_LOG1, F_LOG2, F_LOG4, F_LOG8, M_ERR}},
    {KW_REAL, {M_DEFREAL, M_ERR, M_ERR, F_REAL, F_DBL, F_QUAD}},
};
static constexpr int std_lengths[] = {0, 1, 2, 4, 8, 16};
// Keeps the length list and the table columns the same width, so the index search in standard_map
// cannot run past a row.
static_assert(std::size(std_lengths) == std::size(std_map[0].by_len));

// -FX=8 overrides every accepted length of these keywords.
static int wide_override(int keyword, int length, int type)
{
    switch (keyword) {
    case KW_COMPLEX: return F_DCPLX;
    case KW_INTEGER: return F_INT8;
    case KW_LOGICAL: return F_LOG8;
    // REAL*16 keeps its quad type under -FX=8, while REAL, REAL*4 and REAL*8 all become double.
    // BYTE and DOUBLE keep their types.
    case KW_REAL: return length == 16 ? type : F_DBL;
    default: return type;
    }
}

// Refuses a keyword without a row, a length outside 0, 1, 2, 4, 8, 16 (for example INTEGER*3), and
// an M_ERR cell (for example REAL*2). LOGICAL with no length gives M_DEFLOG, which becomes F_LOG8
// when the default integer is 8 bytes.
static int standard_map(int keyword, int length)
{
    for (const std_map_row &r : std_map) {
        if (r.keyword != keyword) continue;
        for (size_t i = 0; i < std::size(std_lengths); i++) {
            if (std_lengths[i] != length || r.by_len[i] == M_ERR) continue;
            int type = settle(r.by_len[i]);
            // The -FX=8 override runs only after a cell is accepted, so a refused length stays
            // refused under -FX=8.
            return opt_on(OPT_FX, '8') ? wide_override(keyword, length, type) : type;
        }
    }
    error("unsupported type, length specifier or Kind combination");
}

// Harris mapping: lengths in the dialect's storage units; every other pair is refused.
struct har_map_row {
    int keyword;
    int length;  // 0: none written
    uint8_t type;
};
// Lengths here are not byte counts: INTEGER*3 and INTEGER*4 both give F_INT4, REAL*6 gives double,
// and DOUBLE*12 gives quad. COMPLEX accepts no written length.
static constexpr har_map_row har_map[] = {
    {KW_COMPLEX, 0, F_CPLX},
    {KW_DOUBLE, 0, F_DBL},      {KW_DOUBLE, 6, F_DBL},     {KW_DOUBLE, 8, F_DBL},
    {KW_DOUBLE, 9, F_DBL},      {KW_DOUBLE, 12, F_QUAD},
    {KW_INTEGER, 0, M_DEFINT},  {KW_INTEGER, 1, F_INT1},   {KW_INTEGER, 2, F_INT2},
    {KW_INTEGER, 3, F_INT4},    {KW_INTEGER, 4, F_INT4},   {KW_INTEGER, 6, F_INT8},
    {KW_LOGICAL, 0, M_DEFLOG},  {KW_LOGICAL, 2, F_LOG2},   {KW_LOGICAL, 3, F_LOG4},
    {KW_LOGICAL, 4, F_LOG4},    {KW_LOGICAL, 6, F_LOG8},
    {KW_REAL, 0, F_REAL},       {KW_REAL, 4, F_REAL},      {KW_REAL, 6, F_DBL},
    {KW_REAL, 8, F_DBL},        {KW_REAL, 9, F_DBL},       {KW_REAL, 12, F_QUAD},
};

// Takes the first row matching both keyword and length. Unlike standard_map, no -FX=8 override is
// applied.
static int harris_map(int keyword, int length)
{
    for (const har_map_row &r : har_map)
        if (r.keyword == keyword && r.length == length) return settle(r.type);
    error("unsupported type, length specifier combination");
}

int type_map_kind(int keyword, int kind)
{
    // KIND numbers always use the standard table, whatever the vendor option. Any CHARACTER kind
    // is accepted as F_CHAR.
    return keyword == KW_CHARACTER ? F_CHAR : standard_map(keyword, kind);
}

int type_map(int keyword, int length)
{
    if (keyword == KW_CHARACTER) return F_CHAR;
    return opts.vendor == VND_HAR ? harris_map(keyword, length) : standard_map(keyword, length);
}

// The C integer that a short logical or integer grows to: int-sized.
static int int_sized(int type)
{
    // The kind is kept: a short logical stays logical. For example, F_LOG1 gives F_LOG4 with
    // c_int32 and F_LOG2 without it.
    bool log = typ_is_log(type);
    if (opts.c_int32) return log ? F_LOG4 : F_INT4;
    return log ? F_LOG2 : F_INT2;
}

// REAL, the character types and the wide types come back unchanged. F_INT2 gives F_INT8 and F_CPLX
// gives F_DCPLX.
static int wide64(int type)
{
    if (typ_is_log(type)) return F_LOG8;
    if (typ_is_int(type)) return F_INT8;
    if (typ_is_cplx(type)) return F_DCPLX;
    return type;
}

// -NO=p turns promotion off entirely. REAL becomes double before the -FX=8 test, so it does so in
// both modes. Under -FX=8, short integers go to 64 bits rather than int size; for example, F_INT1
// gives F_INT8, or F_INT2 without -FX=8 and c_int32.
int typ_promote(int type)
{
    if (opt_on(OPT_NO, 'p')) return type;
    if (type == F_REAL) return F_DBL;
    if (opt_on(OPT_FX, '8')) return wide64(type);
    if (type == F_LOG1 || type == F_LOG2 || type == F_INT1 || type == F_INT2) return int_sized(type);
    return type;
}

int typ_widen(int type)
{
    // With -FX=l, logicals are first treated as integers of at least two bytes. For example,
    // F_LOG1 becomes F_INT2, which int_sized then turns into F_INT4 under c_int32.
    if (opt_on(OPT_FX, 'l')) {
        if (type == F_LOG1 || type == F_LOG2 || type == F_INT1) type = F_INT2;
        else if (type == F_LOG4) type = F_INT4;
        else if (type == F_LOG8) type = F_INT8;
    }
    if (!opt_on(OPT_FX, '8'))
        return (type == F_LOG1 || type == F_LOG2 || type == F_INT1 || type == F_INT2) ? int_sized(type)
                                                                                     : type;
    // Unlike typ_promote, REAL becomes double here only under -FX=8.
    if (type == F_REAL) return F_DBL;
    return wide64(type);
}

bool typ_compare(int a, int b, const char *text)
{
    // Returns false with no message for equal types. Otherwise it warns once and returns true.
    if (a == b) return false;
    // The most specific message wins: first a shared family, then a shared size. For example,
    // F_INT2 against F_INT4 reports different size integers, while F_INT4 against F_REAL, both 4
    // bytes in the type table, reports the same size.
    const char *fmt = (typ_is_int(a) && typ_is_int(b))     ? "different size integers used %s"
                      : (typ_is_log(a) && typ_is_log(b))   ? "different size logicals used %s"
                      : (typ_is_cplx(a) && typ_is_cplx(b)) ? "different size complex vars used %s"
                      : typ_size(a) == typ_size(b)         ? "different type used, but size is the same %s"
                                                           : "different type and size used %s";
    warn1(strf(fmt, text));
    return true;
}
