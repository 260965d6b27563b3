// tests/unit/reader/bad_input_test.cpp - garbage, NUL bytes, overlong lines and full-length lines
// that get a character inserted in front: clear messages, no crash, no hang.
#include <random>

#include "reader_harness.h"

namespace {

TEST_F(ReaderTest, BinaryGarbageEndsCleanly) {
    std::mt19937 random(7);
    std::string junk;
    for (int i = 0; i < 200000; ++i)
        junk += (char)(random() % 256);
    reader_run run = read_text(junk);
    // Either the input is read to its end or the error limit ends the run; never a hang.
    EXPECT_TRUE(run.stream.find("<run ended>") != std::string::npos || diag.error_count > 0);
    EXPECT_NE(run.console.find("ERROR: invalid char in label field"), std::string::npos);
}

TEST_F(ReaderTest, NulByteIsReadAsBlank) {
    reader_run run = read_text(std::string("      X =\0 1\n", 13));
    EXPECT_EQ(run.stream, "X =  1\n\n");
    EXPECT_EQ(run.console,
              "\nWARNING: NUL character in source line read as a blank\nFile t.f, Line #1\n"
              "      X =  1\n         ^\n");
}

TEST_F(ReaderTest, OverlongLineIsSplitKeepingLineNumbers) {
    on(OPT_FX, "y");
    std::string text = "\tX = 1" + std::string(600, '+') + "\n\tY = 2\nD\n";
    reader_run run = read_text(text);
    EXPECT_NE(
        run.console.find("WARNING: line longer than 511 characters: the rest is read as the next "
                         "line\nFile t.f, Line #1\n"),
        std::string::npos);
    // The rest of line 1 is refused as a line of its own; line 3 keeps its number.
    EXPECT_NE(run.console.find("ERROR: invalid char in label field\nFile t.f, Line #1\n"),
              std::string::npos);
    EXPECT_NE(run.console.find("ERROR: invalid char in label field\nFile t.f, Line #3\nD\n^\n"),
              std::string::npos);
    EXPECT_NE(run.stream.find("Y = 2"), std::string::npos);
}

// Lines of the full 511 characters that the reader lengthens by one character in front.
struct full_line_case {
    const char *name;
    void (*setup)();
    char first;         // column 1
    size_t comment_len; // length of the comment kept, 0 when the line is not a comment
};

void PrintTo(const full_line_case &c, std::ostream *os) { *os << c.name; }

const full_line_case full_lines[] = {
    {"dg_percent_comment", [] { opts.vendor = VND_DG; }, '%', LINE_MAX_CHARS + 1},
    {"letter_comment", [] { on(OPT_FXM, "a"); }, 'Q', LINE_MAX_CHARS + 1},
    {"ibmvs_literal", [] { opts.vendor = VND_IBMVS; }, '@', 0},
    {"directive_literal", [] { on(OPT_FX, "$"); }, '$', 0},
    {"literal_mode", [] { reader_mode.literal = true; }, ' ', 0},
    {"cdc5_sequence_comment", [] { reader_mode.cdc5_sequence = true; }, 'Q', LINE_MAX_CHARS + 1},
};

class FullLine : public ReaderTest, public testing::WithParamInterface<full_line_case> {};

TEST_P(FullLine, StaysInsideTheBuffer) {
    const full_line_case &c = GetParam();
    c.setup();
    reader_run run = read_text(c.first + std::string(LINE_MAX_CHARS - 1, 'x') + "\n      Y = 1\n");
    if (c.comment_len) {
        ASSERT_FALSE(run.comments.empty());
        EXPECT_EQ(run.comments[0].size(), c.comment_len);
    } else {
        EXPECT_EQ(run.stream.find(shown(LIT_MARKER)), 0u) << run.stream;
        EXPECT_NE(run.stream.find(std::string(LINE_MAX_CHARS - 1, 'x')), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Reader, FullLine, testing::ValuesIn(full_lines),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ReaderTest, LongFileStreams) {
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "      X = X + 1\nC comment\n";
    reader_run run = read_text(text);
    EXPECT_EQ(run.console, "");
    EXPECT_EQ(run.comments.size(), 20000u);
    EXPECT_EQ(ended_file_lines(), 40000);
}

} // namespace
