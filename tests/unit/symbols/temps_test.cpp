// tests/unit/symbols/temps_test.cpp - temporaries: the families and their names, reuse from
// statement to statement, routine-wide counters, the CHRTMP pool count and the limits.
#include "sym_fixture.h"

#include "expr/expr_links.h"
#include "expr/xtree.h"
#include "symbols/temps.h"

// Tests the pools of temporary variables. SetUp installs the temporaries and starts a routine.
// gettmp and the other getters hand out symbols named by a family prefix and a counter; a symbol
// is created on first use and handed out again once temps_newstmt or xt_newstmt restarts the
// per-statement counters. Loop and vector temporaries count across the whole routine until
// temps_newroutine. show condenses a temporary to its name, type code, character length and flag
// letters, so each case is one string compare.
struct Temps : SymTest {
    void SetUp() override
    {
        SymTest::SetUp();
        temps_install();
        temps_newroutine();
    }
    void TearDown() override
    {
        reset_expr_links();
        SymTest::TearDown();
    }
    // What a temporary is: "name type/chrlen/flags" with flags as letters (U used, D to
    // declare, F fixed-length, A by address).
    static std::string show(const symbol *s)
    {
        if (!s) return "-";
        std::string out = std::string(s->name) + " " + std::to_string(s->type) + "/" +
                          std::to_string(s->chrlen) + "/";
        if (s->flags & SF_USED) out += 'U';
        if (s->flags & SF_DECL) out += 'D';
        if (s->flags & SF_FIXSTR) out += 'F';
        if (s->flags & SF_BYADDR) out += 'A';
        return out;
    }
};

TEST_F(Temps, EachRequestedTypeGetsTheTemporaryOfItsFamily)
{
    struct row {
        int asked;
        const char *want;
    } rows[] = {
        {F_CHAR, "_c0 1/1/UDF"},   {F_INT1, "_b0 6/0/UD"},    {F_LOG1, "_b0 6/0/UD"},
        {F_INT2, "_i0 7/0/UD"},    {F_LOG2, "_i0 7/0/UD"},    {F_INT4, "_l0 8/0/UD"},
        {F_LOG4, "_l0 8/0/UD"},    {F_INT8, "_ll0 9/0/UD"},   {F_LOG8, "_ll0 9/0/UD"},
        {F_REAL, "_f0 10/0/UD"},   {F_DBL, "_d0 11/0/UD"},    {F_QUAD, "_q0 12/0/UD"},
        {F_CPLX, "_cx0 13/0/UD"},  {F_DCPLX, "_dcx0 14/0/UD"}, {F_SUBR, "_p0 15/0/UDA"},
        {F_DESCR, "_des0 20/0/UD"},
    };
    // temps_newstmt before each request makes every row the first of its family, so each name ends
    // in 0. Integer and logical types of one size share a family, and the procedure temporary is
    // also by address.
    for (const row &r : rows) {
        temps_newstmt();
        symbol *s = gettmp(r.asked);
        EXPECT_EQ(show(s), r.want) << "type " << r.asked;
        EXPECT_EQ(s->cls, CL_VAR);
        EXPECT_NE(sym_data(s), nullptr);
    }
}

TEST_F(Temps, UnsupportedTypeWarnsAndGivesNoTemporary)
{
    symbol *s = enter("x");
    // RECORD has no family, so gettmp prints the type code, 18, and returns null.
    std::string out = console([&] { s = gettmp(F_RECORD); });
    EXPECT_EQ(s, nullptr);
    EXPECT_NE(out.find("gettmp:badtyp: 18"), std::string::npos);
}

TEST_F(Temps, PoolsCountPerStatementAndFamilyAndReuseTheirSymbols)
{
    // Counters are kept per family: the two REALs are _f0 and _f1, while the INT4 is _l0. After
    // the reset the same three symbols come back and no new ones are entered.
    symbol *f0 = gettmp(F_REAL), *f1 = gettmp(F_REAL), *l0 = gettmp(F_INT4);
    EXPECT_EQ(show(f0), "_f0 10/0/UD");
    EXPECT_EQ(show(f1), "_f1 10/0/UD");
    EXPECT_EQ(show(l0), "_l0 8/0/UD");
    xt_newstmt();   // the expression pool's reset restarts the pools
    EXPECT_EQ(gettmp(F_REAL), f0);
    EXPECT_EQ(gettmp(F_LOG4), l0);
    EXPECT_EQ(nsymbols, 3);
}

TEST_F(Temps, The125thTemporaryOfAStatementEndsTheRun)
{
    // MAX_POOL_TEMPS requests fill one statement's double family up to _d123. The next request is
    // fatal, and a new statement starts over at _d0.
    for (int i = 0; i < MAX_POOL_TEMPS; i++) gettmp(F_DBL);
    EXPECT_EQ(show(lookup("_d123")), "_d123 11/0/UD");
    std::string out = console([] { EXPECT_THROW(gettmp(F_DBL), run_end); });
    EXPECT_NE(out.find("too many temps: 124"), std::string::npos);
    temps_newstmt();
    EXPECT_EQ(gettmp(F_DBL), lookup("_d0"));
}

TEST_F(Temps, StringTemporariesKeepTheirNulAndGrowToTheLongestRequest)
{
    on(OPT_STR, "f");   // every other name would be fixed-length
    // A string temporary gets at least 16 characters, keeps the longest length asked of it across
    // statements, and has no F flag.
    EXPECT_EQ(show(getstrtmp(5)), "_s0 1/16/UD");
    EXPECT_EQ(show(getstrtmp(100)), "_s1 1/100/UD");
    temps_newstmt();
    EXPECT_EQ(show(getstrtmp(40)), "_s0 1/40/UD");
    temps_newstmt();
    EXPECT_EQ(show(getstrtmp(20)), "_s0 1/40/UD");
}

TEST_F(Temps, KnownTemporariesAreFoundByNameAndWarnOnAnotherType)
{
    // A named temporary is created once and then found by name. Asking for it with another type
    // prints a warning and returns the same symbol, still with its first type.
    symbol *t = getknown_tmp("i_", F_INT4);
    EXPECT_EQ(show(t), "i_ 8/0/UD");
    EXPECT_EQ(getknown_tmp("i_", F_INT4), t);
    std::string out = console([&] { EXPECT_EQ(getknown_tmp("i_", F_DBL), t); });
    EXPECT_NE(out.find("getknown_tmp:typ: i_"), std::string::npos);
    EXPECT_EQ(t->type, F_INT4);
}

TEST_F(Temps, TypedPointersCountPerLetterAndStatement)
{
    // Pointer names count per letter: REAL uses f, LOG4 l, INT2 s, CHAR c and DCPLX y. Each of
    // them is by address, and each counter restarts with the statement.
    EXPECT_EQ(show(getptrtmp(F_REAL)), "_Pf0 10/0/UDA");
    EXPECT_EQ(show(getptrtmp(F_REAL)), "_Pf1 10/0/UDA");
    EXPECT_EQ(show(getptrtmp(F_LOG4)), "_Pl0 4/0/UDA");
    EXPECT_EQ(show(getptrtmp(F_INT2)), "_Ps0 7/0/UDA");
    EXPECT_EQ(show(getptrtmp(F_CHAR)), "_Pc0 1/1/UDFA");
    EXPECT_EQ(show(getptrtmp(F_DCPLX)), "_Py0 14/0/UDA");
    temps_newstmt();
    EXPECT_EQ(getptrtmp(F_REAL), lookup("_Pf0"));
}

TEST_F(Temps, LoopTemporariesAreNeverReusedInTheRoutine)
{
    opts.default_int_bytes = 2;   // -FX=2
    // Loop temporaries take the default integer size and are not restarted by temps_newstmt, so
    // the second is _do1. _lp counts on its own, and only a new routine starts again at _do0.
    EXPECT_EQ(show(getdotmp()), "_do0 7/0/UD");
    temps_newstmt();
    EXPECT_EQ(show(getdotmp()), "_do1 7/0/UD");
    EXPECT_EQ(show(getlptmp()), "_lp0 7/0/UD");
    reset();
    temps_newroutine();
    EXPECT_EQ(show(getdotmp()), "_do0 7/0/UD");
}

TEST_F(Temps, VectorTemporariesAreUndeclaredArraysListedInCreationOrder)
{
    xnode *elements = digit_leaf(1, F_INT4);
    // Vector temporaries share one routine-wide counter that starts at 1 whatever their type. They
    // are one-dimensional arrays without SF_DECL, listed with their element expressions until
    // temps_newroutine clears the list.
    symbol *v1 = getvectmp(F_INT4, 3, elements);
    temps_newstmt();
    symbol *v2 = getvectmp(F_DBL, 2, nullptr);
    EXPECT_EQ(show(v1), "_Vl1 8/0/U");
    EXPECT_EQ(show(v2), "_Vd2 11/0/U");
    EXPECT_EQ(v1->cls, CL_ARRAY);
    EXPECT_EQ(sym_data(v1)->ndims, 1);
    EXPECT_EQ(sym_data(v1)->nelem, 3);
    ASSERT_EQ(vectmp_count(), 2);
    EXPECT_EQ(vectmp_at(0).sym, v1);
    EXPECT_EQ(vectmp_at(0).elements, elements);
    EXPECT_EQ(vectmp_at(1).sym, v2);
    temps_newroutine();
    EXPECT_EQ(vectmp_count(), 0);
}

TEST_F(Temps, VectorTemporaryErrorsEndTheRun)
{
    // A character vector is refused, and so is a name already in the table.
    EXPECT_NE(console([] { EXPECT_THROW(getvectmp(F_CHAR, 1, nullptr), run_end); }).find("getvectmp:typ"),
              std::string::npos);
    enter("_Vf1");
    EXPECT_NE(console([] { EXPECT_THROW(getvectmp(F_REAL, 1, nullptr), run_end); })
                  .find("getvectmp:tmpname prev used"),
              std::string::npos);
}

TEST_F(Temps, TheVectorCounterMayNotReachItsLimit)
{
    reset();
    temps_newroutine();
    // Creates MAX_VECTOR_TEMPS - 1 vector temporaries numbered from 1, _Vf1998 among them. The
    // next one reaches the limit and is fatal.
    for (int i = 1; i < MAX_VECTOR_TEMPS; i++) getvectmp(F_REAL, 1, nullptr);
    EXPECT_NE(lookup("_Vf1998"), nullptr);
    std::string out = console([] { EXPECT_THROW(getvectmp(F_REAL, 1, nullptr), run_end); });
    EXPECT_NE(out.find("exceeded number of vector temps, (array constructors)"), std::string::npos);
}

TEST_F(Temps, ChrtmpElementsRestartEachStatementAndTheRoutineKeepsTheMost)
{
    // chrtmp_next hands out element numbers from 0 within a statement, and chrtmp_last gives the
    // latest one. A new statement restarts at 0, while nchrtmps keeps the most used in the
    // routine, here 2, until a new routine.
    EXPECT_EQ(nchrtmps(), 0);
    EXPECT_EQ(chrtmp_next(), 0);
    EXPECT_EQ(chrtmp_next(), 1);
    EXPECT_EQ(chrtmp_last(), 1);
    temps_newstmt();
    EXPECT_EQ(chrtmp_next(), 0);
    EXPECT_EQ(chrtmp_last(), 0);
    EXPECT_EQ(nchrtmps(), 2);
    temps_newroutine();
    EXPECT_EQ(nchrtmps(), 0);
}
