// tests/unit/symbols/type_table_test.cpp - the type code table and its lookups.
#include "sym_fixture.h"

using TypeTable = SymTest;

// Codes with no table row, including 0, F_GENERIC, F_RECORD, F_CRAYPTR, 19 and 99, all give the
// three placeholder names and size 0. F_SUBR, F_UNSIGNED and F_DESCR have C names but empty
// Fortran and pointer names.
TEST_F(TypeTable, EveryRow)
{
    struct { int code; const char *c, *f, *ptra; int size; } rows[] = {
        {F_CHAR, "char", "CHARACTER", "charptra", 1},
        {F_LOG1, "LOGICAL8", "LOGICAL*1", "log8ptra", 1},
        {F_LOG2, "LOGICAL16", "LOGICAL*2", "log16ptra", 2},
        {F_LOG4, "LOGICAL32", "LOGICAL*4", "log32ptra", 4},
        {F_LOG8, "LOGICAL64", "LOGICAL*8", "log64ptra", 8},
        {F_INT1, "byte", "INTEGER*1", "byteptra", 1},
        {F_INT2, "short", "INTEGER*2", "shortptra", 2},
        {F_INT4, "long", "INTEGER*4", "longptra", 4},
        {F_INT8, "dbl_long", "INTEGER*8", "dbl_longptra", 8},
        {F_REAL, "float", "REAL*4", "floatptra", 4},
        {F_DBL, "double", "REAL*8", "dblptra", 8},
        {F_QUAD, "longdbl", "REAL*16", "longdblptra", 16},
        {F_CPLX, "complexf", "COMPLEX*8", "cmplxfptra", 8},
        {F_DCPLX, "complex", "COMPLEX*16", "cmplxptra", 16},
        {F_SUBR, "void", "", "", 1},
        {F_UNSIGNED, "unsigned", "", "", 2},
        {F_DESCR, "vaxdescr", "", "", 8},
        {0, "?ctype?", "?F77type?", "?ctype?", 0},
        {F_GENERIC, "?ctype?", "?F77type?", "?ctype?", 0},
        {F_RECORD, "?ctype?", "?F77type?", "?ctype?", 0},
        {19, "?ctype?", "?F77type?", "?ctype?", 0},
        {F_CRAYPTR, "?ctype?", "?F77type?", "?ctype?", 0},
        {99, "?ctype?", "?F77type?", "?ctype?", 0},
    };
    for (auto &r : rows) {
        EXPECT_STREQ(typ_cname(r.code), r.c) << r.code;
        EXPECT_STREQ(typ_fname(r.code), r.f) << r.code;
        EXPECT_STREQ(typ_ptra(r.code), r.ptra) << r.code;
        EXPECT_EQ(typ_size(r.code), r.size) << r.code;
    }
}

TEST_F(TypeTable, WalkGoesInTableOrderAndEndsWithZero)
{
    std::vector<int> codes;
    // typ_code_at returns 0 past the last row, which ends the walk. The codes come back in table
    // order, 1 to 16 and then 20.
    for (int i = 0; typ_code_at(i); i++) codes.push_back(typ_code_at(i));
    std::vector<int> want = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20};
    EXPECT_EQ(codes, want);
}

TEST_F(TypeTable, ExplicitCIntsRenameTheShortAndLongRowsOnce)
{
    // Without the "i" letter under OPT_C, applying leaves the C name "long".
    typ_apply_c_ints();
    EXPECT_STREQ(typ_cname(F_INT4), "long");
    on(OPT_C, "i");
    // With the letter, the short and long rows are renamed Int_2 and Int_4, and the reverse lookup
    // finds the new name.
    typ_apply_c_ints();
    EXPECT_STREQ(typ_cname(F_INT2), "Int_2");
    EXPECT_STREQ(typ_cname(F_INT4), "Int_4");
    EXPECT_EQ(typ_bycname("Int_4"), F_INT4);
    // Clearing the options and applying again does not undo the renaming. Only typ_reset_c_ints
    // restores "long".
    opts = settings{};
    typ_apply_c_ints();
    EXPECT_STREQ(typ_cname(F_INT4), "Int_4");
    typ_reset_c_ints();
    EXPECT_STREQ(typ_cname(F_INT4), "long");
}

TEST_F(TypeTable, ReverseLookupOfCNames)
{
    // The C name "int" maps according to the current settings: F_INT4 by default, F_INT2 when
    // c_int32 is off, and F_INT8 under "8". A name that is not in the table, such as "char*",
    // gives 0.
    EXPECT_EQ(typ_bycname("int"), F_INT4);
    EXPECT_EQ(typ_bycname("double"), F_DBL);
    EXPECT_EQ(typ_bycname("complexf"), F_CPLX);
    EXPECT_EQ(typ_bycname("vaxdescr"), F_DESCR);
    EXPECT_EQ(typ_bycname("char*"), 0);
    opts.c_int32 = false;
    EXPECT_EQ(typ_bycname("int"), F_INT2);
    on(OPT_FX, "8");
    EXPECT_EQ(typ_bycname("int"), F_INT8);
}

TEST_F(TypeTable, RangesAndDefaults)
{
    EXPECT_TRUE(typ_is_int(F_INT1));
    EXPECT_FALSE(typ_is_int(F_LOG8));
    EXPECT_TRUE(typ_is_log(F_LOG2));
    EXPECT_TRUE(typ_is_cplx(F_DCPLX));
    EXPECT_EQ(typ_default_int(), F_INT4);
    EXPECT_EQ(typ_default_log(), F_LOG4);
    // With "l", logical codes also count as integers, and the default logical size follows
    // default_int_bytes: 8 gives F_LOG8 and 2 gives F_LOG2.
    on(OPT_FX, "l");
    EXPECT_TRUE(typ_is_int(F_LOG1));
    opts.default_int_bytes = 8;
    EXPECT_EQ(typ_default_log(), F_LOG8);
    opts.default_int_bytes = 2;
    EXPECT_EQ(typ_default_log(), F_LOG2);
}
