// tests/unit/genexpr/genexpr_test.cpp - numeric and logical expressions as C: grouping,
// operators and their spacing, comparisons, conversions and constants.
#include "gen_harness.h"

namespace {

// Gen adds nothing to GenTest, so every test below starts from its SetUp: the declared names, a
// fresh genexpr_state, an empty buffer and the complex-use counter at zero.
struct Gen : GenTest {};

TEST_F(Gen, TreeShapeDecidesGrouping)
{
    // Parentheses follow the tree, not the source. A bare "(x+y)" loses them, but a parenthesised
    // right operand of "-" keeps them, since "x-(y-d)" written flat would read as a left-to-right
    // chain.
    check_rows(*this, {
        {"-(x+y)", "-(x + y)"},
        {"(x+y)", "x + y"},
        {"x-(y-d)", "x - (y - d)"},
        {"(x+y)*d", "(x + y)*d"},
        {"i-j-k", "i - j - k"},
        {"i/j*k", "i/j*k"},
        {"-x*y", "-x*y"},
        {"x*(-y)", "x*(-y)"},
        {"((i))", "i"},
    });
    // With whole set to 0 the same sum comes back in parentheses, so a caller writing a part of a
    // larger expression passes 0 to keep the grouping the tree implies.
    EXPECT_EQ(c_of(tree("(x+y)"), 0), "(x + y)");
    // A negated sum that a statement handler builds keeps its grouping.
    EXPECT_EQ(c_of(unode(XN_MINUS, F_INT4, bnode(XN_ADD, var("i"), var("j")))), "-(i + j)");
}

TEST_F(Gen, OperandsNeverRunIntoTheOperatorBefore)
{
    // The by-address dummy p is written as *p. After "/" a space keeps the pair from opening a C
    // comment, while "x**p" is already valid C (x times *p). The Hollerith cast also starts with
    // "*" and gets the same space.
    check_rows(*this, {
        {"x/p", "x/ *p"},
        {"x*p", "x**p"},
        {"i/4HABCD", "i/ *(long*)\"ABCD\""},
        {"-p", "-*p"},
    });
    // OPT_S "y" drops the spaces around "+", yet the space between "/" and "*" stays, because
    // without it the text would start a comment.
    on(OPT_S, "y");
    check_rows(*this, {
        {"x/p", "x/ *p"},
        {"x+y", "x+y"},
        {"i/4HABCD", "i/ *(long*)\"ABCD\""},
    });
    // With OPT_FXV "m" on, and "y" still set, each unary minus after a minus keeps a space, so "-
    // -" is never written as the C decrement "--".
    on(OPT_FXV, "m");
    check_rows(*this, {
        {"x - -y", "x- -y"},
        {"i - - - j", "i- - -j"},
    });
    // A CHARACTER value read as an integer after "/".
    EXPECT_EQ(c_of(bnode(XN_DIV, var("i"), unode(XN_CAST, F_INT4, var("c")))), "i/ *(long*)c");
}

TEST_F(Gen, SumsAreTightInArgumentsSubscriptsAndIndexMacros)
{
    // One parsed tree is written several times. The spacing around + and - depends only on the gx
    // state at the moment of writing, not on the tree.
    xnode *sum = tree("i+j-k");
    EXPECT_EQ(c_of(sum), "i + j - k");
    // Under OPT_S "sj" sums become tight only inside a call, a subscript or an index macro. At
    // call_depth 0 the statement-level spacing comes back.
    on(OPT_S, "sj");
    gx.call_depth = 1;
    EXPECT_EQ(c_of(sum), "i+j-k");
    gx.call_depth = 0;
    EXPECT_EQ(c_of(sum), "i + j - k");
    // Each depth is reset to 0 before the next flag is set, so each tight result can be traced to
    // a single flag.
    gx.subscript_depth = 1;
    EXPECT_EQ(c_of(sum), "i+j-k");
    gx.subscript_depth = 0;
    gx.index_macro = true;
    EXPECT_EQ(c_of(sum), "i+j-k");
}

TEST_F(Gen, LogicalOperators)
{
    // && and || are always written with explicit parentheses around a nested operand, even where C
    // precedence or associativity would give the same meaning, as "(l && m) && lo" shows.
    check_rows(*this, {
        {"l.and.m.or.lo", "(l && m) || lo"},
        {"l.and.(m.or.lo)", "l && (m || lo)"},
        {"l.and.m.and.lo", "(l && m) && lo"},
        {".not.(i.lt.j)", "!(i < j)"},
        {".not.l", "!l"},
        {"l.eqv.m", "l == m"},
        {"l.neqv.m", "l != m"},
        {".true..or.l", "TRUE || l"},
    });
    // OPT_S "k" tightens only == and !=; "<" keeps its spaces.
    on(OPT_S, "k");
    check_rows(*this, {{"l.eqv.m", "l==m"}, {"i.ne.j", "i!=j"}, {"i.lt.j", "i < j"}});
}

TEST_F(Gen, LooseTypingMakesLogicalOperatorsBitwise)
{
    // Under OPT_FX "l", LOGICAL operators on INTEGER operands become bitwise. .eqv. has no C
    // operator, so it is written as the complement of exclusive or, ~(i ^ j).
    on(OPT_FX, "l");
    check_rows(*this, {
        {"i.and.j", "i & j"},
        {"i.or.j", "i | j"},
        {"i.eqv.j", "~(i ^ j)"},
        {"i.neqv.j", "i ^ j"},
        {".not.i", "~i"},
        {".not.(i+j)", "~(i + j)"},
    });
}

TEST_F(Gen, NumericComparisons)
{
    // Complex equality goes through cfeq, and .ne. negates that call with "!".
    check_rows(*this, {
        {"i.lt.j", "i < j"},
        {"i+1.le.j", "i + 1 <= j"},
        {"x.ge.y", "x >= y"},
        {"i.gt.-j", "i > -j"},
        {"z.eq.w", "cfeq(z,w)"},
        {"z.ne.w", "!cfeq(z,w)"},
    });
}

TEST_F(Gen, ComparisonWithZeroUnderOpm)
{
    // OPT_OP "m" alone leaves a comparison with zero as written. Only with OPT_FX "l" as well is
    // ".eq.0" shortened to "!" and ".ne.0" to the bare operand, with zero on either side; ordering
    // comparisons stay.
    on(OPT_OP, "m");
    EXPECT_EQ(c("i.eq.0"), "i == 0");   // parsed comparisons are LOGICAL
    on(OPT_FX, "l");
    check_rows(*this, {
        {"i.eq.0", "!i"},
        {"i.ne.0", "i"},
        {"0.ne.i", "i"},
        {"i+j.eq.0", "!(i + j)"},
        {"i.lt.0", "i < 0"},
    });
}

TEST_F(Gen, SingleAgainstDoubleComparisonWarnsAtLevelTwo)
{
    const char *warning = "WARNING: C sgl/double precision comparison - suggest using CT=s";
    opts.warning_level = 2;
    struct {
        const char *in;
        bool warns;
    } rows[] = {{"x.lt.1.0", true}, {"x+y.gt.x", true}, {"x.lt.y", false},
                {"x.lt.d", false},   {"i.lt.1", false}};
    for (auto &r : rows) {
        std::string console;
        c(r.in, &console);
        EXPECT_EQ(console.find(warning) != std::string::npos, r.warns) << r.in;
    }
    std::string console;
    EXPECT_EQ(c("x.lt.1.0", &console), "x < 1.0");
    // At warning level 1 the console stays empty.
    opts.warning_level = 1;
    c("x.lt.1.0", &console);
    EXPECT_EQ(console, "");
    opts.warning_level = 2;
    // Under CT "s" the constant gets an f suffix and the warning is no longer printed.
    on(OPT_CT, "s");
    EXPECT_EQ(c("x.lt.1.0", &console), "x < 1.0f");
    EXPECT_EQ(console, "");
}

TEST_F(Gen, Conversions)
{
    struct {
        int type;
        const char *operand;
        const char *out;
    } rows[] = {
        {F_DBL, "i", "(double)i"},
        {F_INT4, "x+y", "(long)(x + y)"},
        {F_INT4, "i", "i"},
        {F_REAL, "z", "cftof(z)"},
        {F_DBL, "zd", "ctof(zd)"},
        {F_INT4, "z", "(long)cftof(z)"},
        {F_CPLX, "i", "ftocf((double)i,0.)"},
        {F_CPLX, "i+j", "ftocf((double)(i + j),0.)"},
        {F_DCPLX, "x", "ftoc(x,0.)"},
        {F_DCPLX, "z", "cftoc(z)"},
        {F_CPLX, "zd", "ctocf(zd)"},
        {F_INT4, "c", "*(long*)c"},
        {F_INT2, "c", "*(short*)c"},
        {F_INT1, "'A'", "'A'"},
        {F_INT1, "c", "ichar(c)"},
        {F_LOG4, "i", "(LOGICAL32)i"},
        {F_REAL, "-i", "(float)-i"},
    };
    // Each row wraps a parsed operand in a hand-built XN_CAST. A cast to the operand's own type is
    // dropped, and complex to INTEGER passes through the real part first. CHARACTER to a wider
    // integer reads the storage through a pointer cast; a one-byte target uses a character literal
    // or ichar.
    for (auto &r : rows) EXPECT_EQ(c_of(unode(XN_CAST, r.type, tree(r.operand))), r.out) << r.operand;
    // A cast to the operand's own type keeps the caller's grouping; the statement-function
    // cast always converts.
    EXPECT_EQ(c_of(unode(XN_CAST, F_INT4, tree("(i+j)")), 0), "(i + j)");
    // XN_SFCAST writes the C cast even though i is already INTEGER*4.
    EXPECT_EQ(c_of(unode(XN_SFCAST, F_INT4, var("i"))), "(long)i");
}

TEST_F(Gen, NumericConstants)
{
    // A D exponent is written as e. Hex, octal and binary constants become hex or octal C
    // literals. A complex constant becomes an ftocf call, and an integer part gains a point, so
    // "-1" becomes "-1.".
    check_rows(*this, {
        {"1.5", "1.5"},
        {"1.5d0", "1.5e0"},
        {"12", "12"},
        {".true.", "TRUE"},
        {".false.", "FALSE"},
        {"z'1f'", "0x1F"},
        {"o'17'", "017"},
        {"b'1010'", "0xA"},
        {"(1.,2.)", "ftocf(1.,2.)"},
        {"(-1,2.5)", "ftocf(-1.,2.5)"},
    });
    struct {
        xnode *leaf;
        const char *out;
    } leaves[] = {
        {digit_leaf(1, F_REAL), "1."},
        {digit_leaf(0, F_INT4), "0"},
        {num("5", F_REAL), "5"},
        {num("2.5", F_QUAD), "2.5L"},
        {num("1.5d0", F_DBL), "1.5e0"},
        {snode(XN_STR, F_INT1, "A"), "'A'"},
        {lnode(XN_STAR, F_INT4, nullptr), "1"},
        {snode(XN_CTEXT, F_INT4, "NELEM_A"), "NELEM_A"},
        {lnode(XN_SIZEOF, F_INT4, var("x")), "sizeof(x)"},
        {lnode(XN_SIZEOF, F_INT4, var("cf")), "sizeof(cf)"},
    };
    // Leaves built by hand skip the parser. A REAL digit 1 is written "1.", XN_STAR as 1, and QUAD
    // constants get an L suffix. xshow labels a failing leaf.
    for (auto &r : leaves) EXPECT_EQ(c_of(r.leaf), r.out) << xshow(r.leaf);
    std::string console;
    // A DOUBLE constant also prints a gen_dclobj trace line on the console, while the C text stays
    // "1.5e0".
    c_of(num("1.5d0", F_DBL), 1, &console);
    EXPECT_NE(console.find("gen_dclobj:F_DBL_d: 1.5d0"), std::string::npos);
}

TEST_F(Gen, SuffixesOfSinglePrecisionAndSixteenBitInt)
{
    // CT "s" adds f only to single-precision constants; the double keeps its e0 form.
    on(OPT_CT, "s");
    EXPECT_EQ(c("1.5"), "1.5f");
    EXPECT_EQ(c("1.5d0"), "1.5e0");
    // A folded real that lost its point keeps it in front of the suffix.
    EXPECT_EQ(c_of(num("5", F_REAL)), "5.f");
    EXPECT_EQ(c_of(num("5", F_QUAD)), "5.L");
    // With c_int32 off, an INTEGER*4 digit gets an L suffix, while an INTEGER*2 digit stays bare.
    opts.c_int32 = false;
    EXPECT_EQ(c_of(digit_leaf(1, F_INT4)), "1L");
    EXPECT_EQ(c_of(digit_leaf(1, F_INT2)), "1");
}

TEST_F(Gen, HollerithsInNumbers)
{
    // A Hollerith in integer arithmetic is read through a pointer cast sized to the other operand.
    // 2HAB beside an INTEGER*4 is padded with blanks to four characters, beside an INTEGER*2 it
    // stays two, and beside a one-byte integer it becomes a character literal.
    check_rows(*this, {
        {"i+4HABCD", "i + *(long*)\"ABCD\""},
        {"i+2HAB", "i + *(long*)\"AB  \""},
        {"k2+2HAB", "k2 + *(short*)\"AB\""},
        {"4HABCD+i", "*(long*)\"ABCD\" + i"},
        {"b+1HA", "b + 'A'"},
        {"1HA", "'A'"},
        {"k8+8HABCDEFGH", "k8 + *(dbl_long*)\"ABCDEFGH\""},
    });
    on(OPT_STR, "h");
    check_rows(*this, {
        {"i+4HABCD", "i + 0x44434241 /*ABCD*/"},
        {"i+2HAB", "i + 0x20204241 /*AB  */"},
        {"k2+2HAB", "k2 + 0x4241 /*AB*/"},
        {"k8+8HABCDEFGH", "k8 + 0x4847464544434241 /*ABCDEFGH*/"},
        {"i+4H*/AB", "i + 0x42412F2A /**>AB*/"},
    });
    // CT "r" gives the same digits in reverse order.
    on(OPT_CT, "r");
    EXPECT_EQ(c("i+4HABCD"), "i + 0x41424344 /*ABCD*/");
    std::string console;
    EXPECT_EQ(c_of(snode(XN_HOLL, F_REAL, "ABCD"), 1, &console), " ??? ");
    EXPECT_NE(console.find("outholl:badtyp: ABCD"), std::string::npos);
}

TEST_F(Gen, Powers)
{
    // The power routine depends on the operand types. Integer base and exponent give ipow, a real
    // base with an integer exponent gives powi, and any real exponent gives pow with an integer
    // base cast to double. Two INTEGER*2 operands give sipow, a single INTEGER*2 is widened to
    // long, and complex operands give cfpowf, cfpow or cpow.
    check_rows(*this, {
        {"i**2", "ipow(i,2)"},
        {"(i+1)**2", "ipow(i + 1,2)"},
        {"x**i", "powi(x,i)"},
        {"i**x", "pow((double)i,x)"},
        {"(i+j)**x", "pow((double)(i + j),x)"},
        {"x**y", "pow(x,y)"},
        {"d**x", "pow(d,x)"},
        {"k2**k2", "sipow(k2,k2)"},
        {"i**k2", "ipow(i,(long)k2)"},
        {"k2**i", "ipow((long)k2,i)"},
        {"x**k2", "powi(x,(long)k2)"},
        {"z**i", "cfpowf(z,(double)i)"},
        {"z**x", "cfpow(z,ftocf(x,0.))"},  // a real exponent through the complex power
        {"z**w", "cfpow(z,w)"},
        {"zd**z", "cpow(zd,cftoc(z))"},
        {"x**z", "cfpow(ftocf(x,0.),z)"},
    });
    // Under OPT_OP "m" only exponents 2 and 3 on a plain variable become SQ and CUBE. Exponent 4,
    // a sum as base or a function call as base keep the call form.
    on(OPT_OP, "m");
    check_rows(*this, {
        {"i**2", "SQ(i)"},
        {"x**3", "CUBE(x)"},
        {"i**4", "ipow(i,4)"},
        {"(i+1)**2", "ipow(i + 1,2)"},
        {"f(x)**2", "powi(f(x),2)"},
        {"-i**2", "-SQ(i)"},
    });
    on(OPT_S, "s");
    EXPECT_EQ(c("(i+1)**j"), "ipow(i+1,j)");
}

TEST_F(Gen, ComplexOperations)
{
    // Complex arithmetic is written as calls. A real or integer operand is raised with ftocf, and
    // a single complex operand beside a double complex one is raised with cftoc.
    check_rows(*this, {
        {"z*w", "cfmul(z,w)"},
        {"z+w", "cfadd(z,w)"},
        {"z-w", "cfsub(z,w)"},
        {"z/w", "cfdiv(z,w)"},
        {"z*2", "cfmul(z,ftocf((double)2,0.))"},
        {"z+x", "cfadd(z,ftocf(x,0.))"},
        {"zd*zd", "cmul(zd,zd)"},
        {"zd+z", "cadd(zd,cftoc(z))"},
        {"z*w+z", "cfadd(cfmul(z,w),z)"},
        {"-z", "cfneg(z)"},
        {"-(z+w)", "cfneg(cfadd(z,w))"},
    });
    // Every complex row above called xlink.complex_used. The counter is then reset, and an INTEGER
    // sum must leave it at zero.
    EXPECT_GT(complex_marks, 0);
    complex_marks = 0;
    c("i+j");
    EXPECT_EQ(complex_marks, 0);
}

TEST_F(Gen, InlineMinAndMax)
{
    struct {
        xnode *n;
        int whole;
        const char *out;
    } rows[] = {
        {bnode(XN_MIN, num("2"), num("3")), 1, "MIN(2,3)"},
        {bnode(XN_MAX, num("2"), num("3")), 1, "MAX(2,3)"},
        {bnode(XN_MIN, var("i"), var("j")), 1, "min(i,j)"},
        {bnode(XN_MIN, var("i"), var("x")), 1, "fmin((double)i,x)"},
        {bnode(XN_MIN, nullptr, bnode(XN_ADD, var("i"), var("j"))), 0, "(i + j)"},
        {bnode(XN_MIN, bnode(XN_ADD, var("i"), var("j")), nullptr), 1, "i + j"},
        {bnode(XN_MIN, var("i"), nullptr), 0, "i"},
    };
    for (auto &r : rows) EXPECT_EQ(c_of(r.n, r.whole), r.out) << xshow(r.n);
    // With c_int32 off, an INTEGER*2 operand is widened to long beside an INTEGER*4.
    opts.c_int32 = false;
    EXPECT_EQ(c_of(bnode(XN_MIN, var("k2"), var("i"))), "min((long)k2,i)");
    // A MIN leaf with no operands and a MIN of LOGICAL operands both end the run; run_error
    // collects the gen_intrns_op messages.
    EXPECT_NE(run_error([&] { genexpr(lnode(XN_MIN, F_INT4, nullptr), 1, ob); }).find("gen_intrns_op: arg"), std::string::npos);
    EXPECT_NE(run_error([&] { genexpr(bnode(XN_MIN, var("l"), var("m")), 1, ob); }).find("gen_intrns_op: t"), std::string::npos);
}

TEST_F(Gen, LeavesWrittenByOtherModules)
{
    // A function reference and a PARAMETER macro are written by name, the macro in upper case. An
    // array element fails until xlink.write_subscripts is supplied.
    check_rows(*this, {
        {"f(x,i+1)", "f(x,i + 1)"},
        {"np+1", "NP + 1"},
        {"a", "a"},
        {"a(i,j)", "ERROR: array element not yet translated"},
    });
    // The hook writes the real subscripts only when line breaking is off and the subscript depth
    // is exactly 1. Afterwards breaks is back on and the depth back at 0, so genexpr sets both
    // around the hook and restores them.
    xlink.write_subscripts = [](const xnode *, const symbol *, outbuf *o) {
        ob_puts(gx.breaks || gx.subscript_depth != 1 ? "[?]" : "[j-1][i-1]", o);
    };
    EXPECT_EQ(c("a(i,j)+1."), "a[j-1][i-1] + 1.");
    EXPECT_TRUE(gx.breaks);
    EXPECT_EQ(gx.subscript_depth, 0);
    symbol *s = lookup("a");
    // A linear index into the 2-D array goes through a float pointer cast; once ndims is 1 the
    // array is indexed directly.
    EXPECT_EQ(c_of(anode(s, lnode(XN_LINIDX, 0, lookup("i")))), "((float*)a)[i]");
    sym_data(s)->ndims = 1;
    EXPECT_EQ(c_of(anode(s, lnode(XN_LINIDX, 0, lookup("i")))), "a[i]");
    xnode *sfarg = lnode(XN_SFARG, F_REAL, lookup("x"));
    EXPECT_EQ(c_of(sfarg), "(x)");
}

TEST_F(Gen, LocAndLen)
{
    // OPT_FXV "%" enables %loc. A plain variable takes &, while the by-address dummy p and the
    // CHARACTER name c are written without it.
    on(OPT_FXV, "%");
    EXPECT_EQ(c("%loc(x)"), "(long)&x");
    EXPECT_EQ(c("%loc(p)"), "(long)p");
    EXPECT_EQ(c("%loc(c)"), "(long)c");
    // LEN of a fixed length is the number in parentheses; the assumed-length dummy uses cs_L.
    EXPECT_EQ(c_of(lnode(XN_LEN, F_INT4, var("c"))), "(4)");
    EXPECT_EQ(c_of(lnode(XN_LEN, F_INT4, var("cs"))), "(cs_L)");
    xnode *comment = snode(XN_COMMENT, 0, " the name");
    comment->right = var("cs");
    xlink.indent_depth = [] { return 1; };
    // A comment node wrapping the name puts its text after the length, then breaks the line. The
    // next line starts with one tab, taken from indent_depth 1, and the spaces before "+".
    EXPECT_EQ(c_of(bnode(XN_ADD, lnode(XN_LEN, F_INT4, comment), var("i"))), "(cs_L) /* the name*/\n\t     + i");
}

TEST_F(Gen, UnknownKindsLeaveVisibleMarkers)
{
    std::string console;
    EXPECT_EQ(c_of(lnode(XN_RANGE, F_INT4, nullptr), 1, &console), " ??? ");
    EXPECT_NE(console.find("genexpr: id=58"), std::string::npos);
    EXPECT_EQ(c_of(bnode(XN_REM, var("z"), var("w")), 1, &console), "?op?");
    EXPECT_NE(console.find("genexpr:bi node: id=37"), std::string::npos);
}

// Splits a text into its lines.
static std::vector<std::string> lines_of(const std::string &text)
{
    // Starting with one empty line means text without a newline yields one element, and a trailing
    // newline yields an empty last element.
    std::vector<std::string> lines{""};
    for (char ch : text) {
        if (ch == '\n')
            lines.emplace_back();
        else
            lines.back() += ch;
    }
    return lines;
}

TEST_F(Gen, LongExpressionsBreakAfterAnOperatorPastColumn65)
{
    std::string sum = "i";
    // Forty terms alternate "*k" and "+j" after "i", long enough to pass column 65 several times.
    for (int t = 0; t < 40; t++) sum += t % 2 ? "+j" : "*k";
    for (const std::string &text : std::vector<std::string>{sum, "l.and.m.and.l.and.m.and.l.and.m.and.l.and.m.and.l.and.m.and.l.and.m",
                                     "z*w+z*w+z*w+z*w+z*w+z*w+z*w"}) {
        gx.breaks = false;
        std::string flat = c(text);
        gx.breaks = true;
        std::string broken = c(text);
        std::vector<std::string> lines = lines_of(broken);
        ASSERT_GT(lines.size(), 1u) << text;
        std::string joined = lines[0];
        // Every continuation line starts with two spaces, and every line before a break is between
        // 66 and 79 characters. Joining the lines without those spaces must rebuild the flat text,
        // so breaking only inserts a newline and indentation.
        for (size_t n = 1; n < lines.size(); n++) {
            EXPECT_EQ(lines[n].substr(0, 2), "  ") << broken;
            EXPECT_GT(lines[n - 1].size(), 65u) << broken;
            EXPECT_LT(lines[n - 1].size(), 80u) << broken;
            joined += lines[n].substr(2);
        }
        EXPECT_EQ(joined, flat);
    }
    // In a macro the line ends with a backslash; the next line takes the statement's indentation.
    xlink.indent_depth = [] { return 2; };
    // Inside a macro definition each break ends with " \" and the next line starts with two tabs
    // for indent_depth 2, then two spaces.
    gx.macro_def = true;
    std::string broken = c(sum);
    EXPECT_NE(broken.find(" \\\n\t\t  "), std::string::npos) << broken;
    gx.macro_def = false;
    // With breaks off the whole sum stays on one line.
    gx.breaks = false;
    EXPECT_EQ(c(sum).find('\n'), std::string::npos);
}

TEST_F(Gen, NothingIsWrittenIntoASwitchedOffBuffer)
{
    // genexpr runs in full on a disabled buffer, but nothing is stored.
    ob_set_enabled(ob, false);
    genexpr(tree("i+j"), 1, ob);
    ob_set_enabled(ob, true);
    EXPECT_STREQ(ob_text(ob), "");
}

}  // namespace
