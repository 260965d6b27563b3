// tests/unit/output/outbuf_test.cpp - buffers: spilling, joining, switching off, columns, spacing.
#include <gtest/gtest.h>

#include <string>

#include "diag/diag.h"
#include "options/settings.h"
#include "output/outbuf.h"

namespace {

// Every test starts from default settings and fresh buffers attached to an anonymous temporary
// file, so Hold and Passthru accept text as they would for a real output file.
struct Outbuf : ::testing::Test {
    FILE *cfile = nullptr;
    void SetUp() override {
        opts = settings{};
        create_buffers();
        cfile = tmpfile();
        setup_buffers_for_file(cfile);
    }
    void TearDown() override { fclose(cfile); }
    // Flushes and rewinds first so that text still held by stdio is counted; reading leaves the
    // position at the end.
    std::string file_text() {
        fflush(cfile);
        rewind(cfile);
        std::string s;
        for (int c; (c = fgetc(cfile)) != EOF;) s += char(c);
        return s;
    }
};

TEST_F(Outbuf, LargeBodySpillsAndIsDeliveredInOrder) {
    std::string expected;
    // Numbered lines are written until about 70000 bytes, enough to make Hold spill; the numbers
    // make any reordering show in the final comparison.
    for (int i = 0; expected.size() < 70000; ++i) {
        std::string line = "\tx" + std::to_string(i) + " = " + std::to_string(i) + ";\n";
        expected += line;
        ob_puts(line.c_str(), Hold);
    }
    EXPECT_TRUE(Hold->ob_flags & OB_SPILLED);
    ob_puts("head\n", Passthru);
    // Passthru's own text must come first and Hold's spilled lines after it; the flush also
    // empties Hold and closes its scratch file.
    ob_append(Passthru, Hold);
    ob_flush_to_file(Passthru, cfile);
    EXPECT_EQ(file_text(), "head\n" + expected);
    EXPECT_EQ(Hold->ob_file, nullptr);  // scratch file closed
    EXPECT_EQ(std::string(ob_text(Hold)), "");
}

TEST_F(Outbuf, BufferThatCannotSpillGrowsAndKeepsItsText) {
    std::string expected;
    // 400 lines of 62 to 64 bytes, about 25000 bytes, go into Tempio, which grows rather than
    // spilling.
    for (int i = 0; i < 400; ++i) {
        std::string line = std::string(60, 'x') + std::to_string(i) + "\n";
        expected += line;
        ob_puts(line.c_str(), Tempio);
    }
    ob_puts("tail", Tempio);
    EXPECT_EQ(std::string(ob_text(Tempio)), expected + "tail");
    // Only the text after the last newline counts, so "tail" gives 4 whatever the tab width.
    EXPECT_EQ(ob_column(Tempio, 8), 4);
    EXPECT_FALSE(Tempio->ob_flags & OB_SPILLED);
}

TEST_F(Outbuf, SwitchedOffBufferDropsTextButKeepsWhatCameBefore) {
    ob_puts("kept\n", Hold);
    // Switching off affects later writes only, so "kept\n" written before it survives the append.
    ob_set_enabled(Hold, false);
    ob_puts("dropped\n", Hold);
    ob_append(Passthru, Hold);
    EXPECT_EQ(std::string(ob_text(Passthru)), "kept\n");
}

TEST_F(Outbuf, WithoutAnOutputFileTheMainBuffersDropEverything) {
    // With no file the main buffers are off, so even 100000 bytes, more than made Hold spill
    // above, leave nothing behind.
    setup_buffers_for_file(nullptr);
    std::string big(100000, 'a');
    ob_puts(big.c_str(), Hold);
    ob_puts("x", Passthru);
    EXPECT_EQ(std::string(ob_text(Hold)), "");
    EXPECT_EQ(std::string(ob_text(Passthru)), "");
}

TEST_F(Outbuf, ColumnCountsTabsToTheTabWidth) {
    // Only the last line is measured. With width 4 the tab reaches column 4 and "xyz" adds 3,
    // giving 7; with width 8 the result is 8+3=11.
    ob_puts("ab\n\txyz", Temp);
    EXPECT_EQ(ob_column(Temp, 4), 7);
    EXPECT_EQ(ob_column(Temp, 8), 11);
}

TEST_F(Outbuf, SpacingHelpersAndShroudedOutput) {
    // By default emit_spaced pads both sides, emit_space_before only the front and
    // emit_space_after only the back, giving " + ", " -" and "* ". Once OPT_S has 'y', emit_spaced
    // writes the operator alone.
    emit_spaced("+", Temp);
    emit_space_before("-", Temp);
    emit_space_after("*", Temp);
    EXPECT_EQ(std::string(ob_text(Temp)), " +  -* ");
    ob_reset(Temp);
    opts.letters[OPT_S].set('y');
    emit_spaced("+", Temp);
    EXPECT_EQ(std::string(ob_text(Temp)), "+");
}

TEST_F(Outbuf, TooSmallBufferIsAnInitialisationError) {
    testing::internal::CaptureStdout();
    // The message names the minimum as three times LINESIZ. The error goes to stdout and ends the
    // run by throwing run_end.
    EXPECT_THROW(create_outbuf(299, "Tiny"), run_end);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "\nINI ERROR: insufficient OUTBUF size (< 3*LINESIZ)\n");
}

TEST(OwnedText, DupAndAppend) {
    // dup_text of null gives an owned empty string. append_text returns the grown string, which
    // must replace the old pointer, and the caller frees the final result.
    char *s = dup_text(nullptr);
    EXPECT_STREQ(s, "");
    s = append_text(s, "ab");
    s = append_text(s, "cd");
    EXPECT_STREQ(s, "abcd");
    free(s);
}

} // namespace
