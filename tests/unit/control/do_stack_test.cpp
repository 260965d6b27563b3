// tests/unit/control/do_stack_test.cpp - the DO stack: the subscripts a loop's reduced index
// serves, the change checks of assignments, and the entries of loops that failed or were
// abandoned.
#include "exec/do_loops.h"
#include "expr/parse_harness.h"
#include "stmt/routine.h"

namespace {

struct DoStack : ParseTest {
    symbol *i, *i_, *j, *j_, *n, *a;
    void SetUp() override
    {
        ParseTest::SetUp();
        do_newroutine();
        while (cs.top) cs_pop();
        i = name("i", CL_VAR, F_INT4);
        i_ = name("i_", CL_VAR, F_INT4);
        j = name("j", CL_VAR, F_INT4);
        j_ = name("j_", CL_VAR, F_INT4);
        n = name("n", CL_VAR, F_INT4);
        a = name("a", CL_ARRAY, F_REAL);
    }
    void TearDown() override
    {
        while (cs.top) cs_pop();
        do_newroutine();
        ParseTest::TearDown();
    }

    // The subscript after do_reduced, and whether a leaf was re-pointed.
    static inline std::string reduced_text;
    static xnode *reduce()
    {
        xnode *t = parse_expr();
        reduced_text = do_reduced(t) ? "reduced" : "kept";
        return t;
    }
    std::string reduced(const char *subscript)
    {
        std::string tree = parse(subscript, reduce, false).tree;
        return reduced_text + " " + tree;
    }
};

TEST_F(DoStack, ReducedIndexServesSubscriptsThatAddTheLoopVariable) {
    do_push(i, i_, nullptr, false);
    do_push(j, j_, nullptr, false);
    struct row {
        const char *subscript, *expected;
    } rows[] = {
        {"i", "reduced var:i_"},
        {"i + 1", "reduced (+ var:i_ num:1)"},
        {"1 + i", "reduced (+ num:1 var:i_)"},
        {"i - 1", "reduced (- var:i_ num:1)"},
        {"n - i", "kept (- var:n var:i)"},
        {"2*i", "kept (* num:2 var:i)"},
        {"i + j", "reduced (+ var:i var:j_)"},   // the innermost loop first
    };
    for (const row &r : rows) EXPECT_EQ(reduced(r.subscript), r.expected) << r.subscript;
}

TEST_F(DoStack, LoopWithoutReducedIndexReducesNothing) {
    do_push(i, nullptr, nullptr, false);
    EXPECT_EQ(reduced("i + 1"), "kept (+ var:i num:1)");
}

TEST_F(DoStack, AssignmentsToLoopAndTestVariablesWarn) {
    do_push(i, nullptr, n, false);
    EXPECT_EQ(first_message(console([&] { do_check(i); })),
              "WARNING: DO variable (i) can't be changed inside DO loop");
    EXPECT_EQ(first_message(console([&] { do_check(n); })),
              "WARNING: DO=t option must be ON; test variable (n) changed!");
    EXPECT_EQ(console([&] { do_check(j); }), "");
    set_option(OPT_DO, 't');
    EXPECT_EQ(console([&] { do_check(n); }), "");
}

TEST_F(DoStack, ArrayTestVariableAsksForTheSameElement) {
    do_push(i, nullptr, a, false);
    std::string out = console([&] { do_check(a); });
    EXPECT_NE(out.find("test variable (a) changed!"), std::string::npos);
    EXPECT_NE(out.find("DO test: check if same array element (or record member)"), std::string::npos);
}

// A DO statement that failed pushed no entry, and an abandoned I/O list may leave its implied
// loops behind: closing a loop's level pops only that loop's own entry.
TEST_F(DoStack, ClosingALevelPopsOnlyItsOwnLoop) {
    cs_push(CS_ROUTINE);
    cs_push(10);
    do_push(i, nullptr, nullptr, true);
    cs_push(20);                        // DO 20 ... failed: no entry
    do_push(j, nullptr, nullptr, false);   // implied DO left by an abandoned statement
    cs_pop();
    do_loop_closed();
    EXPECT_EQ(console([&] { do_check(j); }), "");
    EXPECT_NE(console([&] { do_check(i); }), "");
    cs_pop();
    do_loop_closed();
    EXPECT_EQ(console([&] { do_check(i); }), "");
}

TEST_F(DoStack, ThirtyNineLoopsFitTheFortiethEndsTheRun) {
    for (int k = 0; k < MAX_DO_DEPTH; ++k) do_push(j, nullptr, nullptr, false);
    EXPECT_NE(run_error([&] { do_push(i, nullptr, nullptr, false); })
                  .find("DO stack exceeded, DO loops nested too deeply"),
              std::string::npos);
}

}  // namespace
