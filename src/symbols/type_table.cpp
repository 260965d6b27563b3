// src/symbols/type_table.cpp - the FORTRAN type code table: C type name, FORTRAN spelling,
// descriptor type and size of every code, and the type ranges and defaults the options select.
#include "symbols/symbol.h"

#include <cstring>
#include <iterator>

#include "options/settings.h"

// One row: the code in the low 5 bits and the size in bytes above them; a row with code 0 ends
// the table. The C names of INTEGER*2 and INTEGER*4 change once with -C=i, that of INTEGER*4
// with -C=6 (the 64-bit target, where long is 64 bits and the library's Int_4 is 32).
struct type_row {
    unsigned codesize;
    const char *cname;
    const char *fname;  // FORTRAN spelling, null when the type has none
    const char *ptra;   // descriptor type of allocatable and pointer arrays, null when none
};

constexpr unsigned CODE_BITS = 5;
constexpr unsigned row(unsigned code, unsigned size) { return code | size << CODE_BITS; }

static type_row type_table[] = {
    {row(F_CHAR, 1), "char", "CHARACTER", "charptra"},
    {row(F_LOG1, 1), "LOGICAL8", "LOGICAL*1", "log8ptra"},
    {row(F_LOG2, 2), "LOGICAL16", "LOGICAL*2", "log16ptra"},
    {row(F_LOG4, 4), "LOGICAL32", "LOGICAL*4", "log32ptra"},
    {row(F_LOG8, 8), "LOGICAL64", "LOGICAL*8", "log64ptra"},
    {row(F_INT1, 1), "byte", "INTEGER*1", "byteptra"},
    {row(F_INT2, 2), "short", "INTEGER*2", "shortptra"},
    {row(F_INT4, 4), "long", "INTEGER*4", "longptra"},
    {row(F_INT8, 8), "dbl_long", "INTEGER*8", "dbl_longptra"},
    {row(F_REAL, 4), "float", "REAL*4", "floatptra"},
    {row(F_DBL, 8), "double", "REAL*8", "dblptra"},
    {row(F_QUAD, 16), "longdbl", "REAL*16", "longdblptra"},
    {row(F_CPLX, 8), "complexf", "COMPLEX*8", "cmplxfptra"},
    {row(F_DCPLX, 16), "complex", "COMPLEX*16", "cmplxptra"},
    {row(F_SUBR, 1), "void", nullptr, nullptr},
    {row(F_UNSIGNED, 2), "unsigned", nullptr, nullptr},
    {row(F_DESCR, 8), "vaxdescr", nullptr, nullptr},
    {0, nullptr, nullptr, nullptr},
};
static_assert(std::size(type_table) == 18);

static unsigned row_code(const type_row &r) { return r.codesize & ((1u << CODE_BITS) - 1); }

static const type_row *find_row(int code)
{
    if (code <= 0) return nullptr;
    for (const type_row *r = type_table; row_code(*r) != 0; r++)
        if ((int)row_code(*r) == code) return r;
    return nullptr;
}

const char *typ_cname(int code)
{
    typ_apply_c_ints();
    const type_row *r = find_row(code);
    return r ? r->cname : "?ctype?";
}

const char *typ_fname(int code)
{
    const type_row *r = find_row(code);
    return !r ? "?F77type?" : r->fname ? r->fname : "";
}

const char *typ_ptra(int code)
{
    const type_row *r = find_row(code);
    return !r ? "?ctype?" : r->ptra ? r->ptra : "";
}

int typ_size(int code)
{
    const type_row *r = find_row(code);
    return r ? (int)(r->codesize >> CODE_BITS) : 0;
}

int typ_code_at(int n)
{
    return (n >= 0 && n < (int)std::size(type_table)) ? (int)row_code(type_table[n]) : 0;
}

int typ_bycname(const char *text)
{
    typ_apply_c_ints();
    if (strcmp(text, "int") == 0) return opt_on(OPT_FX, '8') ? F_INT8 : opts.c_int32 ? F_INT4 : F_INT2;
    for (const type_row *r = type_table; row_code(*r) != 0; r++)
        if (strcmp(r->cname, text) == 0) return (int)row_code(*r);
    return 0;
}

static bool c_ints_applied;

static void set_int_names(const char *int2, const char *int4)
{
    type_table[F_INT2 - 1].cname = int2;
    type_table[F_INT4 - 1].cname = int4;
}

void typ_apply_c_ints()
{
    if (c_ints_applied || !(opt_on(OPT_C, 'i') || typ_lp64())) return;
    c_ints_applied = true;
    set_int_names(opt_on(OPT_C, 'i') ? "Int_2" : "short", "Int_4");
}

bool typ_lp64() { return opt_on(OPT_C, '6'); }

const char *typ_int4_word() { return typ_lp64() ? "Int_4" : "long"; }

const char *typ_int4_cast() { return typ_lp64() ? "(Int_4)" : "(long)"; }

void typ_reset_c_ints()
{
    c_ints_applied = false;
    set_int_names("short", "long");
}

int typ_lowest_int() { return opt_on(OPT_FX, 'l') ? F_LOG1 : F_INT1; }

int typ_default_int()
{
    switch (opts.default_int_bytes) {
    case 8: return F_INT8;
    case 2: return F_INT2;
    default: return F_INT4;
    }
}

int typ_default_log()
{
    switch (typ_default_int()) {
    case F_INT8: return F_LOG8;
    case F_INT2: return F_LOG2;
    default: return F_LOG4;
    }
}
