// tests/unit/expr/xtree_test.cpp - node pools, constructors, walks, evaluation and folding.
#include <cmath>
#include <functional>

#include "expr_fixture.h"

namespace {

using XTree = ExprTest;

// Fills the first statement block and spills ten nodes into a second, then checks that a new
// statement starts again at the start of the first block.
TEST_F(XTree, LongStatementContinuesInASecondBlockAndTheNextStatementStartsInTheFirst)
{
    // Each xt_take hands out one node, so XT_BLOCK_NODES + 10 takes leave the pool on block index
    // 1 with 10 nodes used there.
    for (int i = 0; i < XT_BLOCK_NODES + 10; i++) xt_take();
    xt_pool_usage u = xt_usage(false);
    EXPECT_EQ(u.block, 1);
    EXPECT_EQ(u.used, 10);
    // xt_newstmt rewinds to block 0 without freeing anything, so the next take reports block 0
    // with 1 used while 2 blocks stay allocated.
    xt_newstmt();
    xnode *n = xt_take();
    u = xt_usage(false);
    EXPECT_EQ(u.block, 0);
    EXPECT_EQ(u.used, 1);
    EXPECT_EQ(u.allocated, 2);   // kept for reuse
    // A node handed out again after the rewind reads as code 0 with a null left link, so callers
    // need not clear it.
    EXPECT_EQ(n->code, 0u);
    EXPECT_EQ(n->left, nullptr);
}

// Builds string leaves across three blocks, then takes the same number of nodes after a reset;
// every reused node must show no flags and a null text, none left from the earlier strings.
TEST_F(XTree, ReusedNodesAreZeroAndOwnedTextsAreFreedAtReset)
{
    for (int i = 0; i < 3 * XT_BLOCK_NODES; i++) snode(XN_STR, F_CHAR, "abc");
    xt_newstmt();
    for (int i = 0; i < 3 * XT_BLOCK_NODES; i++) {
        xnode *n = xt_take();
        ASSERT_EQ(n->xflags, 0u);
        ASSERT_EQ(n->text, nullptr);
    }
}

// xt_keep sends allocation to the routine pool, whose nodes must outlive xt_stmt and xt_newstmt
// until xt_endroutine trims it back to one empty block and ends keeping.
TEST_F(XTree, RoutinePoolSurvivesStatementsAndEndOfRoutineKeepsOneBlock)
{
    xt_keep();
    xnode *kept = snode(XN_NUM, F_INT4, "42");
    // The snode above already used one routine slot, so these XT_BLOCK_NODES takes overflow into a
    // second routine block: 1 + XT_BLOCK_NODES nodes need 2 blocks, as checked below.
    for (int i = 0; i < XT_BLOCK_NODES; i++) xt_take();
    xt_stmt();
    xt_newstmt();
    // Taking a statement node after the switch must not touch the kept node, whose text still
    // reads "42".
    xt_take();
    EXPECT_STREQ(kept->text, "42");
    EXPECT_EQ(xt_usage(true).allocated, 2);
    xt_endroutine();
    EXPECT_EQ(xt_usage(true).allocated, 1);
    EXPECT_EQ(xt_usage(true).used, 0);
    EXPECT_FALSE(xt_keeping());
}

// The loop runs from 0 through XT_MAX_BLOCKS * XT_BLOCK_NODES inclusive, one take more than all
// blocks can hold, with the product computed in long; that last take must raise the limit error
// caught by run_error.
TEST_F(XTree, The301stBlockIsALimitError)
{
    std::string out = run_error([] {
        for (long i = 0; i <= (long)XT_MAX_BLOCKS * XT_BLOCK_NODES; i++) xt_take();
    });
    EXPECT_NE(out.find("LIMIT ERROR: too many expr tree nodes required"), std::string::npos) << out;
}

// bnode gives the result the larger operand type: INT4 + REAL is REAL and DBL + CPLX is CPLX.
TEST_F(XTree, BnodeTakesTheLargerTypeAndSumsConcatenationLengths)
{
    xnode *i = num("1", F_INT4), *x = num("1.5", F_REAL);
    EXPECT_EQ(bnode(XN_ADD, i, x)->type, F_REAL);
    EXPECT_EQ(bnode(XN_ADD, num("1.", F_DBL), lnode(XN_CPLX, F_CPLX, nullptr))->type, F_CPLX);
    // Concatenating literals of length 3 and 5 gives length 3 + 5 = 8, and the node is marked
    // constant because both sides are.
    xnode *c = bnode(XN_CONCAT, snode(XN_STR, F_CHAR, "abc"), snode(XN_STR, F_CHAR, "defgh"));
    EXPECT_EQ(c->len, 8);
    EXPECT_TRUE(xn_has(c, XF_CONST));
    // An unknown length and a sum past the longest length both leave the length unknown.
    symbol *s = name("s", CL_VAR, F_CHAR, CHRLEN_ASSUMED);
    // s has an assumed length, so the sum of lengths is unknown and reads 0.
    EXPECT_EQ(bnode(XN_CONCAT, vnode(s), snode(XN_STR, F_CHAR, "a"))->len, 0);
    xnode *big = snode(XN_STR, F_CHAR, "x");
    // 40000 + 40000 = 80000 lies past the longest length, so the result length reads 0.
    big->len = 40000;
    EXPECT_EQ(bnode(XN_CONCAT, big, big)->len, 0);
}

// Two null operands print a console warning and yield type 0; an assignment keeps the left type,
// INT2 here rather than REAL, and is never marked constant even with literal sides.
TEST_F(XTree, BnodeWithoutOperandsWarnsAndAssignTakesTheLeftType)
{
    std::string out = console([] { EXPECT_EQ(bnode(XN_ADD, nullptr, nullptr)->type, 0); });
    EXPECT_NE(out.find("bnode: l&r both NULL"), std::string::npos);
    xnode *a = bnode(XN_ASSIGN, num("1", F_INT2), num("2.", F_REAL));
    EXPECT_EQ(a->type, F_INT2);
    EXPECT_FALSE(xn_has(a, XF_CONST));
}

// anode without subscripts marks the whole array and takes the symbol's length 12; a subscripted
// reference is not whole.
TEST_F(XTree, ConstructorsTakeTypeLengthAndConstantFlag)
{
    symbol *c = name("c", CL_ARRAY, F_CHAR, 12);
    xnode *whole = anode(c, nullptr);
    EXPECT_TRUE(xn_has(whole, XF_WHOLE));
    EXPECT_EQ(whole->len, 12);
    EXPECT_FALSE(xn_has(anode(c, subnode(num("1"))), XF_WHOLE));
    symbol *n = name("n", CL_PARAM, F_INT4);
    // A named-constant leaf is constant, and a unary minus over it stays constant, while a cast of
    // a literal does not.
    EXPECT_TRUE(xn_has(lnode(XN_PARAM, F_INT4, n), XF_CONST));
    EXPECT_TRUE(xn_has(unode(XN_MINUS, F_INT4, lnode(XN_PARAM, F_INT4, n)), XF_CONST));
    EXPECT_FALSE(xn_has(unode(XN_CAST, F_REAL, num("1")), XF_CONST));
    // A Hollerith leaf takes its length from its text: "hello" gives 5.
    EXPECT_EQ(snode(XN_HOLL, F_INT4, "hello")->len, 5);
    EXPECT_EQ(run_error([] { vnode(nullptr); }).find("INTERNAL ERROR: vnode:nulldp") != std::string::npos, true);
}

// copytree gives a new node for each node, including the subscript list and string text, while
// leaf symbols are shared; xshow prints the copy and the original alike.
TEST_F(XTree, CopytreeDuplicatesNodesAndTextsAndSharesSymbols)
{
    symbol *a = name("a", CL_ARRAY, F_REAL);
    xnode *t = bnode(XN_ADD, anode(a, subnode(num("3"))), snode(XN_STR, F_CHAR, "x"));
    xnode *c = copytree(t);
    EXPECT_NE(c, t);
    EXPECT_NE(c->left->right, t->left->right);
    EXPECT_EQ(c->left->sym, a);
    EXPECT_NE(c->right->text, t->right->text);
    EXPECT_EQ(xshow(c, true), xshow(t, true));
}

// sametree walks both trees in step, so operand order matters and texts are compared literally:
// "1.0" and "1." differ even though their values are equal.
TEST_F(XTree, SametreeComparesStructureSymbolsAndTexts)
{
    symbol *a = name("a", CL_ARRAY, F_REAL), *i = name("i", CL_VAR, F_INT4), *j = name("j", CL_VAR, F_INT4);
    auto elem = [&](symbol *s) { return anode(a, subnode(vnode(s))); };
    EXPECT_TRUE(sametree(elem(i), elem(i)));
    EXPECT_FALSE(sametree(elem(i), elem(j)));
    EXPECT_FALSE(sametree(num("1.0", F_REAL), num("1.", F_REAL)));
    EXPECT_TRUE(sametree(bnode(XN_ADD, vnode(i), neg(vnode(j))), bnode(XN_ADD, vnode(i), neg(vnode(j)))));
    EXPECT_FALSE(sametree(bnode(XN_ADD, vnode(i), vnode(j)), bnode(XN_ADD, vnode(j), vnode(i))));
    EXPECT_FALSE(sametree(vnode(i), nullptr));
}

// Under the non-strict test a named constant counts as constant; the strict test rejects it, yet
// still accepts a negated parenthesized literal.
TEST_F(XTree, IsconstTreatsNamedConstantsAsConstantOnlyWhenNotStrict)
{
    symbol *n = name("n", CL_PARAM, F_INT4);
    xnode *t = bnode(XN_ADD, lnode(XN_PARAM, F_INT4, n), digit_leaf(1, F_INT4));
    EXPECT_TRUE(isconst(t, false));
    EXPECT_FALSE(isconst(t, true));
    EXPECT_TRUE(isconst(neg(paren(num("7"))), true));
    EXPECT_FALSE(isconst(vnode(name("x", CL_VAR, F_REAL)), false));
}

// Builds k + a(i) - f(k) to check which node each search returns when a symbol occurs more than
// once.
TEST_F(XTree, SearchesFindReferencesTermsFunctionsAndObjects)
{
    symbol *i = name("i", CL_VAR, F_INT4), *k = name("k", CL_VAR, F_INT4);
    symbol *a = name("a", CL_ARRAY, F_INT4), *f = name("f", CL_PROC, F_INT4);
    // k + a(i) - f(k)
    xnode *elem = anode(a, subnode(vnode(i)));
    xnode *call = fnode(f, argnode(XN_ARGREF, vnode(k)));
    xnode *t = bnode(XN_MINUS, bnode(XN_ADD, vnode(k), elem), call);
    // findref walks into subscripts, finding i as the first cell of a's subscript list, and
    // returns the array node itself for a.
    EXPECT_EQ(findref(i, t), elem->right->left);
    EXPECT_EQ(findref(a, t), elem);
    // k occurs both as a term of the sum and inside f's argument; the walk returns the term in the
    // sum.
    EXPECT_EQ(findref(k, t), t->left->left);
    EXPECT_EQ(findterm(k, t), t->left->left);
    EXPECT_EQ(findterm(i, t), nullptr);   // inside a subscript: not a term
    EXPECT_EQ(findfunc(t), call);
    // firstobj returns the first symbol met, k, and lastcell of a one-cell list is that cell.
    EXPECT_EQ(firstobj(t), k);
    EXPECT_EQ(lastcell(elem->right), elem->right);
}

// ---- Evaluation --------------------------------------------------------------------------------

xnode *ipow(const char *a, const char *n) { return bnode(XN_POWER, num(a), num(n)); }

// Translation-time integer powers: 0**0 gives 0, a negative exponent gives 0 for base 2 and -1 for
// base -1 with an odd exponent, and n**0 gives 1.
TEST_F(XTree, IntegerPowerFollowsTranslationTimeRules)
{
    EXPECT_EQ(eval_lexpr(ipow("0", "0")), 0);
    EXPECT_EQ(eval_lexpr(bnode(XN_POWER, num("2"), neg(num("1")))), 0);
    EXPECT_EQ(eval_lexpr(bnode(XN_POWER, neg(num("1")), neg(num("3")))), -1);
    EXPECT_EQ(eval_lexpr(ipow("3", "0")), 1);
    EXPECT_EQ(eval_lexpr(ipow("2", "30")), 1 << 30);
    // (-2)**31 = -2147483648 exactly fits INT32_MIN, while 2**31 in the next test overflows.
    EXPECT_EQ(eval_lexpr(bnode(XN_POWER, neg(num("2")), num("31"))), INT32_MIN);
}

TEST_F(XTree, IntegerOverflowAndDivisionByZeroAreErrorsNotUndefinedBehaviour)
{
    // Each row builds a tree whose 32-bit evaluation must report an error: -2147483647 - 2 =
    // -2147483649, -2147483648 / -1, 65536 * 65536 = 2**32 and the literal 3000000000 all fall
    // outside INT32, and a binary literal is rejected as non-constant.
    struct { const char *what; xnode *(*tree)(); const char *msg; } rows[] = {
        {"max+1", [] { return bnode(XN_ADD, num("2147483647"), num("1")); }, "integer overflow"},
        {"min-1", [] { return bnode(XN_MINUS, neg(num("2147483647")), num("2")); }, "integer overflow"},
        {"2**31", [] { return ipow("2", "31"); }, "integer overflow"},
        {"1/0", [] { return bnode(XN_DIV, num("1"), digit_leaf(0, F_INT4)); }, "division by zero"},
        {"mod 0", [] { return bnode(XN_REM, num("1"), digit_leaf(0, F_INT4)); }, "division by zero"},
        {"min/-1", [] { return bnode(XN_DIV, bnode(XN_MINUS, neg(num("2147483647")), num("1")), neg(num("1"))); },
         "integer overflow"},
        {"neg min", [] { return neg(bnode(XN_MINUS, neg(num("2147483647")), num("1"))); }, "integer overflow"},
        {"big text", [] { return num("99999999999999999999"); }, "integer overflow"},
        {"i4 text", [] { return num("3000000000"); }, "integer overflow"},
        {"mul", [] { return bnode(XN_MUL, num("65536"), num("65536")); }, "integer overflow"},
        {"B'101'", [] { return snode(XN_BIN, F_INT4, "B'101'"); }, "non-constant expression"},
    };
    // The tree is built inside the guarded lambda, so any message from building or evaluating it
    // lands in out.
    for (auto &r : rows) {
        std::string out = stmt_error([&] { eval_lexpr(r.tree()); });
        EXPECT_NE(out.find(std::string("ERROR: ") + r.msg), std::string::npos) << r.what << ": " << out;
    }
}

// INT8 operands are evaluated in 64 bits: 65536 * 65536 = 4294967296 fits and folds to that text,
// while the 32-bit evaluator rejects the same product.
TEST_F(XTree, Integer8ArithmeticIsCarriedInSixtyFourBits)
{
    xnode *t = bnode(XN_MUL, num("65536", F_INT8), num("65536", F_INT8));
    EXPECT_EQ(eval_lexpr64(t), 4294967296LL);
    EXPECT_EQ(fold_const(t)->text, std::string("4294967296"));
    EXPECT_NE(stmt_error([] { eval_lexpr(bnode(XN_MUL, num("65536", F_INT8), num("65536", F_INT8))); })
                  .find("integer overflow"), std::string::npos);
    // INT64_MIN is built as -9223372036854775807 - 1; its remainder by -1 is 0, but its quotient
    // by -1 overflows.
    xnode *min = bnode(XN_MINUS, neg(num("9223372036854775807", F_INT8)), num("1", F_INT8));
    EXPECT_EQ(eval_lexpr64(min), INT64_MIN);
    EXPECT_EQ(eval_lexpr64(bnode(XN_REM, min, neg(num("1", F_INT8)))), 0);
    EXPECT_NE(stmt_error([&] { eval_lexpr64(bnode(XN_DIV, min, neg(num("1", F_INT8)))); }).find("integer overflow"),
              std::string::npos);
}

TEST_F(XTree, LeavesShiftsAndLogicalOperators)
{
    // Z'1F' is 31, Z'FFFFFFFF' takes the 32-bit pattern and reads -1, O'777' is 511 and the
    // character 'A' is 65.
    EXPECT_EQ(eval_lexpr(snode(XN_HEX, F_INT4, "Z'1F'")), 31);
    EXPECT_EQ(eval_lexpr(snode(XN_HEX, F_INT4, "Z'FFFFFFFF'")), -1);
    EXPECT_EQ(eval_lexpr(snode(XN_OCT, F_INT4, "O'777'")), 511);
    EXPECT_EQ(eval_lexpr(snode(XN_STR, F_CHAR, "A")), 65);
    // A count of 33 keeps only 1, so 1 shifted by it gives 2.
    EXPECT_EQ(eval_lexpr(bnode(XN_SHL, num("1"), num("33"))), 2);   // low 5 bits of the count
    // ISHFT to the right is logical: the bits of the type's width move as unsigned.
    EXPECT_EQ(eval_lexpr(bnode(XN_SHR, neg(num("8")), num("1"))), 0x7ffffffc);
    EXPECT_EQ(eval_lexpr(bnode(XN_SHR, neg(num("8", F_INT2)), num("1", F_INT2))), 0x7ffc);
    EXPECT_EQ(eval_lexpr(bnode(XN_SHL, num("1"), num("31"))), INT32_MIN);
    xnode *t = lnode(XN_TRUE, F_LOG4, nullptr), *f = lnode(XN_FALSE, F_LOG4, nullptr);
    // With t true and f false, EQV gives 0, NEQV gives 1 and NOT f gives 1.
    EXPECT_EQ(eval_lexpr(bnode(XN_EQV, t, f)), 0);
    EXPECT_EQ(eval_lexpr(bnode(XN_NEQV, t, f)), 1);
    EXPECT_EQ(eval_lexpr(unode(XN_NOT, F_LOG4, f)), 1);
    xnode *lt = bnode(XN_LT, num("1.5", F_REAL), num("2"));
    // Retyped to F_LOG4 so the integer evaluator accepts it; a REAL node is rejected, as the last
    // check shows.
    lt->type = F_LOG4;
    EXPECT_EQ(eval_lexpr(lt), 1);
    EXPECT_NE(run_error([] { eval_lexpr(num("1.5", F_REAL)); }).find("eval_lexpr:non int"), std::string::npos);
}

// MIN and MAX pick 3 and 5 from 3 and 5; a MIN with no argument list reports an error while
// evaluating the intrinsic call.
TEST_F(XTree, MinMaxSizeofAndCasts)
{
    EXPECT_EQ(eval_lexpr(bnode(XN_MIN, num("3"), num("5"))), 3);
    xnode *mx = bnode(XN_MAX, num("3"), num("5"));
    mx->code = XN_MAX;
    EXPECT_EQ(eval_lexpr(mx), 5);
    xnode *empty = lnode(XN_MIN, F_INT4, nullptr);
    EXPECT_NE(stmt_error([&] { eval_lexpr(empty); }).find("evaluating constant intrinsic call"), std::string::npos);
    // SIZEOF of a DBL literal is 8, and a cast to INT4 truncates toward zero: -2.7 gives -2, while
    // 1e30 overflows.
    EXPECT_EQ(eval_lexpr(lnode(XN_SIZEOF, F_INT4, num("1.", F_DBL))), 8);
    EXPECT_EQ(eval_lexpr(unode(XN_CAST, F_INT4, neg(num("2.7", F_REAL)))), -2);
    EXPECT_NE(stmt_error([] { eval_lexpr(unode(XN_CAST, F_INT4, num("1e30", F_DBL))); }).find("integer overflow"),
              std::string::npos);
    EXPECT_DOUBLE_EQ(eval_expr(unode(XN_CAST, F_DBL, num("7"))), 7.0);
}

// A REAL quotient is rounded to single precision before widening, so 1./3. equals
// (double)(1.0f/3.0f), while DBL keeps the full double quotient; the d exponent in "1.5d2" gives
// 150.
TEST_F(XTree, RealEvaluationFollowsThePrecisionOfItsType)
{
    EXPECT_EQ(eval_expr(bnode(XN_DIV, num("1.", F_REAL), num("3.", F_REAL))), (double)(1.0f / 3.0f));
    EXPECT_EQ(eval_expr(bnode(XN_DIV, num("1.", F_DBL), num("3.", F_DBL))), 1.0 / 3.0);
    EXPECT_EQ(eval_expr(num("1.5d2", F_DBL)), 150.0);
    EXPECT_DOUBLE_EQ(eval_expr(bnode(XN_POWER, num("2.", F_REAL), num("10"))), 1024.0);
    // Division of 1. by 0. and 0**-1 report division by zero; 1e30 * 1e30 = 1e60 exceeds REAL, and
    // (-8.)**0.5 has no real value, so both report out of range.
    struct { xnode *(*tree)(); const char *msg; } rows[] = {
        {[] { return bnode(XN_DIV, num("1.", F_REAL), digit_leaf(0, F_REAL)); }, "division by zero"},
        {[] { return bnode(XN_MUL, num("1e30", F_REAL), num("1e30", F_REAL)); }, "out of range"},
        {[] { return bnode(XN_POWER, digit_leaf(0, F_DBL), neg(num("1"))); }, "division by zero"},
        {[] { return bnode(XN_POWER, neg(num("8.", F_DBL)), num("0.5", F_DBL)); }, "out of range"},
    };
    for (auto &r : rows) EXPECT_NE(stmt_error([&] { eval_expr(r.tree()); }).find(r.msg), std::string::npos) << r.msg;
    // A CHARACTER leaf is not numeric: eval_expr prints a bad-type message and yields 0.
    EXPECT_NE(console([] { EXPECT_EQ(eval_expr(snode(XN_STR, F_CHAR, "a")), 0); }).find("eval_expr:bad type"),
              std::string::npos);
}

TEST_F(XTree, NamedConstantsAreEvaluatedThroughTheirLinks)
{
    // The link hooks supply named-constant values, 10 for any integer and 0.25 for any real
    // symbol, so n*3 gives 30 and x + n gives 0.25 + 10 = 10.25.
    xlink.param_int = [](const symbol *) -> int64_t { return 10; };
    xlink.param_dbl = [](const symbol *) { return 0.25; };
    xnode *n = lnode(XN_PARAM, F_INT4, name("n", CL_PARAM, F_INT4));
    xnode *x = lnode(XN_PARAM, F_REAL, name("x", CL_PARAM, F_REAL));
    EXPECT_EQ(eval_lexpr(bnode(XN_MUL, n, num("3"))), 30);
    EXPECT_EQ(eval_expr(bnode(XN_ADD, x, n)), 10.25);
}

// ---- Folding ----------------------------------------------------------------------------------

TEST_F(XTree, FoldConstKeepsTheValueOfEveryResult)
{
    // Each row pairs a constant tree with how its fold prints: REAL results print with single
    // precision (0.33333334) and DBL with double (0.3333333333333333); zero and one become digit
    // leaves #0 and #1, and a negative result becomes a unary minus over a positive literal, as in
    // -1.5*2 giving (- num:3).
    struct { const char *what; xnode *(*tree)(); const char *shown; } rows[] = {
        {"2.5*2", [] { return bnode(XN_MUL, num("2.5", F_REAL), num("2")); }, "num:5"},
        {"1./3.", [] { return bnode(XN_DIV, num("1.", F_REAL), num("3.", F_REAL)); }, "num:0.33333334"},
        {"1d0/3d0", [] { return bnode(XN_DIV, num("1.e0", F_DBL), num("3.e0", F_DBL)); }, "num:0.3333333333333333"},
        {"0.1d0", [] { return bnode(XN_MUL, num("0.1e0", F_DBL), digit_leaf(1, F_INT4)); }, "num:0.1"},
        {"2.**0.5", [] { return bnode(XN_POWER, num("2.", F_REAL), num("0.5", F_REAL)); }, "num:1.4142135"},
        {"1e10/3", [] { return bnode(XN_DIV, num("1e10", F_DBL), num("3")); }, "num:3333333333.3333335"},
        {"3-3", [] { return bnode(XN_MINUS, num("3"), num("3")); }, "#0"},
        {"-4", [] { return neg(num("4")); }, "(- num:4)"},
        {"2-1", [] { return bnode(XN_MINUS, num("2"), num("1")); }, "#1"},
        {"-0.", [] { return neg(num("0.", F_REAL)); }, "#0"},
        {"-1.5*2", [] { return bnode(XN_MUL, neg(num("1.5", F_REAL)), num("2")); }, "(- num:3)"},
        {"1e20", [] { return bnode(XN_MUL, num("1e20", F_DBL), num("1")); }, "num:1e+20"},
    };
    for (auto &r : rows) EXPECT_EQ(xshow(fold_const(r.tree())), r.shown) << r.what;
}

// With 16-bit C ints, 3+4 folds to 7 with an L suffix, while 30000+30000 = 60000 is shown without
// one; with c_int32 on, 7 has no suffix.
TEST_F(XTree, FoldConstMarksShortIntegersLongForSixteenBitC)
{
    opts.c_int32 = false;
    EXPECT_EQ(xshow(fold_const(bnode(XN_ADD, num("3"), num("4")))), "num:7L");
    EXPECT_EQ(xshow(fold_const(bnode(XN_ADD, num("30000"), num("30000")))), "num:60000");
    opts.c_int32 = true;
    EXPECT_EQ(xshow(fold_const(bnode(XN_ADD, num("3"), num("4")))), "num:7");
}

// A power of a complex constant is not folded: the left operand still matches the original complex
// leaf.
TEST_F(XTree, FoldConstLeavesComplexTreesAlone)
{
    xnode *pair = bnode(XN_LIST, num("1.", F_REAL), num("2.", F_REAL));
    xnode *z = lnode(XN_CPLX, F_CPLX, pair);
    xnode *t = bnode(XN_POWER, z, num("2"));
    EXPECT_TRUE(sametree(fold_const(t)->left, z));
}

TEST_F(XTree, SimpSumGathersLiteralTermsIntoOneTrailingConstant)
{
    symbol *i = name("i", CL_VAR, F_INT4), *n = name("n", CL_PARAM, F_INT4), *x = name("x", CL_VAR, F_REAL);
    auto I = [&] { return vnode(i); };
    struct { const char *what; std::function<xnode *()> tree; const char *shown; } rows[] = {
        {"1+I+2", [&] { return bnode(XN_ADD, bnode(XN_ADD, num("1"), I()), num("2")); }, "(+ var:i num:3)"},
        {"I-1+1", [&] { return bnode(XN_ADD, bnode(XN_MINUS, I(), num("1")), num("1")); }, "var:i"},
        {"-2+I", [&] { return bnode(XN_ADD, neg(num("2")), I()); }, "(- var:i num:2)"},
        {"N+1+2", [&] { return bnode(XN_ADD, bnode(XN_ADD, lnode(XN_PARAM, F_INT4, n), num("1")), num("2")); },
         "(+ param:n num:3)"},
        {"I+2*3", [&] { return bnode(XN_ADD, I(), bnode(XN_MUL, num("2"), num("3"))); }, "(+ var:i num:6)"},
        {"2*I*3+1", [&] { return bnode(XN_ADD, bnode(XN_MUL, bnode(XN_MUL, num("2"), I()), num("3")), num("1")); },
         "(+ (* var:i num:6) #1)"},
        {"I-5", [&] { return bnode(XN_MINUS, I(), num("5")); }, "(- var:i num:5)"},
        {"4+5", [&] { return bnode(XN_ADD, num("4"), num("5")); }, "num:9"},
        {"I+1+X+2.5", [&] { return bnode(XN_ADD, bnode(XN_ADD, bnode(XN_ADD, I(), num("1")), vnode(x)), num("2.5", F_REAL)); },
         "(+ (+ var:i var:x) num:3.5)"},
        {"X/2/4", [&] { return bnode(XN_DIV, bnode(XN_DIV, vnode(x), num("2.", F_REAL)), num("4.", F_REAL)); },
         "(* var:x num:0.125)"},
        {"I/2/4", [&] { return bnode(XN_DIV, bnode(XN_DIV, I(), num("2")), num("4")); }, "(/ (/ var:i num:2) num:4)"},
    };
    // Mixed integer and REAL constants combine, 1 + 2.5 = 3.5; REAL divisions X/2/4 become X times
    // 1/(2*4) = 0.125, while integer I/2/4 keeps both divisions.
    for (auto &r : rows) {
        xnode *t = r.tree();
        EXPECT_EQ(xshow(simp_sum(t)), r.shown) << r.what;
    }
}

// The inner sum folds to 2+5 = 7, so MIN(7, 4) folds to the literal 4.
TEST_F(XTree, SimpMinFoldsConstantIntegerMinimum)
{
    xnode *m = bnode(XN_MIN, bnode(XN_ADD, num("2"), num("5")), num("4"));
    EXPECT_EQ(xshow(simp_min(m)), "num:4");
}

}  // namespace
