// tests/unit/routine/control_stack_test.cpp - the control stack: limits, lookups, DO terminators
// and the end-of-routine check.
#include <gtest/gtest.h>

#include "diag/diag.h"
#include "options/settings.h"
#include "stmt/routine.h"

namespace {

// The control stack is global and outlives each test, so SetUp puts the options, diagnostics and
// message hooks back to their defaults and pops entries until cs.top is 0.
struct ControlStack : ::testing::Test {
    void SetUp() override {
        opts = settings{};
        diag = diag_state{};
        diag_hook = diag_hooks{};
        while (cs.top) cs_pop();
    }
    // Captures what f prints. stmt_abort and run_end are swallowed so that a test can read the
    // message a failing call printed before it stopped the statement or the run.
    template <class F> std::string console(F f) {
        testing::internal::CaptureStdout();
        try {
            f();
        } catch (const stmt_abort &) {
        } catch (const run_end &) {
        }
        return testing::internal::GetCapturedStdout();
    }
};

// CS_MAX pushes fill the stack. The next push prints the limit message and ends the run, and
// console catches that.
TEST_F(ControlStack, HoldsSeventyFourEntriesAndEndsTheRunOnTheNext) {
    for (int i = 0; i < CS_MAX; ++i) cs_push(CS_IF);
    std::string out = console([] { cs_push(CS_IF); });
    EXPECT_EQ(out, " LIMIT ERROR: stack exceeded, control stmts nested too deeply\n");
}

// Each of 0, 100000 and -5 draws the range message. cs.top staying 0 shows that a refused label is
// never pushed.
TEST_F(ControlStack, RefusesLabelsOutsideOneTo99999) {
    for (long bad : {0L, 100000L, -5L})
        EXPECT_NE(console([&] { cs_push(bad); }).find("illegal label, (either label < 1, or label > 99999)"),
                  std::string::npos);
    EXPECT_EQ(cs.top, 0);
}

// cs.top is the index of the last push, counting from 1: routine 1, label 10 at 2, DO 3 (named
// OUTER), label 10 at 4, IF 5. The label search returns the innermost match, 4. "outer" finds
// "OUTER", so names match regardless of case. A label not on the stack gives 0.
TEST_F(ControlStack, FindsInnermostLabelNameAndLoop) {
    cs_push(CS_ROUTINE);
    cs_push(10);
    cs_push(CS_DO);
    strcpy(cs.level[cs.top].name, "OUTER");
    cs_push(10);
    cs_push(CS_IF);
    EXPECT_EQ(cs_find_label(10), 4);
    EXPECT_EQ(cs_find_name("outer"), 3);
    EXPECT_EQ(cs_find_loop(), 3);
    EXPECT_EQ(cs_find_label(20), 0);
}

// Label 10 pushed twice ends the DO, but not once cs_mark_goto records a jump to it. A single
// label 10 is also refused while -DO has letter 'k'.
TEST_F(ControlStack, DoTerminatorUnlessAGotoTargetsItOrLabelsAreKept) {
    cs_push(CS_ROUTINE);
    cs_push(10);
    cs_push(10);
    EXPECT_TRUE(is_do_terminator(10));
    EXPECT_FALSE(is_do_terminator(20));
    cs_mark_goto(10);
    EXPECT_FALSE(is_do_terminator(10));
    cs_pop();
    cs_pop();
    cs_push(10);
    opts.letters[OPT_DO].set('k');
    EXPECT_FALSE(is_do_terminator(10));
}

// A logical IF on top means the next statement is its body, except when -CT has letter 'l'.
TEST_F(ControlStack, LogicalIfBodyUnlessBlockLogicalIfs) {
    cs_push(CS_LOGIF);
    EXPECT_TRUE(logif_body());
    opts.letters[OPT_CT].set('l');
    EXPECT_FALSE(logif_body());
}

// Each row leaves one open entry above the routine. The end check names what was left, and a
// numeric top such as 250 is reported as a DO label that never appeared. A bare routine entry
// prints nothing.
TEST_F(ControlStack, EndCheckReportsWhatIsLeftOpenAndEmptiesTheStack) {
    struct row {
        long top;
        const char *message;
    } rows[] = {
        {CS_LOGIF, "logical IF left on stack"},
        {CS_IF, "missing ENDIF"},
        {CS_ELSE, "missing ENDIF"},
        {CS_DO, "missing ENDDO"},
        {CS_DOWHILE, "missing ENDDO"},
        {CS_ELSEIF, "block left on stack"},
        {CS_SELECT, "missing END SELECT"},
        {250, "missing DO loop termination labeled: 250"},
    };
    for (const row &r : rows) {
        // The routine entry is pushed again on each pass because cs_check_end empties the whole
        // stack, the routine entry included.
        cs_push(CS_ROUTINE);
        cs_push(r.top);
        std::string out = console([] { cs_check_end(); });
        EXPECT_NE(out.find(std::string("ERROR: ") + r.message), std::string::npos) << r.message;
        EXPECT_EQ(cs.top, 0);
    }
    cs_push(CS_ROUTINE);
    EXPECT_EQ(console([] { cs_check_end(); }), "");
}

} // namespace
