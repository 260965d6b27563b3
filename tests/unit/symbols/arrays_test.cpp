// tests/unit/symbols/arrays_test.cpp - arrays: dimension lists and their errors, the access kind
// the bounds give, declarators, index macros, element references, sizes and offsets, -OP=v.
#include "decl_harness.h"

#include "expr/expr_links.h"
#include "expr/genexpr.h"
#include "expr/parser.h"
#include "symbols/arrays.h"
#include "symbols/params.h"
#include "symbols/stmt_functions.h"

struct Arrays : DeclTest {
    // Besides the declaration harness, parameters, array state, per-routine index macros and the
    // expression writer's state start fresh. TearDown drops expression links and parameters again.
    void SetUp() override
    {
        DeclTest::SetUp();
        params_newfile();
        arrays_install();
        macros_newroutine();
        gx = genexpr_state{};
    }
    void TearDown() override
    {
        reset_expr_links();
        params_newfile();
        DeclTest::TearDown();
    }
    std::string dim(const std::string &rest) { return stmt(rest, [] { stmt_dimension(); }); }
    // Dummy arguments as the argument list leaves them.
    static void dummies(std::initializer_list<const char *> names)
    {
        // The flags match what the argument list leaves on dummies: by address, and marked used.
        for (const char *n : names) enter(n)->flags |= SF_DUMMY | SF_BYADDR | SF_USED;
    }
    // The C text of an expression, or the first message it drew.
    std::string ref(const std::string &text)
    {
        // Temp is emptied first so the result holds only this expression. If parsing or writing
        // printed anything, that message is returned instead of the C text.
        ob_reset(Temp);
        std::string out = stmt(text, [] { genexpr(parse_expr(), 1, Temp); });
        return out.empty() ? ob_text(Temp) : out;
    }
    template <class F> static std::string text(F writer)
    {
        ob_reset(Temp);
        writer(Temp);
        return ob_text(Temp);
    }
    static std::string local(const char *name)
    {
        return text([&](outbuf *ob) { write_array_declarator(lookup(name), false, ob); });
    }
    static std::string argument(const char *name)
    {
        return text([&](outbuf *ob) { write_arg_array_declarator(lookup(name), ob); });
    }
};

TEST_F(Arrays, ConstantBoundsGiveReversedExtentsAndReducedSubscripts)
{
    EXPECT_EQ(stmt("(n = 4)", [] { stmt_parameter(); }), "");
    type(KW_INTEGER, " i, j");
    // With n = 4, v(2:n+1) has 4 elements. a(5,10) has 50 elements and C extents reversed:
    // extents[0] is 10 and the declarator is a[10][5]. Bounds other than 1 are written as
    // upper-(lower)+1, such as y[9-(0)+1].
    EXPECT_EQ(dim("a(5,10), y(0:9), w(-1:8), k(n), v(2:n+1)"), "");
    symbol *a = lookup("a");
    EXPECT_EQ(a->cls, CL_ARRAY);
    EXPECT_EQ(sym_data(a)->ndims, 2);
    EXPECT_EQ(sym_data(a)->nelem, 50);
    EXPECT_EQ(sym_data(a)->dims->extents[0], 10);
    EXPECT_EQ(sym_data(lookup("v"))->nelem, 4);
    struct row {
        const char *name, *declarator;
    } decls[] = {
        {"a", "a[10][5]"}, {"y", "y[9-(0)+1]"}, {"w", "w[8-(-1)+1]"}, {"k", "k[N]"}, {"v", "v[N + 1-(2)+1]"},
    };
    for (const row &r : decls) EXPECT_EQ(local(r.name), r.declarator) << r.name;
    struct ref_row {
        const char *expr, *c;
    } refs[] = {
        {"a(i,j)", "a[j - 1][i - 1]"},
        {"a(2,3)", "a[2][1]"},
        {"a(i+1,j-1)", "a[j - 2][i]"},
        {"a(1+i,j*2)", "a[j*2 - 1][i]"},
        {"a(n,n)", "a[N - 1][N - 1]"},
        {"y(i)", "y[i]"},
        {"y(3)", "y[3]"},
        {"w(i)", "w[i-(-1)]"},
        {"w(3)", "w[4]"},
        {"v(i)", "v[i-(2)]"},
        {"a(k(i),2)", "a[1][k[i - 1] - 1]"},
    };
    for (const ref_row &r : refs) EXPECT_EQ(ref(r.expr), r.c) << r.expr;
    // -S=j writes the subtraction in subscripts without spaces.
    on(OPT_S, "j");
    EXPECT_EQ(ref("a(i,j)+1."), "a[j-1][i-1] + 1.");
}

TEST_F(Arrays, AdjustableDummiesGetIndexMacrosUnlessOnlyTheLastBoundVaries)
{
    EXPECT_EQ(stmt("(np = 5)", [] { stmt_parameter(); }), "");
    dummies({"a", "b", "c", "d", "e", "ch", "n", "m"});
    type(KW_INTEGER, " n, m, i, j");
    type(KW_CHARACTER, "*(*) ch");
    // a(n,m) and b(n,*) have a variable leading bound, so references go through macros with
    // reversed arguments, A(j,i), and the header is a plain pointer. c(5,*), d(n) and e(np,*) vary
    // only in the last bound, so they keep C array headers with an open first extent.
    EXPECT_EQ(dim("a(n,m), b(n,*), c(5,*), d(n), e(np,*), ch(n,2:m)"), "");
    struct row {
        const char *name, *header, *reference, *c;
    } rows[] = {
        {"a", "*a", "a(i,j)", "A(j,i)"},
        {"b", "*b", "b(i,1)", "B(1,i)"},
        {"c", "c[][5]", "c(i,j)", "c[j - 1][i - 1]"},
        {"d", "d[]", "d(i)", "d[i - 1]"},
        {"e", "e[][NP]", "e(i,j)", "e[j - 1][i - 1]"},
    };
    for (const row &r : rows) {
        symbol *s = lookup(r.name);
        EXPECT_EQ(argument(r.name), r.header) << r.name;
        EXPECT_EQ(ref(r.reference), r.c) << r.reference;
        EXPECT_TRUE(sym_data(s)->aflags & AF_VARBOUNDS) << r.name;
        // indexed_array agrees with SF_MACRO for each array.
        EXPECT_EQ(indexed_array(s), (s->flags & SF_MACRO) != 0) << r.name;
    }
    EXPECT_EQ(argument("ch"), "*ch");
    ob_reset(Temp);
    // For the CHARACTER array, subscripts are reversed and a third index of 1 is added: (j,i,1).
    stmt("(i,j)", [] { write_subscripts(parse_subs(lookup("ch"), false), lookup("ch"), Temp); });
    EXPECT_STREQ(ob_text(Temp), "(j,i,1)");
    // Dummies are passed by address, so the macros read *n. CH scales by ch_L, subtracts its lower
    // bound 2, and has no outer * because it yields an address.
    EXPECT_EQ(text([](outbuf *ob) { write_array_macros(ob); }),
              "#define A(I_,J_)  (*(a+(I_-1)*(*n)+(J_-1)))\n"
              "#define B(I_,J_)  (*(b+(I_-1)*(*n)+(J_-1)))\n"
              "#define CH(I_,J_,K_)  (ch+(I_-(2))*(*n)*(ch_L)+(J_-1)*(ch_L)+(K_-1))\n");
    // The element count multiplies the dereferenced bounds: *n**m.
    EXPECT_EQ(text([](outbuf *ob) { nelem_text(lookup("a"), ob); }), "*n**m");
}

TEST_F(Arrays, LongIndexMacrosAreContinued)
{
    dummies({"a", "nlonger1", "nlonger2", "nlonger3", "nlonger4"});
    type(KW_INTEGER, " nlonger1, nlonger2, nlonger3, nlonger4");
    EXPECT_EQ(dim("a(nlonger1,nlonger2,nlonger3,nlonger4,2)"), "");
    std::string macro = text([](outbuf *ob) { write_index_macro(lookup("a"), ob); });
    // Long macros are split with "+\" and a two-space indent, and each line is kept within 100
    // characters.
    EXPECT_NE(macro.find("+\\\n  "), std::string::npos) << macro;
    for (size_t at = 0, end; (end = macro.find('\n', at)) != std::string::npos; at = end + 1)
        EXPECT_LE(end - at, 100u) << macro;
}

TEST_F(Arrays, DimensionErrors)
{
    struct row {
        const char *text, *message;
    } rows[] = {
        {"z", "missing dimension"},
        {"z(0)", "illegal dimension, (dimension <= 0)"},
        {"z(3:2)", "illegal dimension, (dimension <= 0)"},
        {"z(2:)", "missing (or illegal) dimension upper bound"},
        {"z(5=6)", "illegal char(s) in dimension"},
        {"z(:)", "unexpected character(s)"},
        {"z(2.5)", "missing (or illegal) dimension upper bound"},
        {"z(x)", "only integers allowed in dimensions"},
        {"z(*,5)", "missing (or illegal) dimension upper bound"},
        {"p(5)", "array in arg list can't be passed by value"},
        {"z(f(1))", "illegal name in dimension"},
    };
    // Each row starts clean: p is a dummy no longer passed by address, x is REAL and f is an
    // array, so the rows can name them.
    for (const row &r : rows) {
        reset();
        dummies({"p"});
        lookup("p")->flags &= ~SF_BYADDR;
        type(KW_REAL, " x");
        EXPECT_EQ(dim("f(2)"), "");
        EXPECT_NE(dim(r.text).find(r.message), std::string::npos) << r.text;
    }
    reset();
    // Dimensioning t again is refused, and so is giving a PARAMETER constant dimensions. Eight
    // dimensions end the run, while seven are accepted.
    EXPECT_EQ(dim("t(5)"), "");
    EXPECT_NE(dim("t(6)").find("array can't be dimensioned twice"), std::string::npos);
    EXPECT_EQ(stmt("(k = 1)", [] { stmt_parameter(); }), "");
    EXPECT_NE(dim("k(6)").find("name used in conflicting classification"), std::string::npos);
    std::string out = stmt("u(1,2,3,4,5,6,7,8)", [] { EXPECT_THROW(stmt_dimension(), run_end); });
    EXPECT_NE(out.find("too many dimensions"), std::string::npos);
    EXPECT_EQ(dim("s7(1,2,3,4,5,6,7)"), "");
}

TEST_F(Arrays, DeferredShapeAndDescriptors)
{
    // -FX=9 lets the F90 forms through. Allocatable and POINTER deferred-shape arrays get
    // descriptors, and their macros read the .p, .l and .u fields. NELEM multiplies (u-l+1) over
    // the dimensions.
    on(OPT_FX, "9");
    type(KW_REAL, ", allocatable :: a(:,:)", true);
    type(KW_CHARACTER, "(len=4), allocatable :: c(:)", true);
    EXPECT_EQ(stmt("p(:)", [] { stmt_pointer90(); }), "");
    type(KW_INTEGER, " p(:)");
    EXPECT_TRUE(descriptor_array(lookup("a")));
    EXPECT_TRUE(lookup("a")->flags & SF_MACRO);
    EXPECT_TRUE(descriptor_array(lookup("p")));
    EXPECT_EQ(sym_data(lookup("a"))->ndims, 2);
    EXPECT_EQ(text([](outbuf *ob) { write_array_macros(ob); }),
              "#define NELEM_A (a.u0-a.l0+1)*(a.u1-a.l1+1)\n"
              "#define A(I_,J_)  (*(a.p + (I_-a.l0)*(a.u1-a.l1+1)+(J_-a.l1)))\n"
              "#define NELEM_C (c.u0-c.l0+1)\n"
              "#define C(I_,J_)  (c.p + (I_-c.l0)*(c.u1-c.l1+1)+(J_-c.l1))\n"
              "#define NELEM_P (p.u0-p.l0+1)\n"
              "#define P(I_)  (*(p.p + (I_-p.l0)))\n");
    // m(:,2) mixes deferred and explicit bounds. It is reported, yet m is still kept with 2
    // dimensions marked deferred.
    EXPECT_NE(dim("m(:,2)").find("illegal deferred shape dimension in array m"), std::string::npos);
    EXPECT_EQ(sym_data(lookup("m"))->ndims, 2);
    EXPECT_TRUE(sym_data(lookup("m"))->dims->deferred);
    EXPECT_EQ(stmt("a", [] { stmt_allocatable(); }).find("array a previously declared allocatable") !=
                  std::string::npos,
              true);
}

TEST_F(Arrays, SizesAndConstantOffsets)
{
    // r(3,4) REAL is 12 units and 48 bytes. c(2,3)*5 is 30 of each. d(0:9) DOUBLE is 10 units and
    // 80 bytes.
    type(KW_REAL, " r(3,4)");
    type(KW_CHARACTER, "*5 c(2,3), s");
    type(KW_DOUBLE, " d(0:9)");
    dummies({"q"});
    type(KW_REAL, " q(7)");
    struct row {
        const char *name;
        long units, bytes;
    } rows[] = {{"r", 12, 48}, {"c", 30, 30}, {"s", 6, 6}, {"d", 10, 80}};
    for (const row &r : rows) {
        EXPECT_EQ(storage_units(lookup(r.name)), r.units) << r.name;
        EXPECT_EQ(storage_bytes(lookup(r.name)), r.bytes) << r.name;
    }
    // q is a dummy, and its size query returns 1 and prints the internal message.
    EXPECT_NE(console([] { EXPECT_EQ(storage_units(lookup("q")), 1); }).find("carray_siz:al: q"), std::string::npos);
    // Offsets are column-major from 0. r(1,2) skips one column of 3, giving 3, and r(3,4) is 2+3*3
    // = 11. c(2,3) is element 5 times length 5, giving 25. d(9) is 9 because d starts at 0. (0,1)
    // is below r's lower bound, so it is reported.
    struct offset_row {
        const char *name, *subs;
        long offset;
    } offsets[] = {{"r", "(1,1)", 0}, {"r", "(2,1)", 1}, {"r", "(1,2)", 3}, {"r", "(3,4)", 11},
                   {"c", "(2,3)", 25}, {"d", "(0)", 0}, {"d", "(9)", 9}};
    for (const offset_row &o : offsets) {
        long got = -1;
        stmt(o.subs, [&] { got = const_offset(lookup(o.name), parse_subs(lookup(o.name), false)); });
        EXPECT_EQ(got, o.offset) << o.name << o.subs;
    }
    EXPECT_NE(stmt("(0,1)", [] { const_offset(lookup("r"), parse_subs(lookup("r"), false)); }).find("illegal subscript"),
              std::string::npos);
}

TEST_F(Arrays, OffsetVectorsForOneDimensionalArraysFromOne)
{
    // With -OP=v, only v and iv get offset vectors: one-dimensional, lower bound 1, not CHARACTER.
    // w starts at 0, m has two dimensions and c is CHARACTER.
    on(OPT_OP, "v");
    type(KW_REAL, " v(100), w(0:9), m(2,2), x");
    type(KW_CHARACTER, "*2 c(5)");
    type(KW_INTEGER, " i, iv(10)");
    plan_offset_vectors();
    EXPECT_TRUE(sym_data(lookup("v"))->aflags & AF_OFFSETVEC);
    for (const char *n : {"w", "m", "c"}) EXPECT_FALSE(sym_data(lookup(n))->aflags & AF_OFFSETVEC) << n;
    // V points one element before v, so V[i] needs no "- 1". The declarator of v itself is
    // unchanged.
    EXPECT_EQ(ref("v(i)+v(i+1)"), "V[i] + V[i + 1]");
    EXPECT_EQ(local("v"), "v[100]");
    EXPECT_EQ(text([](outbuf *ob) { write_offset_vectors(ob); }),
              "\tfloat *const V = &v[0] - 1; /*offset Vector; subscript starts at 1*/\n"
              "\tlong *const Iv = &iv[0] - 1;\n");
    // With -S=v and -OP=n, the list is wrapped in marker comments and holds only V, the one marked
    // used.
    on(OPT_S, "v");
    on(OPT_OP, "n");
    lookup("v")->flags |= SF_USED;
    EXPECT_EQ(text([](outbuf *ob) { write_offset_vectors(ob); }),
              "\t/*OFFSET Vectors w/subscript range: 1 to dimension*/\n"
              "\tfloat *const V = &v[0] - 1;\n"
              "\t/* end of OFFSET VECTORS */\n");
}
