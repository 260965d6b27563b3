// tests/unit/symbols/type_rules_test.cpp - keyword-and-length mapping, promotion, widening and
// type-mismatch messages.
#include "sym_fixture.h"

using TypeRules = SymTest;

namespace {
// The mapping's result, or -1 when it refuses the combination.
int mapped(int keyword, int length)
{
    // type_map reports a refused keyword and length by printing an error and throwing stmt_abort,
    // as the RefusalMessages test shows. Catching it here turns the refusal into -1, so each table
    // row compares a single int and one refusal does not end the loop over the remaining rows.
    try {
        return type_map(keyword, length);
    } catch (stmt_abort &) {
        return -1;
    }
}
}  // namespace

// Length 0 selects the keyword's default. A nonzero length must be one the keyword accepts.
// COMPLEX takes 8 or 16 and maps 16 to F_DCPLX, while DOUBLE COMPLEX takes only 16, so DCOMPLEX*8
// is refused just like INTEGER*3 and REAL*2.
TEST_F(TypeRules, StandardMapping)
{
    struct { int kw, len, want; } rows[] = {
        {KW_BYTE, 0, F_INT1},      {KW_BYTE, 1, F_INT1},       {KW_BYTE, 2, -1},
        {KW_CHARACTER, 0, F_CHAR}, {KW_CHARACTER, 80, F_CHAR},
        {KW_COMPLEX, 0, F_CPLX},   {KW_COMPLEX, 8, F_CPLX},    {KW_COMPLEX, 16, F_DCPLX},
        {KW_COMPLEX, 4, -1},       {KW_DCOMPLEX, 0, F_DCPLX},  {KW_DCOMPLEX, 16, F_DCPLX},
        {KW_DCOMPLEX, 8, -1},      {KW_DOUBLE, 0, F_DBL},      {KW_DOUBLE, 8, F_DBL},
        {KW_DOUBLE, 16, -1},       {KW_INTEGER, 0, F_INT4},    {KW_INTEGER, 1, F_INT1},
        {KW_INTEGER, 2, F_INT2},   {KW_INTEGER, 4, F_INT4},    {KW_INTEGER, 8, F_INT8},
        {KW_INTEGER, 3, -1},       {KW_INTEGER, 16, -1},       {KW_LOGICAL, 0, F_LOG4},
        {KW_LOGICAL, 1, F_LOG1},   {KW_LOGICAL, 2, F_LOG2},    {KW_LOGICAL, 8, F_LOG8},
        {KW_REAL, 0, F_REAL},      {KW_REAL, 4, F_REAL},       {KW_REAL, 8, F_DBL},
        {KW_REAL, 16, F_QUAD},     {KW_REAL, 2, -1},
    };
    // console captures what the -1 rows print when they are refused, so the refusal messages stay
    // out of the test output.
    console([&] {
        for (auto &r : rows) EXPECT_EQ(mapped(r.kw, r.len), r.want) << r.kw << "*" << r.len;
    });
}

TEST_F(TypeRules, RefusalMessages)
{
    // The wording depends on the vendor. The default message ends with "or Kind", and the Harris
    // message does not. Under Harris even BYTE with no length is refused.
    EXPECT_EQ(console([] { mapped(KW_INTEGER, 3); }),
              "\nERROR: unsupported type, length specifier or Kind combination\n");
    opts.vendor = VND_HAR;
    EXPECT_EQ(console([] { mapped(KW_BYTE, 0); }), "\nERROR: unsupported type, length specifier combination\n");
}

TEST_F(TypeRules, OptionsChangeTheDefaultsAndSixtyFourBitOverridesLengths)
{
    // With the "r" letter, a plain REAL becomes double precision, but an explicit REAL*4 still
    // gives F_REAL.
    on(OPT_FX, "r");
    EXPECT_EQ(mapped(KW_REAL, 0), F_DBL);
    EXPECT_EQ(mapped(KW_REAL, 4), F_REAL);
    // The settings are reset between groups so that one group's options do not leak into the next
    // group's expectations.
    opts = settings{};
    // Two-byte default integers change the default of both INTEGER and LOGICAL.
    opts.default_int_bytes = 2;
    EXPECT_EQ(mapped(KW_INTEGER, 0), F_INT2);
    EXPECT_EQ(mapped(KW_LOGICAL, 0), F_LOG2);
    opts = settings{};
    // With "8" and eight-byte integers, explicit lengths are overridden upward: REAL*4 gives
    // double, INTEGER*2 gives F_INT8, LOGICAL*1 gives F_LOG8 and COMPLEX*8 gives F_DCPLX. REAL*16
    // stays F_QUAD, and a length the keyword does not accept, such as INTEGER*3, is still refused.
    on(OPT_FX, "8");
    opts.default_int_bytes = 8;
    struct { int kw, len, want; } rows[] = {
        {KW_REAL, 4, F_DBL},     {KW_REAL, 0, F_DBL},      {KW_REAL, 16, F_QUAD},
        {KW_INTEGER, 2, F_INT8}, {KW_LOGICAL, 1, F_LOG8},  {KW_COMPLEX, 8, F_DCPLX},
        {KW_DOUBLE, 0, F_DBL},   {KW_INTEGER, 3, -1},
    };
    console([&] {
        for (auto &r : rows) EXPECT_EQ(mapped(r.kw, r.len), r.want) << r.kw << "*" << r.len;
    });
}

TEST_F(TypeRules, HarrisMapping)
{
    // Harris lengths follow other rules. INTEGER*3 gives F_INT4, INTEGER*6 gives F_INT8, and
    // INTEGER*8 is refused. DOUBLE*6 and DOUBLE*9 give F_DBL and DOUBLE*12 gives F_QUAD. REAL*16,
    // LOGICAL*1, COMPLEX*8, BYTE and DOUBLE COMPLEX are all refused.
    opts.vendor = VND_HAR;
    struct { int kw, len, want; } rows[] = {
        {KW_CHARACTER, 5, F_CHAR}, {KW_COMPLEX, 0, F_CPLX},   {KW_COMPLEX, 8, -1},
        {KW_DOUBLE, 6, F_DBL},     {KW_DOUBLE, 9, F_DBL},     {KW_DOUBLE, 12, F_QUAD},
        {KW_INTEGER, 0, F_INT4},   {KW_INTEGER, 1, F_INT1},   {KW_INTEGER, 3, F_INT4},
        {KW_INTEGER, 6, F_INT8},   {KW_INTEGER, 8, -1},       {KW_LOGICAL, 2, F_LOG2},
        {KW_LOGICAL, 3, F_LOG4},   {KW_LOGICAL, 1, -1},       {KW_REAL, 0, F_REAL},
        {KW_REAL, 6, F_DBL},       {KW_REAL, 12, F_QUAD},     {KW_REAL, 16, -1},
        {KW_BYTE, 0, -1},          {KW_DCOMPLEX, 0, -1},
    };
    console([&] {
        for (auto &r : rows) EXPECT_EQ(mapped(r.kw, r.len), r.want) << r.kw << "*" << r.len;
    });
}

TEST_F(TypeRules, Promotion)
{
    // REAL promotes to F_DBL. Small integers and logicals rise to four bytes when c_int32 is set
    // and to two bytes when it is not. F_INT8, F_CPLX and F_CHAR are returned unchanged. Under "8"
    // everything rises to eight bytes, and COMPLEX rises to F_DCPLX.
    struct { const char *fx; bool c_int32; int from, to; } rows[] = {
        {"", true, F_REAL, F_DBL},     {"", true, F_LOG1, F_LOG4},   {"", true, F_LOG2, F_LOG4},
        {"", true, F_INT1, F_INT4},    {"", true, F_INT2, F_INT4},   {"", true, F_INT8, F_INT8},
        {"", true, F_CPLX, F_CPLX},    {"", true, F_CHAR, F_CHAR},   {"", false, F_INT1, F_INT2},
        {"", false, F_LOG1, F_LOG2},   {"", false, F_INT4, F_INT4},  {"8", true, F_LOG1, F_LOG8},
        {"8", true, F_INT2, F_INT8},   {"8", true, F_CPLX, F_DCPLX}, {"8", true, F_REAL, F_DBL},
        {"8", true, F_CHAR, F_CHAR},
    };
    for (auto &r : rows) {
        // Each row starts from fresh settings, so only its own FX letters and c_int32 value apply.
        opts = settings{};
        on(OPT_FX, r.fx);
        opts.c_int32 = r.c_int32;
        EXPECT_EQ(typ_promote(r.from), r.to) << r.fx << " " << r.from;
    }
    opts = settings{};
    // The "p" letter under OPT_NO turns promotion off, so typ_promote returns its argument
    // unchanged.
    on(OPT_NO, "p");
    EXPECT_EQ(typ_promote(F_REAL), F_REAL);
    EXPECT_EQ(typ_promote(F_INT2), F_INT2);
}

TEST_F(TypeRules, Widening)
{
    // Widening differs from promotion. Without "8", REAL stays REAL. With "l", logicals become
    // integers: F_LOG1 and F_LOG4 give F_INT4 under c_int32, F_LOG8 gives F_INT8, and "8l" takes
    // F_LOG4 all the way to F_INT8. When c_int32 is off, F_LOG2 stays as it is.
    struct { const char *fx; bool c_int32; int from, to; } rows[] = {
        {"", true, F_LOG1, F_LOG4},   {"", true, F_INT2, F_INT4},   {"", true, F_REAL, F_REAL},
        {"", false, F_INT1, F_INT2},  {"", false, F_LOG2, F_LOG2},  {"l", true, F_LOG1, F_INT4},
        {"l", true, F_LOG4, F_INT4},  {"l", true, F_LOG8, F_INT8},  {"l", false, F_INT1, F_INT2},
        {"8", true, F_INT1, F_INT8},  {"8", true, F_LOG2, F_LOG8},  {"8", true, F_REAL, F_DBL},
        {"8", true, F_CPLX, F_DCPLX}, {"8l", true, F_LOG4, F_INT8}, {"8", true, F_CHAR, F_CHAR},
    };
    for (auto &r : rows) {
        opts = settings{};
        on(OPT_FX, r.fx);
        opts.c_int32 = r.c_int32;
        EXPECT_EQ(typ_widen(r.from), r.to) << r.fx << " " << r.from;
    }
}

TEST_F(TypeRules, ComparisonMessages)
{
    // The warning names the class of mismatch. F_INT2 against F_INT4 is the same kind at a
    // different size. F_INT4 against F_REAL is a different type at the same size of 4 bytes.
    // F_INT4 against F_DBL differs in both. Equal codes print nothing.
    struct { int a, b; const char *msg; } rows[] = {
        {F_INT4, F_INT4, ""},
        {F_INT2, F_INT4, "\nWARNING: different size integers used in call\n"},
        {F_LOG1, F_LOG4, "\nWARNING: different size logicals used in call\n"},
        {F_CPLX, F_DCPLX, "\nWARNING: different size complex vars used in call\n"},
        {F_INT4, F_REAL, "\nWARNING: different type used, but size is the same in call\n"},
        {F_INT4, F_DBL, "\nWARNING: different type and size used in call\n"},
    };
    for (auto &r : rows) {
        bool differ = false;
        // The returned flag is true exactly when the codes differ, whatever is printed.
        EXPECT_EQ(console([&] { differ = typ_compare(r.a, r.b, "in call"); }), r.msg);
        EXPECT_EQ(differ, r.a != r.b);
    }
    // At warning level 0 the message is suppressed, but typ_compare still returns true for the
    // mismatch.
    opts.warning_level = 0;
    EXPECT_EQ(console([] { EXPECT_TRUE(typ_compare(F_INT4, F_DBL, "x")); }), "");
}
