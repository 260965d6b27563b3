// tests/unit/reader/stream_test.cpp - push-back, reading the rest of a line, skipping after an
// error, reader errors and the location block of messages.
#include "reader_harness.h"

namespace {

// Opens t.f holding `text` for reading by hand.
void open_text(const std::string &text) {
    write_file("t.f", text);
    push_source("t.f", "");
    open_source_reading();
}

// Reads up to the line end, which is consumed, and drops trailing blanks so card padding to column
// 72 does not enter the result.
std::string read_until_newline() {
    std::string s;
    for (int c; (c = next_raw_char()) != '\n' && c != END_OF_INPUT;)
        s += (char)c;
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// The raise function has no captures, so it fits a plain function pointer; the result is all it
// printed.
std::string message(void (*raise)()) {
    testing::internal::CaptureStdout();
    raise();
    return testing::internal::GetCapturedStdout();
}

TEST_F(ReaderTest, PushBack) {
    open_text("      X\n");
    EXPECT_EQ(next_raw_char(), 'X');
    // Pushed text comes back before earlier pushed characters and in its own order: after 'X' then
    // "AB", reading gives A, B, X.
    push_char('X');
    push_text("AB");
    EXPECT_EQ(next_raw_char(), 'A');
    EXPECT_EQ(next_raw_char(), 'B');
    EXPECT_EQ(next_raw_char(), 'X');
    push_char(END_OF_INPUT);
    EXPECT_EQ(next_raw_char(), END_OF_INPUT);
    // MAX_PUSHBACK pushes fill the store; one more prints the fatal message and throws run_end.
    for (int i = 0; i < MAX_PUSHBACK; ++i)
        push_char('.');
    testing::internal::CaptureStdout();
    EXPECT_THROW(push_char('.'), run_end);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), " FATAL ERROR: too many chars pushed back\n");
}

TEST_F(ReaderTest, RestOfLineAsCommentAndLiteral) {
    open_text("      X = 1 ! note\n%  int x;   \n");
    for (int c; (c = next_raw_char()) != '!';) {
    }
    // The loop consumes the '!', so it is pushed back for read_rest_as_comment to begin with it;
    // the line end is left unread.
    push_char('!');
    EXPECT_EQ(read_rest_as_comment(), "! note");
    EXPECT_EQ(next_raw_char(), '\n');
    EXPECT_EQ(next_raw_char(), LIT_MARKER);
    // The '%' line starts with LIT_MARKER; its rest comes back with trailing blanks dropped and
    // one '\n' added, so "  int x;   " gives "  int x;\n".
    EXPECT_EQ(read_rest_as_literal(), "  int x;\n");
}

TEST_F(ReaderTest, RestOfLineStopsAtAStatementEnd) {
    open_text("      X\n      Y\n");
    read_until_newline();
    push_char('\n');
    push_char('Z');
    EXPECT_EQ(read_rest_as_comment(), "Z"); // the next statement's line stays
    EXPECT_EQ(next_raw_char(), '\n');
    EXPECT_EQ(read_until_newline(), "Y");
}

// After an error the rest of the line is read over as tokens: a constant or name that runs on
// into the continuation line is read whole there, and the statement after it stays.
TEST_F(ReaderTest, SkipAfterErrorKeepsContinuationsAndNextStatement) {
    // Row four: "      X = 60HAB" ends at column 15, so 57 padding blanks follow AB, making 59 of
    // the 60 characters; C of the next card is the 60th and "D + 2" remains. Row three's '' stays
    // inside the constant, and row six's quote lies in a comment.
    struct row {
        const char *source;
        const char *rest;   // what remains of the statement
    } rows[] = {
        {"      X = 1 +\n     1 2 * 3\n      Y = 3\n", "2 * 3"},
        {"      X = 'AB\n     1CD' + 2\n      Y = 3\n", " + 2"},
        {"      X = 'AB''\n     1CD' + 2\n      Y = 3\n", " + 2"},
        {"      X = 60HAB\n     1CD + 2\n      Y = 3\n", "D + 2"},   // padded to column 72
        {"      X = AB\n     1CD + 2\n      Y = 3\n", "+ 2"},
        {"      X = 'AB' ! 'C\n     1 + 2\n      Y = 3\n", " + 2"},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.source);
        open_text(r.source);
        EXPECT_EQ(next_raw_char(), 'X');
        testing::internal::CaptureStdout();
        // error throws stmt_abort, and skipping the split constants must not produce a
        // missing-quote message.
        EXPECT_THROW(error("bad"), stmt_abort);
        EXPECT_EQ(testing::internal::GetCapturedStdout().find("missing quote"), std::string::npos);
        EXPECT_EQ(read_until_newline(), r.rest);
        EXPECT_EQ(read_until_newline(), "Y = 3");
        // The comment buffer is emptied so one row's comments do not carry into the next.
        clear_comments();
    }
}

TEST_F(ReaderTest, SkipAfterStatementEndPushedBack) {
    open_text("      X\n      Y\n");
    EXPECT_EQ(read_until_newline(), "X");
    push_char('\n');
    push_char('X');
    // skip_rest_of_line also stops at a pushed-back line end and leaves it to be read.
    skip_rest_of_line();
    EXPECT_EQ(next_raw_char(), '\n');
    EXPECT_EQ(read_until_newline(), "Y");
}

TEST_F(ReaderTest, LocationBlock) {
    open_text("\tX = 1\n\tY = 2\n");
    EXPECT_EQ(next_raw_char(), 'X');
    // The first message of a statement gets a blank line, the file and line, the echoed line and a
    // caret line that repeats the tab so the caret lines up.
    EXPECT_EQ(message([] { error_continue("first"); }),
              "\nERROR: first\nFile t.f, Line #1\n\tX = 1\n\t ^\n");
    // A second message in the same statement prints only its text.
    EXPECT_EQ(message([] { error_continue("second"); }), " ERROR: second\n");
    read_until_newline();
    // Nothing of line 2 consumed yet: the message concerns the statement before it.
    EXPECT_EQ(message([] { error_continue("after"); }),
              "\nERROR: after\nFile t.f, Line #1 (or prior)\n");
}

TEST_F(ReaderTest, MessagesAfterTheEndNameTheLastLine) {
    open_text("      X\n");
    read_until_newline();
    read_until_newline();
    EXPECT_EQ(next_raw_char(), END_OF_INPUT);
    // After the end of input the location still names the last line read, with "(or prior)".
    EXPECT_EQ(message([] { error_continue("missing END"); }),
              "\nERROR: missing END\nFile t.f, Line #1 (or prior)\n");
}

TEST_F(ReaderTest, NextFileStartsAfresh) {
    open_text("      X\nC trailing\n");
    read_until_newline();
    push_char(END_OF_INPUT);
    // Closing every source drops the trailing comment of t.f, so the next file starts with no
    // pending comments.
    close_all_sources();
    write_file("u.f", "      Y\n");
    push_source("u.f", "");
    open_source_reading();
    EXPECT_EQ(pending_comments(), 0);
    EXPECT_EQ(read_until_newline(), "Y");
}

struct error_case {
    const char *name;
    std::string source;
    std::string stream;
    std::string console;
};

void PrintTo(const error_case &c, std::ostream *os) { *os << c.name; }

// clang-format off
const error_case error_cases[] = {
    {"bad_first_line", "     1 X = 1\n      Y = 2\n", "\nY = 2\n\n",
     "\nERROR: bad 1ST line\nFile t.f, Line #1\n" + punched("     1 X = 1", "") + "     ^\n"},
    {"labeled_continuation", "      X = 1\n 10  1 + 2\n     2 + 3\n      Y = 4\n", "X = 1\nY = 4\n\n",
     "\nERROR: labeled line can't also be a continuation line\nFile t.f, Line #2\n" +
         punched(" 10  1 + 2", "") + " ^\n"},
    {"continuation_after_preprocessor_line", "#define A\n     1 B\n      X = 1\n",
     "<24>define A\n\nX = 1\n\n",
     "\nERROR: invalid line continuation\nFile t.f, Line #2\n" + punched("     1 B", "") + "     ^\n"},
    {"continuation_after_comment", "C note\n     1 B\n      X = 1\n", "\nX = 1\n\n",
     "\nERROR: invalid line continuation\nFile t.f, Line #2\n" + punched("     1 B", "") + "     ^\n"},
    {"invalid_label_character", "      X = 1\n 1A   Y = 2\n      Z = 3\n", "X = 1\nZ = 3\n\n",
     "\nERROR: invalid char in label field\nFile t.f, Line #2\n 1A   Y = 2\n  ^\n"},
};
// clang-format on

class ReaderError : public ReaderTest, public testing::WithParamInterface<error_case> {};

// Each bad line costs exactly one error and only its statement: in labeled_continuation the
// continuation after the labeled line goes too, and reading resumes at Y = 4.
TEST_P(ReaderError, AbandonsOnlyTheStatement) {
    const error_case &c = GetParam();
    reader_run run = read_text(c.source);
    EXPECT_EQ(run.stream, c.stream);
    EXPECT_EQ(run.console, c.console);
    EXPECT_EQ(diag.error_count, 1);
}

INSTANTIATE_TEST_SUITE_P(Reader, ReaderError, testing::ValuesIn(error_cases),
                         [](const auto &info) { return std::string(info.param.name); });

// 250 comment lines between two statements are all kept in order, with no message.
TEST_F(ReaderTest, CommentRunsHaveNoLimit) {
    std::string text = "      X = 1\n";
    for (int i = 0; i < 250; ++i)
        text += "C " + std::to_string(i) + "\n";
    reader_run run = read_text(text + "      Y = 2\n");
    ASSERT_EQ(run.comments.size(), 250u);
    EXPECT_EQ(run.comments.back(), "C 249");
    EXPECT_EQ(run.console, "");
}

} // namespace
