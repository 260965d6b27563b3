// tests/unit/symbols/params_test.cpp - PARAMETER: value texts, types and numeric values of the
// definitions, the statement's errors, the file's table across routines and the #define lines.
#include "decl_harness.h"

#include <cstring>

#include "expr/expr_links.h"
#include "expr/intrinsic.h"
#include "pp/macro.h"
#include "symbols/params.h"

// Drives the PARAMETER statement reader through the declaration harness and checks what it leaves
// behind: each constant's value text, type and character length, its integer or floating value,
// the messages for bad statements, and the #define and #undef lines written for the file. SetUp
// and TearDown both start a fresh parameter table with params_newfile, so definitions do not pass
// from one test to the next. TearDown also clears the intrinsic table and the expression links,
// and resets the preprocessor's pp_parameter_value hook. param runs one statement and returns what
// it printed, and next_routine moves to the following routine of the same file. defines renders
// the pending lines for slot 0, and constant formats one symbol as value text, type and length.
struct Params : DeclTest {
    void SetUp() override
    {
        DeclTest::SetUp();
        params_newfile();
    }
    void TearDown() override
    {
        params_newfile();
        intr_clear();
        reset_expr_links();
        pp_parameter_value = nullptr;
        DeclTest::TearDown();
    }
    // The tests read an empty result as a statement accepted with no warning or error.
    std::string param(const std::string &rest) { return stmt(rest, [] { stmt_parameter(); }); }
    // The next routine of the same file.
    void next_routine()
    {
        // Clears the symbol table and implicit rules and ends the routine for the expression
        // layer. The parameter table is left alone, which is what lets the file-level tests see
        // definitions carried across routines.
        reset();
        implicit_reset();
        xt_endroutine();
    }
    static std::string defines()
    {
        // Temp is emptied first, so the result holds only the lines this call writes. Definitions
        // given another slot stay out of this text.
        ob_reset(Temp);
        write_parameters(0, Temp);
        return ob_text(Temp);
    }
    // "text type/chrlen" of a constant; "-" when the name is no constant.
    static std::string constant(const char *name)
    {
        symbol *s = lookup(name);
        const char *text = param_value_text(s);
        if (!text) return "-";
        // For example, n = 10 as a default integer gives "10 8/0": the value text, the numeric
        // type code, then a length of zero for a non-character type.
        return std::string(text) + " " + std::to_string(s->type) + "/" + std::to_string(s->chrlen);
    }
};

TEST_F(Params, DefinitionsBecomeMacrosWithTheirValueTexts)
{
    // CHARACTER*(*) c takes its length from its value, so 'abc' gives 3. d, e and f have fixed
    // lengths 5, 2 and 1, and their values are padded or cut to fit.
    type(KW_CHARACTER, "*(*) c");
    type(KW_CHARACTER, "*5 d, e*2, f*1");
    type(KW_INTEGER, " m");
    EXPECT_EQ(param("(n = 10, m = n*2 + 1, k = -3, l = .true., x = 2.5)"), "");
    EXPECT_EQ(param("(c = 'abc', d = 'xy', e = 'wxyz', f = c)"), "");
    // Worked cases: 'xy' in d*5 becomes "xy   " with three blanks, 'wxyz' in e*2 becomes "wx", and
    // f = c keeps the first character of "abc" to fill f*1. m's text refers to n by its upper-case
    // macro name N, and k's negative value is wrapped in parentheses.
    struct row {
        const char *name, *want;
    } rows[] = {
        {"n", "10 8/0"},          {"m", "(N*2 + 1) 8/0"},   {"k", "(-3) 8/0"},
        {"l", "TRUE 4/0"},        {"x", "2.5 10/0"},        {"c", "\"abc\" 1/3"},
        {"d", "\"xy   \" 1/5"},   {"e", "\"wx\" 1/2"},      {"f", "\"a\" 1/1"},
    };
    for (const row &r : rows) EXPECT_EQ(constant(r.name), r.want) << r.name;
    // m's value is worked out through n, 10*2 + 1 = 21, while its text stays the expression. The
    // constant is not marked declared, and cref gives its upper-case macro name.
    symbol *m = lookup("m");
    EXPECT_EQ(m->cls, CL_PARAM);
    EXPECT_STREQ(cref(m, 0), "M");
    EXPECT_FALSE(m->flags & SF_DECL);
    EXPECT_EQ(param_int(m), 21);
    EXPECT_EQ(param_int(lookup("k")), -3);
    // A logical .true. reads as 1 through param_int.
    EXPECT_EQ(param_int(lookup("l")), 1);
    EXPECT_EQ(param_dbl(lookup("x")), 2.5);
    EXPECT_EQ(param_dbl(lookup("n")), 10.0);
}

TEST_F(Params, ImplicitlyTypedNamesTakeTheValuesTypeOnAClash)
{
    opts.warning_level = 2;
    // i matches its implicit INTEGER type, so it gets only the implicit-typing warning. x would be
    // implicitly REAL and s is a character concatenation, so both clash and keep the type of their
    // definition.
    EXPECT_EQ(param("(i = 4, x = 3, s = 'ab'//'cd')"),
              "\nWARNING: implicitly typed \"i\" as INTEGER*4\n"
              "\nWARNING: implicitly typed \"x\" as REAL*4\n"
              "\nWARNING: parameter (x) def. & implicit type differ, using def. type\n"
              "\nWARNING: implicitly typed \"s\" as REAL*4\n"
              "\nWARNING: parameter (s) def. & implicit type differ, using def. type\n");
    EXPECT_EQ(constant("i"), "4 8/0");
    EXPECT_EQ(constant("x"), "3 8/0");
    EXPECT_EQ(constant("s"), "\"abcd\" 1/4");
}

TEST_F(Params, DeclaredTypesConvertTheValue)
{
    opts.warning_level = 2;
    on(OPT_FX, "b");
    type(KW_REAL, " x");
    type(KW_DOUBLE, " d");
    type(KW_BYTE, " b");
    type(KW_CHARACTER, "*1 c");
    type(KW_INTEGER, " j");
    // Every value differs from its declared type, so every name warns and its value text gains a
    // conversion. 2 becomes ((float)2), 'A' becomes the character literal 'A', 66 becomes the
    // one-character string "B", and 1.9 is cast to long.
    EXPECT_EQ(param("(x = 2, d = 1.5, b = 'A', c = 66, j = 1.9)"),
              "\nWARNING: parameter (x) definition & decl'd type differ\n"
              "\nWARNING: parameter (d) definition & decl'd type differ\n"
              "\nWARNING: parameter (b) definition & decl'd type differ\n"
              "\nWARNING: parameter (c) definition & decl'd type differ\n"
              "\nWARNING: parameter (j) definition & decl'd type differ\n");
    EXPECT_EQ(constant("x"), "((float)2) 10/0");
    EXPECT_EQ(constant("d"), "1.5 11/0");
    EXPECT_EQ(constant("b"), "'A' 6/0");
    EXPECT_EQ(constant("c"), "\"B\" 1/1");
    EXPECT_EQ(constant("j"), "((long)1.9) 8/0");
    // The numeric values follow the conversions: 2 reads as 2.0, 'A' as 65, and 1.9 is cut down to
    // 1.
    EXPECT_EQ(param_dbl(lookup("x")), 2.0);
    EXPECT_EQ(param_int(lookup("b")), 65);
    EXPECT_EQ(param_int(lookup("j")), 1);
}

TEST_F(Params, CharacterConstantOfAnotherLengthIsResized)
{
    type(KW_CHARACTER, "*3 a, e");
    type(KW_CHARACTER, "*5 b");
    EXPECT_EQ(param("(a = 'abc', b = a, e = a)"), "");
    // b copies a's value padded to b's own length 5, so its text is a new literal. e has the same
    // length as a, so its text is just a's macro name, A.
    EXPECT_EQ(constant("b"), "\"abc  \" 1/5");
    EXPECT_EQ(constant("e"), "A 1/3");
}

TEST_F(Params, StatementErrors)
{
    struct row {
        const char *rest, *message;
    } rows[] = {
        {"n = 1", "missing '(' in PARAMETER stmt"},
        {"(1 = 2)", "missing parameter name"},
        {"(n = 1, n = 2)", "parameter n defined twice"},
        {"(p = 1)", "parameter p used in conflicting classification"},
        {"(d = 1)", "parameter d used as dummy argument"},
        {"(n 1)", "expecting '='"},
        {"(n = v)", "parameter (n) definition is non-constant"},
        {"(n = )", "parameter (n) definition is non-constant"},
        {"(x = sqrt(2.0))", "intrinsic call made in parameter x definition"},
        {"(n = 1", "bad param expr, expecting ',' or ')'"},
        {"(n = 1) k", "unexpected char(s) following statement: k"},
        {"(n = 1/0)", "division by zero in constant expression"},
        {"(n = 2**40)", "integer overflow in constant expression"},
        {"(c = 1.5)", "unsupported parameter conversion between char & other type"},
        {"(i = 'ab')", "unsupported parameter conversion between char & other type"},
    };
    // The intrinsic table is filled once before the loop, so sqrt is known as an intrinsic.
    intr_init();
    for (const row &r : rows) {
        // Each row starts a fresh routine, so a name defined in one row cannot trip "defined
        // twice" in the next. p, d, v, c and i are then set up so their rows reach the class,
        // dummy, non-constant and character-conversion checks.
        next_routine();
        enter("p")->cls = CL_PROC;
        enter("d")->flags |= SF_DUMMY;
        enter_data("v")->cls = CL_VAR;
        type(KW_CHARACTER, "*4 c");
        type(KW_INTEGER, " i");
        // Each bad statement prints exactly one error line and nothing else.
        EXPECT_EQ(param(r.rest), "\nERROR: " + std::string(r.message) + "\n") << r.rest;
    }
}

TEST_F(Params, IntrinsicCallsAreAcceptedWithFxF)
{
    on(OPT_FX, "f");
    intr_init();
    // Under fx f an intrinsic call, which StatementErrors rejects for sqrt, is accepted, and the
    // name still becomes a constant.
    EXPECT_EQ(param("(n = iabs(-3))"), "");
    EXPECT_EQ(lookup("n")->cls, CL_PARAM);
    EXPECT_EQ(param_int(lookup("n")), 0);   // not evaluated here
}

TEST_F(Params, UnboundedFormTakesTheValuesTypes)
{
    opts.warning_level = 2;
    on(OPT_FXV, "u");
    // The unbounded form has no parentheses around the list, and it warns each time it is used.
    EXPECT_EQ(param("n = 5, x = 1.5"), "\nWARNING: unbounded form of PARAMETER statement\n");
    EXPECT_EQ(constant("n"), "5 8/0");
    EXPECT_EQ(constant("x"), "1.5 10/0");
    type(KW_INTEGER, " i");
    // An explicitly typed name is refused in the unbounded form, because there its type must come
    // from the definition.
    EXPECT_EQ(param("i = 3"), "\nWARNING: unbounded form of PARAMETER statement\n"
                              "\nERROR: unbounded parameter (i) must be definition typed!\n");
    next_routine();
    type(KW_INTEGER, " i");
    opts.vendor = VND_PRIME;
    // With the Prime vendor setting, the same typed name passes with only the warning.
    EXPECT_EQ(param("i = 3"), "\nWARNING: unbounded form of PARAMETER statement\n");
}

TEST_F(Params, FxPTypesNamesFromTheirDefinitions)
{
    opts.warning_level = 2;
    on(OPT_FX, "p");
    // Under fx p, x takes its type from the value 10 instead of implicit REAL, and prints no clash
    // warning even at level 2.
    EXPECT_EQ(param("(x = 10)"), "");
    EXPECT_EQ(constant("x"), "10 8/0");
}

// INTEGER*8 constants keep 64 bits through the table and into later definitions.
TEST_F(Params, SixtyFourBitValuesWithFx8)
{
    on(OPT_FX, "8");
    opts.default_int_bytes = 8;
    // The default integer size is set before implicit_reset so that implicit INTEGER names get 8
    // bytes.
    implicit_reset();
    // 2**40 = 1099511627776 needs 64 bits. m = 2**40/1024 = 2**30 and k = 2**40 - 1 show that
    // later definitions are computed from n's full value; k is read back through the expression
    // links' param_int.
    EXPECT_EQ(param("(n = 2**40, m = n/1024, k = n - 1)"), "");
    EXPECT_EQ(constant("n"), "1099511627776 9/0");
    EXPECT_EQ(param_int(lookup("n")), int64_t(1) << 40);
    EXPECT_EQ(param_int(lookup("m")), int64_t(1) << 30);
    EXPECT_EQ(xlink.param_int(lookup("k")), (int64_t(1) << 40) - 1);
}

TEST_F(Params, TheFileWritesEachValueOnceAndUndefinesAChangedOne)
{
    param("(n = 10, m = n + 1)");
    // The first call writes both lines and a closing blank line. The second writes nothing,
    // because each value is written only once.
    EXPECT_EQ(defines(), "#define\tN\t10\n#define\tM\t(N + 1)\n\n");
    EXPECT_EQ(defines(), "");
    next_routine();
    param("(n = 10)");
    // Redefining n with the same text in the next routine writes nothing.
    EXPECT_EQ(defines(), "");
    next_routine();
    param("(n = 20, m = n + 1)");
    // A changed n is undefined before its new #define. m keeps the same text, (N + 1), so it is
    // not written again.
    EXPECT_EQ(defines(), "#undef\tN\n#define\tN\t20\n\n");
    EXPECT_EQ(param_int(lookup("m")), 21);   // same text, the value of this routine
}

TEST_F(Params, DefineLinesHonourVerboseUnusedNamesAndComments)
{
    on(OPT_S, "v");
    // Under the s v option the lines are enclosed in begin and end comments, and a symbol's cmt
    // follows its value as a C comment.
    param("(n = 1, m = 2)");
    lookup("m")->cmt = dup_text("the limit");
    EXPECT_EQ(defines(), "\t/*PARAMETER translations*/\n#define\tN\t1\n#define\tM\t2 /*the limit*/\n"
                         "\t/*end of PARAMETER translations*/\n\n");
    next_routine();
    on(OPT_OP, "n");
    // Under op n only names marked as used are written. m is used and changed from 2 to 6, so it
    // is undefined and redefined, while the unused n is left out.
    param("(n = 5, m = 6)");
    lookup("m")->flags |= SF_USED;
    EXPECT_EQ(defines(), "\t/*PARAMETER translations*/\n#undef\tM\n#define\tM\t6\n"
                         "\t/*end of PARAMETER translations*/\n\n");
}

TEST_F(Params, DefinitionsOfAnIncludeFileWaitForItsSlot)
{
    param("(n = 1)");
    ((param_rec *)lookup("n")->obj)->slot = 2;
    // With n moved to slot 2, slot 0 has nothing to write, and writing slot 2 then gives n's line.
    EXPECT_EQ(defines(), "");
    ob_reset(Temp);
    write_parameters(2, Temp);
    EXPECT_STREQ(ob_text(Temp), "#define\tN\t1\n\n");
}

TEST_F(Params, Fortran90ListTakesTheStatementsType)
{
    on(OPT_FX, "9");
    // Under fx 9 a type statement with the parameter attribute defines constants that take the
    // statement's type.
    type(KW_INTEGER, ", parameter :: n = 3, m = n*2", true);
    type(KW_CHARACTER, "(len=*), parameter :: c = 'xyz'", true);
    EXPECT_EQ(constant("m"), "(N*2) 8/0");
    EXPECT_EQ(constant("c"), "\"xyz\" 1/3");
    // r is typed REAL first, so it cannot then become an INTEGER parameter.
    type(KW_REAL, " r", true);
    EXPECT_EQ(type(KW_INTEGER, ", parameter :: r = 1", true),
              "\nERROR: parameter, (r), previously typed differently\n");
    // A stray ')' spoils the list, and in this form the list ends at the line end, so the error
    // names the newline.
    EXPECT_EQ(type(KW_INTEGER, ", parameter :: k = 1)", true),
              "\nERROR: bad param expr, expecting ',' or '\n'\n");
}

TEST_F(Params, PreprocessorReadsIntegerConstantsByName)
{
    param("(n = 7, x = 1.5)");
    long v = 0;
    // After a PARAMETER statement the preprocessor hook is installed. It answers only integer
    // constants, so x = 1.5 and an unknown name both return false, and params_newfile empties the
    // table it reads.
    ASSERT_NE(pp_parameter_value, nullptr);
    EXPECT_TRUE(pp_parameter_value("n", &v));
    EXPECT_EQ(v, 7);
    EXPECT_FALSE(pp_parameter_value("x", &v));
    EXPECT_FALSE(pp_parameter_value("nope", &v));
    params_newfile();
    EXPECT_FALSE(pp_parameter_value("n", &v));
}
