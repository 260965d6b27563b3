// tests/unit/assign/compound_test.cpp - the -OP=a rewrite of assignments into C's compound forms.
#include "expr/parse_harness.h"
#include "exec/assign.h"
#include "exec/assign_parts.h"

namespace {

struct CompoundTest : ParseTest {
    static inline const char *target = nullptr;   // the assignment's left side
    static inline xnode *assignment = nullptr;

    void SetUp() override
    {
        ParseTest::SetUp();
        for (const char *n : {"x", "a", "b", "y"}) name(n, CL_VAR, F_REAL);
        for (const char *n : {"i", "j"}) name(n, CL_VAR, F_INT4);
        name("z", CL_VAR, F_CPLX);
    }

    // Parses the right side, rewrites the assignment and returns its right side.
    static xnode *rewritten()
    {
        assignment = bnode(XN_ASSIGN, vnode(lookup(target)), parse_concat());
        compound_rewrite(assignment);
        return assignment->right;
    }

    // The assignment `lhs = rhs` after the rewrite: its operator and its right side.
    std::string rewrite(const char *lhs, const std::string &rhs)
    {
        static const std::pair<int, const char *> ops[] = {
            {XN_ASSIGN, "="}, {XN_ADDASSIGN, "+="}, {XN_SUBASSIGN, "-="},
            {XN_MULASSIGN, "*="}, {XN_DIVASSIGN, "/="}};
        target = lhs;
        assignment = nullptr;
        std::string tree = parse(rhs, rewritten, false).tree;
        for (auto &o : ops)
            if (assignment && assignment->code == o.first) return std::string(o.second) + " " + tree;
        return "? " + tree;
    }
};

TEST_F(CompoundTest, RewritesIntoCompoundForms)
{
    struct row {
        const char *target, *rhs, *expected;
    } rows[] = {
        {"x", "X + 1", "+= num:1"},
        {"i", "1 + I", "+= num:1"},
        {"x", "A + X + B", "+= (+ var:a var:b)"},
        {"x", "X - A + B", "+= (+ (- var:a) var:b)"},
        {"x", "X * (Y + 1)", "*= (() (+ var:y num:1))"},
        {"i", "I - J", "-= var:j"},
        {"x", "X / 2", "/= num:2"},
        {"x", "X - A*B", "+= (- (* var:a var:b))"},
        {"x", "X - A - B", "+= (- (- var:a) var:b)"},
        {"x", "A - B + X", "+= (- var:a var:b)"},
        {"x", "-A*X", "*= (- var:a)"},
        {"x", "-X*A", "*= (- var:a)"},
        {"i", "I + X", "+= var:x"},
        // Left alone: the value is not X combined with the rest by the operator of the form.
        {"x", "A - X", "= (- var:a var:x)"},
        {"x", "-X + A", "= (+ (- var:x) var:a)"},
        {"x", "X*A/B", "= (/ (* var:x var:a) var:b)"},
        {"x", "A + B - X", "= (- (+ var:a var:b) var:x)"},
        {"x", "-A*X + B", "= (+ (- (* var:a var:x)) var:b)"},
        {"x", "Y + A", "= (+ var:y var:a)"},
        {"x", "X + Z", "= (+ var:x var:z)"},
    };
    for (const row &r : rows) EXPECT_EQ(rewrite(r.target, r.rhs), r.expected) << r.target << " = " << r.rhs;
}

} // namespace
