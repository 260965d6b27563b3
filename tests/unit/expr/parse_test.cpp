// tests/unit/expr/parse_test.cpp - the expression parser: "FORTRAN expression -> tree" tables for
// precedence, constants, names and references, typing, error messages and limits.
#include "parse_harness.h"

namespace {

// Declares one name for each class and type that the tables use: logicals, integers, real, double,
// complex, characters of length 10 and 5, arrays with 2 and 7 dimensions, a character*4 array, a
// function, a subroutine and a parameter.
struct Parse : ParseTest {
    void SetUp() override
    {
        ParseTest::SetUp();
        for (const char *n : {"l", "m", "p"}) name(n, CL_VAR, F_LOG4);
        for (const char *n : {"i", "j", "k", "n1"}) name(n, CL_VAR, F_INT4);
        name("x", CL_VAR, F_REAL);
        name("y", CL_VAR, F_REAL);
        name("d", CL_VAR, F_DBL);
        name("z", CL_VAR, F_CPLX);
        name("w", CL_VAR, F_CPLX);
        name("c", CL_VAR, F_CHAR, 10);
        name("e", CL_VAR, F_CHAR, 5);
        sym_data(name("a", CL_ARRAY, F_REAL))->ndims = 2;
        sym_data(name("a7", CL_ARRAY, F_INT4))->ndims = 7;
        sym_data(name("ca", CL_ARRAY, F_CHAR, 4))->ndims = 1;
        name("f", CL_PROC, F_REAL);
        name("sub", CL_PROC, F_SUBR);
        name("np", CL_PARAM, F_INT4);
    }
    // Makes the parser treat the text as part of the executable part; without this call, constant
    // powers are folded (see ConstantPowersFoldOnlyInTheSpecificationPart).
    void executable() { xlink.in_executable = [] { return true; }; }
};

struct row {
    const char *in;
    const char *out;
};

// shape gives the untyped tree, then " | " and any tokens left unread, or else the first message;
// on failure the input is named.
void check(Parse &t, const std::vector<row> &rows)
{
    for (const row &r : rows) EXPECT_EQ(t.shape(r.in), r.out) << r.in;
}

// .eqv./.neqv. bind loosest and group left, then .or., .and. and .not.; unary minus covers the
// whole power or product; ** groups right. Parentheses around an arithmetic expression stay as a
// () node, while around a logical one they vanish. In i.eq.j.eq.k the second .eq. is left unread
// and shows by its token code.
TEST_F(Parse, PrecedenceAndAssociativity)
{
    executable();
    check(*this, {
        {"l.and.m.or.p", "(.or. (.and. var:l var:m) var:p)"},
        {"l.or.m.eqv.p", "(.eqv. (.or. var:l var:m) var:p)"},
        {"l.or.m.and.p", "(.or. var:l (.and. var:m var:p))"},
        {".not.l.and.m", "(.and. (.not. var:l) var:m)"},
        {"l.neqv.m.eqv.p", "(.eqv. (.neqv. var:l var:m) var:p)"},
        {"-x**2", "(- (** var:x num:2))"},
        {"-x*y", "(- (* var:x var:y))"},
        {"2**3**2", "(** num:2 (** num:3 num:2))"},
        {"i+j*k-n1/i", "(- (+ var:i (* var:j var:k)) (/ var:n1 var:i))"},
        {"i-j-k", "(- (- var:i var:j) var:k)"},
        {"x/y/2.", "(/ (/ var:x var:y) num:2.)"},
        {"i.lt.j.and.x.ge.y", "(.and. (.lt. var:i var:j) (.ge. var:x var:y))"},
        {"c//e.eq.'abc'", "(.eq. (// var:c var:e) str:abc)"},
        {"(i+j)*k", "(* (() (+ var:i var:j)) var:k)"},
        {"(l.and.m)", "(.and. var:l var:m)"},
        {"i.eq.j.eq.k", "(.eq. var:i var:j) | <373> k"},
        {"x)", "var:x | )"},
    });
}

// Outside the executable part, 2**3**2 folds right to left: 3**2 is 9 and 2**9 is 512. np takes
// its value 3 from the param_int hook, so np**2 gives 9, and 2**40 does not fit and reports
// overflow. A statement-function dummy is never folded.
TEST_F(Parse, ConstantPowersFoldOnlyInTheSpecificationPart)
{
    EXPECT_EQ(shape("2**3**2"), "num:512");
    EXPECT_EQ(shape("2**(-1)"), "#0");
    xlink.param_int = [](const symbol *) -> int64_t { return 3; };
    EXPECT_EQ(shape("np**2"), "num:9");
    EXPECT_EQ(shape("2.**0.5"), "num:1.4142135");
    EXPECT_EQ(first_message(parse("2**40").console), "ERROR: integer overflow in constant expression");
    name("sx", CL_SFARG, F_REAL);
    EXPECT_EQ(shape("sx**2"), "(** sfarg:sx num:2)");   // a statement-function definition
    executable();
    EXPECT_EQ(shape("2**3"), "(** num:2 num:3)");
}

// With -FX=l a relational result can be compared again, .and. and // accept integers, and a real
// subscript is wrapped in a cast. The last subscript is always the outermost sub node.
TEST_F(Parse, LooseTypingComparesLogicalResultsAndConcatenatesIntegers)
{
    set_option(OPT_FX, 'l');
    executable();
    check(*this, {
        {"i.eq.j.eq.k", "(.eq. (.eq. var:i var:j) var:k)"},
        {"i.and.j", "(.and. var:i var:j)"},
        {"i//c", "(// var:i var:c)"},
        {"a(x,1)", "(array:a (sub num:1 (sub (cast var:x))))"},
    });
}

// A d exponent is shown as e, a doubled quote becomes one quote, and hex, octal and binary digits
// are upper-cased. Complex parts become real (1 becomes 1.), and a sign in front of a complex
// constant moves into its parts: -(1,-2) gives parts -1. and 2.
TEST_F(Parse, ConstantForms)
{
    executable();
    check(*this, {
        {"12", "num:12"},
        {"1.5e3", "num:1.5e3"},
        {"1.5d3", "num:1.5e3"},
        {"'IT''S'", "str:IT'S"},
        {"z'1f'", "hex:Z'1F'"},
        {"o'17'", "oct:O'17'"},
        {"b'101'", "bin:B'101'"},
        {"5hhello", "holl:hello"},
        {".true.", ".true."},
        {"(1,2)", "(cplx (list num:1. num:2.))"},
        {"(-1.5,+2)", "(cplx (list (- num:1.5) num:2.))"},
        {"-(1,-2)", "(cplx (list (- num:1.) num:2.))"},
        {"(1,i)", "ERROR: expecting arithmetic const for complex imaginary component"},
        {"(1,2", "ERROR: missing ')' of complex constant"},
        {"(1d0,2)", "ERROR: double precision complex constant used"},
        {"1.5q0", "ERROR: quad precision constant used"},
    });
    // With STR=t, trailing blanks of a string constant are dropped.
    set_option(OPT_STR, 't');
    EXPECT_EQ(shape("'AB  '"), "str:AB");
}

// A 1-character Hollerith is typed i1 and a 2-character one i4. -FX=z accepts a double complex
// constant as c16 with its parts keeping their own types, and -FX=r makes a plain real r8.
TEST_F(Parse, ConstantTypes)
{
    executable();
    struct { const char *in, *out; } rows[] = {
        {"12", "num:12{i4}"},
        {"1.5", "num:1.5{r4}"},
        {"1.5d0", "num:1.5e0{r8}"},
        {"'abc'", "str:abc{ch}*3"},
        {"1ha", "holl:a{i1}*1"},
        {"2hab", "holl:ab{i4}*2"},
        {".false.", ".false.{l4}"},
        {"(1,2)", "(cplx{c8} (list{r4} num:1.{r4} num:2.{r4}))"},
        {"z'1f'", "hex:Z'1F'{i4}"},
    };
    for (auto &r : rows) EXPECT_EQ(parse(r.in).tree, r.out) << r.in;
    set_option(OPT_FX, 'z');
    EXPECT_EQ(parse("(1d0,2)").tree, "(cplx{c16} (list{r8} num:1e0{r8} num:2.{r4}))");
    set_option(OPT_FX, 'r');
    EXPECT_EQ(parse("1.5").tree, "num:1.5{r8}");
}

// Integer and logical kinds must be 1, 2, 4 or 8; any other kind warns and falls back to 4, and so
// does an integer too big for its kind. A bad real kind abandons the statement. A row without a
// message must write nothing at all.
TEST_F(Parse, KindSuffixes)
{
    executable();
    set_option(OPT_FX, '9');
    struct { const char *in, *tree, *message; } rows[] = {
        {"7_2", "num:7{i2}", ""},
        {"7_8", "num:7{i8}", ""},
        {"100000_2", "num:100000{i4}", "WARNING: integer constant exceeds integer size!"},
        {"7_3", "num:7{i4}", "WARNING: expecting 1, 2, 4, or 8 for integer constant kind"},
        {"1.5_8", "num:1.5{r8}", ""},
        {"1.5_3", "abandoned", "ERROR: expecting 4, 8, or 16 for real constant kind"},
        {".true._1", ".true.{l1}", ""},
        {".true._3", ".true.{l4}", "WARNING: expecting 1, 2, 4, or 8 for logical constant kind"},
    };
    for (auto &r : rows) {
        parsed p = parse(r.in);
        EXPECT_EQ(p.tree, r.tree) << r.in;
        if (*r.message) EXPECT_EQ(first_message(p.console), r.message) << r.in;
        else EXPECT_EQ(p.console, "") << r.in;
    }
}

// With 16-bit C ints, 100 gets an L suffix while 32767 and 40000 come out unchanged.
TEST_F(Parse, SixteenBitIntegersGetLongSuffixBelow32767)
{
    opts.c_int32 = false;
    executable();
    EXPECT_EQ(shape("100"), "num:100L");
    EXPECT_EQ(shape("32767"), "num:32767");
    EXPECT_EQ(shape("40000"), "num:40000");
}

// The result takes the wider operand type: i+x is r4, x*d is r8, and d+z stays c8. Concatenation
// lengths add up to 15 (10 + 5).
TEST_F(Parse, MixedModeTyping)
{
    executable();
    struct { const char *in, *out; } rows[] = {
        {"i+x", "(+{r4} var:i{i4} var:x{r4})"},
        {"x*d", "(*{r8} var:x{r4} var:d{r8})"},
        {"d+z", "(+{c8} var:d{r8} var:z{c8})"},
        {"i.lt.x", "(.lt.{l4} var:i{i4} var:x{r4})"},
        {"c//e", "(//{ch}*15 var:c{ch}*10 var:e{ch}*5)"},
        {"c(2:3)", "(substr{ch} (range{i4} num:2{i4} num:3{i4}) var:c{ch}*10)"},
    };
    for (auto &r : rows) EXPECT_EQ(parse(r.in).tree, r.out) << r.in;
}

// A substring that spans the whole string (1:10, :, 1:) is dropped, as is ca(2)(1:4) because each
// element is 4 long. An omitted lower bound shows as _.
TEST_F(Parse, SubscriptsAndSubstrings)
{
    executable();
    check(*this, {
        {"a(i,j)", "(array:a (sub var:j (sub var:i)))"},
        {"a7(1,2,3,4,5,6,7)", "(array:a7 (sub num:7 (sub num:6 (sub num:5 (sub num:4 (sub num:3 (sub num:2 (sub num:1))))))))"},
        {"a", "array:a[]"},
        {"c(1:10)", "var:c"},
        {"c(:)", "var:c"},
        {"c(1:)", "var:c"},
        {"c(i:i)", "(substr (range var:i var:i) var:c)"},
        {"c(2:)", "(substr (range num:2) var:c)"},
        {"c(:i)", "(substr (range _ var:i) var:c)"},
        {"ca(2)(1:2)", "(substr (range num:1 num:2) (array:ca (sub num:2)))"},
        {"ca(2)(1:4)", "(array:ca (sub num:2))"},
    });
    // i:i gives a substring of known length 1.
    EXPECT_EQ(parse("c(i:i)").tree, "(substr{ch}*1 (range{i4} var:i{i4} var:i{i4}) var:c{ch}*10)");
}

// In a statement function's body its dummies are constant leaves without a value yet.
TEST_F(Parse, SubstringBoundsOfStatementFunctionDummies)
{
    // A dummy may appear in a substring bound and in arithmetic inside that bound.
    executable();
    name("k1", CL_SFARG, F_INT4);
    EXPECT_EQ(shape("c(k1:k1+2)"), "(substr (range sfarg:k1 (+ sfarg:k1 num:2)) var:c)");
    EXPECT_EQ(shape("c(1:k1)"), "(substr (range num:1 sfarg:k1) var:c)");
}

// An empty argument shows as _, and extra parentheses around an argument are dropped. An intrinsic
// with no arguments errors both with () and without. A bare function name yields a call with no
// arguments and a warning.
TEST_F(Parse, ReferencesAndArguments)
{
    executable();
    symbol *sin = name("sin", CL_INTRIN, F_REAL);
    (void)sin;
    check(*this, {
        {"f(x,1)", "(func:f (argref var:x (argref num:1)))"},
        {"f()", "(func:f noargs)"},
        {"f((x))", "(func:f (argref var:x))"},
        {"f(,x)", "(func:f (argref _ (argref var:x)))"},
        {"f(a)", "(func:f (argref array:a[]))"},
        {"f(c)", "(func:f (argref var:c))"},
        {"sin()", "ERROR: intrinsic funct call missing args"},
        {"sin", "ERROR: intrinsic funct call missing args"},
        {"f(x", "ERROR: illegal argument expr"},
        {"f(x;", "ERROR: illegal argument expr"},
        {"sub(1)", "ERROR: illegal subroutine call from expr"},
    });
    parsed p = parse("f");
    EXPECT_EQ(p.tree, "(func:f{r4} noargs)");
    EXPECT_EQ(first_message(p.console), "WARNING: missing arguments");
    EXPECT_TRUE(lookup("x")->flags & SF_SET);   // passed without a prototype
}

// An undeclared q becomes a real variable and g(2) becomes a function. A classless character name
// with (1:2) is a substring, but with (1,(2:3)) it is taken as a function, and the range argument
// then fails.
TEST_F(Parse, UndeclaredNamesAreClassifiedAtTheirReference)
{
    executable();
    EXPECT_EQ(parse("q+g(2)").tree, "(+{r4} var:q{r4} (func:g{r4} (argref{i4} num:2{i4})))");
    EXPECT_EQ(lookup("q")->cls, CL_VAR);
    EXPECT_EQ(lookup("g")->cls, CL_PROC);
    name("cf", CL_NONE, F_CHAR, 5);
    name("cg", CL_NONE, F_CHAR, 5);
    EXPECT_EQ(shape("cf(1:2)"), "(substr (range num:1 num:2) var:cf)");
    EXPECT_EQ(shape("cg(1,(2:3))"), "ERROR: missing ')'");
    EXPECT_EQ(lookup("cg")->cls, CL_PROC);
    name("dd", CL_DATA, F_REAL);
    EXPECT_EQ(shape("dd(1)"), "ERROR: array dd needs to be dimensioned");
    name("cs", CL_VAR, F_CHAR, CHRLEN_ASSUMED);
    EXPECT_EQ(shape("cs"), "ERROR: illegal use of *(*) with character name");
}

// Exactly XP_MAX_ARGS arguments are parsed to the closing parenthesis; one more is a limit error.
TEST_F(Parse, ArgumentCountLimit)
{
    executable();
    std::string args;
    for (int i = 0; i < XP_MAX_ARGS; i++) args += i ? ",1" : "1";
    parsed p = parse("f(" + args + ")", parse_expr, false);
    EXPECT_EQ(p.rest, "");
    EXPECT_EQ(p.tree.substr(0, 20), "(func:f (argref num:");
    EXPECT_EQ(first_message(parse("f(" + args + ",1)").console), "LIMIT ERROR: too many arguments");
}

// Real against complex is allowed with .ne., but complex ordering reports an error while still
// building the tree. An unsubscripted array stops the expression and leaves "+ 1" unread.
TEST_F(Parse, ErrorMessages)
{
    executable();
    check(*this, {
        {"(i+j", "ERROR: missing ')'"},
        {"i+", "ERROR: illegal term"},
        {"i*", "ERROR: illegal factor"},
        {"i**", "ERROR: illegal exponential operand"},
        {"+", "ERROR: missing or illegal unary '+' operand"},
        {"-.true.", "ERROR: missing or illegal unary '-' operand"},
        {"x*-y", "ERROR: illegal factor"},
        {"l.and.", "ERROR: missing or illegal .AND. operand"},
        {"l.or.i", "ERROR: missing or illegal .OR. operand"},
        {"l.eqv.x", "ERROR: missing or illegal .EQV. (or .NEQV.) operand"},
        {".not..not.l", "ERROR: missing or illegal .NOT. operand"},
        {".not.i", "ERROR: missing or illegal .NOT. operand"},
        {"c//", "ERROR: missing character operand"},
        {"c//x", "ERROR: missing character operand"},
        {"c.eq.", "ERROR: relational operation expecting char expr"},
        {"x.lt.l", "ERROR: relational operation expecting arithmetic expr"},
        {"z.eq.l", "ERROR: relational operation expecting complex expr"},
        {"x.ne.z", "(.ne. var:x var:z)"},
        {"a+1", "array:a[] | + 1"},
        {"a(1.5,1)", "ERROR: illegal subscript type, expecting integer"},
        {"a(1,)", "ERROR: illegal subscript"},
        {"a(1", "ERROR: illegal subscript"},
        {"a(1)", "ERROR: number of subscripts (1) differs with dimensions (2) for a"},
        {"a7(1,2,3,4,5,6,7,8)", "LIMIT ERROR: too many subscripts"},
        {"c(x:2)", "ERROR: expecting integer substr expr"},
        {"c(1;2)", "ERROR: missing substr operator ':'"},
        {"c(1:2", "ERROR: expecting ')' of substr operation"},
    });
    parsed p = parse("z.lt.w");
    EXPECT_EQ(p.tree, "(.lt.{l4} var:z{c8} var:w{c8})");
    EXPECT_EQ(first_message(p.console), "ERROR: complex comparisons only permitted w/.EQ. or .NE.");
    EXPECT_EQ(first_message(parse("x.ge.z").console), "ERROR: complex comparisons only permitted w/.EQ. or .NE.");
    EXPECT_EQ(shape(""), "none");
    EXPECT_EQ(shape(")"), "none | )");
}

// -FXV=m lets a sign follow *, / or ** as a unary operand.
TEST_F(Parse, SignAfterOperatorWithFxvM)
{
    executable();
    set_option(OPT_FXV, 'm');
    EXPECT_EQ(shape("x*-y"), "(* var:x (- var:y))");
    EXPECT_EQ(shape("i**-2"), "(** var:i (- num:2))");
    EXPECT_EQ(shape("x*-"), "ERROR: missing or illegal unary '-' operand");
}

// 200 levels parse, while 3000 and 20000 give a limit error instead of overflowing the stack.
// Nesting through calls and through ** counts as well.
TEST_F(Parse, DeepNestingIsALimitNotAStackOverflow)
{
    executable();
    std::string deep = std::string(200, '(') + "x" + std::string(200, ')');
    EXPECT_EQ(parse(deep, parse_expr, false).rest, "");
    for (int n : {3000, 20000}) {
        std::string bad = std::string(n, '(') + "x" + std::string(n, ')');
        EXPECT_EQ(first_message(parse(bad).console), "LIMIT ERROR: expression nested too deeply") << n;
    }
    std::string calls;
    for (int i = 0; i < 3000; i++) calls += "f(";
    EXPECT_EQ(first_message(parse(calls + "x").console), "LIMIT ERROR: expression nested too deeply");
    std::string powers;
    for (int i = 0; i < 3000; i++) powers += "i**";
    EXPECT_EQ(first_message(parse(powers + "i").console), "LIMIT ERROR: expression nested too deeply");
}

// A 510-character name is accepted and cut to MAX_NAMELEN characters; 511 characters is too long
// for the tokenizer.
TEST_F(Parse, LongNamesAreCutToTheSignificantLength)
{
    executable();
    std::string longname(510, 'q');
    parsed p = parse(longname + "+1", parse_expr, false);
    EXPECT_EQ(p.tree, "(+ var:" + std::string(MAX_NAMELEN, 'q') + " num:1)");
    EXPECT_EQ(first_message(parse(std::string(511, 'q')).console), "LIMIT ERROR: token too big");
}

// Reads the card directly instead of through parse so that the 20001-term tree can be walked by
// sametree, copytree, findref, isconst and simp_sum. A sum with a variable is left as it is, while
// 1 plus 20000 ones folds to 20001.
TEST_F(Parse, LongChainsAreWalkedWithoutDeepRecursion)
{
    xlink.in_executable = [] { return true; };
    std::string terms = "i";
    for (int i = 0; i < 20000; i++) terms += "+i";
    std::ofstream("t.f") << card_text(terms);
    push_source("t.f", "");
    open_source_reading();
    label_text();
    xt_newstmt();
    xnode *t = parse_expr();
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(sametree(t, copytree(t)));
    EXPECT_EQ(findref(lookup("i"), t)->code, XN_VAR);
    EXPECT_FALSE(isconst(t, true));
    EXPECT_EQ(xshow(simp_sum(t)), xshow(t));
    std::string sum = "1";
    for (int i = 0; i < 20000; i++) sum += "+1";
    std::ofstream("t.f") << card_text(sum);
    push_source("t.f", "");
    open_source_reading();
    label_text();
    EXPECT_EQ(xshow(simp_sum(parse_expr())), "num:20001");   // evaluated bottom up, no recursion
}

// In an I/O list a parenthesised comma list becomes a () node over a list; elsewhere the comma
// ends the parenthesis with an error.
TEST_F(Parse, IoListParenthesesGatherItems)
{
    executable();
    xparse.io_list = true;
    EXPECT_EQ(shape("(x, i+1)"), "(() (list var:x (list (+ var:i num:1))))");
    EXPECT_EQ(shape("(x, i"), "ERROR: expecting ',' or ')'");
    xparse.io_list = false;
    EXPECT_EQ(shape("(x, i)"), "ERROR: missing ')'");
}

// -FXV=% enables the %LOC, %VAL, %REF and %DESCR forms, and -FXV=s enables sizeof_. An unknown %
// descriptor only warns.
TEST_F(Parse, VendorPrimaries)
{
    executable();
    set_option(OPT_FXV, '%');
    set_option(OPT_FXV, 's');
    check(*this, {
        {"%loc(x)", "(loc (argref var:x))"},
        {"%loc(1)", "ERROR: expecting variable, array, or function in %LOC"},
        {"f(%val(i))", "(func:f (argval var:i))"},
        {"f(%ref(c))", "(func:f (argrefc var:c))"},
        {"f(%descr(a))", "(func:f (argdescr array:a[]))"},
        {"f(%val(a))", "ERROR: missing subscripts"},
        {"sizeof_(d)", "(sizeof var:d)"},
        {"sizeof_(f(1))", "ERROR: illegal object in SIZEOF() operator"},
        {"sizeof_(d", "ERROR: missing ')' of SIZEOF() operator"},
    });
    EXPECT_EQ(first_message(parse("f(%foo(i))").console), "WARNING: ignoring unknown '%' argument list descriptor");
}

// The hook lambda captures nothing, so it can convert to a function pointer; it reaches the vector
// through a static pointer. The first label is altret and every later one altret2, and both labels
// reach label_ref in order.
TEST_F(Parse, AlternateReturnLabelsShareOneArgumentPosition)
{
    executable();
    std::vector<std::string> labels;
    static std::vector<std::string> *seen;
    seen = &labels;
    xlink.label_ref = [](const char *l) { seen->push_back(l); };
    symbol *s = lookup("sub");
    std::ofstream("t.f") << card_text("(x, *10, *20)");
    push_source("t.f", "");
    open_source_reading();
    label_text();
    xt_newstmt();
    xnode *args = parse_args(s);
    EXPECT_EQ(xshow(args), "(argref var:x (argref altret:10 (argref altret2:20)))");
    EXPECT_TRUE(xparse.alt_returns);
    EXPECT_EQ(labels, (std::vector<std::string>{"10", "20"}));
}

// The vector_temp hook records the element list and returns a new array named after the count,
// which replaces the constructor in the tree. After both the good and the failed constructor,
// xt_keeping stays false.
TEST_F(Parse, ArrayConstructorsGoToTheRoutinePool)
{
    executable();
    set_option(OPT_FX, '9');
    static xnode *elements;
    xlink.vector_temp = [](int type, int count, xnode *list) {
        elements = list;
        symbol *v = enter(("_v" + std::to_string(count)).c_str());
        v->cls = CL_ARRAY;
        v->type = type;
        return v;
    };
    EXPECT_EQ(shape("(/ 1, -2, 3 /)"), "array:_v3[]");
    EXPECT_EQ(xshow(elements), "(num:1 (- (num:2 num:3)))");
    EXPECT_EQ(xt_usage(true).used, 4);
    EXPECT_FALSE(xt_keeping());
    EXPECT_EQ(shape("(/ 1, 2.5 /)"), "ERROR: expecting consistent types in array constructor");
    EXPECT_FALSE(xt_keeping());
    EXPECT_EQ(shape("(/ 'a' /)"), "ERROR: character array constructors are NOT supported");
    EXPECT_EQ(shape("(/ 1; 2 /)"), "ERROR: expecting ',' or /) in array constructor");
}

// In dimension-bound mode, parse_arith accepts a parameter and keeps parentheses, and a lone *
// becomes star, leaving the ) unread. A function name is refused.
TEST_F(Parse, DimensionBoundMode)
{
    auto bound = [] {
        xparse.dim_bounds = true;
        return parse_arith();
    };
    EXPECT_EQ(parse("np*2+1", bound, false).tree, "(+ (* param:np num:2) num:1)");
    EXPECT_EQ(parse("(n1+1)", bound, false).tree, "(() (+ var:n1 num:1))");
    parsed p = parse("*)", bound, false);
    EXPECT_EQ(p.tree + " | " + p.rest, "star | )");
    p = parse("x+1", bound, false);
    EXPECT_EQ(first_message(p.console), "ERROR: only integers allowed in dimensions");
    EXPECT_EQ(p.tree, "(+ var:x num:1)");   // reported, the statement goes on
    p = parse("f+1", bound, false);
    EXPECT_EQ(first_message(p.console), "ERROR: illegal name in dimension");
}

// prepfstr translates backslash escapes only when its flag is true. For the DG vendor,
// angle-bracket names become characters, an unknown name stays literal, an unclosed one abandons
// the statement, and <NUL> warns. With the MS vendor, the parser applies escapes to string
// constants, and an unquoted argument is reported.
TEST_F(Parse, StringProcessing)
{
    EXPECT_EQ(prepfstr(false, "'a\\n'"), "a\\n");
    EXPECT_EQ(prepfstr(true, "'a\\n\\x41\\101\\0101\\\\\\q'"), "a\nA101\b1\\q");
    opts.vendor = VND_DG;
    std::string out = console([] { EXPECT_EQ(prepfstr(false, "'a<BEL><lt><15>b<NUL>'"), std::string("a\a<\rb\0", 6)); });
    EXPECT_EQ(out, "");
    out = console([] { EXPECT_EQ(prepfstr(false, "'<NUL>x'"), "\2x"); });
    EXPECT_NE(out.find("Use of <NUL> in string - BEWARE SHORT STRINGS IN C!"), std::string::npos);
    EXPECT_NE(stmt_error([] { prepfstr(false, "'<12'"); }).find("Illegal <chars> in DG string constant"), std::string::npos);
    EXPECT_EQ(prepfstr(false, "'<abc>'"), "<abc>");
    opts.vendor = VND_MS;
    executable();
    EXPECT_EQ(shape("'a\\tb'c"), "str:a\tb");
    EXPECT_NE(console([] { prepfstr(false, "abc"); }).find("prepfstr:!': abc"), std::string::npos);
}

}  // namespace
