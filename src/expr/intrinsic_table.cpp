// src/expr/intrinsic_table.cpp - the built-in rows of the intrinsic table, in sections chosen by
// the default INTEGER type and by -FX=m (MIL-STD-1753), -FX=z (COMPLEX*16) and -FX=q (REAL*16),
// and the numeric inquiry, Fortran 90 and g77 functions that every run knows.
//
// Columns: generic, specific name, C text ("" writes nothing, null the specific name), result
// type, argument type, argument count, inline (a cast or macro). Rows of one generic share the
// count and the inline flag, except that a count of 1 may stand among rows of "one or two".
#include <cstring>
#include <iterator>

#include "expr/intrinsic.h"
#include "options/settings.h"

namespace {

// Short aliases keep each row on one line. A and P are argument kinds for an array and a pointer;
// they appear in the argument-type column only for ALLOCATED and ASSOCIATED.
constexpr uint8_t CH = F_CHAR, L1 = F_LOG1, L2 = F_LOG2, L4 = F_LOG4, I1 = F_INT1, I2 = F_INT2,
                  I4 = F_INT4, R4 = F_REAL, R8 = F_DBL, R16 = F_QUAD, C8 = F_CPLX, C16 = F_DCPLX,
                  A = IA_ARRAY, P = IA_POINTER;
// Counts for rows whose number of arguments varies. N12 allows an optional second argument, as in
// CMPLX(x) or CMPLX(x, y). N2UP is for the MAX and MIN rows, which take two or more.
constexpr uint8_t N12 = IN_ONE_OR_TWO, N2UP = IN_TWO_OR_MORE;
// IL marks rows whose C text is written in place as a cast or macro; CALL marks the rows that are
// not inline.
constexpr bool IL = true, CALL = false;
// NO fills three columns. A null generic leaves a row reachable only by its specific name, as
// DPROD and LGE are. A null C text writes the specific name, so the REAL SIN row emits sin.
constexpr const char *NO = nullptr;   // no specific name; no C text

// These rows are loaded in every run, whatever the default INTEGER size: the conversions to REAL,
// DOUBLE PRECISION and COMPLEX, and the REAL, DOUBLE PRECISION and COMPLEX*8 math generics. An
// empty C text, as for DBLE of a DOUBLE PRECISION value, writes nothing and leaves the argument as
// it is.
constexpr intr_row common_rows[] = {
    {"allocated", NO, "ALLOCATED", L4, A, 1, IL},
    {"associated", NO, "ASSOCIATED", L4, P, N12, IL},
    {"real", NO, "(float)", R4, I2, 1, IL},
    {"real", NO, "(float)", R4, I4, 1, IL},
    {"real", NO, "(float)", R4, R4, 1, IL},
    {"real", "sngl", "(float)", R4, R8, 1, IL},
    {"real", NO, "cftof", R4, C8, 1, IL},
    {"dble", NO, "(double)", R8, I2, 1, IL},
    {"dble", NO, "(double)", R8, I4, 1, IL},
    {"dble", NO, "(double)", R8, R4, 1, IL},
    {"dble", NO, "", R8, R8, 1, IL},
    {"dble", NO, "(double)cftof", R8, C8, 1, IL},
    {"dfloat", "dfloti", "(double)", R8, I2, 1, IL},
    {"dfloat", "dflotj", "(double)", R8, I4, 1, IL},
    {"cmplx", NO, "sitocf", C8, I2, N12, IL},
    {"cmplx", NO, "itocf", C8, I4, N12, IL},
    {"cmplx", NO, "ftocf", C8, R4, N12, IL},
    {"cmplx", NO, "ftocf", C8, R8, N12, IL},
    {"cmplx", NO, "", C8, C8, 1, IL},
    {"aint", "aint", "trunc", R4, R4, 1, CALL},
    {"aint", "dint", "trunc", R8, R8, 1, CALL},
    {"anint", "anint", "fnint", R4, R4, 1, CALL},
    {"anint", "dnint", "fnint", R8, R8, 1, CALL},
    {"abs", "abs", "fabs", R4, R4, 1, CALL},
    {"abs", "dabs", "fabs", R8, R8, 1, CALL},
    {"abs", "cabs", "cfabs", R4, C8, 1, CALL},
    {"mod", "amod", "fmod", R4, R4, 2, CALL},
    {"mod", "dmod", "fmod", R8, R8, 2, CALL},
    {"sign", "sign", NO, R4, R4, 2, CALL},
    {"sign", "dsign", "sign", R8, R8, 2, CALL},
    {"dim", "dim", "posdif", R4, R4, 2, CALL},
    {"dim", "ddim", "posdif", R8, R8, 2, CALL},
    {NO, "dprod", "dprod", R8, R4, 2, CALL},
    {"max_", "amax1", "fmax", R4, R4, N2UP, IL},
    {"max_", "dmax1", "fmax", R8, R8, N2UP, IL},
    {"min_", "amin1", "fmin", R4, R4, N2UP, IL},
    {"min_", "dmin1", "fmin", R8, R8, N2UP, IL},
    {NO, "lge", NO, L2, CH, 2, IL},
    {NO, "lgt", NO, L2, CH, 2, IL},
    {NO, "lle", NO, L2, CH, 2, IL},
    {NO, "llt", NO, L2, CH, 2, IL},
    {"aimag", "aimag", NO, R4, C8, 1, CALL},
    {"conjg", "conjg", NO, C8, C8, 1, CALL},
    {"sqrt", "sqrt", NO, R4, R4, 1, CALL},
    {"sqrt", "dsqrt", "sqrt", R8, R8, 1, CALL},
    {"sqrt", "csqrt", "cfsqrt", C8, C8, 1, CALL},
    {"exp", "exp", NO, R4, R4, 1, CALL},
    {"exp", "dexp", "exp", R8, R8, 1, CALL},
    {"exp", "cexp", "cfexp", C8, C8, 1, CALL},
    {"log", "alog", "log", R4, R4, 1, CALL},
    {"log", "dlog", "log", R8, R8, 1, CALL},
    {"log", "clog", "cflog", C8, C8, 1, CALL},
    {"log10", "alog10", "log10", R4, R4, 1, CALL},
    {"log10", "dlog10", "log10", R8, R8, 1, CALL},
    {"sin", "sin", NO, R4, R4, 1, CALL},
    {"sin", "dsin", "sin", R8, R8, 1, CALL},
    {"sin", "csin", "cfsin", C8, C8, 1, CALL},
    {"cos", "cos", NO, R4, R4, 1, CALL},
    {"cos", "dcos", "cos", R8, R8, 1, CALL},
    {"cos", "ccos", "cfcos", C8, C8, 1, CALL},
    {"tan", "tan", NO, R4, R4, 1, CALL},
    {"tan", "dtan", "tan", R8, R8, 1, CALL},
    {"asin", "asin", NO, R4, R4, 1, CALL},
    {"asin", "dasin", "asin", R8, R8, 1, CALL},
    {"acos", "acos", NO, R4, R4, 1, CALL},
    {"acos", "dacos", "acos", R8, R8, 1, CALL},
    {"atan", "atan", NO, R4, R4, 1, CALL},
    {"atan", "datan", "atan", R8, R8, 1, CALL},
    {"sinh", "sinh", NO, R4, R4, 1, CALL},
    {"sinh", "dsinh", "sinh", R8, R8, 1, CALL},
    {"cosh", "cosh", NO, R4, R4, 1, CALL},
    {"cosh", "dcosh", "cosh", R8, R8, 1, CALL},
    {"tanh", "tanh", NO, R4, R4, 1, CALL},
    {"tanh", "dtanh", "tanh", R8, R8, 1, CALL},
    {"atan2", "atan2", NO, R4, R4, 2, CALL},
    {"atan2", "datan2", "atan2", R8, R8, 2, CALL},
};
// Pins the row count, so adding or removing a row fails to compile until this number changes with
// it; the asserts below do the same for their tables.
static_assert(std::size(common_rows) == 76);

// Rows for a default INTEGER of 2 bytes. The specific names (IABS, MOD, ISIGN, IDIM, MAX0, ...)
// sit on the INTEGER*2 rows, whose C helpers start with s. The INTEGER*4 rows have no specific
// name and are reached only through the generic. ICHAR yields INTEGER*2 here.
constexpr intr_row int2_rows[] = {
    {"int_", NO, "(short)", I2, I2, 1, IL},
    {"int_", NO, "(short)", I2, I4, 1, IL},
    {"int_", "int_", "(short)", I2, R4, 1, IL},
    {"int_", "ifix", "(short)", I2, R4, 1, IL},
    {"int_", "idint", "(short)", I2, R8, 1, IL},
    {"int_", NO, "cftosi", I2, C8, 1, IL},
    {"int_", NO, "ctosi", I2, C16, 1, IL},
    {"real", "real", "(float)", R4, I2, 1, IL},
    {"real", "float_", "(float)", R4, I2, 1, IL},
    {"ichar", NO, "", I2, I2, 1, IL},
    {"ichar", NO, "", I2, I4, 1, IL},
    {"ichar", "ichar", NO, I2, CH, 1, IL},
    {"char_", "char_", "sitochr", CH, I2, 1, IL},
    {"char_", NO, "itochr", CH, I4, 1, IL},
    {"nint", "nint", "snint", I2, R4, 1, CALL},
    {"nint", "idnint", "snint", I2, R8, 1, CALL},
    {"abs", "iabs", "sabs", I2, I2, 1, CALL},
    {"abs", NO, "labs", I4, I4, 1, CALL},
    {"mod", "mod", "smod", I2, I2, 2, CALL},
    {"mod", NO, "mod", I4, I4, 2, CALL},
    {"sign", "isign", "ssign", I2, I2, 2, CALL},
    {"sign", NO, "isign", I4, I4, 2, CALL},
    {"dim", "idim", "sposdif", I2, I2, 2, CALL},
    {"dim", NO, "iposdif", I4, I4, 2, CALL},
    {"max_", "max0", "smax", I2, I2, N2UP, IL},
    {"max_", NO, "max", I4, I4, N2UP, IL},
    {"min_", "min0", "smin", I2, I2, N2UP, IL},
    {"min_", NO, "min", I4, I4, N2UP, IL},
    {NO, "amax0", "fmaxs", R4, I2, N2UP, IL},
    {NO, "max1", "maxfs", I2, R4, N2UP, IL},
    {NO, "amin0", "fmins", R4, I2, N2UP, IL},
    {NO, "min1", "minfs", I2, R4, N2UP, IL},
    {NO, "len", "strlen", I2, CH, 1, IL},
    {NO, "index", "istrstr", I2, CH, 2, CALL},
};
// Matches the INTEGER*4 table, which covers the same generics and specifics row for row;
// intr_sections loads exactly one of the two.
static_assert(std::size(int2_rows) == 34);

// Rows for a default INTEGER of 4 bytes, with the specific names on the INTEGER*4 rows. Where the
// C text is null the specific name itself is written, so NINT, MOD and ISIGN of INTEGER*4 emit
// nint, mod and isign. MAX1, MIN1, AMAX0 and AMIN0 use the helpers ending in i.
constexpr intr_row int4_rows[] = {
    {"int_", NO, "(long)", I4, I2, 1, IL},
    {"int_", NO, "(long)", I4, I4, 1, IL},
    {"int_", "int_", "(long)", I4, R4, 1, IL},
    {"int_", "ifix", "(long)", I4, R4, 1, IL},
    {"int_", "idint", "(long)", I4, R8, 1, IL},
    {"int_", NO, "cftoi", I4, C8, 1, IL},
    {"int_", NO, "ctoi", I4, C16, 1, IL},
    {"real", "real", "(float)", R4, I4, 1, IL},
    {"real", "float_", "(float)", R4, I4, 1, IL},
    // ICHAR gives the default INTEGER, as everywhere else: an INTEGER*2 result would be passed
    // by reference as a 2-byte temporary to a procedure that reads 4 bytes.
    {"ichar", NO, "", I4, I2, 1, IL},
    {"ichar", NO, "", I4, I4, 1, IL},
    {"ichar", "ichar", NO, I4, CH, 1, IL},
    {"char_", NO, "sitochr", CH, I2, 1, IL},
    {"char_", "char_", "itochr", CH, I4, 1, IL},
    {"nint", "nint", NO, I4, R4, 1, CALL},
    {"nint", "idnint", "nint", I4, R8, 1, CALL},
    {"abs", NO, "sabs", I2, I2, 1, CALL},
    {"abs", "iabs", "labs", I4, I4, 1, CALL},
    {"mod", NO, "smod", I2, I2, 2, CALL},
    {"mod", "mod", NO, I4, I4, 2, CALL},
    {"sign", NO, "ssign", I2, I2, 2, CALL},
    {"sign", "isign", NO, I4, I4, 2, CALL},
    {"dim", NO, "sposdif", I2, I2, 2, CALL},
    {"dim", "idim", "iposdif", I4, I4, 2, CALL},
    {"max_", NO, "smax", I2, I2, N2UP, IL},
    {"max_", "max0", "max", I4, I4, N2UP, IL},
    {"min_", NO, "smin", I2, I2, N2UP, IL},
    {"min_", "min0", "min", I4, I4, N2UP, IL},
    {NO, "amax0", "fmaxi", R4, I4, N2UP, IL},
    {NO, "max1", "maxfi", I4, R4, N2UP, IL},
    {NO, "amin0", "fmini", R4, I4, N2UP, IL},
    {NO, "min1", "minfi", I4, R4, N2UP, IL},
    {NO, "len", "strlen", I4, CH, 1, IL},
    {NO, "index", "istrstr", I4, CH, 2, CALL},
};
// Same count as the INTEGER*2 table that this one mirrors.
static_assert(std::size(int4_rows) == 34);

// MIL-STD-1753 bit functions: an INTEGER*1, *2 and *4 row each; the row of the default INTEGER
// carries the specific name.
constexpr intr_row milspec2_rows[] = {
    {"ior_", NO, "ior", I1, I1, 2, IL},
    {"ior_", "ior_", "ior", I2, I2, 2, IL},
    {"ior_", NO, "ior", I4, I4, 2, IL},
    {"iand_", NO, "iand", I1, I1, 2, IL},
    {"iand_", "iand_", "iand", I2, I2, 2, IL},
    {"iand_", NO, "iand", I4, I4, 2, IL},
    {"ieor_", NO, "ieor", I1, I1, 2, IL},
    {"ieor_", "ieor_", "ieor", I2, I2, 2, IL},
    {"ieor_", NO, "ieor", I4, I4, 2, IL},
    {"not", NO, "not", I1, I1, 1, IL},
    {"not", "not", NO, I2, I2, 1, IL},
    {"not", NO, "not", I4, I4, 1, IL},
    {"ishft", NO, "bshft", I1, I1, 2, CALL},
    {"ishft", "ishft", "sshft", I2, I2, 2, CALL},
    {"ishft", NO, "ishft", I4, I4, 2, CALL},
    {"ishftc", NO, "bshftc", I1, I1, 3, CALL},
    {"ishftc", "ishftc", "sshftc", I2, I2, 3, CALL},
    {"ishftc", NO, "ishftc", I4, I4, 3, CALL},
    {"ibits", NO, "bbits", I1, I1, 3, CALL},
    {"ibits", "ibits", "sbits", I2, I2, 3, CALL},
    {"ibits", NO, "ibits", I4, I4, 3, CALL},
    {"ibset", NO, "bbset", I1, I1, 2, CALL},
    {"ibset", "ibset", "sbset", I2, I2, 2, CALL},
    {"ibset", NO, "ibset", I4, I4, 2, CALL},
    {"ibclr", NO, "bbclr", I1, I1, 2, CALL},
    {"ibclr", "ibclr", "sbclr", I2, I2, 2, CALL},
    {"ibclr", NO, "ibclr", I4, I4, 2, CALL},
    {"btest", NO, "sbtest", L2, I1, 2, CALL},
    {"btest", "btest", "sbtest", L2, I2, 2, CALL},
    {"btest", NO, "btest", L2, I4, 2, CALL},
};
// Ten bit generics, each with an INTEGER*1, *2 and *4 row, make 30 rows. In this table BTEST
// yields LOGICAL*2 for every argument size.
static_assert(std::size(milspec2_rows) == 30);

// The counterpart for a default INTEGER of 4 bytes, with the specific names on the INTEGER*4 rows.
// A null C text writes the name itself, as ishft and ibits are written. BTEST's result size
// follows its argument: LOGICAL*1, *2 or *4.
constexpr intr_row milspec4_rows[] = {
    {"ior_", NO, "ior", I1, I1, 2, IL},
    {"ior_", NO, "ior", I2, I2, 2, IL},
    {"ior_", "ior_", "ior", I4, I4, 2, IL},
    {"iand_", NO, "iand", I1, I1, 2, IL},
    {"iand_", NO, "iand", I2, I2, 2, IL},
    {"iand_", "iand_", "iand", I4, I4, 2, IL},
    {"ieor_", NO, "ieor", I1, I1, 2, IL},
    {"ieor_", NO, "ieor", I2, I2, 2, IL},
    {"ieor_", "ieor_", "ieor", I4, I4, 2, IL},
    {"not", NO, "not", I1, I1, 1, IL},
    {"not", NO, "not", I2, I2, 1, IL},
    {"not", "not", NO, I4, I4, 1, IL},
    {"ishft", NO, "bshft", I1, I1, 2, CALL},
    {"ishft", NO, "sshft", I2, I2, 2, CALL},
    {"ishft", "ishft", NO, I4, I4, 2, CALL},
    {"ishftc", NO, "bshftc", I1, I1, 3, CALL},
    {"ishftc", NO, "sshftc", I2, I2, 3, CALL},
    {"ishftc", "ishftc", NO, I4, I4, 3, CALL},
    {"ibits", NO, "bbits", I1, I1, 3, CALL},
    {"ibits", NO, "sbits", I2, I2, 3, CALL},
    {"ibits", "ibits", NO, I4, I4, 3, CALL},
    {"ibset", NO, "bbset", I1, I1, 2, CALL},
    {"ibset", NO, "sbset", I2, I2, 2, CALL},
    {"ibset", "ibset", NO, I4, I4, 2, CALL},
    {"ibclr", NO, "bbclr", I1, I1, 2, CALL},
    {"ibclr", NO, "sbclr", I2, I2, 2, CALL},
    {"ibclr", "ibclr", NO, I4, I4, 2, CALL},
    {"btest", NO, "sbtest", L1, I1, 2, CALL},
    {"btest", NO, "sbtest", L2, I2, 2, CALL},
    {"btest", "btest", NO, L4, I4, 2, CALL},
};
// Only one of the two milspec tables is ever loaded, chosen by the default INTEGER size.
static_assert(std::size(milspec4_rows) == 30);

// COMPLEX*16 rows, loaded only with -FX=z. They cover conversions from COMPLEX*16, the DCMPLX
// generic, and COMPLEX*16 forms of ABS, AIMAG, CONJG, SQRT, EXP, LOG, SIN and COS. The CD and Z
// specifics share C helpers, so CDSQRT and ZSQRT both emit csqrt. The Z names have no generic.
// REAL of a COMPLEX*16 value yields REAL*4 here.
constexpr intr_row complex16_rows[] = {
    {"real", NO, "ctof", R4, C16, 1, IL},
    {"dble", NO, "ctof", R8, C16, 1, IL},
    {"cmplx", NO, "ctocf", C8, C16, 1, IL},
    {"dcmplx", NO, "sitodc", C16, I2, N12, IL},
    {"dcmplx", NO, "itodc", C16, I4, N12, IL},
    {"dcmplx", NO, "ftoc", C16, R4, N12, IL},
    {"dcmplx", NO, "ftoc", C16, R8, N12, IL},
    {"dcmplx", NO, "cftoc", C16, C8, 1, IL},
    {"dcmplx", NO, "", C16, C16, 1, IL},
    {NO, "dreal", "ctof", R8, C16, 1, IL},
    {"abs", "cdabs", "cabs", R8, C16, 1, CALL},
    {"aimag", "dimag", NO, R8, C16, 1, CALL},
    {"conjg", "dconjg", NO, C16, C16, 1, CALL},
    {"sqrt", "cdsqrt", "csqrt", C16, C16, 1, CALL},
    {"exp", "cdexp", "cexp", C16, C16, 1, CALL},
    {"log", "cdlog", "clog", C16, C16, 1, CALL},
    {"sin", "cdsin", "csin", C16, C16, 1, CALL},
    {"cos", "cdcos", "ccos", C16, C16, 1, CALL},
    {NO, "zabs", "cabs", R8, C16, 1, CALL},
    {NO, "zsqrt", "csqrt", C16, C16, 1, CALL},
    {NO, "zexp", "cexp", C16, C16, 1, CALL},
    {NO, "zlog", "clog", C16, C16, 1, CALL},
    {NO, "zsin", "csin", C16, C16, 1, CALL},
    {NO, "zcos", "ccos", C16, C16, 1, CALL},
};
// 3 conversions, 6 DCMPLX rows, DREAL, 8 generic math rows and 6 Z rows make 24.
static_assert(std::size(complex16_rows) == 24);

// -FX=o with -FX=z: REAL of a COMPLEX*16 value keeps its precision, as gfortran gives it (it is
// registered after the COMPLEX*16 rows, so the generic finds it first).
constexpr intr_row gfortran_complex16_rows[] = {
    {"real", NO, "ctof", R8, C16, 1, IL},
};

// REAL*16 rows, loaded only with -FX=q. Conversions use a (longdbl) cast or the ld helpers, and
// QEXT of a REAL*16 value writes nothing. Every math row has a null C text, so its Q specific
// name, such as qsqrt, is what gets written.
constexpr intr_row real16_rows[] = {
    {"real", "snglq", "(float)", R4, R16, 1, IL},
    {"dble", "dbleq", "(double)", R8, R16, 1, IL},
    {"qfloat", NO, "(longdbl)", R16, I2, 1, IL},
    {"qfloat", NO, "(longdbl)", R16, I4, 1, IL},
    {"qext", NO, "(longdbl)", R16, I2, 1, IL},
    {"qext", NO, "(longdbl)", R16, I4, 1, IL},
    {"qext", NO, "(longdbl)", R16, R4, 1, IL},
    {"qext", NO, "(longdbl)", R16, R8, 1, IL},
    {"qext", NO, "", R16, R16, 1, IL},
    {"qext", NO, "cftold", R16, C8, 1, IL},
    {"qext", NO, "ctold", R16, C16, 1, IL},
    {"abs", "qabs", NO, R16, R16, 1, CALL},
    {"sqrt", "qsqrt", NO, R16, R16, 1, CALL},
    {"exp", "qexp", NO, R16, R16, 1, CALL},
    {"log", "qlog", NO, R16, R16, 1, CALL},
    {"log10", "qlog10", NO, R16, R16, 1, CALL},
    {"sin", "qsin", NO, R16, R16, 1, CALL},
    {"cos", "qcos", NO, R16, R16, 1, CALL},
    {"tan", "qtan", NO, R16, R16, 1, CALL},
    {"asin", "qasin", NO, R16, R16, 1, CALL},
    {"acos", "qacos", NO, R16, R16, 1, CALL},
    {"atan", "qatan", NO, R16, R16, 1, CALL},
    {"sinh", "qsinh", NO, R16, R16, 1, CALL},
    {"cosh", "qcosh", NO, R16, R16, 1, CALL},
    {"tanh", "qtanh", NO, R16, R16, 1, CALL},
    {"atan2", "qatan2", NO, R16, R16, 2, CALL},
};
// 2 narrowing rows, 2 QFLOAT, 7 QEXT and 15 math rows make 26.
static_assert(std::size(real16_rows) == 26);

// Numeric inquiry functions and the Fortran 90 and g77 functions that old code calls; none can
// be passed as an argument. The CHARACTER ones take arguments of several kinds and keywords
// (intrinsic_chars.cpp). The inquiry functions are macros of kvintrin.h giving constants (the
// argument is never evaluated);
// the functions of no argument and of none or one carry a count of 0 and IN_NONE_OR_ONE.
constexpr uint8_t N0 = 0, N01 = IN_NONE_OR_ONE;
// The argument-type column picks the macro, so HUGE of an INTEGER*2 gives KV_HUGE_I2. RANGE and
// PRECISION of a COMPLEX argument reuse the REAL*4 macros, and RADIX gives KV_RADIX for every
// type. LEN_TRIM and LNBLNK share kv_len_trim. The Bessel and gamma rows name the C functions j0,
// jn, tgamma and their relatives.
constexpr intr_row inquiry_rows[] = {
    {"epsilon", NO, "KV_EPSILON_R4", R4, R4, 1, IL},
    {"epsilon", NO, "KV_EPSILON_R8", R8, R8, 1, IL},
    {"tiny", NO, "KV_TINY_R4", R4, R4, 1, IL},
    {"tiny", NO, "KV_TINY_R8", R8, R8, 1, IL},
    {"huge", NO, "KV_HUGE_I1", I1, I1, 1, IL},
    {"huge", NO, "KV_HUGE_I2", I2, I2, 1, IL},
    {"huge", NO, "KV_HUGE_I4", I4, I4, 1, IL},
    {"huge", NO, "KV_HUGE_R4", R4, R4, 1, IL},
    {"huge", NO, "KV_HUGE_R8", R8, R8, 1, IL},
    {"digits", NO, "KV_DIGITS_I1", I4, I1, 1, IL},
    {"digits", NO, "KV_DIGITS_I2", I4, I2, 1, IL},
    {"digits", NO, "KV_DIGITS_I4", I4, I4, 1, IL},
    {"digits", NO, "KV_DIGITS_R4", I4, R4, 1, IL},
    {"digits", NO, "KV_DIGITS_R8", I4, R8, 1, IL},
    {"radix", NO, "KV_RADIX", I4, I1, 1, IL},
    {"radix", NO, "KV_RADIX", I4, I2, 1, IL},
    {"radix", NO, "KV_RADIX", I4, I4, 1, IL},
    {"radix", NO, "KV_RADIX", I4, R4, 1, IL},
    {"radix", NO, "KV_RADIX", I4, R8, 1, IL},
    {"range", NO, "KV_RANGE_I1", I4, I1, 1, IL},
    {"range", NO, "KV_RANGE_I2", I4, I2, 1, IL},
    {"range", NO, "KV_RANGE_I4", I4, I4, 1, IL},
    {"range", NO, "KV_RANGE_R4", I4, R4, 1, IL},
    {"range", NO, "KV_RANGE_R8", I4, R8, 1, IL},
    {"range", NO, "KV_RANGE_R4", I4, C8, 1, IL},
    {"precision", NO, "KV_PRECISION_R4", I4, R4, 1, IL},
    {"precision", NO, "KV_PRECISION_R8", I4, R8, 1, IL},
    {"precision", NO, "KV_PRECISION_R4", I4, C8, 1, IL},
    {"maxexponent", NO, "KV_MAXEXPONENT_R4", I4, R4, 1, IL},
    {"maxexponent", NO, "KV_MAXEXPONENT_R8", I4, R8, 1, IL},
    {"minexponent", NO, "KV_MINEXPONENT_R4", I4, R4, 1, IL},
    {"minexponent", NO, "KV_MINEXPONENT_R8", I4, R8, 1, IL},
    {"bit_size", NO, "KV_BIT_SIZE_I1", I1, I1, 1, IL},
    {"bit_size", NO, "KV_BIT_SIZE_I2", I2, I2, 1, IL},
    {"bit_size", NO, "KV_BIT_SIZE_I4", I4, I4, 1, IL},
    {NO, "len_trim", "kv_len_trim", I4, CH, 1, IL},
    {NO, "lnblnk", "kv_len_trim", I4, CH, 1, IL},
    {NO, "trim", "kv_trim", CH, CH, 1, IL},
    {NO, "adjustl", "kv_adjustl", CH, CH, 1, IL},
    {NO, "adjustr", "kv_adjustr", CH, CH, 1, IL},
    {NO, "repeat", "kv_repeat", CH, CH, 2, IL},
    {NO, "scan", "kv_scan", I4, CH, 3, IL},
    {NO, "verify", "kv_verify", I4, CH, 3, IL},
    {"erf", "erf", NO, R4, R4, 1, IL},
    {"erf", "derf", "erf", R8, R8, 1, IL},
    {"erfc", "erfc", NO, R4, R4, 1, IL},
    {"erfc", "derfc", "erfc", R8, R8, 1, IL},
    {"besj0", "besj0", "j0", R4, R4, 1, IL},
    {"besj0", "dbesj0", "j0", R8, R8, 1, IL},
    {"besj1", "besj1", "j1", R4, R4, 1, IL},
    {"besj1", "dbesj1", "j1", R8, R8, 1, IL},
    {"besy0", "besy0", "y0", R4, R4, 1, IL},
    {"besy0", "dbesy0", "y0", R8, R8, 1, IL},
    {"besy1", "besy1", "y1", R4, R4, 1, IL},
    {"besy1", "dbesy1", "y1", R8, R8, 1, IL},
    {"gamma", "gamma", "tgammaf", R4, R4, 1, IL},
    {"gamma", "dgamma", "tgamma", R8, R8, 1, IL},
    {"lgamma", "algama", "lgammaf", R4, R4, 1, IL},
    {"lgamma", "dlgama", "lgamma", R8, R8, 1, IL},
    {NO, "second", "kv_second", R4, I4, N0, IL},
    {NO, "iargc", "kv_iargc", I4, I4, N0, IL},
    {NO, "time", "kv_time", I4, I4, N0, IL},
    {NO, "rand", "kv_rand", R4, I4, N01, IL},
    {NO, "irand", "kv_irand", I4, I4, N01, IL},
    {NO, "besjn", "jn", R4, I4, 2, IL},
    {NO, "dbesjn", "jn", R8, I4, 2, IL},
    {NO, "besyn", "yn", R4, I4, 2, IL},
    {NO, "dbesyn", "yn", R8, I4, 2, IL},
    {NO, "etime", "kv_etime", R4, R4, 1, IL},
    {NO, "dtime", "kv_dtime", R4, R4, 1, IL},
    {NO, "fdate", "kv_fdate_f", CH, I4, N0, IL},
    {NO, "ctime", "kv_ctime_f", CH, I4, 1, IL},
    {NO, "getpid", "kv_getpid", I4, I4, N0, IL},
    {NO, "getuid", "kv_getuid", I4, I4, N0, IL},
    {NO, "getgid", "kv_getgid", I4, I4, N0, IL},
    {NO, "chdir", "kv_chdir_f", I4, CH, 1, IL},
    {NO, "unlink", "kv_unlink_f", I4, CH, 1, IL},
    {NO, "rename", "kv_rename_f", I4, CH, 2, IL},
    {NO, "access", "kv_access", I4, CH, 2, IL},
};

// Makes a section from a whole row array, taking the count from the array bound so the two cannot
// disagree. The flag defaults to false, and only the inquiry rows are given true.
template <size_t N> constexpr intr_section section(const intr_row (&rows)[N], bool yields = false)
{
    return {rows, N, yields};
}

}  // namespace

// Scans the MIL-STD-1753, COMPLEX*16 and REAL*16 tables whose option is off. It returns 'm', 'z'
// or 'q' at the first row whose specific or generic column equals name exactly, and 0 otherwise. A
// bit generic therefore matches only as spelled, "ior_". With -FX=m off, "ishft" gives 'm'; with
// it on, that table is skipped and "ishft" gives 0.
char intr_gated_option(const char *name)
{
    // Pairs a gated table with the option letter that loads it.
    struct gated {
        intr_section rows;
        char letter;
    };
    // Picks the same milspec table that intr_sections loads for this default INTEGER size.
    bool int2 = opts.default_int_bytes == 2;
    // The order m, z, q decides the letter when a name sits in more than one disabled table. With
    // -FX=z and -FX=q both off, "sqrt" first matches a COMPLEX*16 row and gives 'z'.
    const gated sections[] = {
        {int2 ? section(milspec2_rows) : section(milspec4_rows), 'm'},
        {section(complex16_rows), 'z'},
        {section(real16_rows), 'q'},
    };
    for (const gated &g : sections) {
        // A table whose option is on is already loaded, so its names are intrinsic and are not
        // reported.
        if (opt_on(OPT_FX, g.letter)) continue;
        for (size_t k = 0; k < g.rows.count; k++) {
            const intr_row &r = g.rows.rows[k];
            // Either column may be null (NO), so each is tested before strcmp.
            if ((r.name && strcmp(r.name, name) == 0) || (r.generic && strcmp(r.generic, name) == 0)) return g.letter;
        }
    }
    return 0;
}

// Fills out with the tables active in this run and returns how many it wrote. The common rows, one
// integer table and the inquiry rows are always there. The other four tables follow only under
// their options, so the count runs from 3 to 7 and out needs room for seven.
int intr_sections(intr_section out[INTR_MAX_SECTIONS])
{
    bool int2 = opts.default_int_bytes == 2;
    int n = 0;
    out[n++] = section(common_rows);
    // Any default INTEGER size other than 2 gets the INTEGER*4 rows.
    out[n++] = int2 ? section(int2_rows) : section(int4_rows);
    out[n++] = section(inquiry_rows, true);
    if (opt_on(OPT_FX, 'm')) out[n++] = int2 ? section(milspec2_rows) : section(milspec4_rows);
    if (opt_on(OPT_FX, 'z')) out[n++] = section(complex16_rows);
    // Also needs -FX=z, so -FX=o alone adds no table. It is placed directly after the COMPLEX*16
    // rows.
    if (opt_on(OPT_FX, 'z') && opt_on(OPT_FX, 'o')) out[n++] = section(gfortran_complex16_rows);
    if (opt_on(OPT_FX, 'q')) out[n++] = section(real16_rows);
    return n;
}
