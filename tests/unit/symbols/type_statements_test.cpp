// tests/unit/symbols/type_statements_test.cpp - type statements and IMPLICIT read from FORTRAN
// text: every name's type code, CHARACTER length and storage, and the messages.
#include "decl_harness.h"

#include "expr/expr_links.h"
#include "symbols/decl_links.h"

using TypeStmt = DeclTest;

namespace {
// This packs type, length and flags into one "type/len/flags" string, so a single comparison
// checks all three against what typed() gives.
std::string code(int type, int len = 0, const char *flags = "")
{
    return std::to_string(type) + "/" + std::to_string(len) + "/" + flags;
}
}  // namespace

TEST_F(TypeStmt, Fortran77FormsGiveEachNameItsType)
{
    // The FX letters unlock the nonstandard forms: "s" for lengths on INTEGER and REAL, "b" for
    // BYTE, "z" for DOUBLE COMPLEX, and "s" with "q" for REAL*16. For CHARACTER, a length after
    // the keyword applies to each name that has none of its own, a comma may follow it, and (*)
    // gives CHRLEN_ASSUMED. A length-1 name, whether written as B or C*1, carries the "F" flag
    // while A*5 does not.
    struct row {
        const char *fx;
        int keyword;
        const char *text;
        std::vector<std::pair<const char *, std::string>> names;
    } rows[] = {
        {"", KW_INTEGER, "I, J", {{"i", code(F_INT4)}, {"j", code(F_INT4)}}},
        {"", KW_REAL, "X", {{"x", code(F_REAL)}}},
        {"r", KW_REAL, "X", {{"x", code(F_DBL)}}},
        {"8s", KW_REAL, "*4 X", {{"x", code(F_DBL)}}},
        {"s", KW_INTEGER, "*2 I, K*8", {{"i", code(F_INT2)}, {"k", code(F_INT8)}}},
        {"", KW_LOGICAL, "L", {{"l", code(F_LOG4)}}},
        {"", KW_DOUBLE, "D", {{"d", code(F_DBL)}}},
        {"z", KW_DCOMPLEX, "Z", {{"z", code(F_DCPLX)}}},
        {"b", KW_BYTE, "B", {{"b", code(F_INT1)}}},
        {"qs", KW_REAL, "Q*16", {{"q", code(F_QUAD)}}},
        {"", KW_CHARACTER, "A*5, B, C*1",
         {{"a", code(F_CHAR, 5)}, {"b", code(F_CHAR, 1, "F")}, {"c", code(F_CHAR, 1, "F")}}},
        {"", KW_CHARACTER, "*8 A, B*3", {{"a", code(F_CHAR, 8)}, {"b", code(F_CHAR, 3)}}},
        {"", KW_CHARACTER, "*8, A", {{"a", code(F_CHAR, 8)}}},
        {"", KW_CHARACTER, "*(10) S", {{"s", code(F_CHAR, 10)}}},
        {"", KW_CHARACTER, "S*(*)", {{"s", code(F_CHAR, CHRLEN_ASSUMED)}}},
    };
    for (const row &r : rows) {
        // Both the symbols and the settings are cleared for each row. Otherwise a name from an
        // earlier row would draw "name previously typed" instead of being typed fresh.
        reset();
        opts = settings{};
        on(OPT_FX, r.fx);
        // The row with "8s" expects REAL*4 to become F_DBL, which in the type-rules test needs the
        // "8" letter together with eight-byte default integers. This line sets the integer size
        // from the letter.
        if (opt_on(OPT_FX, '8')) opts.default_int_bytes = 8;
        // type returns the console text of the statement, so an empty string means it was accepted
        // without messages.
        EXPECT_EQ(type(r.keyword, r.text), "") << r.text;
        for (auto &[name, want] : r.names) EXPECT_EQ(typed(name), want) << r.text << ": " << name;
    }
}

TEST_F(TypeStmt, Errors)
{
    struct row {
        const char *fx;
        int keyword;
        const char *text;
        const char *message;
    } rows[] = {
        {"", KW_INTEGER, "*2 I", "\nERROR: expecting name, not *\n\nNOTE: INTEGER*2 needs -FX=s\n"},
        {"s", KW_INTEGER, "*3 I",
         "\nERROR: unsupported type, length specifier or Kind combination\n"},
        {"s", KW_INTEGER, "*0 I", "\nERROR: invalid length specifier\n"},
        {"s", KW_INTEGER, "*X I", "\nERROR: expecting digit for length specifier\n"},
        {"", KW_BYTE, "B", "\nERROR: BYTE type statement used\nNOTE: BYTE needs -FX=b\n"},
        {"", KW_REAL, "*16 Q",
         "\nERROR: expecting name, not *\n\nNOTE: REAL*16 needs -FX=s and -FX=q\n"},
        {"s", KW_REAL, "*16 Q",
         "\nERROR: REAL*16 type statement used\nNOTE: REAL*16 needs -FX=s and -FX=q\n"},
        {"", KW_DCOMPLEX, "Z",
         "\nERROR: COMPLEX*16 (or DOUBLE COMPLEX) type statement used\nNOTE: DOUBLE COMPLEX needs "
         "-FX=z\n"},
        {"", KW_CHARACTER, "*0 S", "\nERROR: invalid char length\n"},
        {"", KW_CHARACTER, "*70000 S", "\nERROR: invalid char length\n"},
        {"", KW_CHARACTER, "*(8 S", "\nERROR: missing ')'\n"},
        {"", KW_CHARACTER, "S*'a'", "\nERROR: expecting constant integer expr for char length\n"},
        {"", KW_INTEGER, "I, 3", "\nERROR: expecting name, not 3\n\n"},
    };
    for (const row &r : rows) {
        reset();
        opts = settings{};
        on(OPT_FX, r.fx);
        EXPECT_EQ(type(r.keyword, r.text), r.message) << r.text;
    }
}

TEST_F(TypeStmt, HarrisLengths)
{
    // The Harris vendor with "s" accepts INTEGER*3 and stores it as F_INT4, matching the Harris
    // row of the mapping test.
    opts.vendor = VND_HAR;
    on(OPT_FX, "s");
    EXPECT_EQ(type(KW_INTEGER, "*3 I"), "");
    EXPECT_EQ(typed("i"), code(F_INT4));
}

TEST_F(TypeStmt, RetypingWarnsOrFails)
{
    // Level 2 is needed to see the warning when a name is retyped with the same type.
    opts.warning_level = 2;
    type(KW_INTEGER, "I");
    EXPECT_EQ(type(KW_INTEGER, "I"), "\nWARNING: name previously typed\n");
    // A retype with a different type is an error, and the name keeps its first type, F_INT4.
    EXPECT_EQ(type(KW_REAL, "I"), "\nERROR: name, i, previously typed with different type\n");
    EXPECT_EQ(typed("i"), code(F_INT4));
    // A name already marked F_GENERIC takes a REAL type statement silently and keeps F_GENERIC.
    symbol *g = enter("sin");
    g->type = F_GENERIC;
    EXPECT_EQ(type(KW_REAL, "SIN"), "");
    EXPECT_EQ(g->type, F_GENERIC);
}

TEST_F(TypeStmt, CharacterStorageFollowsTheNamesRole)
{
    // The roles are set before the statement because *(*) applies differently to each. A dummy
    // passed by address gets CHRLEN_ASSUMED with flags "FA". A dummy already at CHRLEN_STRING
    // keeps that length. The common member and the plain local both take their own *4, and only
    // the member gets "F".
    symbol *dummy = enter("d");
    dummy->flags |= SF_DUMMY | SF_BYADDR;
    symbol *str = enter("p");
    str->flags |= SF_DUMMY;
    str->chrlen = CHRLEN_STRING;
    symbol *member = enter_data("m");
    member->cls = CL_DATA;
    sym_data(member)->common = 1;
    EXPECT_EQ(type(KW_CHARACTER, "*(*) D, P, M*4, L*4"), "");
    EXPECT_EQ(typed("d"), code(F_CHAR, CHRLEN_ASSUMED, "FA"));
    EXPECT_EQ(typed("p"), code(F_CHAR, CHRLEN_STRING));
    EXPECT_EQ(typed("m"), code(F_CHAR, 4, "F"));
    EXPECT_EQ(typed("l"), code(F_CHAR, 4));
}

TEST_F(TypeStmt, ImplicitTableAndTyping)
{
    opts.warning_level = 2;
    // The reversed range Z-A still covers all 26 letters.
    EXPECT_EQ(implicit("REAL (Z-A)"), "");
    EXPECT_EQ(implicit_state, IMPL_GIVEN);
    for (int i = 0; i < 26; i++) EXPECT_EQ(implicit_table[i].type, F_REAL);
    // Several specs can appear with or without a comma between them. Letters not named, such as B,
    // keep the REAL from the previous statement, and CHARACTER*4 also stores chrlen 4 for S.
    EXPECT_EQ(implicit("INTEGER (A, C-D), CHARACTER*4 (S), LOGICAL(L) DOUBLE PRECISION (P)"), "");
    EXPECT_EQ(implicit_table['a' - 'a'].type, F_INT4);
    EXPECT_EQ(implicit_table['b' - 'a'].type, F_REAL);
    EXPECT_EQ(implicit_table['d' - 'a'].type, F_INT4);
    EXPECT_EQ(implicit_table['l' - 'a'].type, F_LOG4);
    EXPECT_EQ(implicit_table['p' - 'a'].type, F_DBL);
    EXPECT_EQ(implicit_table['s' - 'a'].type, F_CHAR);
    EXPECT_EQ(implicit_table['s' - 'a'].chrlen, 4);
    symbol *s = enter("str");
    // A name starting with S takes F_CHAR with length 4 from the table, and at level 2 the
    // implicit CHARACTER typing is reported. An array name typed the same way also gets the "F"
    // flag.
    EXPECT_EQ(console([&] { implicit_type(s); }), "\nWARNING: implicitly typed \"str\" as CHARACTER\n");
    EXPECT_EQ(typed("str"), code(F_CHAR, 4));
    symbol *arr = enter_data("sa");
    arr->cls = CL_ARRAY;
    console([&] { implicit_type(arr); });
    EXPECT_EQ(typed("sa"), code(F_CHAR, 4, "F"));
}

TEST_F(TypeStmt, ImplicitDefaultsFollowTheOptions)
{
    EXPECT_EQ(implicit_table['i' - 'a'].type, F_INT4);
    EXPECT_EQ(implicit_table['n' - 'a'].type, F_INT4);
    EXPECT_EQ(implicit_table['h' - 'a'].type, F_REAL);
    EXPECT_EQ(implicit_table['o' - 'a'].type, F_REAL);
    EXPECT_EQ(implicit_table[26].type, F_REAL);
    on(OPT_FX, "8");
    opts.default_int_bytes = 8;
    // implicit_reset rebuilds the defaults from the current options, so under "8" with eight-byte
    // integers K becomes F_INT8 and X becomes F_DBL.
    implicit_reset();
    EXPECT_EQ(implicit_table['k' - 'a'].type, F_INT8);
    EXPECT_EQ(implicit_table['x' - 'a'].type, F_DBL);
}

TEST_F(TypeStmt, ImplicitNone)
{
    EXPECT_EQ(stmt("", [] { implicit_none(); }), "");
    EXPECT_EQ(implicit_state, IMPL_NONE);
    symbol *x = enter("x");
    // Under IMPLICIT NONE an untyped name draws a warning but still receives F_REAL from the
    // table.
    EXPECT_EQ(console([&] { implicit_type(x); }),
              "\nWARNING: must explicitly type \"x\" when using IMPLICIT NONE\n");
    EXPECT_EQ(x->type, F_REAL);
    // The reset clears the NONE state first. The IMPLICIT INTEGER that follows is what makes the
    // next IMPLICIT NONE an error within the same routine.
    implicit_reset();
    implicit("INTEGER (A)");
    EXPECT_EQ(stmt("", [] { implicit_none(); }), "\nERROR: implicit stmt already used in this routine\n");
    implicit_reset();
    // With "m", NONE is accepted as the text of an IMPLICIT statement itself and reaches the same
    // IMPL_NONE state.
    on(OPT_FX, "m");
    EXPECT_EQ(implicit("NONE"), "");
    EXPECT_EQ(implicit_state, IMPL_NONE);
}

TEST_F(TypeStmt, ImplicitErrors)
{
    // An empty text and an unknown type word give the same message. A range entry must be a single
    // letter, so 1 and AB are both rejected, and a stray ';' inside the list is reported as
    // unexpected.
    struct { const char *text, *message; } rows[] = {
        {"", "\nERROR: missing type in implicit stmt\n"},
        {"REAL = (A)", "\nERROR: missing '('\n"},
        {"REAL ()", "\nERROR: missing implicit range\n"},
        {"REAL (1)", "\nERROR: expecting an alpha char\n"},
        {"REAL (AB)", "\nERROR: expecting an alpha char\n"},
        {"REAL (A;B)", "\nERROR: unexpected character(s)\n"},
        {"FOO (A)", "\nERROR: missing type in implicit stmt\n"},
    };
    for (auto &r : rows) EXPECT_EQ(implicit(r.text), r.message) << r.text;
}

TEST_F(TypeStmt, Fortran90Form)
{
    // The "9" letter and the third argument select the Fortran-90 form. Here (KIND=2) and a bare
    // (8) both give the kind, LEN=12 is overridden per name by T*3, and ALLOCATABLE adds the "A"
    // flag and OF_ALLOCATABLE.
    on(OPT_FX, "9");
    EXPECT_EQ(type(KW_INTEGER, "(KIND=2) :: I, J", true), "");
    EXPECT_EQ(typed("i"), code(F_INT2));
    EXPECT_EQ(type(KW_REAL, "(8) X", true), "");
    EXPECT_EQ(typed("x"), code(F_DBL));
    EXPECT_EQ(type(KW_CHARACTER, "(LEN=12) :: S, T*3", true), "");
    EXPECT_EQ(typed("s"), code(F_CHAR, 12));
    EXPECT_EQ(typed("t"), code(F_CHAR, 3));
    EXPECT_EQ(type(KW_CHARACTER, "(*) :: A", true), "");
    EXPECT_EQ(typed("a"), code(F_CHAR, CHRLEN_ASSUMED));
    EXPECT_EQ(type(KW_REAL, ", ALLOCATABLE :: R", true), "");
    EXPECT_EQ(typed("r"), code(F_REAL, 0, "A"));
    EXPECT_TRUE(sym_data(lookup("r"))->oflags & OF_ALLOCATABLE);
}

TEST_F(TypeStmt, Fortran90Errors)
{
    on(OPT_FX, "9");
    // KIND=3 passes the parser and is refused by the mapping. The other rows fail in the parser: a
    // misspelled KIND or LEN, ':' in place of '=', an unclosed parenthesis, a single ':', an
    // unsupported attribute, a DIMENSION without its list, and EXTERNAL or PARAMETER combined with
    // another attribute.
    struct { int keyword; const char *text, *message; } rows[] = {
        {KW_INTEGER, "(KIND=3) I", "\nERROR: unsupported type, length specifier or Kind combination\n"},
        {KW_INTEGER, "(KID=4) I", "\nERROR: expecting KIND, not: kid\n"},
        {KW_INTEGER, "(KIND:4) I", "\nERROR: expecting '=' following KIND\n"},
        {KW_INTEGER, "(N) I", "\nERROR: expecting KIND, not: n\n"},
        {KW_INTEGER, "(4 I", "\nERROR: missing ')'\n"},
        {KW_INTEGER, ": I", "\nERROR: expecting second ':' in Fortran-90 :: set\n"},
        {KW_INTEGER, ", 5 :: I", "\nERROR: expecting type statement attribute\n"},
        {KW_INTEGER, ", VOLATILE :: I", "\nERROR: unsupported F90 type attribute: volatile\n"},
        {KW_INTEGER, ", EXTERNAL, SAVE :: I",
         "\nERROR: EXTERNAL attribute improperly used with other attribute\n"},
        {KW_INTEGER, ", PARAMETER, TARGET :: I",
         "\nERROR: PARAMETER attribute improperly used with other attribute\n"},
        {KW_INTEGER, ", DIMENSION :: I", "\nERROR: expecting '(' for F90 dimension attribute\n"},
        {KW_INTEGER, ", DIMENSION(3 :: I", "\nERROR: missing closing ')' for F90 dimension attribute\n"},
        {KW_CHARACTER, "(LENGTH=3) S", "\nERROR: expecting LEN, not: length\n"},
        {KW_CHARACTER, "(LEN:3) S", "\nERROR: expecting '=' following LEN\n"},
        {KW_CHARACTER, "(LEN=0) S", "\nERROR: invalid char length\n"},
    };
    for (auto &r : rows) {
        reset();
        EXPECT_EQ(type(r.keyword, r.text, true), r.message) << r.text;
    }
}

TEST_F(TypeStmt, MsAttributes)
{
    // MS bracket attributes work per name. ALLOCATABLE makes A a CL_DATA entry with OF_ALLOCATABLE
    // and the "A" flag, and NEAR is only warned about at level 2.
    opts.vendor = VND_MS;
    opts.warning_level = 2;
    EXPECT_EQ(type(KW_REAL, "A [ALLOCATABLE], B [NEAR]"), "\nWARNING: ignoring MS F77 attribute: near\n");
    EXPECT_EQ(lookup("a")->cls, CL_DATA);
    EXPECT_TRUE(sym_data(lookup("a"))->oflags & OF_ALLOCATABLE);
    EXPECT_EQ(typed("a"), code(F_REAL, 0, "A"));
    // A list cut off before ']' gives both the ignore warning for HUGE and the missing-bracket
    // error.
    EXPECT_EQ(type(KW_REAL, "C [HUGE"), "\nWARNING: ignoring MS F77 attribute: huge\n"
                                       "\nERROR: missing ']' in MS-F77 attribute list\n");
}

TEST_F(TypeStmt, LengthExpressionsAreKeptForTheCText)
{
    // N is an integer parameter whose value the stubbed param_int gives as 7. Traced through,
    // *(N+1) gives 8 and T*N gives 7. Both keep their lenexpr, while the literal U*4 keeps none.
    symbol *n = enter("n");
    n->cls = CL_PARAM;
    n->type = F_INT4;
    xlink.param_int = [](const symbol *) -> int64_t { return 7; };
    EXPECT_EQ(type(KW_CHARACTER, "*(N+1) S, T*N, U*4"), "");
    EXPECT_EQ(typed("s"), code(F_CHAR, 8));
    EXPECT_EQ(typed("t"), code(F_CHAR, 7));
    EXPECT_EQ(typed("u"), code(F_CHAR, 4));
    EXPECT_NE(lookup("s")->lenexpr, nullptr);
    EXPECT_NE(lookup("t")->lenexpr, nullptr);
    EXPECT_EQ(lookup("u")->lenexpr, nullptr);
    on(OPT_FX, "9");
    EXPECT_EQ(type(KW_CHARACTER, "(LEN=N) :: V", true), "");
    EXPECT_EQ(typed("v"), code(F_CHAR, 7));
    EXPECT_NE(lookup("v")->lenexpr, nullptr);
    // X is not a parameter, so the length is rejected. The Fortran-90 form words the same failure
    // differently.
    EXPECT_EQ(type(KW_CHARACTER, "*(X) W"), "\nERROR: expecting constant integer expr for char length\n");
    EXPECT_EQ(type(KW_CHARACTER, "(LEN=X) :: W", true),
              "\nERROR: expecting const scalar integer expr for char length\n");
    reset_expr_links();
}
