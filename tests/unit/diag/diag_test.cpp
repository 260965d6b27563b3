// tests/unit/diag/diag_test.cpp - message forms, location blocks, counting and the error limit.
#include <gtest/gtest.h>

#include "diag/diag.h"
#include "options/settings.h"
#include "output/outbuf.h"

namespace {

// Every diagnostic reads its location from this value through the position hook, so a test can
// change a field before raising a message and see the effect in the output.
src_position fake;
bool fake_position(src_position &p) {
    p = fake;
    return true;
}

// Each test starts from default diagnostic state, settings and hooks, with the position hook
// pointing at fake and the Hold buffer switched on so that a test can see what an error does to
// held output.
struct Diag : ::testing::Test {
    void SetUp() override {
        diag = diag_state{};
        opts = settings{};
        diag_hook = diag_hooks{};
        diag_hook.position = fake_position;
        fake = src_position{0, "prog.f", 7, "\tX = Y +", 7, false};
        create_buffers();
        setup_buffers_for_file(nullptr);
        ob_set_enabled(Hold, true);
    }
    // Returns everything f wrote to standard output.
    template <class F> std::string console(F f) {
        testing::internal::CaptureStdout();
        f();
        return testing::internal::GetCapturedStdout();
    }
};

// Only the first message at a location echoes the line and the caret line under it, and the caret
// line copies the tab so it lines up. The second message gets just its own line, with a leading
// space, and both count as errors.
TEST_F(Diag, FirstMessageAtAPositionEchoesTheLineOnceWithTabsInTheCaretLine) {
    std::string out = console([] {
        error_continue("first");
        error_continue("second");
    });
    EXPECT_EQ(out, "\nERROR: first\nFile prog.f, Line #7\n\tX = Y +\n\t      ^\n ERROR: second\n");
    EXPECT_EQ(diag.error_count, 2);
}

// With prior set, the report names the line before the stored one (7 becomes 6) and adds "(or
// prior)". It echoes no source text and no caret.
TEST_F(Diag, PriorPositionNamesThePreviousLineWithoutEcho) {
    fake.prior = true;
    EXPECT_EQ(console([] { warn1("w"); }), "\nWARNING: w\nFile prog.f, Line #6 (or prior)\n");
}

TEST_F(Diag, ErrorSwitchesHoldOffAfterTheTerminationNoteAndAbandonsTheStatement) {
    ob_puts("body;\n", Hold);
    console([] { EXPECT_THROW(error("bad"), stmt_abort); });
    ob_puts("dropped", Hold);
    EXPECT_EQ(std::string(ob_text(Hold)), std::string("body;\n") + TERMINATION_NOTE);
}

// Level 0 silences warn1 and warn2 but not notice_warning or internal_warning. At level 1, warn2
// is still silent while warn1 would no longer be.
TEST_F(Diag, WarningLevelFiltersOnlyLevelledWarnings) {
    opts.warning_level = 0;
    std::string out = console([] {
        warn1("a");
        warn2("b");
        notice_warning("c");
        internal_warning("d");
    });
    EXPECT_EQ(out, "\nWARNING: c\n<iWARNING:Call Velmora> prog.f,7: d\n");
    opts.warning_level = 1;
    EXPECT_EQ(console([] { warn2("b"); }), "");
}

// With a limit of 4, three errors pass and the fourth throws run_end with status 1 and cleanup
// set. The message gives 3, one less than the limit.
TEST_F(Diag, ReachingTheErrorLimitAbortsWithTheCountLessOne) {
    diag.error_limit = 4;
    std::string out = console([] {
        for (int i = 0; i < 3; ++i) error_continue("e");
        try {
            error_continue("e");
            FAIL() << "no abort";
        } catch (const run_end &e) {
            EXPECT_EQ(e.status, 1);
            EXPECT_TRUE(e.cleanup);
        }
    });
    EXPECT_NE(out.find("*Over 3 errors have been encountered - aborting*\n"), std::string::npos);
}

// Each form prints its own prefix and ends the run. Only fatal and cannot_open ask for cleanup,
// and limit_error_at prints the location block before its message.
TEST_F(Diag, TerminatingForms) {
    struct row {
        void (*raise)();
        const char *text;
        bool cleanup;
    } rows[] = {
        {[] { fatal("x"); }, " FATAL ERROR: x\n", true},
        {[] { starred_fatal("x"); }, " *FATAL* ERROR: x\n", false},
        {[] { ini_error("x"); }, "\nINI ERROR: x\n", false},
        {[] { internal_error("x"); }, " INTERNAL ERROR: x\n", false},
        {[] { limit_error("x"); }, " LIMIT ERROR: x\n", false},
        {[] { memory_error("x"); }, " MEM ERROR: out of memory saving x\n", false},
        {[] { memory_error_quoted("x"); }, " MEM ERROR: out of memory saving \"x\"\n", false},
        {[] { cannot_open("a.f"); }, " FATAL ERROR: Can't open file -- a.f\n", true},
        {[] { limit_error_at("x"); }, "File prog.f, Line #7\n\tX = Y +\n\t      ^\n LIMIT ERROR: x\n",
         false},
    };
    // A form that does not throw still has its output compared; only the cleanup check needs the
    // catch.
    for (const row &r : rows) {
        std::string out = console([&] {
            try {
                r.raise();
            } catch (const run_end &e) {
                EXPECT_EQ(e.cleanup, r.cleanup) << r.text;
            }
        });
        EXPECT_EQ(out, r.text);
    }
}

// A 5000-character argument comes out whole, so formatted warnings are not cut to a fixed-size
// buffer.
TEST_F(Diag, FormattedMessagesGrowWithTheirArguments) {
    std::string big(5000, 'x');
    std::string out = console([&] { warn1f("option %s", big.c_str()); });
    EXPECT_NE(out.find("option " + big), std::string::npos);
}

} // namespace
