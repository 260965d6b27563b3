// tests/unit/intrinsics/intrinsic_test.cpp - intrinsic functions through the parser and the
// expression writer: "FORTRAN expression -> C text" under the options that change the table,
// resolution errors, intrinsics passed as arguments, INTRINSIC and intrnsdef statements.
#include "genexpr/gen_harness.h"

#include "expr/intrinsic.h"

namespace {

// Each test clears and rebuilds the intrinsic table. intr_init reports a specific name that is
// already entered, so clearing first keeps a second build from colliding with the first.
struct Intr : GenTest {
    void SetUp() override
    {
        GenTest::SetUp();
        intr_clear();
        intr_init();
    }
    void TearDown() override
    {
        intr_clear();
        GenTest::TearDown();
    }
    // The table again after the options changed.
    void rebuild()
    {
        // The table is built from the options at build time. An option that shapes the table takes
        // effect only after rebuild, which with() does right after on().
        intr_clear();
        intr_init();
    }
    void with(opt_id o, const char *letters)
    {
        on(o, letters);
        rebuild();
    }
    // A statement handler run over `text`: the first message, or "" when there was none.
    std::string stmt(const std::string &text, void (*handler)())
    {
        // The lambda handed to parse captures nothing, so the handler reaches it through a static.
        static void (*h)();
        h = handler;
        parsed p = parse(text, [] {
            h();
            return (xnode *)nullptr;
        });
        // A tree of "none" with an empty console means the handler ran without a message.
        return p.tree == "none" && p.console.empty() ? "" : first_message(p.console);
    }
    // The C text of an intrinsic name passed as an argument (after INTRINSIC name).
    std::string passed(const char *n)
    {
        // The name is entered fresh for each call and removed afterwards, so the same name can be
        // passed again later in a test, as sin is.
        symbol *s = enter(n);
        if (!intr_lookup(s)) return "(not intrinsic)";
        xnode *arg = nullptr;
        std::string message = stmt_error([&] { arg = intr_asarg(s); });
        remove_symbol(n);
        return arg ? c_of(arg) : first_message(message);
    }
};

TEST_F(Intr, CommonNumericFunctions)
{
    // Generic names pick the C function by argument type: abs gives fabs for REAL, labs for
    // INTEGER including INTEGER*2, and cfabs for COMPLEX. Double specifics map to the same C
    // names, int and real become casts, and dble of a DOUBLE is just parentheses.
    check_rows(*this, {
        {"sin(x)", "sin( x )"},
        {"sin(d)", "sin( d )"},
        {"dsin(d)", "sin( d )"},
        {"alog(x)+alog10(y)", "log( x ) + log10( y )"},
        {"sqrt(d)*exp(x)", "sqrt( d )*exp( x )"},
        {"atan2(x,y)", "atan2( x, y )"},
        {"datan2(d,d)", "atan2( d, d )"},
        {"abs(x)", "fabs( x )"},
        {"abs(i)", "labs( i )"},
        {"abs(k2)", "labs( k2 )"},
        {"iabs(i)", "labs( i )"},
        {"abs(z)", "cfabs( z )"},
        {"mod(i,j)", "mod( i, j )"},
        {"mod(x,y)", "fmod( x, y )"},
        {"amod(x,y)", "fmod( x, y )"},
        {"sign(x,y)", "sign( x, y )"},
        {"isign(i,j)", "isign( i, j )"},
        {"dim(x,y)", "posdif( x, y )"},
        {"idim(i,j)", "iposdif( i, j )"},
        {"dprod(x,y)", "dprod( x, y )"},
        {"aint(x)", "trunc( x )"},
        {"anint(d)", "fnint( d )"},
        {"nint(x)", "nint( x )"},
        {"idnint(d)", "nint( d )"},
        {"int(x)", "(long)( x )"},
        {"ifix(x)", "(long)( x )"},
        {"int(d)+1", "(long)( d ) + 1"},
        {"real(i)", "(float)( i )"},
        {"float(i)", "(float)( i )"},
        {"sngl(d)", "(float)( d )"},
        {"dble(x)", "(double)( x )"},
        {"dble(d)", "( d )"},
        {"2*sin(x)", "2*sin( x )"},
    });
}

TEST_F(Intr, MaxAndMinOfAnyLength)
{
    // Two arguments use a two-argument function. More use a variadic one ending in IEND or FEND,
    // chosen by type. Two constants use the MAX macro but three use vmax, and a single argument is
    // refused.
    check_rows(*this, {
        {"max(i,j)", "max( i, j )"},
        {"max(x,y)", "fmax( x, y )"},
        {"max(x,y,x)", "vfmax( x, y, x, FEND )"},
        {"max(i,j,k)", "vmax( i, j, k, IEND )"},
        {"min0(i,j,k,n)", "vmin( i, j, k, n, IEND )"},
        {"dmin1(d,d,d)", "vfmin( d, d, d, FEND )"},
        {"amax0(i,j)", "fmaxi( i, j )"},
        {"max1(x,y,x)", "vmaxfi( x, y, x, FEND )"},
        {"max(1,2)", "MAX(1,2)"},
        {"min(1.5,2.)", "MIN(1.5,2.)"},
        {"max(1,2,3)", "vmax( 1, 2, 3, IEND )"},
        {"max(i)", "ERROR: number of intrinsic funct args differs with definition"},
    });
}

TEST_F(Intr, ShortIntegersUnderSixteenBitInt)
{
    // After the rebuild INTEGER*2 arguments get the short forms: sabs, smod, and vsmax ending in
    // SEND. INTEGER*4 still gives labs.
    opts.c_int32 = false;   // -C=2: INTEGER*2 arguments are no longer widened
    rebuild();
    check_rows(*this, {
        {"abs(k2)", "sabs( k2 )"},
        {"abs(i)", "labs( i )"},
        {"max(k2,k2,k2)", "vsmax( k2, k2, k2, SEND )"},
        {"mod(k2,k2)", "smod( k2, k2 )"},
    });
}

TEST_F(Intr, WholeArrayIntrinsicsOfFortran90)
{
    // OPT_FX "9" adds allocated, which needs a whole array: the 2-D a passes and the scalar x is
    // refused.
    on(OPT_FX, "9");
    EXPECT_EQ(c("allocated(a)"), "ALLOCATED( a )");
    EXPECT_EQ(c("allocated(x)"), "ERROR: expecting entire array for F90 intrinsic arg");
}

TEST_F(Intr, ComplexConversionsAndFunctions)
{
    // A single REAL argument to cmplx gets a zero imaginary part of 0., an INTEGER uses itocf with
    // 0, and a COMPLEX argument is only parenthesised. Two COMPLEX arguments are refused.
    check_rows(*this, {
        {"cmplx(x)", "ftocf( x, 0. )"},
        {"cmplx(x,y)", "ftocf( x, y )"},
        {"cmplx(i)", "itocf( i, 0 )"},
        {"cmplx(z)", "( z )"},
        {"cmplx(x,y,x)", "ERROR: number of intrinsic funct args differs with definition"},
        {"cmplx(z,w)", "ERROR: number of intrinsic funct args differs with definition"},
        {"real(z)", "cftof( z )"},
        {"int(z)", "cftoi( z )"},
        {"aimag(z)", "aimag( z )"},
        {"conjg(z)", "conjg( z )"},
        {"csqrt(z)", "cfsqrt( z )"},
    });
    // The double complex names exist only after OPT_FX "z" and a rebuild.
    with(OPT_FX, "z");
    check_rows(*this, {
        {"dimag(zd)", "dimag( zd )"},
        {"abs(zd)", "cabs( zd )"},
        {"sqrt(zd)", "csqrt( zd )"},
        {"dcmplx(x)", "ftoc( x, 0. )"},
        {"dble(zd)", "ctof( zd )"},
    });
}

TEST_F(Intr, CharacterFunctions)
{
    // ichar of a constant folds to a character literal, escaping the quote; of char(7) it folds to
    // 7; of a concatenation it takes the first character. c(2:2) becomes nSTR with temp _s0,
    // offset c+1 and length 1. char(65) folds to the string "A".
    check_rows(*this, {
        {"ichar('A')", "'A'"},
        {"ichar('''')", "'\\''"},
        {"ichar(char(7))", "7"},
        {"ichar('AB'//'C')", "'A'"},
        {"ichar(c(2:2))", "ichar( nSTR(_s0,c+1,1) )"},
        {"char(65)", "\"A\""},
        {"char(i)", "itochr( i )"},
        {"ichar(c)", "ichar( c )"},
        {"len(c)", "(4)"},
        {"len(cs)", "(cs_L)"},
        {"index(c,'AB')", "istrstr( c, \"AB\" )"},
        {"lge(c,'AB')", "lge( c, \"AB\" )"},
        {"llt(c,c3)", "llt( c, c3 )"},
    });
    // Taking LEN of the assumed-length dummy marks it SF_SET.
    EXPECT_TRUE(lookup("cs")->flags & SF_SET);   // LEN of a dummy argument
    // ichar is INTEGER*4 whether folded or not.
    EXPECT_EQ(tree("ichar(c)")->type, F_INT4);
    EXPECT_EQ(tree("ichar('A')")->type, F_INT4);
    // CHAR(n) read as a byte is n itself.
    EXPECT_EQ(c_of(unode(XN_CAST, F_INT1, tree("char(i+1)"))), "(i + 1)");
}

// Arguments of several kinds, optional BACK left out, keywords in their own places, and the
// run-time length of a CHARACTER result.
TEST_F(Intr, Fortran90CharacterFunctions)
{
    // An assumed-length dummy is passed as ntS(cs,cs_L). LEN of trim becomes kv_len_trim. LEN of
    // repeat multiplies the lengths, giving (cs_L)*(i + 1). A BACK keyword is refused when the
    // argument it would follow is missing.
    check_rows(*this, {
        {"trim(c)", "kv_trim( c )"},
        {"adjustl(cs)", "kv_adjustl( ntS(cs,cs_L) )"},
        {"repeat(c,i)", "kv_repeat( c, i )"},
        {"scan(c,'AB')", "kv_scan( c, \"AB\" )"},
        {"verify(c,'A',.true.)", "kv_verify( c, \"A\", TRUE )"},
        {"index(c,'AB',back=.true.)", "istrstr( c, \"AB\", TRUE )"},
        {"scan(c,set='A')", "kv_scan( c, \"A\" )"},
        {"len(trim(c))", "(kv_len_trim(c))"},
        {"len(repeat(cs,i+1))", "((cs_L)*(i + 1))"},
        {"repeat(c,c)", "ERROR: expecting INTEGER intrinsic argument"},
        {"scan(c,c,i)", "ERROR: expecting LOGICAL intrinsic argument"},
        {"scan(c)", "ERROR: number of intrinsic funct args differs with definition"},
        {"index(c,'A',.true.,.true.)", "ERROR: number of intrinsic funct args differs with definition"},
        {"index(c,back=.true.)", "ERROR: intrinsic argument keyword back out of place"},
    });
    // trim has no fixed length, recorded as 0; char has length 1.
    EXPECT_EQ(tree("trim(c)")->len, 0);
    EXPECT_EQ(tree("char(i)")->len, 1);
}

TEST_F(Intr, IcharOfANamedConstantReadsTheCharacterNotItsEscape)
{
    static const char *value;
    // The hook hands back the static value as the named constant's text. Escapes are decoded: "\n"
    // gives 10 and "\001" gives 1, while printable characters come back as character literals.
    xlink.param_text = [](const symbol *) { return value; };
    for (auto [text, code] : {std::pair{"\"\\nB\"", "10"}, {"\"\\\"x\"", "'\"'"}, {"\"\\001\"", "1"},
                              {"\"AB\"", "'A'"}, {"\"\\\\\"", "'\\\\'"}}) {
        value = text;
        EXPECT_EQ(c("ichar(cq)"), code) << text;
    }
}

TEST_F(Intr, SinglePrecisionForms)
{
    // CT "f" takes effect without a rebuild. REAL arguments use the float forms, while DOUBLE sin,
    // amax1 and the conversions stay as they are.
    on(OPT_CT, "f");
    check_rows(*this, {
        {"sin(x)", "sinf( x )"},
        {"alog(x)", "logf( x )"},
        {"abs(x)", "fabsf( x )"},
        {"nint(x)", "nintf( x )"},
        {"sin(d)", "sin( d )"},
        {"amax1(x,y)", "fmax( x, y )"},
        {"real(i)", "(float)( i )"},
        {"aimag(z)", "aimag( z )"},
    });
}

TEST_F(Intr, OperatorsForIntegerIntrinsics)
{
    // Under OPT_OP "i" an integer mod becomes "%", parenthesised as an operand and around a sum
    // argument. A REAL mod stays fmod.
    on(OPT_OP, "i");
    check_rows(*this, {
        {"2*mod(i,j)", "2*(i%j)"},
        {"mod(i+1,j)", "(i + 1)%j"},
        {"mod(x,y)", "fmod( x, y )"},
    });
    // Without OPT_FX "m", iand is no intrinsic and becomes a call to an external iand_. The symbol
    // is removed so the rebuild below can define iand.
    EXPECT_EQ(c("iand(i,j)"), "iand_(i,j)");
    EXPECT_EQ(lookup("iand_")->cls, CL_PROC);   // an external function without -FX=m
    remove_symbol("iand_");
    // With OPT_FX "m" as well, a shift by a constant becomes "<<", or ">>" on an unsigned cast for
    // a negative count. A shift by a variable stays a call.
    with(OPT_FX, "m");
    check_rows(*this, {
        {"2*ishft(i,3)", "2*(i << 3)"},
        {"ishft(i,-3)", "(unsigned long)i >> 3"},
        {"ishft(i+j,-3)", "(unsigned long)(i + j) >> 3"},
        {"ishft(i,n)", "ishft( i, n )"},
        {"2*iand(i,j+1)", "2*(i&(j + 1))"},
        {"ior(i,j)", "i|j"},
        {"ieor(i,j)", "i^j"},
        {"not(i)", "~i"},
    });
}

TEST_F(Intr, MilspecBitFunctionsAsCalls)
{
    // OPT_FX "m" alone keeps every bit function a call; btest is typed LOGICAL.
    with(OPT_FX, "m");
    check_rows(*this, {
        {"ishft(i,n)", "ishft( i, n )"},
        {"ishftc(i,n,k)", "ishftc( i, n, k )"},
        {"ibits(i,n,k)", "ibits( i, n, k )"},
        {"btest(i,3)", "btest( i, 3 )"},
        {"iand(i,j)", "iand( i, j )"},
        {"not(i)", "not( i )"},
    });
    EXPECT_EQ(tree("btest(i,3)")->type, F_LOG4);
}

TEST_F(Intr, ResolutionErrors)
{
    check_rows(*this, {
        {"sngl(x)", "ERROR: specific intrinsic sngl() disagrees w/arg type"},
        {"sqrt(i)", "ERROR: specific intrinsic function not defined for this arg type"},
        {"mod(c,c)", "ERROR: specific intrinsic function not defined for this arg type"},
        {"sin(x,y)", "ERROR: number of intrinsic funct args differs with definition"},
        {"sin(,x)", "ERROR: intrinsic funct call missing args"},
    });
    // A generic keeps its meaning whatever its declared type, but a specific whose declared type
    // clashes with its own is refused.
    name("abs", CL_NONE, F_INT4);   // a generic keeps its meaning whatever its declared type
    EXPECT_EQ(c("abs(x)"), "fabs( x )");
    name("alog", CL_NONE, F_INT4);
    EXPECT_EQ(c("alog(x)"), "ERROR: specific intrinsic built-in type disagrees w/decl'd type");
}

TEST_F(Intr, PassedAsArguments)
{
    // A passed specific is named with a trailing underscore: REAL sin passes as sinf_ and DOUBLE
    // dsin as sin_. Inline specifics and generics are refused, and CT "f" changes nothing here.
    EXPECT_EQ(passed("sin"), "sinf_");
    EXPECT_EQ(passed("dsin"), "sin_");
    EXPECT_EQ(passed("iabs"), "labs_");
    EXPECT_EQ(passed("aint"), "truncf_");
    EXPECT_EQ(passed("csqrt"), "cfsqrt_");
    EXPECT_EQ(passed("max_"), "ERROR: inline specific intrinsic can't be passed as arg");
    EXPECT_EQ(passed("sngl"), "ERROR: inline specific intrinsic can't be passed as arg");
    EXPECT_EQ(passed("log"), "ERROR: only specific intrinsics can be passed as args");
    on(OPT_CT, "f");
    EXPECT_EQ(passed("sin"), "sinf_");
}

TEST_F(Intr, IntrinsicStatement)
{
    // Generic names take F_GENERIC and specifics their own type, as dsin's F_DBL shows.
    EXPECT_EQ(stmt("sin, cos, dsin", intrinsic_stmt), "");
    EXPECT_EQ(lookup("sin")->type, F_GENERIC);
    EXPECT_EQ(lookup("dsin")->type, F_DBL);
    EXPECT_EQ(lookup("cos")->cls, CL_INTRIN);
    EXPECT_EQ(stmt("tan, tan", intrinsic_stmt), "ERROR: name used in conflicting classification");
    EXPECT_EQ(stmt("foo", intrinsic_stmt), "ERROR: unknown specific intrinsic funct");
    EXPECT_EQ(stmt("3", intrinsic_stmt), "ERROR: expecting name, not 3");
    name("alog10", CL_NONE, F_INT4);
    EXPECT_EQ(stmt("alog10", intrinsic_stmt), "ERROR: specific intrinsic built-in type disagrees w/decl'd type");
    name("asin", CL_NONE, F_INT4);   // a generic: its type does not matter
    EXPECT_EQ(stmt("asin", intrinsic_stmt), "");
    // The name acos is a dummy argument, so the statement refuses it.
    name("acos", CL_NONE, 0)->flags |= SF_DUMMY;
    EXPECT_EQ(stmt("acos", intrinsic_stmt), "ERROR: function in arg list can't be passed by value");
}

TEST_F(Intr, DefinitionsFromMacroFiles)
{
    // The rows show the fields: generic and specific names, with "-" leaving one out, then result
    // type, argument type, argument count and translation name. Here kabs joins the generic abs
    // for INTEGER*8.
    check_rows(*this, {{"abs(k8)", "ERROR: specific intrinsic function not defined for this arg type"}});
    EXPECT_EQ(stmt("abs, kabs, integer*8, integer*8, 1, labs8", intrnsdef_stmt), "");
    EXPECT_EQ(stmt("hyp, -, double precision, real, 2, 'c_hypot'", intrnsdef_stmt), "");
    // With only three fields, ellipk is still accepted and is written under its own name.
    EXPECT_EQ(stmt("-, ellipk, real", intrnsdef_stmt), "");
    EXPECT_EQ(stmt("-, ellipe, real, , xyz", intrnsdef_stmt), "ERROR: unexpected character(s)");
    check_rows(*this, {
        {"abs(k8)", "labs8( k8 )"},
        {"kabs(k8)", "labs8( k8 )"},
        {"hyp(x,y)", "c_hypot( x, y )"},
        {"ellipk(x)", "ellipk( x )"},
    });
    EXPECT_EQ(tree("hyp(x,y)")->type, F_DBL);
    const std::vector<std::pair<const char *, const char *>> errors = {
        {"-, -, real", "ERROR: either generic &/or specific name must be supplied"},
        {"-, sin, real", "ERROR: specific name already used"},
        {"g, s real", "ERROR: expecting comma"},
        {"3, s, real", "ERROR: unexpected character(s)"},
        {"g, s, foo", "ERROR: expecting specific intrinsic type"},
        {"g, s, real, 3", "ERROR: unexpected character(s)"},
        {"g, s, real, real, 2 x", "ERROR: unexpected character(s)"},
        {"g, -, real, real, 2", "ERROR: missing either specific intrinsic or translation name"},
        {"mod, mymod, real, real, 3, xmod", "ERROR: no. of args differ for generic intrinsic"},
        {"g, s, real, real, 125", "LIMIT ERROR: too many arguments"},
    };
    // The mod row is refused because mod's generic takes a different argument count, and 125
    // arguments pass the limit.
    for (auto [text, message] : errors) EXPECT_EQ(stmt(text, intrnsdef_stmt), message) << text;
}

TEST_F(Intr, EverySectionRegistersCleanly)
{
    // Each option group that adds table sections builds without a run error, including under a
    // two-byte default integer.
    for (auto [o, letters] : {std::pair{OPT_FX, "mzq"}, {OPT_FX, "8"}, {OPT_FX, "l"}}) {
        opts = settings{};
        on(o, letters);
        EXPECT_EQ(run_error([&] { rebuild(); }), "") << letters;
    }
    opts = settings{};
    opts.default_int_bytes = 2;
    on(OPT_FX, "mzq");
    EXPECT_EQ(run_error([&] { rebuild(); }), "");
}

TEST_F(Intr, FaultyTableEndsTheRun)
{
    intr_clear();
    // sin is entered before init, so init finds it already used. sqrt's specific differs in
    // argument count and inline status. Init reports every fault, then ends the run with "table
    // error".
    intr_new_specific("sin", nullptr, F_REAL, F_REAL, 1, false);
    intr_generic *g = intr_new_generic("sqrt");
    g->first = intr_new_specific("mysqrt", nullptr, F_REAL, F_REAL, 2, true);
    std::string out = run_error([] { intr_init(); });
    EXPECT_NE(out.find("intrinsic init: spfname (sin) used"), std::string::npos) << out;
    EXPECT_NE(out.find("intrinsic init: differing no. args (generic:sqrt)"), std::string::npos) << out;
    EXPECT_NE(out.find("intrinsic init: different inline status (generic:sqrt)"), std::string::npos) << out;
    EXPECT_NE(out.find("intrinsic init: table error"), std::string::npos) << out;
}

}  // namespace
