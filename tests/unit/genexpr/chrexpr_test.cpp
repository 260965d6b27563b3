// tests/unit/genexpr/chrexpr_test.cpp - CHARACTER operands, literals, addresses and lengths in C,
// and the comparisons of CHARACTER data (strcmp, f_strcmp, memcmp).
#include "gen_harness.h"

namespace {

// Adds the arrays ca (CHARACTER*4, two dimensions) and ca1 (CHARACTER*1, one dimension) with
// SF_FIXSTR set, and the CHARACTER*6 function cfun.
struct Chr : GenTest {
    void SetUp() override
    {
        GenTest::SetUp();
        sym_data(name("ca", CL_ARRAY, F_CHAR, 4))->ndims = 2;
        sym_data(name("ca1", CL_ARRAY, F_CHAR, 1))->ndims = 1;
        for (const char *n : {"ca", "ca1"}) lookup(n)->flags |= SF_FIXSTR;
        name("cfun", CL_PROC, F_CHAR, 6);
    }
    // What a writer of chrexpr.h writes for a tree.
    template <class F> std::string text(F write)
    {
        ob_reset(ob);
        temps_newstmt();
        write();
        return ob_text(ob);
    }
    // Builds an array reference with an XN_LINIDX subscript over i, which writes as a byte offset
    // of i times the element length.
    static xnode *linidx(const char *array) { return anode(lookup(array), lnode(XN_LINIDX, 0, lookup("i"))); }
};

// Constant substring bounds become an offset and length: c(2:3) is c+1 for 2, and c(3:) is c+2 for
// 4 - 3 + 1 = 2; variable bounds clamp the end to the length 4 with min(j,4), and c(i:) gives -i +
// 5.
TEST_F(Chr, OperandsOfTheStringRoutines)
{
    check_rows(*this, {
        {"c", "c"},
        {"cf", "nSTR(_s0,cf,8)"},
        {"c1", "STR1(_c0,c1[0])"},
        {"cs", "ntS(cs,cs_L)"},
        {"'AB'", "\"AB\""},
        {"cp", "CP"},
        {"cfun(x)", "nSTR(_s0,cfun(x),6)"},   // a function value is copied out of its buffer
        {"c(2:3)", "nSTR(_s0,c+1,2)"},
        {"c(3:)", "nSTR(_s0,c+2,2)"},
        {"c(:2)", "nSTR(_s0,c,2)"},
        {"c(i:j)", "ntS(c+i - 1,min(j,4) - i + 1)"},
        {"c(i:)", "ntS(c+i - 1,-i + 5)"},
        {"cs(2:)", "ntS(cs+1,cs_L - 1)"},
        {"(c)", "c"},
    });
    EXPECT_EQ(text([&] { gen_dclobj(var("cf"), ob); }), "nSTR(_s0,cf,8)");
    // With OPT_STR "n" the end bound is written without the min clamp.
    on(OPT_STR, "n");
    EXPECT_EQ(c("c(i:j)"), "ntS(c+i - 1,j - i + 1)");
}

// The write_subscripts hook prints "[i-1]" for any subscript list; an element of a CHARACTER*1
// array becomes one character through STR1.
TEST_F(Chr, ArrayElementsAndWholeArrays)
{
    xlink.write_subscripts = [](const xnode *, const symbol *, outbuf *o) { ob_puts("[i-1]", o); };
    EXPECT_EQ(c("ca1(i)"), "STR1(_c0,ca1[i-1][0])");
    EXPECT_EQ(c("ca(i,j)"), "nSTR(_s0,ca[i-1],4)");
    // With 6 elements of length 4 the whole array has length 24; variable bounds make that length
    // a run-time product (6)*4 wrapped in ntS.
    sym_data(lookup("ca"))->nelem = 6;
    EXPECT_EQ(c_of(anode(lookup("ca"), nullptr)), "nSTR(_s0,ca,24)");
    EXPECT_EQ(c_of(linidx("ca")), "nSTR(_s0,(char*)ca+i*(4),4)");
    EXPECT_EQ(c_of(linidx("ca1")), "nSTR(_s0,(char*)ca1+i,1)");
    sym_data(lookup("ca"))->aflags |= AF_VARBOUNDS;
    EXPECT_EQ(c_of(anode(lookup("ca"), nullptr)), "ntS(ca,(6)*4)");
}

// Viewing a number as characters uses its storage: the 4-byte i is ntS(&i,4) and the 1-byte b goes
// through STR1.
TEST_F(Chr, NumbersViewedAsCharacters)
{
    xnode *as_char_i = unode(XN_TOCHAR, F_CHAR, var("i"));
    xnode *as_char_b = unode(XN_TOCHAR, F_CHAR, var("b"));
    EXPECT_EQ(c_of(as_char_i), "ntS(&i,4)");
    EXPECT_EQ(c_of(as_char_b), "STR1(_c0,b)");
    opts.c_int32 = false;
    EXPECT_EQ(c_of(as_char_i), "ntS(&i,4L)");
    // With OPT_STR "7" the integer i also goes through STR1; temps_newstmt resets temporaries so
    // it reuses _c0.
    on(OPT_STR, "7");
    temps_newstmt();
    EXPECT_EQ(c_of(as_char_i), "STR1(_c0,i)");
    // A constant number becomes a one-character literal: 65 gives "A" and 0 the octal escape \000.
    EXPECT_EQ(text([&] { gen_chrexpr(num("65"), ob); }), "\"A\"");
    EXPECT_EQ(text([&] { gen_chrexpr(num("0"), ob); }), "\"\\000\"");
    EXPECT_NE(run_error([&] { gen_chrexpr(unode(XN_TOCHAR, F_CHAR, lnode(XN_FUNC, F_SUBR, lookup("f"))), ob); })
                  .find("gen_chrexpr:F_SUBR"),
              std::string::npos);
}

// gen_cstring pads with blanks or truncates to n, and leaves the text as is for 0 or an assumed
// length; quotes and backslashes are escaped and control bytes become escapes such as \001, \a and
// \177, while a tab and bytes such as 0xE9 pass through unchanged.
TEST_F(Chr, Literals)
{
    struct {
        const char *raw;
        int n;
        const char *out;
    } rows[] = {
        {"AB", 0, "\"AB\""},
        {"AB", 4, "\"AB  \""},
        {"ABCDEF", 4, "\"ABCD\""},
        {"AB", CHRLEN_ASSUMED, "\"AB\""},
        {"a\tb\"c\\d", 0, "\"a\tb\\\"c\\\\d\""},
        {"\x01\x07\n\f\r\x7f", 0, "\"\\001\\a\\n\\f\\r\\177\""},
        {"\xe9t\xe9", 0, "\"\xe9t\xe9\""},
        {"", 2, "\"  \""},
        {"?\?=?\?(?\?/?\?)?\?'?\?<?\?!?\?>?\?-", 0, "\"?\\?=?\\?(?\\?/?\\?)?\\?'?\\?<?\\?!?\\?>?\\?-\""},
        {"?\?\?=?A?\?", 0, "\"?\?\\?=?A?\?\""},
    };
    for (auto &r : rows) EXPECT_EQ(text([&] { gen_cstring(r.raw, r.n, ob); }), r.out) << r.raw;
    // A DG <NUL> inside a string stays code 2: writing it as a NUL would end the C string.
    opts.vendor = VND_DG;
    // The escape is written as three octal digits, \002, so the following digit 1 does not join
    // it.
    EXPECT_EQ(text([&] { gen_cstring("A\x02" "1", 0, ob); }), "\"A\\0021\"");
}

// gen_parstr pads or truncates a named constant's C text counting each escape as one character:
// "A\tB" padded to 5 gains two blanks, and "A\001B" cut to 2 keeps the whole \001.
TEST_F(Chr, NamedConstantTextsAsLiterals)
{
    struct {
        const char *value;
        int n;
        const char *out;
    } rows[] = {
        {"\"AB\"", 0, "\"AB\""},
        {"\"A\\tB\"", 5, "\"A\\tB  \""},
        {"\"A\\001B\"", 2, "\"A\\001\""},
        {"'AB'", 3, "\"AB \""},
        {"\"A\\\"B\"", 0, "\"A\\\"B\""},
    };
    for (auto &r : rows) EXPECT_EQ(text([&] { gen_parstr(r.value, r.n, ob); }), r.out) << r.value;
    struct {
        const char *ctext;
        int count;
    } lengths[] = {{"\"ABC\"", 3}, {"\"A\\nB\"", 3}, {"\"\\001X\"", 2}, {"'A'", 1}, {"\"\\177\"", 1}, {"\"\"", 0}, {"\"?\\?=\"", 3}};
    // cstrlen counts characters of a quoted C text with escapes as one each: "A\nB" is 3, "\001X"
    // is 2 and "?\?=" is 3.
    for (auto &r : lengths) EXPECT_EQ(cstrlen(r.ctext), r.count) << r.ctext;
    int n = 0;
    // Unquoted text prints a console warning, yet its characters are still counted as 3.
    std::string shown = console([&] { n = cstrlen("ABC"); });
    EXPECT_EQ(n, 3);
    EXPECT_NE(shown.find("cstrlen:!\": ABC"), std::string::npos);
}

// A concatenation's length is the sum of its parts, 4+cs_L; a number's length is its byte size: 4
// for i, 1 for b, 8 for d.
TEST_F(Chr, Lengths)
{
    struct {
        const char *in;
        const char *out;
    } rows[] = {
        {"c", "4"}, {"cs", "cs_L"}, {"'ABC'", "3"}, {"c(2:3)", "2"}, {"c(i:j)", "min(j,4) - i + 1"},
        {"c//cs", "4+cs_L"}, {"i", "4"}, {"b", "1"}, {"d", "8"},
    };
    for (auto &r : rows) {
        xnode *t = tree(r.in);
        EXPECT_EQ(text([&] { gen_chrlen(t, ob); }), r.out) << r.in;
    }
    // Assumed-length lengths: a function writes CHRFUNC_LEN, a macro constant its sizeof minus the
    // terminating NUL, and a plain variable UNKNOWN_CHARLEN.
    symbol *fn = name("cfn", CL_PROC, F_CHAR, CHRLEN_ASSUMED);
    symbol *cpa = name("cpa", CL_PARAM, F_CHAR, CHRLEN_ASSUMED);
    cpa->flags |= SF_MACRO;
    symbol *odd = name("odd", CL_VAR, F_CHAR, CHRLEN_ASSUMED);
    symbol *sized = name("sized", CL_VAR, F_CHAR, 10);
    // A length expression wins over the declared length 10, so sized writes NP.
    sized->lenexpr = lnode(XN_PARAM, F_INT4, lookup("np"));
    struct {
        symbol *s;
        const char *out;
    } syms[] = {{fn, "CHRFUNC_LEN"}, {cpa, "(sizeof(CPA)-1)"}, {odd, "UNKNOWN_CHARLEN"}, {sized, "NP"}};
    for (auto &r : syms) EXPECT_EQ(text([&] { outchln(vnode(r.s), ob); }), r.out) << r.s->name;
    symbol *str = name("str", CL_VAR, F_CHAR, CHRLEN_STRING);
    str->flags |= SF_DUMMY;
    EXPECT_NE(stmt_error([&] { chrlen_sym(str); }).find("ERROR: char length needed, canNOT prototype () argument (str) as STRING"),
              std::string::npos);
    // Only a whole object of fixed length yields a constant length; cs and even the constant
    // substring c(1:2) give 0.
    EXPECT_EQ(chr_const_len(var("c")), 4);
    EXPECT_EQ(chr_const_len(var("cs")), 0);
    EXPECT_EQ(chr_const_len(tree("c(1:2)")), 0);
}

TEST_F(Chr, AddressesAndPositions)
{
    // gen_substr_char writes the substring's first character: c(3:4) is c[2] and c(i+1:j) is c[i].
    EXPECT_EQ(text([&] { gen_chraddr(linidx("ca"), ob); }), "(char*)ca+i*(4)");
    EXPECT_EQ(text([&] { gen_chraddr(linidx("ca1"), ob); }), "(char*)ca1+i");
    xnode *constant = tree("c(3:4)");
    EXPECT_EQ(text([&] { gen_substr_char(constant, ob); }), "c[2]");
    xnode *variable = tree("c(i+1:j)");
    EXPECT_EQ(text([&] { gen_substr_char(variable, ob); }), "c[i]");
    EXPECT_EQ(text([&] { gen_substr_pos(nullptr, ob); }), "0");
    // With 16-bit C ints the position is cast to short and the literal gets an L suffix.
    opts.c_int32 = false;
    xnode *sixteen = tree("c(i:j)");
    EXPECT_EQ(text([&] { gen_substr_char(sixteen, ob); }), "c[(short)(i - 1L)]");
    // A substring in a numeric context is its first character.
    xnode *byte = tree("c(i:i)");
    // Retyped INT1 so the substring sits in a numeric context.
    byte->type = F_INT1;
    EXPECT_EQ(c_of(bnode(XN_ADD, var("k2"), byte)), "k2 + c[(short)(i - 1L)]");
}

TEST_F(Chr, ComparisonsOfCharacterData)
{
    // The param_text hook gives the text "AB" for cq and nothing for other constants.
    xlink.param_text = [](const symbol *s) -> const char * { return s->name[1] == 'q' ? "\"AB\"" : nullptr; };
    // strcmp is used when the literal can be blank-padded to the other operand's length, "AB" to
    // "AB  " for c; otherwise f_strcmp. A literal on the left is swapped behind the variable and
    // the relation flipped.
    check_rows(*this, {
        {"c.eq.'AB'", "strcmp(c,\"AB  \") == 0"},
        {"c.lt.'AB'", "strcmp(c,\"AB  \") < 0"},
        {"'ABC'.lt.c3", "strcmp(c3,\"ABC\") > 0"},
        {"'AB'.ge.c", "strcmp(c,\"AB  \") <= 0"},
        {"c80.eq.'X'", "f_strcmp(c80,\"X\") == 0"},
        {"cs.eq.'X'", "f_strcmp(ntS(cs,cs_L),\"X\") == 0"},
        {"c.eq.c3", "f_strcmp(c,c3) == 0"},
        {"c.eq.'ABCDE'", "f_strcmp(c,\"ABCDE\") == 0"},
        {"c.eq.cp", "strcmp(c,CP) == 0"},
        {"c.eq.cq", "strcmp(c,\"AB  \") == 0"},
        {"cf.ne.'AB'", "strcmp(nSTR(_s0,cf,8),\"AB      \") != 0"},
        {"'AB'.eq.'CD'", "f_strcmp(\"AB\",\"CD\") == 0"},
        {"c.eq.2HAB", "strcmp(c,\"AB  \") == 0"},
        {"c(1:2).eq.'AB'", "f_strcmp(nSTR(_s0,c+0,2),\"AB\") == 0"},
    });
    // Without a constant text, cq is written by name through f_strcmp, and a one-byte macro
    // constant is wrapped in STR1.
    xlink.param_text = [](const symbol *) -> const char * { return nullptr; };
    EXPECT_EQ(c("c.eq.cq"), "f_strcmp(c,CQ) == 0");
    name("nb", CL_PARAM, F_INT1)->flags |= SF_MACRO;
    EXPECT_EQ(c("c3.eq.nb"), "f_strcmp(c3,STR1(_c0,NB)) == 0");
}

TEST_F(Chr, CharacterDataAgainstTheStorageOfNumbers)
{
    // Against a number, memcmp takes the number's byte size: 'ABCD' is cut to "AB" for the 2-byte
    // k2 and c3 compares 1 byte with b; the number always comes first, so 'AB'.lt.i becomes > 0.
    check_rows(*this, {
        {"i.eq.'AB'", "memcmp(&i,\"AB  \",4) == 0"},
        {"'AB'.eq.i", "memcmp(&i,\"AB  \",4) == 0"},
        {"'AB'.lt.i", "memcmp(&i,\"AB  \",4) > 0"},
        {"c.eq.i", "memcmp(&i,c,4) == 0"},
        {"i.eq.2HAB", "memcmp(&i,\"AB  \",4) == 0"},
        {"k2.ne.'ABCD'", "memcmp(&k2,\"AB\",2) != 0"},
        {"c3.eq.b", "memcmp(&b,c3,1) == 0"},
    });
    // An assignment of a literal to a number copies the number's 4 bytes with memcpy.
    xnode *copy = bnode(XN_ASSIGN, var("i"), snode(XN_STR, F_CHAR, "ABCD"));
    EXPECT_EQ(text([&] { gen_memcall("memcpy", copy, ob); }), "memcpy(&i,\"ABCD\",4)");
    xnode *subr = bnode(XN_EQ, lnode(XN_FUNC, F_SUBR, lookup("f")), var("c"));
    EXPECT_NE(run_error([&] { gen_memcall("memcmp", subr, ob); }).find("gen_memcall:F_SUBR"), std::string::npos);
    // The CHARACTER operand keeps its place; the number's size counts.
    xlink.write_byref = [](const xnode *x, outbuf *o) { ob_puts(x->code == XN_PARAM ? "ADR(_l0,NP)" : "?", o); };
    EXPECT_EQ(c("c.eq.np"), "memcmp(c,ADR(_l0,NP),4) == 0");
}

}  // namespace

namespace {

// Reuses the Chr setup for concatenation.
struct Concat : Chr {};

TEST_F(Concat, AsAnOperand)
{
    // A known total length writes vcpyncat into _s0, as 4+3 = 7 for c//c3; an unknown length
    // writes f_concat into _c[0]. Adjacent literals merge and nested concatenations flatten into
    // one list.
    check_rows(*this, {
        {"c//c3", "vcpyncat(_s0,7,c,c3,NULL)"},
        {"cf//'X'", "vcpyncat(_s0,9,nSTR(_s1,cf,8),\"X\",NULL)"},
        {"'A'//'B'//cs", "f_concat(&_c[0],\"AB\",ntS(cs,cs_L),NULL)"},
        {"c//cs", "f_concat(&_c[0],c,ntS(cs,cs_L),NULL)"},
        {"c//(c3//cs)", "f_concat(&_c[0],c,c3,ntS(cs,cs_L),NULL)"},
        {"'AB'//'CD'", "\"ABCD\""},
        {"cq//'C'", "vcpyncat(_s0,3,CQ,\"C\",NULL)"},
        {"c.eq.c//cs", "f_strcmp(c,f_concat(&_c[0],c,ntS(cs,cs_L),NULL)) == 0"},
        // A CHARACTER operand that ends past column 65 ends its line.
        {"c//cs.eq.cs//c", "f_strcmp(f_concat(&_c[0],c,ntS(cs,cs_L),NULL),f_concat(&_c[1],ntS(cs,cs_L)\n  ,c,NULL)) == 0"},
    });
    // With OPT_FX "l" a number joins a concatenation by its storage, and the constants 65 and 66
    // become the literal "AB".
    on(OPT_FX, "l");
    check_rows(*this, {
        {"i//c", "f_concat(&_c[0],ntS(&i,4),c,NULL)"},
        {"65//66//c", "f_concat(&_c[0],\"AB\",c,NULL)"},
    });
}

// With a wanted length, constants are joined and padded or cut: 6 gives "ABCD  " and 3 gives
// "ABC".
TEST_F(Concat, OfAWantedLengthJoinsNamedConstants)
{
    xlink.param_text = [](const symbol *) -> const char * { return "\"A\\tB\\101\""; };
    xnode *t = tree("'AB'//'CD'");
    EXPECT_EQ(text([&] { gen_concat(t, 6, ob); }), "\"ABCD  \"");
    EXPECT_EQ(text([&] { gen_concat(t, 3, ob); }), "\"ABC\"");
    xnode *named = tree("cq//'C'");
    // The constant's C text is decoded: \t becomes a tab and \101 becomes A, so A, tab, B, A, C
    // plus one blank fill 6.
    EXPECT_EQ(text([&] { gen_concat(named, 6, ob); }), "\"A\tBAC \"");
    xlink.param_text = [](const symbol *) -> const char * { return nullptr; };
    EXPECT_EQ(text([&] { gen_concat(named, 6, ob); }), "f_concat(&_c[0],CQ,\"C\",NULL)");
}

// gen_concat_into writes into the target: vcpyncat for the fixed length 4 of c, fcpyncat for cf
// and for cs with its run-time length cs_L; c inside its own source is listed as ntS(c,4).
TEST_F(Concat, IntoATarget)
{
    struct {
        const char *target;
        int n;
        const char *in;
        const char *out;
    } rows[] = {
        {"c", 0, "c//'X'", "vcpyncat(c,4,ntS(c,4),\"X\",NULL)"},
        {"c", 4, "'A'//'B'//c3", "vcpyncat(c,4,\"AB\",c3,NULL)"},
        {"cf", 8, "cf//'X'", "fcpyncat(cf,8,nSTR(_s0,cf,8),\"X\",NULL)"},
        {"cs", 0, "c//c3", "fcpyncat(cs,cs_L,c,c3,NULL)"},
    };
    for (auto &r : rows) {
        xnode *t = tree(r.in);
        // Resets temporaries per row so each output numbers from _s0.
        temps_newstmt();
        EXPECT_EQ(text([&] { gen_concat_into(var(r.target), r.n, t, ob); }), r.out) << r.in;
    }
}

}  // namespace
