// tests/unit/reader/card_form_test.cpp - fixed and tab form, labels, continuation, comments,
// the sequence field and special lines: FORTRAN text in, statement stream and comments out.
#include "reader_harness.h"

namespace {

// clang-format off
const line_case cases[] = {
    {"fixed_form", none, "      X = 1\n   10 CONTINUE\n", "X = 1\n10:CONTINUE\n\n", {}, ""},
    {"label_zero_means_none", none, "    0 X = 1\n0 0 0 Y = 2\n", "X = 1\nY = 2\n\n", {}, ""},
    {"label_digits_and_blanks", none, " 1 2  X = 1\n00100 Y = 2\n", "12:X = 1\n100:Y = 2\n\n", {}, ""},
    {"column6_zero_is_initial", none, "     0X = 1\n", "X = 1\n\n", {}, ""},
    {"continuation_joined", none, "      X = 1\n     1 + 2\n     $ + 3\n",
     "X = 1" + blanks(62) + "+ 2" + blanks(63) + "+ 3\n\n", {}, ""},
    {"tab_form", none, "\tX = 1\n\t1 + 2\n10\tY = 3\n\t0Z = 4\n", "X = 1 + 2\n10:Y = 3\nZ = 4\n\n", {}, ""},
    {"tab_form_keeps_length", none, "\tS = 'A\n\t1B'\n", "S = 'AB'\n\n", {}, ""},
    {"comment_columns", none, "C one\nc two\n* three\n! four\n\n      X = 1\n", "\nX = 1\n\n",
     {"C one", "c two", "* three", "C four", ""}, ""},
    {"comment_between_continuations", none, "      X = 1\nC note\n     1 + 2\n",
     "X = 1" + blanks(62) + "+ 2\n\n", {"C note"}, ""},
    {"inline_comment_in_label_field", none, "   ! note\n      X = 1\n", "\nX = 1\n\n", {"   ! note"}, ""},
    {"inline_comment_after_label", none, "  10! note\n      X = 1\n", "10:\nX = 1\n\n", {"  10! note"}, ""},
    {"inline_comment_as_text", none, "      ! note\n   20   ! two\n", "\n20:\n\n",
     {"      ! note", "   20   ! two"}, ""},
    {"form_feed_and_blank_lines", none, "\f\n   \t  \n      X = 1\n", "\nX = 1\n\n", {"", ""}, ""},
    {"sequence_field_removed", none, punched("      X = 1", "SEQ00010"), "X = 1\n\n", {}, ""},
    {"sequence_field_as_comment", [] { on(OPT_SQ, "c"); }, punched("      X = 1", "SEQ00010"), "X = 1\n\n",
     {"SEQ00010"}, ""},
    {"sequence_field_kept", [] { on(OPT_FX, "y"); }, punched("      X = 1", "+2"),
     "X = 1" + blanks(61) + "+2\n\n", {}, ""},
    {"blank_card_with_sequence_number", none, punched("", "00000010") + "      X = 1\n", "\nX = 1\n\n",
     {""}, ""},
    {"comment_cut_at_72", [] { on(OPT_SQ, "l"); }, punched("C comment", "SEQ00010") + "      X = 1\n",
     "\nX = 1\n\n", {"C comment" + blanks(63)}, ""},
    {"preprocessor_lines", none, "#define A 1\n    #define B 2\n\t#undef A\n      #define C\n",
     "<24>define A 1\n<24>define B 2\n<24>undef A\n#define C\n\n", {}, ""},
    {"literal_line", none, "%  x = 1; /* C */\n      Y = 2\n", "<23>  x = 1; /* C */\nY = 2\n\n", {}, ""},
    {"inline_comment_char_changed", [] { opts.comment_char = '&'; }, "& note\n! no\n      X = 1\n",
     "\nX = 1\n\n", {"C note"}, "ERROR: invalid char in label field"},
    {"d_line_refused", none, "D     X = 1\n      Y = 2\n", "\nY = 2\n\n", {}, "ERROR: invalid char in label field"},
    {"d_line_comment", [] { on(OPT_FXV, "d"); }, "D     X = 1\n      Y = 2\n", "\nY = 2\n\n",
     {"C     X = 1"}, ""},
    {"d_line_code", [] { on(OPT_FXV, "d"); on(OPT_FX, "d"); }, "D     X = 1\n", "X = 1\n\n", {}, ""},
    {"letter_made_comment", [] { on(OPT_FXM, "a"); }, "Note this\n      X = 1\n", "\nX = 1\n\n",
     {"CNote this"}, ""},
    {"no_comments_switch", [] { set_no_comments(true); }, "C one\n      X = 1\n", "\nX = 1\n\n", {}, ""},
    {"crlf_line_ends", none, "      X = 1\r\n     1 + 2\r\n", "X = 1" + blanks(62) + "+ 2\n\n", {}, ""},
    {"no_final_newline", none, "      X = 1\n      Y = 2", "X = 1\nY = 2\n\n", {}, ""},
};
// clang-format on

class CardForm : public ReaderTest, public testing::WithParamInterface<line_case> {};

// Every row runs its setup, reads its source and must match stream, comments and console; in
// continuation_joined, "      X = 1" is padded from column 12 to 72 (61 blanks) and column 7 of
// the continuation adds one, giving the 62 blanks before "+ 2".
TEST_P(CardForm, StreamCommentsAndConsole) { check_case(GetParam()); }

// The row name becomes the test name, so names must be unique and made only of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Reader, CardForm, testing::ValuesIn(cases),
                         [](const auto &info) { return std::string(info.param.name); });

// A character constant continued on the next card keeps the blanks up to column 72.
TEST_F(ReaderTest, ContinuedConstantKeepsCardBlanks) {
    reader_run run = read_text("      C = 'AB\n     1CD'\n");
    // "      C = 'AB" ends at column 13, so the card holds 59 blanks up to column 72, and they
    // stay inside the constant before the CD' that starts in column 7 of the next card.
    EXPECT_EQ(run.stream, "C = 'AB" + std::string(59, ' ') + "CD'\n\n");
}

// Builds one initial line followed by the given number of continuation lines.
std::string continued_statement(int continuations) {
    std::string text = "      X = 0\n";
    for (int i = 0; i < continuations; ++i)
        text += "     1 + 1\n";
    return text;
}

TEST_F(ReaderTest, ContinuationLimit) {
    reader_run run = read_text(continued_statement(39));
    EXPECT_EQ(run.console, "");
    run = read_text(continued_statement(40));
    EXPECT_NE(run.stream.find("<run ended>"), std::string::npos);
    // The echo is the line buffer: padded to column 72.
    EXPECT_EQ(run.console, "File t.f, Line #41\n" + punched("     1 + 1", "") +
                               "     ^\n"
                               " LIMIT ERROR: too many line continuations\n");
}

TEST_F(ReaderTest, ContinuationLimitWithFxu) {
    // The limit is read from opts.max_continuations: raised to 1024, exactly 1024 continuations
    // pass and 1025 are refused.
    opts.max_continuations = 1024;
    // Each read_text writes t.f anew, so the second read sees only the 1025-continuation text.
    EXPECT_EQ(read_text(continued_statement(1024)).console, "");
    EXPECT_NE(read_text(continued_statement(1025)).console.find("too many line continuations"),
              std::string::npos);
}

TEST_F(ReaderTest, LabelIsConsumed) {
    write_file("t.f", "   10 X = 1\n");
    push_source("t.f", "");
    // Pushing the file only names it; open_source_reading comes before the first read, the same
    // order the harness follows.
    open_source_reading();
    // label_text hands out the label once: the second call in the same statement gives an empty
    // string.
    EXPECT_EQ(label_text(), "10");
    EXPECT_EQ(label_text(), "");
}

} // namespace
